// One Signature element of a parsed document, with its single reference: the arithmetic that all signers share.
#pragma once

#include <functional>

#include "common/digest_kind.h"
#include "framework/crypto/xml_tree.h"

namespace zelt {

class EnvelopedSignature {
 public:
  // Gives the RSA signature of the data's digest.
  using Signer = std::function<Bytes(BytesView data, TSSLDgst digest)>;

  // `id_attribute` is the one that the reference goes by; "Id" when empty.
  EnvelopedSignature(xmlNode* signature, std::string_view id_attribute)
      : node_(signature), id_attribute_(id_attribute.empty() ? "Id" : id_attribute) {}

  // Whether the reference names the whole document, or an id that exactly one element has.
  bool HasTarget() const;
  // Whether the element is what the reference names, or the reference names the whole document.
  bool Covers(const xmlNode* element) const;

  // Fills the digest, the value and the key information. The signature must have a target.
  void Sign(const Signer& signer, BytesView certificate_der);

  bool DigestMatches() const;
  Bytes SignedInfo() const;  // canonical
  TSSLDgst Method() const;
  Bytes Value() const;
  const xmlNode* CertificateNode() const;  // null when there is none

 private:
  xmlNode* Find(std::initializer_list<std::string_view> path) const;
  xmlNode* Require(std::initializer_list<std::string_view> path) const;
  std::string Uri() const;
  xmlNode* Target() const;
  Bytes Digest() const;

  xmlNode* node_;
  std::string_view id_attribute_;
};

std::string AlteredContentText(std::string_view infElement);
inline constexpr char kWrongSignatureValueText[] = "SignatureValue não confere com o Certificado da Assinatura";

}  // namespace zelt
