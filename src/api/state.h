// What the exported functions share. There is one of each for the process, and no lock: the host makes one call at a
// time.
#pragma once

#include <string>

namespace zelt {

class NotaFiscal;
class TZeltNFe;
struct TDetCollectionItem;
struct TNFe;

namespace api {

std::string& UltimoErro();
std::string& UltimoLog();

// Creates the component at the first call. It is never destroyed: that can wait for a thread, which must not happen
// while Windows unloads the library.
TZeltNFe& OpenComponent();
TZeltNFe& NFeGlobal();  // throws before that

// Both empty the component's collection, and so end the current invoice.
void StartInvoice();
void ClearInvoices();

NotaFiscal* NotaFiscalAtual();  // null without one
NotaFiscal& CurrentInvoice();   // these two throw instead
TNFe& CurrentModel();

// Of the current invoice: the first item of that number, or null; and the last one, which must exist.
TDetCollectionItem* FindItem(int nItem);
TDetCollectionItem& LastItem();

inline constexpr char kNoInvoice[] = "Nenhuma NF ativa.";

}  // namespace api
}  // namespace zelt
