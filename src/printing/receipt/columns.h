// Fitting tag text into the width of a receipt. A label may be shortened; an amount never is.
#pragma once

#include "common/strings.h"

namespace zelt::receipt {

// Wraps at blanks. Tags count as characters, but none is broken.
std::string Wrap(std::string_view text, int width);

// Pushes the cells apart until they fill the width. When they do not fit they stay whole, and the printer wraps them.
std::string Spread(const Strings& cells, int width);

// The label on the left and the amount on the right.
std::string AmountLine(std::string_view label, std::string_view amount, int width);
// "quantity  unit X unit value  total", in aligned columns where there is room.
std::string ValuesLine(std::string_view quantity, std::string_view unit, std::string_view unit_value,
                       std::string_view total, int width);
// A discount or an addition to an item, and on the right its net value, which may be empty.
std::string AdjustmentLine(std::string_view label, std::string_view amount, std::string_view net, int width);

}  // namespace zelt::receipt
