// Where the markup of an XML text lies, so that a signature can be spliced in without rewriting another byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelt {

// Offsets in bytes. An element written as "<a/>" has no end tag.
struct ElementSpan {
  std::size_t begin = 0;
  std::size_t end_tag = std::string_view::npos;
  std::size_t end = 0;
};

// The element at that place in document order, from 0. The text is well formed and has no DTD.
ElementSpan FindElementSpan(std::string_view xml, std::size_t ordinal);
// The whole text of each child element of the root.
std::vector<std::string_view> ChildElements(std::string_view xml);

// Inside a tag, where a line break separates things, it becomes the blank that a parser would read.
std::string RemoveLineBreaks(std::string_view xml);
std::string RemoveBlanksBetweenTags(std::string_view xml);

}  // namespace zelt
