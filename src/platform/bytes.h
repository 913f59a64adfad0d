#pragma once

#include <string>
#include <string_view>

namespace zelt {

// Data that is not UTF-8 text: digests, printer commands, text in a code page.
using Bytes = std::string;
using BytesView = std::string_view;

}  // namespace zelt
