// The Signature element as text.
#pragma once

#include "document/model/signature.h"
#include "document/xml/text_generator.h"

namespace zelt {

// Replaces the generator's text with the element. False when the generator holds an alert, as it does after a value of
// more than 999 characters, which is still written whole.
bool GerarXML(const TSignature& signature, TGerador& Gerador);

}  // namespace zelt
