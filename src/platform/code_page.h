// Text to and from 8-bit code pages, named by their Windows numbers.
#pragma once

#include "platform/bytes.h"

namespace zelt::platform {

inline constexpr int kAnsiCodePage = 0;  // the process's on Windows, 1252 elsewhere
inline constexpr int kUtf8CodePage = 65001;

// A character that the page lacks becomes a look-alike or "?". An unknown page gives an empty result.
Bytes Encode(std::string_view text, int code_page);
std::string Decode(BytesView bytes, int code_page);

// 8-bit text that comes from the host program, and that goes to it: ANSI on Windows; elsewhere UTF-8, with ANSI also
// taken on the way in.
std::string FromHostText(BytesView bytes);
Bytes ToHostText(std::string_view text);

}  // namespace zelt::platform
