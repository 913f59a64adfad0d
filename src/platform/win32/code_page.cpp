#include "platform/code_page.h"

#include "platform/win32/wide.h"

namespace zelt::platform {

Bytes Encode(std::string_view text, int code_page) {
  const std::wstring wide = Widen(text);
  const auto convert = [&](char* out, int room) {
    return WideCharToMultiByte(code_page, 0, wide.data(), static_cast<int>(wide.size()), out, room, nullptr, nullptr);
  };
  Bytes bytes(convert(nullptr, 0), '\0');
  convert(bytes.data(), static_cast<int>(bytes.size()));
  return bytes;
}

std::string Decode(BytesView bytes, int code_page) {
  const auto convert = [&](wchar_t* out, int room) {
    return MultiByteToWideChar(code_page, 0, bytes.data(), static_cast<int>(bytes.size()), out, room);
  };
  std::wstring wide(convert(nullptr, 0), L'\0');
  convert(wide.data(), static_cast<int>(wide.size()));
  return Narrow(wide);
}

std::string FromHostText(BytesView bytes) { return Decode(bytes, kAnsiCodePage); }

Bytes ToHostText(std::string_view text) { return Encode(text, kAnsiCodePage); }

}  // namespace zelt::platform
