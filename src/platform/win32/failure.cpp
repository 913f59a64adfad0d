#include "platform/failure.h"

#include "platform/win32/wide.h"

namespace zelt::platform {

std::int64_t LastErrorCode() { return GetLastError(); }

std::string ErrorText(std::int64_t code) {
  wchar_t buffer[512];
  const DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                      static_cast<DWORD>(code), 0, buffer, std::size(buffer), nullptr);
  std::string text = Narrow({buffer, length});
  text.erase(text.find_last_not_of(" \r\n") + 1);
  return text;
}

}  // namespace zelt::platform
