#include "api/state.h"

#include "common/exceptions.h"
#include "nfe/nfe_component.h"
#include "platform/process.h"

namespace zelt::api {
namespace {

TZeltNFe* component = nullptr;
bool has_invoice = false;  // it is the first of the collection

}  // namespace

std::string& UltimoErro() {
  static std::string text;
  return text;
}

std::string& UltimoLog() {
  static std::string text;
  return text;
}

TZeltNFe& OpenComponent() {
  if (component) return *component;
  // The libraries inside ours cannot be torn down whole. Each unloading would leave megabytes, handles and some of the
  // process's few thread-local slots behind, and a host may load and unload around every sale.
  platform::StayLoaded();
  component = new TZeltNFe;
  return *component;
}

TZeltNFe& NFeGlobal() {
  if (!component) throw EZeltNFeException("Biblioteca não inicializada. Chame Inicializar.");
  return *component;
}

void StartInvoice() {
  ClearInvoices();
  NFeGlobal().NotasFiscais.Add();
  has_invoice = true;
}

void ClearInvoices() {
  has_invoice = false;
  NFeGlobal().NotasFiscais.Clear();
}

NotaFiscal* NotaFiscalAtual() { return has_invoice ? &component->NotasFiscais[0] : nullptr; }

NotaFiscal& CurrentInvoice() {
  if (!has_invoice) throw EZeltNFeException(std::string(kNoInvoice) + " Chame Inicializar.");
  return *NotaFiscalAtual();
}

TNFe& CurrentModel() { return CurrentInvoice().NFe; }

TDetCollectionItem* FindItem(int nItem) {
  for (TDetCollectionItem& item : CurrentModel().Det) {
    if (item.Prod.nItem == nItem) return &item;
  }
  return nullptr;
}

TDetCollectionItem& LastItem() {
  TDetCollection& items = CurrentModel().Det;
  return items[items.Count() - 1];
}

}  // namespace zelt::api
