// The processed document, nfeProc: a signed invoice and its protocol, joined as text so that no signed byte changes.
#pragma once

#include "document/model/protocol.h"
#include "document/xml/text_generator.h"

namespace zelt {

// Replaces the generator's text with the document. It is made of `XML_NFe` and `XML_prot`; when both are empty, they
// are first filled from the file `PathNFe` and from a receipt answer, a situation answer or, with neither, the fields.
// False, with an alert and an empty text, when the invoice or its protocol is missing: keep the XML you have.
bool GerarXML(TProcNFe& procNFe, TGerador& Gerador);

}  // namespace zelt
