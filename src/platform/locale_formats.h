// How the user writes numbers and dates: the locale on Windows, always Brazilian elsewhere.
#pragma once

#include <string>

namespace zelt::platform {

struct LocaleFormats {
  char decimal_separator = ',';
  char thousand_separator = '.';
  char date_separator = '/';
  char time_separator = ':';
  std::string short_date = "dd/mm/yyyy";  // masks in which "/" and ":" stand for the separators
  std::string long_time = "hh:nn:ss";
};

LocaleFormats ReadLocaleFormats();

}  // namespace zelt::platform
