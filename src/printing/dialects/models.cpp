/*
 * Turns a printer model into its dialect object or its name through one table indexed by the
 * enum's value. Both public functions look the model up with Find, so an unknown value is treated
 * alike in both: it prints plain text and is called "ppTexto". The caller owns the dialect that is
 * returned.
 */
#include "printing/dialects/models.h"

#include "printing/dialects/esc_bematech.h"
#include "printing/dialects/esc_daruma.h"
#include "printing/dialects/esc_epson_p2.h"
#include "printing/dialects/esc_pos_variants.h"

namespace zelt {
namespace {

template <class Dialect>
std::unique_ptr<TZeltPosPrinterClass> Create(PrinterContext& owner) {
  return std::make_unique<Dialect>(owner);
}

std::unique_ptr<TZeltPosPrinterClass> CreatePlainText(PrinterContext& owner) {
  auto dialect = Create<TZeltPosPrinterClass>(owner);
  // With both ratios at 1, condensed and expanded text count as many columns as normal text. They
  // are set after construction, so they replace the constructor's values.
  dialect->RazaoColunaFonte = {.Condensada = 1, .Expandida = 1};
  return dialect;
}

// An entry's position is its only link to the enum. A model added in one place and not at the same
// position in the other shifts the ones after it.
struct Model {
  const char* name;
  std::unique_ptr<TZeltPosPrinterClass> (*create)(PrinterContext&);
};

// In the order of TZeltPosPrinterModelo.
constexpr Model kModels[] = {
    {"ppTexto", CreatePlainText},
    {"ppEscPosEpson", Create<TZeltEscPosEpson>},
    {"ppEscBematech", Create<TZeltEscBematech>},
    {"ppEscDaruma", Create<TZeltEscDaruma>},
    {"ppEscVox", Create<TZeltEscElgin>},
    {"ppEscDiebold", Create<TZeltEscDiebold>},
    {"ppEscEpsonP2", Create<TZeltEscEpsonP2>},
    {"ppCustomPos", Create<TZeltEscCustomPos>},
    {"ppEscPosStar", Create<TZeltEscPosStar>},
    {"ppEscZJiang", Create<TZeltEscZJiang>},
    {"ppEscGPrinter", Create<TZeltEscGPrinter>},
    {"ppEscDatecs", Create<TZeltEscDatecs>},
    {"ppEscSunmi", Create<TZeltEscSunmi>},
    {"ppExterno", CreatePlainText},
};

const Model& Find(TZeltPosPrinterModelo modelo) {
  const auto index = static_cast<std::size_t>(modelo);
  // The table has 14 entries, so 13 is the last valid index and 14 falls back to entry 0. A
  // negative value turns into a huge unsigned one and falls back too.
  return kModels[index < std::size(kModels) ? index : 0];
}

}  // namespace

std::unique_ptr<TZeltPosPrinterClass> CreateDialect(TZeltPosPrinterModelo modelo, PrinterContext& owner) {
  return Find(modelo).create(owner);
}

std::string ModelName(TZeltPosPrinterModelo modelo) { return Find(modelo).name; }

}  // namespace zelt
