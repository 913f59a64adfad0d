// HTTP header lines, each "Name: value".
#pragma once

#include "common/strings.h"

namespace zelt {

struct THttpHeader {
  // The first line that begins with `name`, case included; -1 when none does.
  int GetHeaderIndex(std::string_view name) const;
  std::string GetHeaderValue(std::string_view name) const { return GetHeaderValue(GetHeaderIndex(name)); }
  std::string GetHeaderValue(int index) const;
  // Replaces the line that GetHeaderIndex finds, or appends one.
  int AddHeader(std::string_view name, std::string_view value);

  Strings Lines;
};

}  // namespace zelt
