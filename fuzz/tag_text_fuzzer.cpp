// Text in the printer's tag language. The first byte chooses the dialect, and the second the code page.
#include "harness.h"
#include "printer.h"

void zelt::fuzz::Fuzz(BytesView input) {
  constexpr unsigned kCodePages = static_cast<unsigned>(TZeltPosPaginaCodigo::pc1252) + 1;
  TZeltPosPrinter printer;
  Connect(printer, TakeByte(input));
  printer.PaginaDeCodigo = static_cast<TZeltPosPaginaCodigo>(TakeByte(input) % kCodePages);
  Attempt([&] { printer.Imprimir(input); });
}
