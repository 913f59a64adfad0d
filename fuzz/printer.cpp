/*
 * Turns any number into a printer model and marks whatever the printer sends as handled.
 */
#include "printer.h"

#include "harness.h"

namespace zelt::fuzz {

void Connect(TZeltPosPrinter& printer, unsigned model) {
  constexpr auto kModels = static_cast<unsigned>(TZeltPosPrinterModelo::ppExterno);
  // The remainder stays below ppExterno.
  printer.SetModelo(static_cast<TZeltPosPrinterModelo>(model % kModels));
  printer.SetPorta(ScratchFolder() + "cupom.txt");
  printer.OnEnviarStringDevice = [](BytesView, bool& handled) { handled = true; };
  printer.Ativar();
}

}  // namespace zelt::fuzz
