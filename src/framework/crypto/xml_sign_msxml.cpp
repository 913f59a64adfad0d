/*
 * Signs, validates and verifies XML with the signature chosen by an XPath instead of by its
 * position. Signing makes sure that the text holds a Signature element, parses it, fills in the
 * selected one and puts just that element back into the text. Both Assinar methods share Sign and
 * differ in their messages, with an additional check of the crypto library in the Capicom class.
 * Verification reads the certificate out of the signature and uses the OpenSSL provider directly,
 * so it leaves the certificate of `ssl_` alone. Errors are reported from the first one trapped
 * when validating, and from the last one when a path or its namespaces fail.
 */
#include "framework/crypto/xml_sign_msxml.h"

#include <fmt/core.h>
#include <libxml/xpathInternals.h>

#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/signature_text.h"
#include "document/xml/libxml.h"
#include "framework/crypto/dfe_ssl.h"
#include "framework/crypto/digests.h"
#include "framework/crypto/enveloped_signature.h"
#include "framework/crypto/xml_markup.h"
#include "framework/crypto/xml_schema.h"

namespace zelt {
namespace {

using namespace xml_tree;

constexpr std::string_view kDefaultPath = ".//ds:Signature";
constexpr char kLoadError[] = "Não foi possível carregar o arquivo.";

std::string SignaturePath(const SignatureOptions& options) {
  return std::string(options.SignatureNode.empty() ? kDefaultPath : options.SignatureNode);
}

// Null when the path selects no Signature element.
xmlNode* SelectSignature(xmlDoc* document, const SignatureOptions& options, const ErrorTrap& errors) {
  const Handle<xmlXPathContext, xmlXPathFreeContext> context(xmlXPathNewContext(document));
  if (!context) throw std::bad_alloc();
  // The context node is the document itself, so the relative default path searches all of it, root
  // included. libxml2 gives xmlDoc and xmlNode the same leading fields, which permits the cast.
  context->node = reinterpret_cast<xmlNode*>(document);
  // Registered before the caller's declarations, so a "ds" among those replaces this one.
  xmlXPathRegisterNs(context.get(), In("ds"), In(kXmlDsigNamespace));
  if (!options.SelectionNamespaces.empty()) {
    // The parser is used to split the declarations: `xmlns:n="urn:x"` becomes `<a
    // xmlns:n="urn:x"/>`, whose nsDef list gives the prefix n and the address urn:x. A declaration
    // without a prefix registers nothing, since XPath 1.0 has no default namespace.
    const Document holder = Parse(fmt::format("<a {}/>", options.SelectionNamespaces));
    if (!holder) throw EZeltDFeException("SelectionNamespaces: " + errors.last.message);
    for (const xmlNs* declared = xmlDocGetRootElement(holder.get())->nsDef; declared; declared = declared->next) {
      xmlXPathRegisterNs(context.get(), declared->prefix, declared->href);
    }
  }

  const std::string path = SignaturePath(options);
  const Handle<xmlXPathObject, xmlXPathFreeObject> found(xmlXPathEval(In(path), context.get()));
  if (!found) throw EZeltDFeException(path + ": " + errors.last.message);
  // A path that yields a number or a string has no node set and counts as empty. The node belongs
  // to the document, so it outlives the result that is freed on return.
  xmlNode* node = xmlXPathNodeSetIsEmpty(found->nodesetval) ? nullptr : found->nodesetval->nodeTab[0];
  return Matches(node, "Signature", kXmlDsigNamespace) ? node : nullptr;
}

}  // namespace

std::string TDFeSSLXmlSignMsXml::Sign(std::string_view ConteudoXML, std::string_view docElement,
                                      const SignatureOptions& options, const Messages& messages) {
  ssl_.CarregarCertificadoSeNecessario();
  std::string xml = OnOneLine(DecodificarUTF8(ConteudoXML));
  // A signed document with the default path keeps its signature, which is then filled in again.
  // Any other path gets a new model even when a signature exists, and that path must then select
  // the element to fill. Spelling out the default path in the options counts as the default.
  if (!XmlAssinado(xml) || SignaturePath(options) != kDefaultPath) {
    xml = InserirModeloAssinatura(xml, false, docElement, options);
  }

  ErrorTrap errors;
  const Document document = ParseSigned(xml);
  if (!document) throw EZeltDFeException("Não foi possível carregar XML\r\n" + xml);
  xmlNode* const node = SelectSignature(document.get(), options, errors);
  if (!node) throw EZeltDFeException(messages.no_signature_node);
  const platform::CertificatePtr certificate = ssl_.SSLCryptClass().Certificado();
  // Checked before Sign so that a certificate without a usable key gives the calling class's own
  // message.
  if (certificate->Key() == platform::KeyKind::kUnavailable) throw EZeltDFeException(messages.no_key);

  EnvelopedSignature signature(node, options.IdAttr);
  if (!signature.HasTarget()) throw EZeltDFeException("Assinatura Falhou.");
  signature.Sign(
      [&](BytesView data, TSSLDgst digest) { return ssl_.CalcHash(data, digest, TSSLHashOutput::outBinary, true); },
      certificate->Data().der);

  // Only this signature is tidied, since the document may hold others.
  const ElementSpan span = FindElementSpan(xml, OrdinalOf(node));
  // `xml` has not changed since it was parsed, and whatever Sign adds lies inside `node`, so the
  // ordinal still finds the right span.
  xml.replace(span.begin, span.end - span.begin, NormalizarXmlAssinado(Serialize(node, false), {}));
  return xml;
}

// `infElement` is ignored here: the signature's own target decides what is signed.
std::string TDFeSSLXmlSignMsXml::Assinar(std::string_view ConteudoXML, std::string_view docElement, std::string_view,
                                         const SignatureOptions& options) {
  return Sign(
      ConteudoXML, docElement, options,
      {"Erro ao encontrar nó para Assinatura", "Falha ao obter a Chave Privada do Certificado para Assinatura."});
}

std::string TDFeSSLXmlSignMsXmlCapicom::Assinar(std::string_view ConteudoXML, std::string_view docElement,
                                                std::string_view, const SignatureOptions& options) {
  // Tested before Sign, so a wrong configuration fails without loading a certificate.
  if (ssl_.SSLCryptLib() != TSSLCryptLib::cryCapicom) {
    throw EZeltDFeException("Erro de configuração. SSLCryptClass não é TDFeCapicom");
  }
  return Sign(ConteudoXML, docElement, options,
              {"É preciso carregar o template antes de assinar.", "Erro ao criar a chave do CSP."});
}

XmlVerdict TDFeSSLXmlSignMsXml::Validar(std::string_view ConteudoXML, const std::string& ArqSchema) {
  ErrorTrap errors;
  // A reference, so it shows whatever Parse or Validate has trapped by the time a message is
  // built.
  const Problem& first = errors.first;
  // Bytes that are not valid UTF-8 are converted first, whereas the libxml2 signer passes them to
  // the parser as they are.
  const Document document = IsValidUtf8(ConteudoXML) ? Parse(ConteudoXML) : Parse(AnsiParaTexto(ConteudoXML));
  if (!document) {
    return {false, fmt::format("{}\r\nErr: {}, Lin: {}, Pos: {} - {}", kLoadError, first.code, first.line, first.column,
                               first.message)};
  }
  const Validation outcome = Validate(document.get(), ArqSchema);
  if (outcome == Validation::kValid) return {true};
  // An invalid document is a verdict, but a schema that cannot be used or a context that cannot be
  // created is an exception. The libxml2 signer returns a verdict for those as well.
  if (outcome == Validation::kInvalid) return {false, first.message};
  throw EZeltDFeException(ArqSchema + ": " + first.message);
}

XmlVerdict TDFeSSLXmlSignMsXml::VerificarAssinatura(std::string_view ConteudoXML, std::string_view infElement,
                                                    const SignatureOptions& options) {
  ErrorTrap errors;
  const Document document = ParseSigned(DecodificarUTF8(ConteudoXML));
  if (!document) return {false, kLoadError};
  xmlNode* const node = SelectSignature(document.get(), options, errors);
  if (!node) return {false, "Não foi possível ler o nó de Assinatura (" + SignaturePath(options) + ")"};

  const EnvelopedSignature signature(node, options.IdAttr);
  if (!signature.CertificateNode()) return {false, "Erro ao ler <X509Data> da Assinatura"};
  platform::CertificateProvider& provider = platform::OpenSslCertificates();
  const platform::CertificatePtr certificate = provider.ReadDer(DecodeBase64(Content(signature.CertificateNode())));
  if (!certificate) return {false, "Erro obter a Chave Publica de <X509Certificate>"};

  const auto refuse = [](const std::string& reason) {
    return XmlVerdict{false, "Erro ao verificar assinatura do arquivo: " + reason};
  };
  // A runtime error from the checks below becomes a refusal. One from SelectSignature, such as a
  // malformed path, lies outside and reaches the caller.
  try {
    // A caller's own path may pick any signature of the document; otherwise it must be the first signed element's.
    const bool any_target = IsBlank(infElement) || SignaturePath(options) != kDefaultPath;
    const xmlNode* expected = LocalizarNo(xmlDocGetRootElement(document.get()), LocalName(infElement));
    // `any_target` waives the question of which element is covered, but the digest must match in
    // either case.
    if (!(any_target || signature.Covers(expected)) || !signature.DigestMatches()) {
      return refuse(AlteredContentText(infElement));
    }
    const platform::DigestAlgorithm method = AlgorithmOf(signature.Method());
    // SignedInfo carries the element's digest, so verifying the signature value over SignedInfo
    // ties the element, checked above, to the certificate's key.
    if (certificate->Verify(method, provider.Digest(method, signature.SignedInfo()), signature.Value())) return {true};
    return refuse(kWrongSignatureValueText);
  } catch (const std::runtime_error& error) {
    return refuse(error.what());
  }
}

}  // namespace zelt
