// The parsed form of a document, for signing, verifying and validating. Internal to this folder.
#pragma once

#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include "platform/bytes.h"
#include "platform/handle.h"

namespace zelt::xml_tree {

using Document = Handle<xmlDoc, xmlFreeDoc>;

struct Problem {
  int code = 0, line = 0, column = 0;
  std::string message;
};

// While it lives, it takes the calling thread's libxml2 errors, which would otherwise go to the host or to the console.
class ErrorTrap {
 public:
  ErrorTrap();
  ErrorTrap(const ErrorTrap&) = delete;
  ErrorTrap& operator=(const ErrorTrap&) = delete;
  ~ErrorTrap();

  Problem first, last;  // with code 0 while there is none

 private:
  xmlStructuredErrorFunc previous_handler_;
  void* previous_context_;
};

std::string Take(xmlChar* text);  // a text that libxml2 allocated, which it frees

// Null when the text is not well formed. No entity is substituted and nothing is loaded.
Document Parse(BytesView xml);
// Also null with a DTD, which could make the signed bytes mean something else to their reader.
Document ParseSigned(BytesView xml);

std::string_view LocalName(std::string_view name);
// An empty namespace matches any.
bool Matches(const xmlNode* node, std::string_view name, std::string_view name_space = {});
// The element after `node` in document order, without leaving `top`.
xmlNode* NextElement(xmlNode* node, const xmlNode* top);
// `start` itself when it matches or the name is blank, else its first matching descendant.
xmlNode* LocalizarNo(xmlNode* start, std::string_view name);
std::size_t OrdinalOf(const xmlNode* element);  // its place in document order, from 0

std::string Attribute(const xmlNode* element, std::string_view name);
std::string Content(const xmlNode* element);
void SetContent(xmlNode* element, std::string_view text);

// Canonical XML 1.0 without comments: of an element with what it inherits, or without one of the whole document.
Bytes CanonizarNo(xmlDoc* document, xmlNode* element);
std::string Serialize(xmlNode* element, bool with_end_tags);

}  // namespace zelt::xml_tree
