// The signers of the Windows presets. They find the signature by an XPath and sign an existing one again in place.
// MSXML 5 is not part of Windows, so their rules and messages run over libxml2.
#pragma once

#include "framework/crypto/xml_sign_class.h"

namespace zelt {

class TDFeSSLXmlSignMsXml : public TDFeSSLXmlSignClass {
 public:
  using TDFeSSLXmlSignClass::TDFeSSLXmlSignClass;

  std::string ClassName() const override { return "TDFeSSLXmlSignMsXml"; }

  std::string Assinar(std::string_view ConteudoXML, std::string_view docElement, std::string_view infElement,
                      const SignatureOptions& options) override;
  XmlVerdict Validar(std::string_view ConteudoXML, const std::string& ArqSchema) override;
  XmlVerdict VerificarAssinatura(std::string_view ConteudoXML, std::string_view infElement,
                                 const SignatureOptions& options) override;

 protected:
  struct Messages {
    const char* no_signature_node;
    const char* no_key;
  };

  std::string Sign(std::string_view ConteudoXML, std::string_view docElement, const SignatureOptions& options,
                   const Messages& messages);
};

class TDFeSSLXmlSignMsXmlCapicom : public TDFeSSLXmlSignMsXml {
 public:
  using TDFeSSLXmlSignMsXml::TDFeSSLXmlSignMsXml;

  std::string ClassName() const override { return "TDFeSSLXmlSignMsXmlCapicom"; }

  std::string Assinar(std::string_view ConteudoXML, std::string_view docElement, std::string_view infElement,
                      const SignatureOptions& options) override;
};

}  // namespace zelt
