// The totals of an invoice. Whoever fills the invoice sets them: nothing is summed here.
#pragma once

#include "common/amount.h"
#include "common/date_time.h"
#include "document/codes/taxes.h"
#include "document/model/tax_reform.h"

namespace zelt {

struct TICMSTot {
  Amount vBC;
  Amount vICMS;
  Amount vICMSDeson;
  Amount vFCPUFDest;
  Amount vICMSUFDest;
  Amount vICMSUFRemet;
  Amount vFCP;
  Amount vBCST;
  // The total of what the items call vICMSST.
  Amount vST;
  Amount vFCPST;
  Amount vFCPSTRet;
  Amount vProd;
  Amount vFrete;
  Amount vSeg;
  Amount vDesc;
  Amount vII;
  Amount vIPI;
  Amount vIPIDevol;
  Amount vPIS;
  Amount vCOFINS;
  Amount vOutro;
  Amount vNF;
  Amount vTotTrib;
  Amount vICMSMono;
  Amount vICMSMonoReten;
  Amount vICMSMonoRet;
  Amount qBCMono;
  Amount qBCMonoReten;
  Amount qBCMonoRet;
};

struct TISSQNtot {
  Amount vServ;
  Amount vBC;
  Amount vISS;
  Amount vPIS;
  Amount vCOFINS;
  DateTime dCompet;
  Amount vDeducao;
  Amount vOutro;
  Amount vDescIncond;
  Amount vDescCond;
  Amount vISSRet;
  // Starts at a named regime, not at an empty value, so it cannot show by itself that no regime
  // was given.
  TRegTribISSQN cRegTrib = TRegTribISSQN::RTISSMicroempresaMunicipal;
};

struct TretTrib {
  Amount vRetPIS;
  Amount vRetCOFINS;
  Amount vRetCSLL;
  Amount vBCIRRF;
  Amount vIRRF;
  Amount vBCRetPrev;
  Amount vRetPrev;
};

// From here on the totals are double, like the item groups they add up, whereas the three structs
// above use Amount.
struct TISTot {
  double vIS = 0;
};

// vDif and vDevTrib lie directly in this struct, while an item nests them in gDif and gDevTrib.
struct TgIBSUFTot {
  double vDif = 0;
  double vDevTrib = 0;
  double vIBSUF = 0;
};

struct TgIBSMunTot {
  double vDif = 0;
  double vDevTrib = 0;
  double vIBSMun = 0;
};

// Presumed credits are held once for IBS as a whole and are not split between state and
// municipality.
struct TgIBSTot {
  TgIBSUFTot gIBSUFTot;
  TgIBSMunTot gIBSMunTot;
  double vIBS = 0;
  double vCredPres = 0;
  double vCredPresCondSus = 0;
};

struct TgCBSTot {
  double vDif = 0;
  double vDevTrib = 0;
  double vCBS = 0;
  double vCredPres = 0;
  double vCredPresCondSus = 0;
};

// Keeps values only, without quantities or rates, and has no counterpart to the items' gMonoDif.
struct TgMono {
  double vIBSMono = 0;
  double vCBSMono = 0;
  double vIBSMonoReten = 0;
  double vCBSMonoReten = 0;
  double vIBSMonoRet = 0;
  double vCBSMonoRet = 0;
};

struct TIBSCBSTot {
  double vBCIBSCBS = 0;
  TgIBSTot gIBS;
  TgCBSTot gCBS;
  TgMono gMono;
  TgEstornoCred gEstornoCred;
};

// The older invoice total, ICMSTot.vNF, is an Amount and vNFTot below is a double, so comparing
// the two needs a conversion.
struct TTotal {
  TICMSTot ICMSTot;
  TISSQNtot ISSQNtot;
  TretTrib retTrib;
  TISTot ISTot;
  TIBSCBSTot IBSCBSTot;
  double vNFTot = 0;  // with IBS, CBS and IS
};

}  // namespace zelt
