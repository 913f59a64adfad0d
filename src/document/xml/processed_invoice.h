// The processed document, nfeProc: a signed invoice and its protocol, joined as text so that no signed byte changes.
#pragma once

#include "document/model/protocol.h"
#include "document/xml/text_generator.h"

namespace zelt {

// Replaces the generator's text with the document. It is made of `XML_NFe` and `XML_prot`; when both are empty, they
// are first filled from the file `PathNFe` and from a receipt answer, a situation answer or, with neither, the fields.
// False, with an alert and an empty text, when the invoice or its protocol is missing: keep the XML you have.
bool GerarXML(TProcNFe& procNFe, TGerador& Gerador);

// The ways to a protocol element, for any kind of document ("NFe" gives protNFe with chNFe).
std::string ProtocolFromFields(const TProcNFe& proc, const std::string& kind);
// Empty when the answer has no protocol number.
std::string ProtocolFromSituation(std::string_view answer, std::string_view version, const std::string& kind);
std::string WithProtocolId(std::string_view protocol, std::string_view nProt);  // unless its infProt has attributes

}  // namespace zelt
