// The signer of the OpenSSL preset. It finds the signature beside the signed element, replaces it when signing again,
// and leaves the keys to the facade's certificate back end.
#pragma once

#include "framework/crypto/xml_sign_class.h"

namespace zelt {

class TDFeSSLXmlSignLibXml2 : public TDFeSSLXmlSignClass {
 public:
  using TDFeSSLXmlSignClass::TDFeSSLXmlSignClass;

  std::string ClassName() const override { return "TDFeSSLXmlSignLibXml2"; }

  std::string Assinar(std::string_view ConteudoXML, std::string_view docElement, std::string_view infElement,
                      const SignatureOptions& options) override;
  XmlVerdict Validar(std::string_view ConteudoXML, const std::string& ArqSchema) override;
  // Leaves the facade with no certificate loaded.
  XmlVerdict VerificarAssinatura(std::string_view ConteudoXML, std::string_view infElement,
                                 const SignatureOptions& options) override;
};

}  // namespace zelt
