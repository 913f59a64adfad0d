#include "nfe/services/status_service.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "common/date_text.h"
#include "common/states.h"
#include "document/xml/node_values.h"

namespace zelt {
namespace {

using namespace std::chrono_literals;

constexpr char kSvrsDomain[] = "svrs.rs.gov.br";

// The servers of SVRS answer in their own summer time, also for states that have none.
DateTime InStateTime(DateTime received, const std::string& url, int state) {
  if (received.IsZero() || !Contains(url, kSvrsDomain)) return received;
  const bool far_off = std::chrono::abs(received - DateTime::Now()) >= 51min;
  return far_off && !EmHorarioDeVerao(CodigoUFParaUF(state), received) ? received - 1h : received;
}

}  // namespace

std::string TConsStatServ::GerarXML() const {
  const std::string content = TextElement("tpAmb", TipoAmbienteParaTexto(tpAmb)) +
                              (GerarcUF ? TextElement("cUF", std::to_string(cUF)) : "") +
                              TextElement("xServ", "STATUS");
  return RootElement("consStatServ" + tagGrupoMsg, Versao, content, NameSpace);
}

std::string TConsStatServ::ObterNomeArquivo() { return DataHoraCompacta(DateTime::Now()) + "-ped-sta.xml"; }

void TRetConsStatServ::Read(TZeltXmlNode root) {
  ReadHeader(root);
  dhRecbto = NodeDateTime(root.FindAnyNs("dhRecbto"));
  tMed = NodeInt(root.FindAnyNs("tMed"));
  dhRetorno = NodeDateTime(root.FindAnyNs("dhRetorno"));
  xObs = NodeText(root.FindAnyNs("xObs"));
}

TNFeStatusServico::TNFeStatusServico(TZeltNFe& AOwner)
    : TNFeWebService(AOwner, {"TNFeStatusServico", TStatusZeltNFe::stNFeStatusServico, TLayOut::LayNfeStatusServico,
                              "ped-sta", "sta"}) {}

void TNFeStatusServico::Clear() {
  TNFeWebService::Clear();
  dhRecbto = dhRetorno = {};
  TMed = 0;
  xObs.clear();
}

void TNFeStatusServico::DefinirServicoEAction() {
  if (IsLayout4()) {
    DefaultServiceAndAction("NFeStatusServico4", "/nfeStatusServicoNF");
  } else if (IsBahia310()) {
    SetServiceAndAction("NfeStatusServico", "/NfeStatusServicoNF");
  } else {
    SetServiceAndAction("NfeStatusServico2");
  }
}

void TNFeStatusServico::DefinirDadosMsg() {
  TConsStatServ request(VersaoServico, kNFeNamespaceAttribute, {}, true);
  request.tpAmb = config_.WebServices.Ambiente;
  request.cUF = config_.WebServices.UFCodigo();
  DadosMsg = request.GerarXML();
}

void TNFeStatusServico::PreencherParamsIntegrador() {
  TNFeWebService::PreencherParamsIntegrador();
  SetIntegratorMethod("NfeStatusServico2Soap12");
}

bool TNFeStatusServico::TratarResposta() {
  TakeAnswer({"nfeStatusServicoNF2Result", "NfeStatusServicoNFResult", "nfeResultMsg"});
  TRetConsStatServ answer;
  answer.XmlRetorno = RetWS;
  answer.LerXml();

  SetHeader(answer);
  dhRecbto = InStateTime(answer.dhRecbto, URL, cUF);
  TMed = answer.tMed;
  dhRetorno = answer.dhRetorno;
  xObs = answer.xObs;
  Msg = xMotivo + kCrLf + xObs;
  if (config_.WebServices.AjustaAguardaConsultaRet) {
    config_.WebServices.AguardarConsultaRet = std::min(TMed, std::numeric_limits<int>::max() / 1000) * 1000;
  }
  return cStat == 107;
}

std::string TNFeStatusServico::DescreverRetorno() const {
  return fmt::format(
      "Versão Layout: {} \r\nAmbiente: {}\r\nVersão Aplicativo: {} \r\nStatus Código: {}\r\nStatus Descrição: {}\r\n"
      "UF: {}\r\nRecebimento: {}\r\nTempo Médio: {}\r\nRetorno: {}\r\nObservação: {}\r\n",
      versao, TipoAmbienteParaTexto(tpAmb), verAplic, cStat, xMotivo, CodigoUFParaUF(cUF), LogTime(dhRecbto), TMed,
      LogTime(dhRetorno), xObs);
}

std::string TNFeStatusServico::DescreverFalha(const std::exception&) const {
  return "WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.";
}

}  // namespace zelt
