// The contract of the back ends that sign XML, verify its signature and validate it against a schema.
#pragma once

#include <string>
#include <string_view>

#include "common/digest_kind.h"

namespace zelt {

class TDFeSSL;

// All empty for an NF-e.
struct SignatureOptions {
  std::string_view SignatureNode;        // XPath of the Signature element
  std::string_view SelectionNamespaces;  // the declarations that the XPath needs
  std::string_view IdSignature;          // goes verbatim into the start tag of Signature
  std::string_view IdAttr;               // the attribute that identifies the signed element; "Id" when empty
  std::string_view IdSignatureValue;     // goes verbatim into the start tag of SignatureValue
};

struct XmlVerdict {
  explicit operator bool() const { return valid; }

  bool valid = false;
  std::string MsgErro;
};

class TDFeSSLXmlSignClass {
 public:
  explicit TDFeSSLXmlSignClass(TDFeSSL& ADFeSSL) : ssl_(ADFeSSL) {}
  virtual ~TDFeSSLXmlSignClass() = default;

  virtual std::string ClassName() const { return "TDFeSSLXmlSignClass"; }

  // `docElement` receives the signature as its last child; `infElement` is the signed element.
  virtual std::string Assinar(std::string_view ConteudoXML, std::string_view docElement, std::string_view infElement,
                              const SignatureOptions& options);
  virtual XmlVerdict Validar(std::string_view ConteudoXML, const std::string& ArqSchema);
  virtual XmlVerdict VerificarAssinatura(std::string_view ConteudoXML, std::string_view infElement,
                                         const SignatureOptions& options);

  // Puts the empty Signature element in front of the last closing tag of `docElement`.
  std::string InserirModeloAssinatura(std::string_view ConteudoXML, bool with_x509_data, std::string_view docElement,
                                      const SignatureOptions& options) const;
  // Leaves one line and one certificate: the given one, or without it the last of the chain.
  static std::string NormalizarXmlAssinado(std::string_view ConteudoXML, std::string_view der_base64);
  static TSSLDgst DigestDoMetodoAssinatura(std::string_view ConteudoXML);

 protected:
  // Without line breaks, and without a declaration other than UTF-8's. It must be done before the digest is taken.
  static std::string OnOneLine(std::string_view ConteudoXML);

  TDFeSSL& ssl_;
};

}  // namespace zelt
