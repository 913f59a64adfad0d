/*
 * Holds text work for XML signatures: inserting a signature template into a document, tidying a
 * signed text and reading the digest from it. Signing, validating and verifying only throw here,
 * with the class name in the message. The helpers search for literal tags instead of parsing, so a
 * KeyInfo or SignatureValue written with a prefix or attributes is not found.
 */
#include "framework/crypto/xml_sign_class.h"

#include <fmt/core.h>

#include "common/exceptions.h"
#include "common/signature_text.h"
#include "common/strings.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "framework/crypto/dfe_ssl.h"
#include "framework/crypto/xml_markup.h"

namespace zelt {
namespace {

// Replaces what lies between the first start tag from `from` on and the last end tag.
bool ReplaceContent(std::string& xml, std::size_t from, const std::string& tag, const std::string& content) {
  const std::string start_tag = '<' + tag + '>';
  const std::size_t opened = xml.find(start_tag, from), end = xml.rfind("</" + tag + '>');
  // The last end tag may lie before the start tag that was found; nothing is replaced then.
  if (opened == kNotFound || end == kNotFound || end < opened) return false;
  const std::size_t start = opened + start_tag.size();
  xml.replace(start, end - start, content);
  return true;
}

void LeaveOneCertificate(std::string& xml, std::size_t from, std::string_view der_base64) {
  if (der_base64.empty()) {
    const std::size_t first = xml.find("<X509Certificate>", from);
    // Erases from the first certificate up to the last one, which stays. With a single certificate
    // both positions agree and nothing is erased.
    if (first != kNotFound) xml.erase(first, xml.rfind("<X509Certificate>") - first);
    return;
  }
  const std::string element = fmt::format("<X509Certificate>{}</X509Certificate>", der_base64);
  if (!ReplaceContent(xml, from, "X509Data", element)) {
    // Without X509Data, the whole content of KeyInfo gives way to the new certificate; without
    // KeyInfo too, the text stays as it is.
    ReplaceContent(xml, from, "KeyInfo", "<X509Data>" + element + "</X509Data>");
  }
}

}  // namespace

std::string TDFeSSLXmlSignClass::Assinar(std::string_view, std::string_view, std::string_view,
                                         const SignatureOptions&) {
  throw EZeltDFeException(ClassName() + ".Assinar, não implementado");
}

XmlVerdict TDFeSSLXmlSignClass::Validar(std::string_view, const std::string&) {
  throw EZeltDFeException("\"Validar\" não suportado em: " + ClassName());
}

XmlVerdict TDFeSSLXmlSignClass::VerificarAssinatura(std::string_view, std::string_view, const SignatureOptions&) {
  throw EZeltDFeException("\"ValidarAssinatura\" não suportado em: " + ClassName());
}

std::string TDFeSSLXmlSignClass::InserirModeloAssinatura(std::string_view ConteudoXML, bool with_x509_data,
                                                         std::string_view docElement,
                                                         const SignatureOptions& options) const {
  const std::string id = ExtrairURI(ConteudoXML, docElement, options.IdAttr);
  const std::string end_tag = fmt::format("</{}>", docElement);
  // The last end tag of that name is taken, so the signature lands after the element's other
  // content.
  const std::size_t place = ConteudoXML.rfind(end_tag);
  if (place == kNotFound) throw EZeltDFeException("Não encontrei final do elemento: " + end_tag);
  return fmt::format(
      "{}{}{}", ConteudoXML.substr(0, place),
      ModeloAssinaturaXml(id, with_x509_data, options.IdSignature, ssl_.SSLDgst, options.IdSignatureValue),
      ConteudoXML.substr(place));
}

std::string TDFeSSLXmlSignClass::OnOneLine(std::string_view ConteudoXML) {
  // A processing instruction further on is content, not a declaration.
  const bool declared = Contains(Slice(ConteudoXML, 0, 50), "<?xml") && !Contains(Slice(ConteudoXML, 0, 50), "<?xml-");
  // A UTF-8 declaration is kept, and one that names another encoding is removed.
  if (!declared || XmlDeclaraUTF8(ObterDeclaracaoXml(ConteudoXML))) return RemoveLineBreaks(ConteudoXML);
  return RemoveLineBreaks(RemoverDeclaracaoXml(ConteudoXML));
}

std::string TDFeSSLXmlSignClass::NormalizarXmlAssinado(std::string_view ConteudoXML, std::string_view der_base64) {
  std::string xml = OnOneLine(ConteudoXML);
  // Found only after the joining, which moves offsets. The edits below start at this position or
  // after it, so it stays valid.
  const std::size_t value = xml.rfind("<SignatureValue>");
  if (value == kNotFound) return xml;
  LeaveOneCertificate(xml, value, der_base64);
  // Searched for only now, since a changed certificate moves the end of KeyInfo. The blanks go
  // from the signature value and the key data alone, not from the signed content before them.
  if (const std::size_t end = xml.find("</KeyInfo>", value); end != kNotFound) {
    xml.replace(value, end - value, RemoveBlanksBetweenTags(Slice(xml, value, end - value)));
  }
  return xml;
}

TSSLDgst TDFeSSLXmlSignClass::DigestDoMetodoAssinatura(std::string_view ConteudoXML) {
  const auto method_in = [&](std::string_view family) {
    return LowerCase(ExtrairEntreMarcas(ConteudoXML, fmt::format("SignatureMethod Algorithm=\"{}", family), "\""));
  };
  // The name is what stands between the family and the closing quote, so an algorithm ending in
  // "xmldsig-more#rsa-sha256" gives "rsa-sha256". The second family is tried only when the first
  // yields nothing.
  std::string name = method_in(kXmlDsigNamespace);
  if (name.empty()) name = method_in("http://www.w3.org/2001/04/xmldsig-more#");
  if (name.empty()) throw EZeltDFeException("Não foi possivel recuperar o \"Digest Algorithm\" do XML");
  if (name == "rsa-sha1") return TSSLDgst::dgstSHA1;
  if (name == "rsa-sha256") return TSSLDgst::dgstSHA256;
  if (name == "rsa-sha512") return TSSLDgst::dgstSHA512;
  // Other names are refused here, "rsa-sha384" among them.
  throw EZeltDFeException("Digest Algorithm, \"" + name + "\" não suportado");
}

}  // namespace zelt
