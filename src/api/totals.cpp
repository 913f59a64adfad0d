// The exports that fill the current invoice's totals, billing and payments.
#include "api/code_tables.h"
#include "api/conversions.h"
#include "api/guard.h"
#include "api/state.h"
#include "nfe/nfe_component.h"

using namespace zelt;
using namespace zelt::api;

bool DURVO_CALL Total(double vNFTot) {
  return Succeeds([&] { CurrentModel().Total.vNFTot = Real(NAMED(vNFTot)); });
}

// Needs a current invoice, since CurrentModel throws without one. Amounts are stored as given and
// none is checked against the others. The unnamed parameter after vTotTrib is ignored but holds
// its place: the host passes arguments by position, and dropping it would shift the six after it.
bool DURVO_CALL TotalICMS(double vBC, double vICMS, double vBCST, double vST, double vProd, double vFrete, double vSeg,
                          double vDesc, double vII, double vIPI, double vPIS, double vCOFINS, double vOutro, double vNF,
                          double vTotTrib, double, double vFCPUFDest, double vICMSUFDest, double vICMSUFRemet,
                          double vIPIDevol, double qBCMonoRet, double vICMSMonoRet) {
  return Succeeds([&] {
    TNFe& nfe = CurrentModel();
    TICMSTot& total = nfe.Total.ICMSTot;
    total.vBC = Fixed(NAMED(vBC));
    total.vICMS = Fixed(NAMED(vICMS));
    total.vBCST = Fixed(NAMED(vBCST));
    total.vST = Fixed(NAMED(vST));
    total.vProd = Fixed(NAMED(vProd));
    total.vFrete = Fixed(NAMED(vFrete));
    total.vSeg = Fixed(NAMED(vSeg));
    total.vDesc = Fixed(NAMED(vDesc));
    total.vII = Fixed(NAMED(vII));
    total.vIPI = Fixed(NAMED(vIPI));
    total.vPIS = Fixed(NAMED(vPIS));
    total.vCOFINS = Fixed(NAMED(vCOFINS));
    total.vOutro = Fixed(NAMED(vOutro));
    total.vNF = Fixed(NAMED(vNF));
    total.vTotTrib = Fixed(NAMED(vTotTrib));
    total.vFCPUFDest = Fixed(NAMED(vFCPUFDest));
    total.vICMSUFDest = Fixed(NAMED(vICMSUFDest));
    total.vICMSUFRemet = Fixed(NAMED(vICMSUFRemet));
    total.vIPIDevol = Fixed(NAMED(vIPIDevol));
    total.qBCMonoRet = Fixed(NAMED(qBCMonoRet));
    total.vICMSMonoRet = Fixed(NAMED(vICMSMonoRet));

    // The default for a lone cash payment without a value, in layout 4.00 only: with vNF 150 and
    // one fpDinheiro of 0, vPag becomes 150. Two payments, another means or a value already set
    // are left alone. It reads total.vNF, so it must follow the assignments above, and it sees
    // only a payment added before this call.
    if (NFeGlobal().Configuracoes.Geral.VersaoDF != TqrmVersaoDF::ve400 || nfe.pag.Count() != 1) return;
    TpagCollectionItem& payment = nfe.pag[0];
    if (payment.vPag == 0 && payment.tPag == TqrmFormaPagamento::fpDinheiro) payment.vPag = total.vNF;
  });
}

// The two unnamed parameters after vCBS are ignored and only keep the later ones in place. vIBS is
// stored as passed, not summed from the UF and Mun parts.
bool DURVO_CALL TotalIBSCBS(double vBCIBSCBS, double vIBS, double vDifUF, double vDevTribUF, double vIBSUF,
                            double vDifMun, double vDevTribMun, double vIBSMun, double vDifCBS, double vDevTribCBS,
                            double vCBS, double, double, double vIBSMonoRet, double vCBSMonoRet) {
  return Succeeds([&] {
    TIBSCBSTot& total = CurrentModel().Total.IBSCBSTot;
    total.vBCIBSCBS = Real(NAMED(vBCIBSCBS));
    total.gIBS.vIBS = Real(NAMED(vIBS));
    total.gIBS.gIBSUFTot.vDif = Real(NAMED(vDifUF));
    total.gIBS.gIBSUFTot.vDevTrib = Real(NAMED(vDevTribUF));
    total.gIBS.gIBSUFTot.vIBSUF = Real(NAMED(vIBSUF));
    total.gIBS.gIBSMunTot.vDif = Real(NAMED(vDifMun));
    total.gIBS.gIBSMunTot.vDevTrib = Real(NAMED(vDevTribMun));
    total.gIBS.gIBSMunTot.vIBSMun = Real(NAMED(vIBSMun));
    total.gCBS.vDif = Real(NAMED(vDifCBS));
    total.gCBS.vDevTrib = Real(NAMED(vDevTribCBS));
    total.gCBS.vCBS = Real(NAMED(vCBS));
    total.gMono.vIBSMonoRet = Real(NAMED(vIBSMonoRet));
    total.gMono.vCBSMonoRet = Real(NAMED(vCBSMonoRet));
  });
}

bool DURVO_CALL NFeRetTrib(double vBCIRRF, double vIRRF) {
  return Succeeds([&] {
    TretTrib& withheld = CurrentModel().Total.retTrib;
    withheld.vBCIRRF = Fixed(NAMED(vBCIRRF));
    withheld.vIRRF = Fixed(NAMED(vIRRF));
  });
}

// An invoice has one bill, so a second call overwrites the first. vLiq is stored as passed, not
// worked out from vOrig and vDesc.
bool DURVO_CALL Fatura(const char* nFat, double vOrig, double vDesc, double vLiq) {
  return Succeeds([&] {
    TFat& bill = CurrentModel().Cobr.Fat;
    bill.nFat = Text(nFat);
    bill.vOrig = Fixed(NAMED(vOrig));
    bill.vDesc = Fixed(NAMED(vDesc));
    bill.vLiq = Fixed(NAMED(vLiq));
  });
}

// Each call appends an instalment, without looking for a repeated nDup. The item is filled apart
// from the collection, so a conversion that throws adds nothing.
bool DURVO_CALL Duplicata(const char* nDup, const char* dVenc, double vDup) {
  return Succeeds([&] {
    TDupCollection& instalments = CurrentModel().Cobr.Dup;
    TDupCollectionItem instalment;
    instalment.nDup = Text(nDup);
    instalment.dVenc = Moment(NAMED(dVenc));
    instalment.vDup = Fixed(NAMED(vDup));
    instalments.New(std::move(instalment));
  });
}

bool DURVO_CALL Pagamento(const char* tPag, int32_t, const char* tBand, const char* tpIntegra, int32_t, int32_t indPag,
                          double vPag) {
  return Succeeds([&] {
    TpagCollection& payments = CurrentModel().pag;
    TpagCollectionItem payment;
    payment.tPag = LerFormaPagamento(Text(tPag));
    payment.vPag = Fixed(NAMED(vPag));
    payment.indPag = LerIndPag(indPag);
    // Brand and integration type go together: with just one of them given, both keep their
    // defaults and the call goes on.
    if (IsGiven(tBand) && IsGiven(tpIntegra)) {
      payment.tBand = LerBandeira(Text(tBand));
      payment.tpIntegra = LerTpIntegra(Text(tpIntegra));
    }
    // Only a whole payment: one refused code would leave a cash payment of 0, which TotalICMS fills with vNF.
    payments.New(std::move(payment));
    // Each new payment clears the change, so a vTroco set earlier is lost and has to be set after
    // the last payment.
    payments.vTroco = 0;
  });
}
