// Every tag of the printer language, with its help text.
#pragma once

#include "printing/pos/tag_processor.h"

namespace zelt {

void AddPrinterTags(TZeltTagProcessor& processor);

std::span<const TagDefinition> BarCodeTags();  // "<qrcode>" included

}  // namespace zelt
