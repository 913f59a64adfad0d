// ESC/P2 dot-matrix printers: styled text only, condensed by default.
#pragma once

#include "printing/pos/dialect.h"

namespace zelt {

class TZeltEscEpsonP2 : public TZeltPosPrinterClass {
 public:
  explicit TZeltEscEpsonP2(PrinterContext& owner);
};

}  // namespace zelt
