#include <algorithm>

#include "platform/clock.h"
#include "platform/locale_formats.h"
#include "platform/win32/wide.h"

namespace zelt::platform {
namespace {

std::string LocaleText(LCTYPE item) {
  wchar_t buffer[128];
  return GetLocaleInfoW(LOCALE_USER_DEFAULT, item, buffer, std::size(buffer)) > 0 ? Narrow(buffer) : std::string();
}

// Some locales group digits with a no-break space, which does not fit one byte.
void ReadSeparator(LCTYPE item, char& separator) {
  const std::string text = LocaleText(item);
  if (!text.empty()) separator = IsAscii(text) ? text.front() : ' ';
}

}  // namespace

LocaleFormats ReadLocaleFormats() {
  LocaleFormats formats;
  ReadSeparator(LOCALE_SDECIMAL, formats.decimal_separator);
  ReadSeparator(LOCALE_STHOUSAND, formats.thousand_separator);
  ReadSeparator(LOCALE_SDATE, formats.date_separator);
  ReadSeparator(LOCALE_STIME, formats.time_separator);
  if (std::string mask = LocaleText(LOCALE_SSHORTDATE); !mask.empty()) {
    std::replace(mask.begin(), mask.end(), formats.date_separator, '/');
    formats.short_date = mask;
  }
  return formats;
}

int SystemUtcOffsetMinutes() {
  TIME_ZONE_INFORMATION zone{};
  const DWORD season = GetTimeZoneInformation(&zone);
  return -(zone.Bias + (season == TIME_ZONE_ID_DAYLIGHT ? zone.DaylightBias : zone.StandardBias));
}

}  // namespace zelt::platform
