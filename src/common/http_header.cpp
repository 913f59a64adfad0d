/*
 * Finds and sets header lines in a plain list; a failed search gives -1, which reads as an empty
 * value and makes AddHeader append.
 */
#include "common/http_header.h"

namespace zelt {

int THttpHeader::GetHeaderIndex(std::string_view name) const {
  for (int i = 0; i < std::ssize(Lines); ++i) {
    if (Lines[i].starts_with(name)) return i;
  }
  return -1;
}

std::string THttpHeader::GetHeaderValue(int index) const {
  if (index < 0 || index >= std::ssize(Lines)) return {};
  const std::string_view from_colon = Slice(Lines[index], Lines[index].find(':'));
  return Trim(Slice(from_colon, 1));
}

int THttpHeader::AddHeader(std::string_view name, std::string_view value) {
  int index = GetHeaderIndex(name);
  if (index < 0) {
    index = static_cast<int>(Lines.size());
    Lines.emplace_back();
  }
  // The line is rebuilt whole, so the name takes the caller's spelling too.
  Lines[index] = std::string(name).append(": ").append(value);
  return index;
}

}  // namespace zelt
