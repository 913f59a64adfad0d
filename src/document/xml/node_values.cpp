#include "document/xml/node_values.h"

#include "common/date_text.h"
#include "common/strings.h"
#include "document/model/signature.h"
#include "document/xml/value_text.h"

namespace zelt {

std::string NodeText(TZeltXmlNode node) { return Trim(node.Content()); }

int NodeInt(TZeltXmlNode node) { return ParseDigits(node.Content()); }

std::int64_t NodeInt64(TZeltXmlNode node) { return ParseDigits64(node.Content()); }

double NodeDecimal(TZeltXmlNode node, TZeltTipoCampo kind) {
  return ParseDecimal(TrimView(node.Content()), kind, node.FloatIsIntString());
}

DateTime NodeDateTime(TZeltXmlNode node, TZeltTipoCampo kind) {
  using enum TZeltTipoCampo;
  const std::string text = NodeText(node);
  if (text.empty()) return {};
  if (IsOneOf(kind, tcDat, tcDatHor, tcDatCFe, tcDatHorCFe)) return TextoParaData(text, "YYYY/MM/DD");
  if (kind == tcDatVcto) return TextoParaData(text, "DD/MM/YYYY");
  if (kind == tcDatUSA) return TextoParaData(text, "MM/DD/YYYY");
  if (kind == tcDatBol) return ParseByPosition(text, "ddmmyyyy");
  if (kind == tcHor) return ParseByPosition(text, "hh:nn:SS");
  if (kind == tcHorCFe) return ParseByPosition(text, "hhnnSS");
  throw std::runtime_error("Node <" + std::string(node.Name()) + "> com conteúdo inválido. " + text);
}

bool NodeBoolean(TZeltXmlNode node) { return NormalizarTextoBooleano(NodeText(node)) == "True"; }

std::string ObterCNPJCPFNo(TZeltXmlNode ANode) {
  const std::string cnpj = NodeText(ANode.Find("CNPJ"));
  return cnpj.empty() ? NodeText(ANode.Find("CPF")) : cnpj;
}

std::string ObterConteudoAtributo(TZeltXmlAttribute AAttribute) { return Trim(AAttribute.Content()); }

void LerSignatureNo(TZeltXmlNode ANode, TSignature& ASignature) {
  if (!ANode) return;
  const TZeltXmlNode reference = ANode.FindAnyNs("SignedInfo").FindAnyNs("Reference");
  ASignature.URI = ObterConteudoAtributo(reference.Attribute("URI"));
  ASignature.DigestValue = NodeText(reference.FindAnyNs("DigestValue"));
  ASignature.SignatureValue = NodeText(ANode.FindAnyNs("SignatureValue"));
  ASignature.X509Certificate = NodeText(ANode.FindAnyNs("KeyInfo").FindAnyNs("X509Data").FindAnyNs("X509Certificate"));
}

std::string NormalizarTextoBooleano(std::string_view texto) { return SameText(texto, "true") ? "True" : "False"; }

}  // namespace zelt
