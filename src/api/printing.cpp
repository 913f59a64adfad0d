// The exports that print the current invoice's receipt.
#include "api/code_tables.h"
#include "api/conversions.h"
#include "api/guard.h"
#include "api/state.h"
#include "nfe/nfe_component.h"
#include "printing/page/danfce_report.h"
#include "printing/pos/pos_printer.h"
#include "printing/receipt/escpos_receipt.h"

using namespace zelt;
using namespace zelt::api;

namespace {

struct Printers {
  TZeltPosPrinter PosPrinterGlobal;
  TZeltNFeDANFeESCPOS DANFeESCPOSGlobal;
};

// Never destroyed, like the component.
Printers& ThermalPrinter() {
  static Printers& printers = *new Printers;
  return printers;
}

void SetUpPrinter(TZeltPosPrinter& printer, const char* modelo, const char* porta, const char* baud,
                  const char* paginaCodigo) {
  if (const auto model = LerModeloImpressora(Text(modelo)); model != printer.Modelo()) printer.SetModelo(model);
  if (const std::string port = Text(porta); port != printer.Porta()) printer.SetPorta(port);
  if (const int rate = Integer(baud); rate != printer.Device.Baud()) printer.Device.SetBaud(rate);
  if (const std::string page = Text(paginaCodigo); !page.empty()) printer.PaginaDeCodigo = LerPaginaCodigo(page);
}

}  // namespace

const char* DURVO_CALL ImprimirDANFE(int32_t) {
  return AnswerOk(kMessageAlone, [] {
    NotaFiscal& invoice = CurrentInvoice();
    TZeltNFeDANFCeFortes report;
    NFeGlobal().SetDANFE(&report);
    invoice.Imprimir();
  });
}

const char* DURVO_CALL SalvarDANFE(const char* caminho) {
  return AnswerOk(kMessageAlone, [&] {
    NotaFiscal& invoice = CurrentInvoice();
    TZeltNFeDANFCeFortes report;
    report.SetPathPDF(Text(caminho));
    NFeGlobal().SetDANFE(&report);
    invoice.ImprimirPDF();
  });
}

const char* DURVO_CALL ImprimirNFCeESCPOS(const char* modelo, const char* porta, const char* baud,
                                          const char* paginaCodigo) {
  return AnswerOk(kErrorForm, [&] {
    NotaFiscal& invoice = CurrentInvoice();
    auto& [printer, receipt] = ThermalPrinter();
    SetUpPrinter(printer, modelo, porta, baud, paginaCodigo);
    NFeGlobal().SetDANFE(&receipt);
    receipt.SetPosPrinter(&printer);
    try {
      invoice.Imprimir();
    } catch (...) {
      // An open port could not be changed by the next call. The first failure is the one to report.
      SucceedsQuietly([] { ThermalPrinter().PosPrinterGlobal.Desativar(); });
      throw;
    }
    printer.Desativar();
  });
}
