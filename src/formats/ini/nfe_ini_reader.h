// Reads an NF-e or NFC-e from its INI form.
#pragma once

#include <string_view>

#include "document/codes/versions.h"

namespace zelt {

struct TNFe;

class TNFeIniReader {
 public:
  explicit TNFeIniReader(TNFe& nfe) : NFe(&nfe) {}

  // Takes the text, or the name of a file that holds it. The model is not cleared first: lists are appended to.
  // Answers true or throws; what was read until then stays.
  bool LerIni(std::string_view texto_ou_arquivo);

  TNFe* NFe;  // not owned

  // What the keys "versao", "tpAmb" and "tpEmis" default to.
  TqrmVersaoDF VersaoDF = TqrmVersaoDF::ve200;
  int Ambiente = 0;  // the code: 1 or 2
  int tpEmis = 0;    // the code: 1 to 9
};

}  // namespace zelt
