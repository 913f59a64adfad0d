/*
 * Signs, validates and verifies XML through libxml2, with the certificate and hash work left to
 * `ssl_`. Signing keeps two copies of the document in step: the one-line text that is returned,
 * and a parsed tree used to find elements and fill in the signature. An element's ordinal in the
 * tree leads to its span in the text, so the text is edited in place and never written out anew
 * from the tree. Both copies must therefore hold the same elements up to the one being looked up.
 * Verification works on the tree alone and goes from the signed element's digest to the
 * certificate and then to the signature value.
 */
#include "framework/crypto/xml_sign_libxml2.h"

#include <fmt/core.h>

#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/signature_text.h"
#include "framework/crypto/dfe_ssl.h"
#include "framework/crypto/enveloped_signature.h"
#include "framework/crypto/xml_markup.h"
#include "framework/crypto/xml_schema.h"

namespace zelt {
namespace {

using namespace xml_tree;

constexpr char kParseError[] = "Erro: Falha ao interpretar o XML \"xmlParseDoc\"";
constexpr char kNodeNotFound[] = "Erro: Falha ao localizar o nó de Assinatura";

// The code and message follow the prefix, as in "prefix --> 76 - text"; with code 0 nothing was
// trapped and the prefix stands alone.
std::string TextoErroLibXml2(const ErrorTrap& errors, std::string_view prefix) {
  const Problem& last = errors.last;
  if (last.code == 0) return std::string(prefix);
  return fmt::format("{} --> {}{}{}", prefix, last.code, last.message.empty() ? "" : " - ", last.message);
}

bool IsSignature(const xmlNode* node) { return Matches(node, "Signature", kXmlDsigNamespace); }

// The last one after the signed element, or else the root's last child.
xmlNode* LocalizarNoAssinatura(xmlNode* root, std::string_view infElement) {
  const xmlNode* signed_element = LocalizarNo(root, LocalName(infElement));
  // A blank `infElement` makes LocalizarNo return the root, which has no sibling elements to scan,
  // so the search goes straight to the fallback.
  if (signed_element && signed_element != root) {
    for (xmlNode* node = signed_element->parent->last; node != signed_element; node = node->prev) {
      if (IsSignature(node)) return node;
    }
  }
  xmlNode* last = xmlLastElementChild(root);
  return IsSignature(last) ? last : nullptr;
}

Document ParseOrThrow(std::string_view xml, const ErrorTrap& errors) {
  Document document = ParseSigned(xml);
  if (!document) throw EZeltDFeException(TextoErroLibXml2(errors, kParseError));
  return document;
}

// The span is taken first, because the ordinal can no longer be counted once the element is
// unlinked. The caller's pointer is dangling afterwards.
void RemoveElement(std::string& xml, xmlNode* element) {
  const ElementSpan span = FindElementSpan(xml, OrdinalOf(element));
  xml.erase(span.begin, span.end - span.begin);
  xmlUnlinkNode(element);
  xmlFreeNode(element);
}

void AppendToElement(std::string& xml, const xmlNode* element, std::string_view content) {
  const ElementSpan span = FindElementSpan(xml, OrdinalOf(element));
  if (span.end_tag != xml.npos) {
    xml.insert(span.end_tag, content);
    return;
  }
  // An empty-element tag has to be opened up: `<a x="1"/>` becomes `<a x="1">content</a>`. The
  // name ends at the first space, tab or slash, which suffices because OnOneLine has already taken
  // out the line breaks. In `<a/>` at 0 the slash is at 2, so the name size is 2 - 0 - 1 = 1.
  const std::size_t name_size = xml.find_first_of(" \t/", span.begin) - span.begin - 1;
  xml.replace(span.end - 2, 2, fmt::format(">{}</{}>", content, Slice(xml, span.begin + 1, name_size)));
}

}  // namespace

std::string TDFeSSLXmlSignLibXml2::Assinar(std::string_view ConteudoXML, std::string_view docElement,
                                           std::string_view infElement, const SignatureOptions& options) {
  ErrorTrap errors;
  std::string xml = OnOneLine(DecodificarUTF8(ConteudoXML));
  const std::string id = ExtrairURI(xml, docElement, options.IdAttr);
  const Document document = ParseOrThrow(xml, errors);
  xmlNode* const root = xmlDocGetRootElement(document.get());
  // This comes before the search for `parent`, which therefore cannot be a node inside the
  // signature that is freed here.
  if (xmlNode* earlier = LocalizarNoAssinatura(root, infElement)) RemoveElement(xml, earlier);

  if (!id.empty() && !LocalizarNo(root, LocalName(infElement))) throw EZeltDFeException(kNodeNotFound);
  xmlNode* const parent = LocalizarNo(root, LocalName(docElement));
  if (!parent) throw EZeltDFeException("Nenhum elemento encontrado");

  // The model is a document of its own, so its root is copied, with its children, into `document`,
  // which owns the copy once it is added.
  const Document model =
      ParseOrThrow(ModeloAssinaturaXml(id, true, options.IdSignature, ssl_.SSLDgst, options.IdSignatureValue), errors);
  xmlNode* const node = xmlAddChild(parent, xmlDocCopyNode(xmlDocGetRootElement(model.get()), document.get(), 1));
  if (!node) throw std::bad_alloc();
  EnvelopedSignature signature(node, options.IdAttr);
  if (!signature.HasTarget()) throw EZeltDFeException(kNodeNotFound);

  // Loading waits until the structure has been checked, so a missing target fails before the
  // certificate is needed. It must precede Sign, which takes the certificate's DER.
  ssl_.CarregarCertificadoSeNecessario();
  signature.Sign(
      [&](BytesView data, TSSLDgst digest) { return ssl_.CalcHash(data, digest, TSSLHashOutput::outBinary, true); },
      ssl_.SSLCryptClass().Certificado()->Data().der);
  // The new Signature is already in the tree but not yet in the text. As it comes after `parent`
  // in document order, the ordinal of `parent` still fits both.
  AppendToElement(xml, parent, Serialize(node, true));
  return xml;
}

XmlVerdict TDFeSSLXmlSignLibXml2::Validar(std::string_view ConteudoXML, const std::string& ArqSchema) {
  ErrorTrap errors;
  const auto refuse = [&](std::string_view prefix) { return XmlVerdict{false, TextoErroLibXml2(errors, prefix)}; };
  const Document document = Parse(ConteudoXML);
  if (!document) return refuse(kParseError);

  switch (Validate(document.get(), ArqSchema)) {
    case Validation::kValid: return {true};
    case Validation::kNoParserContext:
      return refuse("Error: não foi possivel criar um contexto de validação para o Schema");
    case Validation::kBadSchema: return refuse("Erro: Schema inválido");
    case Validation::kNoValidationContext: return refuse("Erro: Não foi possivel criar um contexto para o Schema");
    case Validation::kInvalid: break;
  }
  // With a trapped error the prefix is empty, so the message starts with " --> " and the code.
  return refuse(errors.last.code == 0 ? "Erro indefinido, ao validar o Documento com o Schema" : "");
}

XmlVerdict TDFeSSLXmlSignLibXml2::VerificarAssinatura(std::string_view ConteudoXML, std::string_view infElement,
                                                      const SignatureOptions& options) {
  ErrorTrap errors;
  // Runs on each early return and on an exception too, and also drops a certificate that was
  // loaded for signing.
  const ScopeExit unload([&] { ssl_.DescarregarCertificado(); });
  const Document document = ParseSigned(DecodificarUTF8(ConteudoXML));
  if (!document) return {false, TextoErroLibXml2(errors, kParseError)};
  xmlNode* const root = xmlDocGetRootElement(document.get());
  xmlNode* const node = LocalizarNoAssinatura(root, infElement);
  if (!node) return {false, kNodeNotFound};

  const EnvelopedSignature signature(node, options.IdAttr);
  const TSSLDgst method = signature.Method();
  // Both tests are needed: a digest can be right for an element other than the one the caller
  // asked about.
  if (!signature.Covers(LocalizarNo(root, LocalName(infElement))) || !signature.DigestMatches()) {
    return {false, AlteredContentText(infElement)};
  }
  if (!ssl_.CarregarCertificadoPublico(Content(signature.CertificateNode()))) {
    return {false, "Erro: Falha ao ler o Certificado da Assinatura"};
  }
  const Bytes value = signature.Value();
  if (value.empty() || !ssl_.ValidarHash(signature.SignedInfo(), method, value, true)) {
    return {false, kWrongSignatureValueText};
  }
  return {true};
}

}  // namespace zelt
