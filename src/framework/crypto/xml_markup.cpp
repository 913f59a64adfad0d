/*
 * Splits XML text into tokens without building a tree, to locate elements and to strip characters
 * outside the tags. FirstToken cuts one piece off the front, and each walker moves on by that
 * piece's length, so the text is covered without gaps. Child texts are views into the caller's
 * text, which must outlive them; the filters return new strings.
 */
#include "framework/crypto/xml_markup.h"

#include <algorithm>
#include <iterator>

#include "common/strings.h"

namespace zelt {
namespace {

enum class Kind { kText, kStartTag, kEmptyTag, kEndTag, kInstruction, kVerbatim };

struct Token {
  Kind kind;
  std::string_view text;
};

std::string_view Through(std::string_view text, std::string_view mark, std::size_t from) {
  const std::size_t at = text.find(mark, from);
  // Without the closing mark the whole rest counts as one piece, so a walk over it still ends.
  return at == text.npos ? text : text.substr(0, at + mark.size());
}

// An attribute's value may hold ">".
std::string_view Tag(std::string_view text) {
  std::size_t at = 0;
  for (; at < text.size() && text[at] != '>'; ++at) {
    // Jumps to the closing quote, so the ">" in b="x>y" is passed over; an unclosed quote runs to
    // the end of the text.
    if (text[at] == '"' || text[at] == '\'') at = std::min(text.find(text[at], at + 1), text.size());
  }
  return text.substr(0, at + 1);
}

// The text must not be empty. Comments and CDATA are tested before Tag, because a ">" inside them
// does not close them.
Token FirstToken(std::string_view text) {
  if (text.front() != '<') return {Kind::kText, text.substr(0, text.find('<'))};
  if (text.starts_with("<!--")) return {Kind::kVerbatim, Through(text, "-->", 4)};
  if (text.starts_with("<![CDATA[")) return {Kind::kVerbatim, Through(text, "]]>", 9)};
  if (text.starts_with("<?")) return {Kind::kInstruction, Through(text, "?>", 2)};
  const std::string_view tag = Tag(text);
  if (tag.starts_with("</")) return {Kind::kEndTag, tag};
  return {tag.ends_with("/>") ? Kind::kEmptyTag : Kind::kStartTag, tag};
}

// Drops what is `unwanted` from the character data and the comments, and passes the tags to `append_tag`.
template <class Unwanted, class AppendTag>
std::string Filter(std::string_view xml, Unwanted unwanted, AppendTag append_tag) {
  std::string result;
  result.reserve(xml.size());
  while (!xml.empty()) {
    const Token token = FirstToken(xml);
    if (IsOneOf(token.kind, Kind::kText, Kind::kVerbatim)) {
      std::remove_copy_if(token.text.begin(), token.text.end(), std::back_inserter(result), unwanted);
    } else {
      append_tag(result, token.text);
    }
    xml.remove_prefix(token.text.size());
  }
  return result;
}

}  // namespace

// span.end doubles as the read position. Elements are counted until the wanted one starts; from
// there depth follows the nesting down to its own end tag. In "<a><b>x</b></a>", ordinal 1 gives
// begin 3, end_tag 7 and end 11. An ordinal past the last element gives begin 0, end_tag npos and
// end at the text's size.
ElementSpan FindElementSpan(std::string_view xml, std::size_t ordinal) {
  ElementSpan span;
  std::size_t seen = 0, depth = 0;
  while (span.end < xml.size()) {
    const std::size_t start = span.end;
    const Token token = FirstToken(xml.substr(start));
    span.end += token.text.size();
    if (depth > 0) {
      if (token.kind == Kind::kStartTag) ++depth;
      if (token.kind == Kind::kEndTag && --depth == 0) return {span.begin, start, span.end};
    } else if (IsOneOf(token.kind, Kind::kStartTag, Kind::kEmptyTag) && seen++ == ordinal) {
      span.begin = start;
      if (token.kind == Kind::kEmptyTag) break;
      depth = 1;
    }
  }
  return span;
}

std::vector<std::string_view> ChildElements(std::string_view xml) {
  std::vector<std::string_view> children;
  int depth = 0;
  for (std::size_t begin = 0, at = 0; at < xml.size();) {
    const Token token = FirstToken(xml.substr(at));
    // The root is at depth 1, so a child opens when depth reaches 2 and closes when it leaves 2.
    // An empty tag does both in one pass.
    if (IsOneOf(token.kind, Kind::kStartTag, Kind::kEmptyTag) && ++depth == 2) begin = at;
    at += token.text.size();
    if (IsOneOf(token.kind, Kind::kEndTag, Kind::kEmptyTag) && depth-- == 2) {
      children.push_back(xml.substr(begin, at - begin));
    }
  }
  return children;
}

std::string RemoveLineBreaks(std::string_view xml) {
  if (xml.find('\n') == xml.npos && xml.find('\r') == xml.npos) return std::string(xml);
  const auto is_break = [](char c) { return c == '\r' || c == '\n'; };
  return Filter(xml, is_break, [&](std::string& result, std::string_view tag) {
    // A CRLF becomes one blank first; replaced character by character it would give two.
    const std::string joined = ReplaceAll(tag, kCrLf, " ");
    std::replace_copy_if(joined.begin(), joined.end(), std::back_inserter(result), is_break, ' ');
  });
}

// Drops every blank of the character data and comments, those within a text too, but leaves tabs
// and line breaks.
std::string RemoveBlanksBetweenTags(std::string_view xml) {
  return Filter(
      xml, [](char c) { return c == ' '; }, [](std::string& result, std::string_view tag) { result += tag; });
}

}  // namespace zelt
