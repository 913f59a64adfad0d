#include "nfe/services/voiding_service.h"

#include <fmt/core.h>

#include "common/exceptions.h"
#include "common/files.h"
#include "common/states.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "nfe/nfe_component.h"
#include "nfe/services/stored_proof.h"

namespace zelt {
namespace {

constexpr ServiceTraits kTraits{"TNFeInutilizacao", TStatusZeltNFe::stNFeInutilizacao, TLayOut::LayNfeInutilizacao,
                                "ped-inu", "inu"};
constexpr int kVoided = 102;
constexpr int kVoidedBefore = 563;
constexpr int kShortestJustification = 15;

}  // namespace

TNFeInutilizacao::TNFeInutilizacao(TZeltNFe& AOwner) : TNFeWebService(AOwner, kTraits) { TNFeInutilizacao::Clear(); }

void TNFeInutilizacao::Clear() {
  TNFeWebService::Clear();
  for (std::string* text : {&ID, &Protocolo, &XML_ProcInutNFe, &NomeArquivo}) text->clear();
  dhRecbto = {};
}

void TNFeInutilizacao::SetJustificativa(std::string_view value) {
  const std::string text = Trim(value);
  if (text.empty()) {
    LancarErro("Informar uma Justificativa para Inutilização de numeração da Nota Fiscal Eletronica");
  } else if (TamanhoTexto(text) < kShortestJustification) {
    LancarErro(
        "A Justificativa para Inutilização de numeração da Nota Fiscal Eletronica deve ter no minimo 15 caracteres");
  }
  justification_ = text;
}

std::string TNFeInutilizacao::GerarPathInutilizacao() const {
  return config_.Arquivos.GetPathInu(config_.Arquivos.SepararPorCNPJ ? CNPJ : "", {},
                                     ModeloDFParaNome(TextoParaModeloDF(std::to_string(Modelo))));
}

// Always the configured state, also in contingency.
void TNFeInutilizacao::DefinirURL() {
  VersaoServico.clear();
  URL.clear();
  const auto model = FromCode<TqrmModeloDF>(std::to_string(Modelo));
  if (!model) throw EZeltNFeException(fmt::format("Modelo Inválido: {}", Modelo));
  LookUpAddress(*model, config_.WebServices.UF(), config_.WebServices.Ambiente, VersaoDFParaNumero(LayoutVersion()));
}

void TNFeInutilizacao::DefinirServicoEAction() {
  if (IsLayout4()) return DefaultServiceAndAction("NFeInutilizacao4", "/nfeInutilizacaoNF");
  // Bahia's exception goes by the voided model, not by the configured one.
  const bool bahia_310 = config_.WebServices.UF() == "BA" && Modelo == 55 && LayoutVersion() == TqrmVersaoDF::ve310 &&
                         config_.Geral.FormaEmissao == TZeltTipoEmissao::teNormal;
  if (!bahia_310) return SetServiceAndAction("NfeInutilizacao2");
  SoapAction.clear();
  DefaultServiceAndAction("NfeInutilizacao", "/NfeInutilizacao");
}

void TNFeInutilizacao::DefinirDadosMsg() {
  TinutNFe request{.tpAmb = config_.WebServices.Ambiente,
                   .cUF = config_.WebServices.UFCodigo(),
                   .ano = Ano,
                   .CNPJ = CNPJ,
                   .modelo = Modelo,
                   .serie = Serie,
                   .nNFIni = NumeroInicial,
                   .nNFFin = NumeroFinal,
                   .xJust = justification_,
                   .Versao = VersaoServico};
  AssinarDadosMsg(request.GerarXML(), "inutNFe", "infInut", "Falha ao assinar Inutilização Nota Fiscal Eletrônica ");
  ID = request.ID;
}

void TNFeInutilizacao::PreencherParamsIntegrador() {
  TNFeWebService::PreencherParamsIntegrador();
  SetIntegratorMethod("NfeInutilizacao2Soap12");
}

bool TNFeInutilizacao::TratarResposta() {
  TakeAnswer({"nfeInutilizacaoNF2Result", "nfeInutilizacaoNFResult", "nfeResultMsg"});
  TRetInutNFe answer;
  if (!ReadAnswer(answer)) return false;
  if (answer.cStat == kVoided && IsForAnotherRange(answer)) {
    Msg = "A resposta da Inutilização não corresponde à faixa solicitada.";
    return false;
  }

  SetHeader(answer);
  dhRecbto = answer.dhRecbto;
  Protocolo = answer.nProt;
  Msg = xMotivo;
  if (IsOneOf(cStat, kVoided, kVoidedBefore)) KeepProcessedDocument();
  return cStat == kVoided;
}

// An answer need not repeat the range, and what it leaves out reads as 0.
bool TNFeInutilizacao::IsForAnotherRange(const TRetInutNFe& answer) const {
  return !IsOneOf(answer.Modelo, 0, Modelo) || !IsOneOf(answer.Serie, 0, Serie) ||
         !IsOneOf(answer.nNFIni, 0, NumeroInicial) || !IsOneOf(answer.nNFFin, 0, NumeroFinal);
}

void TNFeInutilizacao::KeepProcessedDocument() {
  XML_ProcInutNFe = fmt::format(R"({}<ProcInutNFe versao="{}" {}>{}{}</ProcInutNFe>)", kXmlDeclaration, VersaoServico,
                                kNFeNamespaceAttribute, RemoverDeclaracaoXml(DadosMsg), RemoverDeclaracaoXml(RetWS));
  NomeArquivo = CaminhoComBarra(GerarPathInutilizacao()) + PrefixoNomeArquivo() + "-procInutNFe.xml";
  // The refusal of a repeated request must not take the place of the first one's proof.
  const bool is_proof = cStat == kVoided && !Protocolo.empty();
  if (config_.Arquivos.Salvar && (is_proof || !HoldsProtocol(NomeArquivo))) owner_.Gravar(NomeArquivo, XML_ProcInutNFe);
}

std::string TNFeInutilizacao::DescreverRetorno() const {
  return LogLines({{"Versão Layout", versao},
                   {"Ambiente", std::string(TipoAmbienteParaTexto(tpAmb))},
                   {"Versão Aplicativo", verAplic},
                   {"Status Código", std::to_string(cStat)},
                   {"Status Descrição", xMotivo},
                   {"UF", CodigoUFParaUF(cUF)},
                   {"Recebimento", LogTime(dhRecbto)}});
}

std::string TNFeInutilizacao::PrefixoNomeArquivo() const { return FiltrarDigitos(ID); }

}  // namespace zelt
