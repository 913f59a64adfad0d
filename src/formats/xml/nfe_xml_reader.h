// Reads an NF-e or NFC-e of any layout from its XML, bare or inside nfeProc with its protocol. It is lenient and
// validates nothing: an absent group leaves the model as it is, and an absent or unknown value gives a default.
#pragma once

#include "formats/xml/xml_reader.h"

namespace zelt {

struct TNFe;

class TNFeXmlReader : public TZeltXmlReader {
 public:
  explicit TNFeXmlReader(TNFe& nfe) : NFe(&nfe) {}

  // Reads `Arquivo` into a model that should be new, since most lists are appended to. Answers true or throws: for what
  // is not an invoice, for a bad date and for the few codes that must be known. What was read until then stays.
  bool LerXml() override;

  TNFe* NFe;  // not owned
};

}  // namespace zelt
