// The taxes of one item.
#pragma once

#include <string>

#include "common/amount.h"
#include "document/codes/icms.h"
#include "document/codes/identification.h"
#include "document/codes/taxes.h"
#include "document/model/tax_reform.h"

namespace zelt {

// Serves every CST and CSOSN; the writer picks the fields by the code.
struct TICMS {
  TOrigemMercadoria orig = TOrigemMercadoria::oeNacional;
  // CST and CSOSN each start at an enumerator that stands for empty, so an item with neither code
  // chosen can be told from one that has a code. Code that fills an item should set the one that
  // applies and leave the other as it is.
  TCSTIcms CST = TCSTIcms::cstVazio;
  TCSOSNIcms CSOSN = TCSOSNIcms::csosnVazio;
  // Starts at a real method rather than an empty one, as do modBCST and the two reason codes
  // below. The value alone therefore cannot show whether anyone set it.
  TqrmDeterminacaoBaseIcms modBC = TqrmDeterminacaoBaseIcms::dbiMargemValorAgregado;
  Amount pRedBC;
  Amount vBC;
  Amount pICMS;
  Amount vICMS;
  TqrmDeterminacaoBaseIcmsST modBCST = TqrmDeterminacaoBaseIcmsST::dbisPrecoTabelado;
  Amount pMVAST;
  Amount pRedBCST;
  Amount vBCST;
  Amount pICMSST;
  Amount vICMSST;
  std::string UFST;
  Amount pBCOp;
  Amount vBCSTRet;
  Amount vICMSSTRet;
  TqrmMotivoDesoneracaoICMS motDesICMS = TqrmMotivoDesoneracaoICMS::mdiTaxi;
  Amount pCredSN;
  Amount vCredICMSSN;
  Amount vBCSTDest;
  Amount vICMSSTDest;
  Amount vICMSDeson;
  Amount vICMSOp;
  Amount pDif;
  Amount vICMSDif;
  Amount vBCFCP;
  Amount pFCP;
  Amount vFCP;
  Amount vBCFCPST;
  Amount pFCPST;
  Amount vFCPST;
  Amount vBCFCPSTRet;
  Amount pFCPSTRet;
  Amount vFCPSTRet;
  Amount pST;
  Amount pRedBCEfet;
  Amount vBCEfet;
  Amount pICMSEfet;
  Amount vICMSEfet;
  Amount vICMSSubstituto;
  Amount vICMSSTDeson;
  TqrmMotivoDesoneracaoICMS motDesICMSST = TqrmMotivoDesoneracaoICMS::mdiTaxi;
  Amount vFCPDif;
  Amount vFCPEfet;
  Amount pFCPDif;
  Amount adRemICMS;
  Amount vICMSMono;
  Amount adRemICMSReten;
  Amount vICMSMonoReten;
  Amount vICMSMonoDif;
  Amount adRemICMSRet;
  Amount vICMSMonoRet;
  Amount qBCMono;
  Amount qBCMonoReten;
  Amount pRedAdRem;
  TmotRedAdRem motRedAdRem = TmotRedAdRem::motTranspColetivo;
  Amount vICMSMonoOp;
  Amount qBCMonoRet;
  // Has a third state besides yes and no: tieNenhum means that nothing was said.
  TIndicadorEx indDeduzDeson = TIndicadorEx::tieNenhum;
  std::string cBenefRBC;
};

// A fresh TIPI already holds the code ipi00, so CST cannot tell whether the item has this tax at
// all.
struct TIPI {
  std::string clEnq;
  std::string CNPJProd;
  std::string cSelo;
  int qSelo = 0;
  std::string cEnq;
  TqrmCstIpi CST = TqrmCstIpi::ipi00;
  Amount vBC;
  Amount qUnid;
  Amount vUnid;
  Amount pIPI;
  Amount vIPI;
};

struct TII {
  Amount vBc;
  Amount vDespAdu;
  Amount vII;
  Amount vIOF;
};

// Has room for two ways of charging: a percentage pPIS of the value vBC, or an amount vAliqProd
// for each unit of qBCProd. Both end in vPIS, which is stored and not derived: 1.65 percent of
// 100.00 must be entered as 1.65.
struct TPIS {
  TCSTPis CST = TCSTPis::pis01;
  Amount vBC;
  Amount pPIS;
  Amount vPIS;
  Amount qBCProd;
  Amount vAliqProd;
};

// Offers the same two ways of charging as TPIS but has no CST. The indicator starts at ispNenhum,
// so a choice not made stays distinct from either answer.
struct TPISST {
  Amount vBc;
  Amount pPis;
  Amount qBCProd;
  Amount vAliqProd;
  Amount vPIS;
  TIndSomaPISST indSomaPISST = TIndSomaPISST::ispNenhum;
};

// Follows the pattern of TPIS, so a change to how one is filled usually concerns the other.
struct TCOFINS {
  TCSTCofins CST = TCSTCofins::cof01;
  Amount vBC;
  Amount pCOFINS;
  Amount vCOFINS;
  Amount vBCProd;  // has no element in the XML
  Amount vAliqProd;
  Amount qBCProd;
};

struct TCOFINSST {
  Amount vBC;
  Amount pCOFINS;
  Amount qBCProd;
  Amount vAliqProd;
  Amount vCOFINS;
  TIndSomaCOFINSST indSomaCOFINSST = TIndSomaCOFINSST::iscNenhum;
};

struct TISSQN {
  Amount vBC;
  Amount vAliq;
  Amount vISSQN;
  // Zero means not given, since no municipality has that code; cMun below works the same way.
  int cMunFG = 0;
  std::string cListServ;
  TqrmISSQNcSitTrib cSitTrib = TqrmISSQNcSitTrib::ISSQNcSitTribVazio;
  Amount vDeducao;
  Amount vOutro;
  Amount vDescIncond;
  Amount vDescCond;
  TqrmindISSRet indISSRet = TqrmindISSRet::iirSim;  // has no element in the XML
  Amount vISSRet;
  TqrmindISS indISS = TqrmindISS::iiExigivel;
  std::string cServico;
  int cMun = 0;
  int cPais = 0;
  std::string nProcesso;
  // Starts at yes, so whoever fills the group must set it when the answer is no.
  TindIncentivo indIncentivo = TindIncentivo::iiSim;
};

struct TICMSUFDest {
  Amount vBCUFDest;
  Amount vBCFCPUFDest;
  Amount pFCPUFDest;
  Amount pICMSUFDest;
  Amount pICMSInter;
  Amount pICMSInterPart;
  Amount vFCPUFDest;
  Amount vICMSUFDest;
  Amount vICMSUFRemet;
};

// Every item holds all of these groups by value, whether or not they apply, so no member needs a
// null check and presence has to be judged from the contents. ISel and IBSCBS count in double
// while the other groups use Amount, so arithmetic across them needs a conversion.
struct TImposto {
  Amount vTotTrib;
  TICMS ICMS;
  TIPI IPI;
  TII II;
  TPIS PIS;
  TPISST PISST;
  TCOFINS COFINS;
  TCOFINSST COFINSST;
  TISSQN ISSQN;
  TICMSUFDest ICMSUFDest;
  TgIS ISel;  // IS, the selective tax
  TIBSCBS IBSCBS;
};

}  // namespace zelt
