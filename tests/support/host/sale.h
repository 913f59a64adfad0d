// A sale that the test authority accepts, filled through the exported functions.
#pragma once

#include "support/host/library.h"

namespace zelt::test {

struct Sale {
  int model = 65;  // an NF-e goes to a company, an NFC-e to an unnamed consumer
  int number = 1;
  int items = 1;          // item n is two units at 5.00 + n, with ICMS, PIS and COFINS
  std::string when = {};  // in the user's format; now when empty
};

// Between Inicializar and Gerar. Throws the library's message when a setter fails.
void FillSale(const Library& library, const Sale& sale = {});

// Throws GetUltimoErro unless the call succeeded.
void Require(const Library& library, bool succeeded);

std::string HostNow();  // in the user's format

}  // namespace zelt::test
