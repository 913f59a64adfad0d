// The printer models, and the dialect that each one speaks.
#pragma once

#include <memory>

#include "printing/pos/dialect.h"

namespace zelt {

// A model without a dialect of its own prints plain text.
std::unique_ptr<TZeltPosPrinterClass> CreateDialect(TZeltPosPrinterModelo modelo, PrinterContext& owner);

std::string ModelName(TZeltPosPrinterModelo modelo);  // "ppEscPosEpson"

}  // namespace zelt
