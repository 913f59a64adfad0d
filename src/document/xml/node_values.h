// Typed values from parsed elements. A missing (null) element reads as an empty text, 0, no date or false.
#pragma once

#include <cstdint>

#include "document/xml/field.h"
#include "document/xml/xml_node.h"

namespace zelt {

struct TSignature;

std::string NodeText(TZeltXmlNode node);  // trimmed
int NodeInt(TZeltXmlNode node);           // only the digits count, so a sign is dropped
std::int64_t NodeInt64(TZeltXmlNode node);
double NodeDecimal(TZeltXmlNode node, TZeltTipoCampo kind = TZeltTipoCampo::tcDe2);
// Of any date or time kind. Throws EConvertError.
DateTime NodeDateTime(TZeltXmlNode node, TZeltTipoCampo kind = TZeltTipoCampo::tcDatHor);
bool NodeBoolean(TZeltXmlNode node);  // only the word "true", in any case

// One of the above, by kind: `ObterConteudoNo<tcInt>(node)` is an int.
template <TZeltTipoCampo Tipo>
auto ObterConteudoNo(TZeltXmlNode ANode) {
  using Kind = TZeltTipoCampo;
  if constexpr (Tipo == Kind::tcStr || Tipo == Kind::tcEsp || Tipo == Kind::tcStrOrig || Tipo == Kind::tcNumStr) {
    return NodeText(ANode);
  } else if constexpr (Tipo == Kind::tcInt) {
    return NodeInt(ANode);
  } else if constexpr (Tipo == Kind::tcInt64) {
    return NodeInt64(ANode);
  } else if constexpr (Tipo >= Kind::tcDe1 && Tipo <= Kind::tcDe10) {
    return NodeDecimal(ANode, Tipo);
  } else if constexpr (Tipo == Kind::tcBool || Tipo == Kind::tcBoolStr) {
    return NodeBoolean(ANode);
  } else {
    return NodeDateTime(ANode, Tipo);
  }
}

std::string ObterCNPJCPFNo(TZeltXmlNode ANode);                   // its CNPJ child, else its CPF child
std::string ObterConteudoAtributo(TZeltXmlAttribute AAttribute);  // trimmed
void LerSignatureNo(TZeltXmlNode ANode, TSignature& ASignature);  // a null node changes nothing
std::string NormalizarTextoBooleano(std::string_view texto);      // "True" or "False"

}  // namespace zelt
