#include <ctime>

#include "platform/clock.h"
#include "platform/locale_formats.h"

namespace zelt::platform {

LocaleFormats ReadLocaleFormats() { return {}; }

int SystemUtcOffsetMinutes() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  return localtime_r(&now, &local) ? static_cast<int>(local.tm_gmtoff / 60) : 0;
}

}  // namespace zelt::platform
