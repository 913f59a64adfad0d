/*
 * Turns a vehicle's fuel code into readable text, or hands the code back as it stands when the
 * table has no name for it.
 */
#include "document/model/product_details.h"

#include <fmt/core.h>

#include "common/strings.h"

namespace zelt {

std::string TveicProd::CombDescricao() const {
  // The position is the code less one, so the order must stay.
  static constexpr auto kFuels =
      Codes("ALCOOL", "GASOLINA", "DIESEL", "GASOGENIO", "GAS METANO", "ELETRICO/FONTE INTERNA",
            "ELETRICO/FONTE EXTERNA", "GASOL/GAS NATURAL COMBUSTIVEL", "ALCOOL/GAS NATURAL COMBUSTIVEL",
            "DIESEL/GAS NATURAL COMBUSTIVEL", "VIDE/CAMPO/OBSERVACAO", "ALCOOL/GAS NATURAL VEICULAR",
            "GASOLINA/GAS NATURAL VEICULAR", "DIESEL/GAS NATURAL VEICULAR", "GAS NATURAL VEICULAR", "ALCOOL/GASOLINA",
            "GASOLINA/ALCOOL/GAS NATURAL", "GASOLINA/ELETRICO");
  // A failed reading becomes 0, which the range test rejects.
  const int code = TryDigitsToInt(tpComb).value_or(0);
  if (code < 1 || code > static_cast<int>(kFuels.size())) return tpComb;
  // Code 3 takes index 2 and gives "03 - DIESEL".
  return fmt::format("{:02} - {}", code, kFuels[code - 1]);
}

}  // namespace zelt
