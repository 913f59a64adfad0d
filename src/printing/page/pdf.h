// Pages as PDF, in the standard Helvetica and Courier. Their widths are also what every layout is measured in.
#pragma once

#include "platform/page.h"

namespace zelt {

// The text as those fonts can show it: Windows-1252's characters, with a blank for each control.
std::string Printable(std::string_view text);
double TextWidth(std::string_view text, const platform::Font& font);

Bytes WritePdf(const std::vector<platform::Page>& pages, std::string_view title);  // throws std::runtime_error

}  // namespace zelt
