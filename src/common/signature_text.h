// What signing needs of an XML text: the empty signature, the reference and the namespace.
#pragma once

#include <string>
#include <string_view>

#include "common/digest_kind.h"

namespace zelt {

inline constexpr char kXmlDsigNamespace[] = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr char kCanonicalXml[] = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
inline constexpr char kEnvelopedSignature[] = "http://www.w3.org/2000/09/xmldsig#enveloped-signature";

struct SignatureAlgorithms {
  std::string_view signature_method;
  std::string_view digest_method;
};

// The published identifiers. Every digest but SHA-256 and SHA-512 is taken as SHA-1.
SignatureAlgorithms SignatureAlgorithmsOf(TSSLDgst digest);

bool XmlAssinado(std::string_view xml);
// The two attribute texts are inserted as they are, so each brings its own leading blank.
std::string ModeloAssinaturaXml(std::string_view id, bool com_x509, std::string_view atributos_assinatura = {},
                                TSSLDgst digest = TSSLDgst::dgstSHA1, std::string_view atributos_valor = {});
// The first such attribute ("Id" by default) from the tag on. Throws EZeltDFeException when a quote is missing.
std::string ExtrairURI(std::string_view xml, std::string_view tag = {}, std::string_view atributo = {});
// The element alone, after the text's declaration; a namespace of its own stays. Empty when there is no such element.
std::string InserirNamespace(std::string_view xml, std::string_view tag, std::string_view uri);

std::string HashSHA1Base64(std::string_view primeiro, std::string_view segundo);  // of both texts joined, in ANSI

}  // namespace zelt
