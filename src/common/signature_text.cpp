#include "common/signature_text.h"

#include <fmt/core.h>
#include <openssl/sha.h>

#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/text.h"
#include "common/xml_text.h"

namespace zelt {

SignatureAlgorithms SignatureAlgorithmsOf(TSSLDgst digest) {
  switch (digest) {
    case TSSLDgst::dgstSHA256:
      return {"http://www.w3.org/2001/04/xmldsig-more#rsa-sha256", "http://www.w3.org/2001/04/xmlenc#sha256"};
    case TSSLDgst::dgstSHA512:
      return {"http://www.w3.org/2001/04/xmldsig-more#rsa-sha512", "http://www.w3.org/2001/04/xmlenc#sha512"};
    default: return {"http://www.w3.org/2000/09/xmldsig#rsa-sha1", "http://www.w3.org/2000/09/xmldsig#sha1"};
  }
}

// From the end, where a signature is.
bool XmlAssinado(std::string_view xml) {
  constexpr std::string_view kTag = "<signature";
  for (std::size_t at = xml.size(); at-- > 1;) {
    if (xml[at - 1] == '<' && (xml[at] | 0x20) == 's' && SameText(xml.substr(at - 1, kTag.size()), kTag)) return true;
  }
  return false;
}

std::string ModeloAssinaturaXml(std::string_view id, bool com_x509, std::string_view atributos_assinatura,
                                TSSLDgst digest, std::string_view atributos_valor) {
  const SignatureAlgorithms algorithms = SignatureAlgorithmsOf(digest);
  return fmt::format(
      R"(<Signature xmlns="{0}"{1}>)"
      R"(<SignedInfo><CanonicalizationMethod Algorithm="{2}" /><SignatureMethod Algorithm="{3}" />)"
      R"(<Reference URI="{4}{5}"><Transforms><Transform Algorithm="{6}" /><Transform Algorithm="{2}" /></Transforms>)"
      R"(<DigestMethod Algorithm="{7}" /><DigestValue></DigestValue></Reference></SignedInfo>)"
      R"(<SignatureValue{8}></SignatureValue><KeyInfo>{9}</KeyInfo></Signature>)",
      kXmlDsigNamespace, atributos_assinatura, kCanonicalXml, algorithms.signature_method, id.empty() ? "" : "#", id,
      kEnvelopedSignature, algorithms.digest_method, atributos_valor,
      com_x509 ? "<X509Data><X509Certificate></X509Certificate></X509Data>" : "");
}

std::string ExtrairURI(std::string_view xml, std::string_view tag, std::string_view atributo) {
  const std::size_t element = tag.empty() ? 0 : xml.find(fmt::format("<{}", tag));
  const std::size_t attribute = xml.find(fmt::format("{}=", atributo.empty() ? "Id" : atributo), element);
  if (attribute == xml.npos) return {};
  const std::size_t opening = xml.find('"', attribute + 2);
  if (opening == xml.npos) throw EZeltDFeException("Não encontrei inicio do URI: aspas inicial");
  const std::size_t closing = xml.find('"', opening + 1);
  if (closing == xml.npos) throw EZeltDFeException("Não encontrei inicio do URI: aspas final");
  return std::string(xml.substr(opening + 1, closing - opening - 1));
}

std::string InserirNamespace(std::string_view xml, std::string_view tag, std::string_view uri) {
  std::string element = ExtrairEntreMarcas(xml, fmt::format("<{} xmlns", tag), fmt::format("</{}>", tag), true);
  if (element.empty()) {
    const std::string content = ExtrairTagXml(xml, tag, {.ignore_case = true, .any_prefix = true});
    if (content.empty()) return {};
    element = fmt::format(R"(<{0} xmlns="{1}">{2}</{0}>)", tag, uri, content);
  }
  return ObterDeclaracaoXml(xml) + element;
}

std::string HashSHA1Base64(std::string_view primeiro, std::string_view segundo) {
  const Bytes data = TextoParaAnsi(primeiro) + TextoParaAnsi(segundo);
  Bytes digest(SHA_DIGEST_LENGTH, '\0');
  if (!SHA1(In(data), data.size(), Out(digest))) {
    throw EZeltDFeException("Erro ao calcular o hash SHA-1");
  }
  return EncodeBase64(digest);
}

}  // namespace zelt
