// The exports that identify the current invoice and the documents it refers to.
#include "api/code_tables.h"
#include "api/conversions.h"
#include "api/guard.h"
#include "api/state.h"
#include "nfe/nfe_component.h"

using namespace zelt;
using namespace zelt::api;

// The unnamed parameters are ignored but hold their places in the signature that hosts call.
// Values are written to the model as they are converted, so a refused code returns false with the
// earlier fields already replaced.
bool DURVO_CALL Identificador(int32_t cUF, int32_t cNF, int32_t indPag, int32_t mod, int32_t serie, int32_t nNF,
                              int32_t tpNF, int32_t idDest, int32_t tpImp, int32_t tpEmis, int32_t, int32_t tpAmb,
                              int32_t finNFe, int32_t indFinal, int32_t indPres, int32_t indIntermed, int32_t,
                              int32_t tpNFCredito, int32_t tpNFDebito, int32_t cMunFGIBS, const char* natOp,
                              const char* dhEmi, const char* dhSaiEnt, const char* cMunFG, int32_t, const char* verProc,
                              const char* dhCont, const char* xJust, const char* dPrevEntrega) {
  return Succeeds([&] {
    TIde& ide = CurrentModel().Ide;
    ide.cNF = cNF;
    ide.natOp = Text(natOp);
    ide.indPag = LerIndPag(indPag);
    ide.modelo = mod;
    ide.serie = serie;
    ide.nNF = nNF;
    ide.dEmi = Moment(NAMED(dhEmi));
    // One moment fills both fields, the date and the time of departure.
    ide.dSaiEnt = ide.hSaiEnt = Moment(NAMED(dhSaiEnt));
    ide.tpNF = LerTipoNFe(tpNF);
    ide.tpEmis = LerTipoEmissao(tpEmis);
    ide.tpAmb = LerTipoAmbiente(tpAmb);
    ide.cUF = cUF;
    ide.cMunFG = Integer(cMunFG);
    ide.finNFe = LerFinalidadeNFe(finNFe);
    // The raw finNFe is passed on, not the enumeration value. It was checked just above, so a
    // purpose outside 1 to 6 has already thrown. At most one of the two kinds is looked up: with 6
    // the debit code counts and the credit one becomes tcNenhum.
    ide.tpNFDebito = LerTpNFDebito(tpNFDebito, finNFe);
    ide.tpNFCredito = LerTpNFCredito(tpNFCredito, finNFe);
    ide.tpImp = LerTipoImpressao(tpImp);
    ide.indFinal = LerConsumidorFinal(indFinal);
    ide.indPres = LerPresencaComprador(indPres);
    ide.idDest = LerDestinoOperacao(idDest);
    ide.verProc = Text(verProc);
    ide.cMunFGIBS = cMunFGIBS;
    ide.indIntermed = LerIndIntermed(indIntermed);
    // Has to follow the assignment above, which would otherwise overwrite the default name.
    if (ide.verProc.empty()) ide.verProc = "DurvoNFe";
    // The reason decides whether there is a contingency. Without it dhCont is not even parsed, so
    // an unreadable date there does no harm, and both fields keep what they held.
    if (const std::string reason = Text(xJust); !reason.empty()) {
      ide.xJust = reason;
      ide.dhCont = Moment(NAMED(dhCont));
    }
    // This changes the component's settings, not just the invoice, and so outlasts it. It stands
    // after the required conversions, so a code refused above leaves the setting as it was.
    NFeGlobal().Configuracoes.Geral.ModeloDF = mod == 65 ? TqrmModeloDF::moNFCe : TqrmModeloDF::moNFe;
    // Optional, so blank text is skipped; otherwise it must be a date without a time of day.
    if (IsGiven(dPrevEntrega)) ide.dPrevEntrega = Day(NAMED(dPrevEntrega));
  });
}

// The guard's bool is widened to an integer: hosts get 1 for success and 0 for failure.
int32_t DURVO_CALL DocumentoReferenciado(const char* tipo, const char* chave) {
  return Succeeds([&] {
    TNFrefCollectionItem& reference = CurrentModel().Ide.NFref.New();
    if (Text(tipo) == "NFe") reference.refNFe = Text(chave);
  });
}

bool DURVO_CALL NFRefNFe(const char* chave) {
  // The key is converted before New runs, so a failure there adds no empty reference.
  return Succeeds([&] { CurrentModel().Ide.NFref.New().refNFe = Text(chave); });
}

bool DURVO_CALL NFRefProd(const char* AAMM, const char* CNPJCPF, const char* IE, const char* mod, int32_t cUF,
                          int32_t serie, int32_t nNF) {
  return Succeeds([&] {
    // Fills the RefNFP part of a new reference and leaves its refNFe alone. The model is kept as
    // text here, unlike the numeric one in Identificador, so it is not checked.
    TRefNFP& reference = CurrentModel().Ide.NFref.New().RefNFP;
    reference.AAMM = Text(AAMM);
    reference.CNPJCPF = Text(CNPJCPF);
    reference.IE = Text(IE);
    reference.modelo = Text(mod);
    reference.cUF = cUF;
    reference.serie = serie;
    reference.nNF = nNF;
  });
}
