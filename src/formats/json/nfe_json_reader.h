// Reads an NF-e or NFC-e from its JSON form.
#pragma once

#include <string_view>

namespace zelt {

struct TNFe;

class TNFeJSONReader {
 public:
  explicit TNFeJSONReader(TNFe& nfe) : NFe(&nfe) {}

  // Takes the text, or the name of a file that holds it. The model is not cleared first: an absent object leaves its
  // part as it is, and items are appended. Answers true or throws; what was read until then stays.
  bool LerJSON(std::string_view texto_ou_arquivo);

  TNFe* NFe;  // not owned
};

}  // namespace zelt
