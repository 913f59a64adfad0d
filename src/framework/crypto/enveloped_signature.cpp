/*
 * Signs and checks one Signature element in place in a libxml2 tree. The reference's URI leads to
 * a target, and Digest canonicalizes that target with the signature taken out for the moment. Sign
 * writes the digest first and then signs SignedInfo, which contains it. For checking,
 * DigestMatches covers only the content; SignedInfo, Method, Value and CertificateNode hand the
 * caller what the RSA check needs. Digest alters the tree while it runs, although it is const, so
 * nothing else may use the document meanwhile.
 */
#include "framework/crypto/enveloped_signature.h"

#include <fmt/core.h>

#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/signature_text.h"
#include "document/xml/libxml.h"
#include "framework/crypto/digests.h"
#include "framework/crypto/xml_sign_class.h"

namespace zelt {

using namespace xml_tree;

namespace {

// The child takes its parent's namespace, which Find needs in order to match it later.
xmlNode* AppendChild(xmlNode* parent, const char* name) {
  xmlNode* child = xmlNewChild(parent, parent->ns, In(name), nullptr);
  if (!child) throw std::bad_alloc();
  return child;
}

}  // namespace

// Only by direct children, so that nothing planted elsewhere in the signature can stand in for a part of it.
xmlNode* EnvelopedSignature::Find(std::initializer_list<std::string_view> path) const {
  xmlNode* node = node_;
  for (const std::string_view name : path) {
    // Takes the first match at each level and does not go back to try a later sibling. Once a name
    // is missing, the node stays null through the remaining steps.
    node = xmlFirstElementChild(node);
    while (node && !Matches(node, name, kXmlDsigNamespace)) node = xmlNextElementSibling(node);
  }
  return node;
}

// The error names the last step of the path, even when it is an earlier one that is missing.
xmlNode* EnvelopedSignature::Require(std::initializer_list<std::string_view> path) const {
  if (xmlNode* node = Find(path)) return node;
  throw EZeltDFeException(fmt::format("Node {} não encontrado", *std::rbegin(path)));
}

std::string EnvelopedSignature::Uri() const { return Attribute(Find({"SignedInfo", "Reference"}), "URI"); }

xmlNode* EnvelopedSignature::Target() const {
  const std::string uri = Uri();
  xmlNode* const root = xmlDocGetRootElement(node_->doc);
  if (uri.empty()) return root == node_ ? nullptr : root;
  if (uri.size() < 2 || uri.front() != '#') return nullptr;

  xmlNode* target = nullptr;
  // Searches the whole document instead of stopping at the first match, because a second element
  // with the same id makes the reference ambiguous. The URI "#A1" looks for the id "A1".
  for (xmlNode* node = root; node; node = NextElement(node, root)) {
    if (!node->properties || Attribute(node, id_attribute_) != std::string_view(uri).substr(1)) continue;
    if (target) return nullptr;  // the twin could be the one that a reader takes
    target = node;
  }
  return target;
}

bool EnvelopedSignature::HasTarget() const { return Find({"SignedInfo", "Reference", "DigestValue"}) && Target(); }

bool EnvelopedSignature::Covers(const xmlNode* element) const {
  if (!element) return false;
  for (const xmlNode* node = element; node; node = node->parent) {
    if (node == node_) return false;  // what lies inside the signature is never digested
  }
  // The element must be the very node that the reference names; one nested inside the target gives
  // false.
  return Uri().empty() || Target() == element;
}

Bytes EnvelopedSignature::Digest() const {
  const std::string named = Attribute(Find({"SignedInfo", "Reference", "DigestMethod"}), "Algorithm");
  TSSLDgst digest = TSSLDgst::dgstSHA1;
  for (const TSSLDgst candidate : {TSSLDgst::dgstSHA256, TSSLDgst::dgstSHA512}) {
    if (named == SignatureAlgorithmsOf(candidate).digest_method) digest = candidate;
  }
  // Null stands for the whole document here. A URI that finds no target would also give null, so
  // callers must rule that out first, as DigestMatches does through HasTarget.
  xmlNode* const target = Uri().empty() ? nullptr : Target();

  // The enveloped-signature transform: an empty text takes the signature's place.
  const Handle<xmlNode, xmlFreeNode> stand_in(xmlNewDocText(node_->doc, In("")));
  if (!stand_in) throw std::bad_alloc();
  xmlReplaceNode(node_, stand_in.get());
  // Declared after `stand_in` so that it runs before it on the way out, also on an exception: the
  // signature returns to its place, and only then is the detached text node freed.
  const ScopeExit put_back([&] { xmlReplaceNode(stand_in.get(), node_); });
  return platform::OpenSslCertificates().Digest(AlgorithmOf(digest), CanonizarNo(node_->doc, target));
}

void EnvelopedSignature::Sign(const Signer& signer, BytesView certificate_der) {
  SetContent(Require({"SignedInfo", "Reference", "DigestValue"}), EncodeBase64(Digest()));
  SetContent(Require({"SignatureValue"}), EncodeBase64(signer(SignedInfo(), Method())));

  xmlNode* key_info = Find({"KeyInfo"});
  // AppendChild puts the new node last, and xmlAddNextSibling then moves it to directly after
  // SignatureValue.
  if (!key_info) key_info = xmlAddNextSibling(Require({"SignatureValue"}), AppendChild(node_, "KeyInfo"));
  // Empties an existing KeyInfo, so that no earlier certificate stays beside the new one.
  SetContent(key_info, "");
  SetContent(AppendChild(AppendChild(key_info, "X509Data"), "X509Certificate"), EncodeBase64(certificate_der));
}

bool EnvelopedSignature::DigestMatches() const {
  // HasTarget also makes sure that DigestValue exists, so Require does not throw here.
  return HasTarget() && Digest() == DecodeBase64(Content(Require({"SignedInfo", "Reference", "DigestValue"})));
}

Bytes EnvelopedSignature::SignedInfo() const { return CanonizarNo(node_->doc, Require({"SignedInfo"})); }

TSSLDgst EnvelopedSignature::Method() const {
  const std::string algorithm = Attribute(Find({"SignedInfo", "SignatureMethod"}), "Algorithm");
  return TDFeSSLXmlSignClass::DigestDoMetodoAssinatura("SignatureMethod Algorithm=\"" + algorithm + '"');
}

Bytes EnvelopedSignature::Value() const { return DecodeBase64(Content(Find({"SignatureValue"}))); }

const xmlNode* EnvelopedSignature::CertificateNode() const { return Find({"KeyInfo", "X509Data", "X509Certificate"}); }

std::string AlteredContentText(std::string_view infElement) {
  return fmt::format("DigestValue não confere. Conteúdo de \"{}\" foi alterado", infElement);
}

}  // namespace zelt
