// The POS printer of the fuzz targets.
#pragma once

#include "printing/pos/pos_printer.h"

namespace zelt::fuzz {

// Activates the printer on a port that leads nowhere. The model is counted round those that have a dialect.
void Connect(TZeltPosPrinter& printer, unsigned model);

inline void Connect(TZeltPosPrinter& printer, TZeltPosPrinterModelo model) {
  Connect(printer, static_cast<unsigned>(model));
}

}  // namespace zelt::fuzz
