#include "nfe/services/csc_service.h"

#include <fmt/core.h>

#include "common/date_text.h"
#include "common/replace_each.h"
#include "common/xml_text.h"
#include "document/xml/node_values.h"

namespace zelt {
namespace {

constexpr ServiceTraits kTraits{"TAdministrarCSCNFCe", TStatusZeltNFe::stAdmCSCNFCe, TLayOut::LayAdministrarCSCNFCe,
                                "ped-csc", "csc"};
constexpr std::string_view kMask = "********";
constexpr std::size_t kShortestCode = 8;  // masking something shorter wherever it occurs would only garble the text

// Where the first of a mark's two spellings starts, or the text's end.
std::size_t FindMark(std::string_view text, std::size_t from, char plain, std::string_view escaped) {
  while (from < text.size() && text[from] != plain && !text.substr(from).starts_with(escaped)) ++from;
  return from;
}

// Searches instead of parsing, since the text may be cut short, escaped as a whole or part of an error message. One
// pass: each search goes on from the end of the value before, since a tag found before that would lead to it again.
std::string MaskCodeElements(std::string_view text) {
  constexpr std::string_view kTag = "codigoCsc";
  std::string masked;
  std::size_t copied = 0;
  for (std::size_t at = FindText(text, kTag); at != text.npos; at = FindText(text, kTag, at)) {
    const std::size_t tag_end = FindMark(text, at, '>', "&gt;");
    if (tag_end == text.size()) break;
    const std::size_t start = tag_end + (text[tag_end] == '>' ? 1 : 4);
    // A CDATA section opens with a "<" of its own, and goes with the value.
    const std::size_t next = FindMark(text, start, '<', "&lt;");
    const bool is_cdata = Contains(Slice(text, next, 12), "![CDATA[");
    const std::size_t end = is_cdata ? FindMark(text, next + 1, '<', "&lt;") : next;
    if (!IsBlank(Slice(text, start, end - start))) {
      masked.append(text.substr(copied, start - copied)).append(kMask);
      copied = end;
    }
    at = end;
  }
  return masked.append(text.substr(copied));
}

}  // namespace

std::string TAdmCSCNFCe::GerarXML() const {
  std::string content = TextElement("tpAmb", TipoAmbienteParaTexto(tpAmb)) + TextElement("indOp", ToCode(indOP)) +
                        TextElement("raizCNPJ", raizCNPJ);
  if (indOP == TqrmIndOperacao::ioRevogaCSC) {
    content += fmt::format("<dadosCsc><idCsc>{:06}</idCsc>{}</dadosCsc>", idCsc, TextElement("codigoCsc", codigoCsc));
  }
  return RootElement("admCscNFCe", Versao, content);
}

std::string TAdmCSCNFCe::ObterNomeArquivo() const { return DataHoraCompacta(DateTime::Now()) + "-ped-csc.xml"; }

void TRetAdmCSCNFCe::Read(TZeltXmlNode root) {
  ReadHeader(root);
  indOP = TextoParaIndOperacao(NodeText(root.FindAnyNs("indOp")));
  dadosCsc.Clear();
  for (const TZeltXmlNode node : root.FindAllAnyNs("dadosCsc")) {
    dadosCsc.New() = {NodeInt(node.FindAnyNs("idCsc")), NodeText(node.FindAnyNs("codigoCsc"))};
  }
}

TAdministrarCSCNFCe::TAdministrarCSCNFCe(TZeltNFe& AOwner) : TNFeWebService(AOwner, kTraits) {
  TAdministrarCSCNFCe::Clear();
}

void TAdministrarCSCNFCe::Clear() {
  TNFeWebService::Clear();
  retAdmCSCNFCe = {};
}

void TAdministrarCSCNFCe::PrepararServico() {
  TNFeWebService::PrepararServico();
  HeaderElement = "nfeCabecMsg";  // this service kept its header in layout 4.00
}

void TAdministrarCSCNFCe::DefinirServicoEAction() { SetServiceAndAction("CscNFCe", "/admCscNFCe"); }

void TAdministrarCSCNFCe::DefinirDadosMsg() {
  DadosMsg = TAdmCSCNFCe{VersaoServico, config_.WebServices.Ambiente, indOP, RaizCNPJ, idCsc, codigoCsc}.GerarXML();
}

bool TAdministrarCSCNFCe::TratarResposta() {
  TakeAnswer({"admCscNFCeResult"});
  if (!ReadAnswer(retAdmCSCNFCe)) return false;
  SetHeader(retAdmCSCNFCe);
  Msg = xMotivo = Redacted(xMotivo);
  return cStat >= 150 && cStat <= 153;
}

std::string TAdministrarCSCNFCe::DescreverRetorno() const {
  return LogLines({{"Versão Layout", retAdmCSCNFCe.versao},
                   {"Ambiente", std::string(TipoAmbienteParaTexto(retAdmCSCNFCe.tpAmb))},
                   {"Status Código", std::to_string(retAdmCSCNFCe.cStat)},
                   {"Status Descrição", Redacted(retAdmCSCNFCe.xMotivo)}});
}

std::string TAdministrarCSCNFCe::DescreverFalha(const std::exception&) const {
  return "WebService Administrar CSC da NFC-e:\r\n- Inativo ou Inoperante tente novamente.";
}

std::string TAdministrarCSCNFCe::Redacted(std::string_view text) const {
  // A reason or a fault may also quote a code, in a document escaped for XML.
  Strings codes = {codigoCsc, EscapeXml(codigoCsc)};
  for (const TRetdadosCscCollectionItem& item : retAdmCSCNFCe.dadosCsc) {
    codes.push_back(item.codigoCsc);
    codes.push_back(EscapeXml(item.codigoCsc));
  }
  std::erase_if(codes, [](const std::string& code) { return code.size() < kShortestCode; });
  return ReplaceEach(MaskCodeElements(text), codes, kMask);
}

}  // namespace zelt
