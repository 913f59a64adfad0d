/*
 * Reads received XML through libxml2 and tests it against schemas and signatures with OpenSSL.
 * Parse makes the root, and look-ups hand on the shared document with each node, so a node never
 * outlives its tree. Canonical gives the exact bytes that a digest or signature covers, and
 * SignatureFault relies on it twice. Schemas sit in one cache for the process, behind a lock.
 * Findings come back as text, but a schema that does not compile throws.
 */
#include "support/authority/inspection.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>
#include <openssl/err.h>
#include <openssl/x509.h>

#include <map>
#include <mutex>

#include "common/encoding.h"
#include "common/strings.h"
#include "platform/handle.h"
#include "support/authority/schemas.h"
#include "support/certificates.h"

namespace zelt::test {
namespace {

using Schema = Handle<xmlSchema, xmlSchemaFree>;
using Certificate = Handle<X509, X509_free>;

std::string TextOf(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// For the libxml2 calls that return a string the caller must free. Null, as from a missing node or
// attribute, becomes the empty text.
std::string Take(xmlChar* text) {
  std::string copy = TextOf(text);
  xmlFree(text);
  return copy;
}

// Generic, since libxml2's versions differ on whether the error is const.
constexpr auto kCollectError = [](void* text, auto* error) {
  *static_cast<std::string*>(text) += error->message ? error->message : "error\n";
};

// The lock is held while compiling, so two threads never compile the same file. Entries are not
// removed, which keeps the returned pointer valid. A failed compilation leaves an empty entry, so
// the next call tries again and throws again.
xmlSchema* CompiledSchema(const std::string& file) {
  static std::mutex lock;
  static std::map<std::string, Schema> schemas;
  const std::lock_guard guard(lock);
  Schema& schema = schemas[file];
  if (schema) return schema.get();

  std::string errors;
  // libxml2 treats the location as a URI and resolves relative includes against it, which needs
  // forward slashes.
  const Handle<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt> parser(
      xmlSchemaNewParserCtxt(ReplaceAll(file, "\\", "/").c_str()));
  xmlSchemaSetParserStructuredErrors(parser.get(), kCollectError, &errors);
  schema.reset(xmlSchemaParse(parser.get()));
  if (!schema) throw std::runtime_error(file + " does not compile: " + errors);
  return schema.get();
}

// Tells the canonicalizer which nodes to write: the apex and what lies below it. A namespace
// declaration is really an xmlNs, which has no parent field to follow, so the walk then starts at
// the parent passed in.
int IsWithin(void* apex, xmlNode* node, xmlNode* parent) {
  for (node = node->type == XML_NAMESPACE_DECL ? parent : node; node; node = node->parent) {
    if (node == apex) return 1;
  }
  return 0;
}

// Both the digests' and the signatures' identifiers end in the digest's name.
const EVP_MD* DigestOf(const Element& method) {
  const std::string algorithm = method.Attribute("Algorithm");
  if (algorithm.ends_with("sha1")) return EVP_sha1();
  if (algorithm.ends_with("sha256")) return EVP_sha256();
  return algorithm.ends_with("sha512") ? EVP_sha512() : nullptr;
}

Bytes Digest(const EVP_MD* method, BytesView data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_Digest(data.data(), data.size(), digest, &size, method, nullptr);
  return Bytes(digest, digest + size);
}

// d2i_X509 advances the pointer it is given, hence the local cursor. Bytes that are no certificate
// give an empty handle.
Certificate ReadDer(const Bytes& der) {
  const unsigned char* cursor = In(der);
  return Certificate(d2i_X509(nullptr, &cursor, static_cast<long>(der.size())));
}

bool Verifies(X509* signer, const EVP_MD* method, BytesView data, BytesView signature) {
  const Handle<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
  // OpenSSL returns 0 or a negative number on failure, so only 1 counts. The data is hashed in
  // here and must not be a digest already.
  return EVP_DigestVerifyInit(context.get(), nullptr, method, nullptr, X509_get0_pubkey(signer)) == 1 &&
         EVP_DigestVerify(context.get(), In(signature), signature.size(), In(data), data.size()) == 1;
}

}  // namespace

Element Element::Parse(std::string_view xml) {
  [[maybe_unused]] static const bool ready = (xmlInitParser(), true);
  // Malformed text gives a null document, whose root is null too, and so a missing element.
  const std::shared_ptr<xmlDoc> document(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, "UTF-8",
                                                       XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
                                         xmlFreeDoc);
  return {document, xmlDocGetRootElement(document.get())};
}

std::string Element::Name() const { return node_ ? TextOf(node_->name) : ""; }
std::string Element::Namespace() const { return node_ && node_->ns ? TextOf(node_->ns->href) : ""; }
std::string Element::Text() const { return Take(xmlNodeGetContent(node_)); }
std::string Element::Attribute(const char* name) const { return Take(xmlGetProp(node_, In(name))); }
int Element::Number(std::string_view child) const { return StrToIntDef(Text(child), 0); }

std::vector<Element> Element::Children(std::string_view name) const {
  std::vector<Element> children;
  for (xmlNode* child = xmlFirstElementChild(node_); child; child = xmlNextElementSibling(child)) {
    // Only the local name is compared; the namespace plays no part.
    if (name.empty() || TextOf(child->name) == name) children.push_back({document_, child});
  }
  return children;
}

Element Element::operator[](std::string_view name) const {
  const std::vector<Element> children = Children(name);
  return children.empty() ? Element() : children.front();
}

std::string Element::Canonical() const {
  if (!node_) return {};
  const Handle<xmlOutputBuffer, xmlOutputBufferClose> out(xmlAllocOutputBuffer(nullptr));
  // Filtering the whole document, instead of copying the element out, keeps namespaces declared on
  // ancestors in the result. An infNFe that inherits its xmlns from NFe would otherwise give
  // another digest.
  if (xmlC14NExecute(document_.get(), IsWithin, node_, XML_C14N_1_0, nullptr, 0, out.get()) < 0) return {};
  return TextOf(xmlOutputBufferGetContent(out.get()));
}

std::string Element::SchemaFault(const std::string& schema_name) const {
  const std::string file = SchemaSource(schema_name);
  if (file.empty()) return "there is no schema " + schema_name;
  std::string errors;
  const Handle<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt> validator(xmlSchemaNewValidCtxt(CompiledSchema(file)));
  xmlSchemaSetValidStructuredErrors(validator.get(), kCollectError, &errors);
  // Every result but 0 is a fault, including the -1 for a missing element. The schema's name keeps
  // the finding from being empty when no message was collected.
  return xmlSchemaValidateOneElement(validator.get(), node_) == 0 ? "" : schema_name + ": " + errors;
}

std::string Element::SignatureFault(std::string_view signed_child) const {
  // Failed OpenSSL calls leave entries in the thread's error queue, where later calls on this
  // thread could take them for their own.
  const ScopeExit leave_no_errors(ERR_clear_error);
  const Element covered = (*this)[signed_child];
  const Element signature = (*this)["Signature"];
  const Element info = signature["SignedInfo"];
  const Element reference = info["Reference"];
  if (!covered || reference.Attribute("URI") != "#" + covered.Attribute("Id")) return "no signature covers the Id";

  const EVP_MD* digest_method = DigestOf(reference["DigestMethod"]);
  const EVP_MD* signature_method = DigestOf(info["SignatureMethod"]);
  if (!digest_method || !signature_method) return "unknown algorithm";
  // The signature value covers only SignedInfo. This digest is what ties the child's content to
  // it, so both comparisons are needed.
  if (Digest(digest_method, covered.Canonical()) != DecodeBase64(reference.Text("DigestValue"))) {
    return "the digest differs";
  }

  const Certificate signer = ReadDer(DecodeBase64(signature["KeyInfo"]["X509Data"].Text("X509Certificate")));
  const Certificate root = ReadDer(RootCertificate().der);
  if (!signer || X509_verify(signer.get(), X509_get0_pubkey(root.get())) != 1) return "the signer is not trusted";
  const Bytes value = DecodeBase64(signature.Text("SignatureValue"));
  return Verifies(signer.get(), signature_method, info.Canonical(), value) ? "" : "the signature value differs";
}

}  // namespace zelt::test
