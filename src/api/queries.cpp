// The exports that ask the authority something.
#include "api/conversions.h"
#include "api/guard.h"
#include "api/state.h"
#include "common/date_text.h"
#include "common/numbers.h"
#include "nfe/nfe_component.h"
#include "nfe/services/distribution_service.h"
#include "nfe/services/situation_service.h"
#include "nfe/services/status_service.h"

using namespace zelt;
using namespace zelt::api;

namespace {

constexpr FailureForm kNoStatus{"0|", "|"};

std::string Situation(TZeltNFe& component, std::string_view separator) {
  const TNFeConsulta& query = component.WebServices.Consulta;
  const std::string xml = component.NotasFiscais.Empty() ? "" : XmlField(component.NotasFiscais[0].XMLOriginal());
  return Join({std::to_string(query.cStat), query.Protocolo, DateTimeToStr(query.DhRecbto), xml}, separator);
}

}  // namespace

DurvoText DURVO_CALL StatusServico() {
  return Answer(kNoStatus, [] {
    TNFeStatusServico& service = NFeGlobal().WebServices.StatusServico;
    service.Executar();
    return Join({std::to_string(service.cStat), service.xMotivo, service.xObs}, "|");
  });
}

DurvoText DURVO_CALL ConsultarNFe(const char* chave) {
  return Answer(kNoStatus, [&] {
    TZeltNFe& component = NFeGlobal();
    component.WebServices.Consulta.SetNFeChave(Text(chave));
    component.WebServices.Consulta.Executar();
    return Situation(component, "|");
  });
}

DurvoText DURVO_CALL ConsultarXMLNFe(const char* xml) {
  return Answer({"0*|*", "*|**|*"}, [&] {
    ClearInvoices();
    TZeltNFe& component = NFeGlobal();
    component.NotasFiscais.LoadFromString(XmlText(xml));
    component.Consultar();
    return Situation(component, "*|*");
  });
}

int32_t DURVO_CALL ConsultarProcNFe() {
  const bool done = Succeeds([] { NFeGlobal().Consultar(); });
  return done ? -1 : 0;
}

DurvoText DURVO_CALL DistribuicaoDFe(const char* cUFAutor, const char* CNPJCPF, const char* ultNSU, const char* NSU) {
  return Answer({.shown = true}, [&] {
    TZeltNFe& component = NFeGlobal();
    TRetDistDFeInt& answer = component.WebServices.DistribuicaoDFe.retDistDFeInt;
    answer.docZip.Clear();
    component.DistribuicaoDFe(Integer(cUFAutor), Text(CNPJCPF), Text(ultNSU), Text(NSU));
    return Join({std::to_string(answer.cStat), answer.xMotivo, answer.ultNSU, std::to_string(answer.docZip.Count())},
                "|");
  });
}

DurvoText DURVO_CALL RetornarDadosDFe(int32_t indice) {
  return Answer(kMessageAlone, [&] {
    const TdocZipCollectionItem& document = NFeGlobal().WebServices.DistribuicaoDFe.retDistDFeInt.docZip[indice];
    const TresDFe& summary = document.resDFe;
    return Join({summary.chDFe, summary.CNPJCPF, summary.xNome, summary.IE, std::string(TipoNFeParaTexto(summary.tpNF)),
                 document.NSU, DateToStr(summary.dhEmi), FormatFloat("", summary.vNF.ToDouble()),
                 std::string(SituacaoDFeParaTexto(summary.cSitDFe))},
                "|");
  });
}

DurvoText DURVO_CALL DownloadXML(int32_t, int32_t) { return nullptr; }
