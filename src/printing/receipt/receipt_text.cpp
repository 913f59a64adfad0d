#include "printing/receipt/receipt_text.h"

#include "common/access_key.h"
#include "common/text.h"
#include "printing/pos/pos_printer.h"
#include "printing/pos/tag_text.h"

namespace zelt {

ReceiptText::ReceiptText(const TZeltNFeDANFeESCPOS& report, const TZeltPosPrinter& printer)
    : report_(report),
      printer_(printer),
      columns_(report.SuportaCondensado ? printer.ColunasFonteCondensada() : printer.ColunasFonteNormal),
      condensed_(report.SuportaCondensado ? "<c>" : "") {}

std::string ReceiptText::Text() const { return SealLiterals(Join(lines_, kCrLf)); }

// A receipt starts with "</zera>", so its columns are those of the normal font, whatever font the last print left on.
bool ReceiptText::PodeImprimirLateral() const {
  return report_.SuportaCondensado && printer_.ColunasFonteNormal >= 48 && printer_.SupportsTag("<mp>");
}

// A printer without page mode would print the numbers.
std::string ReceiptText::Region(int left, int height, int width) const {
  return printer_.SupportsTag("<mp>") ? printer_.ConfigurarRegiaoModoPagina(left, 0, height, width) : "";
}

std::string ReceiptText::GroupedKey(const TNFe& nfe) { return AgruparChaveAcesso(FiltrarDigitos(nfe.infNFe.ID)); }

void ReceiptText::AddUnlessBlank(std::string text) {
  if (!IsBlank(text)) Add(std::move(text));
}

}  // namespace zelt
