/*
 * Wraps libxml2's tree for the signers: parsing, walking the elements, reading and writing text,
 * canonicalizing and serializing. The walk in NextElement underlies both the search by name and
 * the ordinals, so the two agree on document order. Failed parses come back as null, and their
 * details are found in an ErrorTrap that the caller created beforehand. Canonicalizing relinks the
 * document for a moment, so no other thread may use the same document meanwhile.
 */
#include "framework/crypto/xml_tree.h"

#include <libxml/c14n.h>
#include <libxml/globals.h>
#include <libxml/xmlsave.h>

#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/strings.h"
#include "document/xml/libxml.h"
#include "document/xml/xml_node.h"

namespace zelt::xml_tree {

using libxml::View;

std::string Take(xmlChar* text) {
  const ScopeExit release([&] { xmlFree(text); });
  return std::string(View(text));
}

ErrorTrap::ErrorTrap() {
  libxml::Initialize();
  // Kept so that the destructor can put them back; nested traps must therefore end in the reverse
  // order of their creation.
  previous_handler_ = xmlStructuredError;
  previous_context_ = xmlStructuredErrorContext;
  // The error is a pointer to const from libxml2 2.12 on.
  xmlSetStructuredErrorFunc(this, [](void* context, auto* error) {
    // Warnings are dropped, so a nonzero code means at least an error.
    if (error->level < XML_ERR_ERROR) return;
    ErrorTrap& trap = *static_cast<ErrorTrap*>(context);
    // libxml2 keeps the column in int2. The message is copied because libxml2 owns the original
    // and reuses it.
    trap.last = {error->code, error->line, error->int2, DecodificarUTF8(error->message ? error->message : "")};
    if (trap.first.code == 0) trap.first = trap.last;
  });
}

ErrorTrap::~ErrorTrap() { xmlSetStructuredErrorFunc(previous_context_, previous_handler_); }

Document Parse(BytesView xml) {
  try {
    return Document(libxml::Parse(xml));
  } catch (const EZeltXmlException&) {
    return nullptr;
  }
}

Document ParseSigned(BytesView xml) {
  Document document = Parse(xml);
  // A DOCTYPE gives the document an internal subset node even when it declares nothing, so its
  // presence is enough to refuse.
  if (document && document->intSubset) document.reset();
  return document;
}

// Without a colon, find returns npos and npos + 1 wraps to 0, so "Signature" stays whole, while
// "ds:Signature" gives "Signature".
std::string_view LocalName(std::string_view name) { return name.substr(name.find(':') + 1); }

bool Matches(const xmlNode* node, std::string_view name, std::string_view name_space) {
  return node && node->type == XML_ELEMENT_NODE && View(node->name) == name &&
         (name_space.empty() || (node->ns && View(node->ns->href) == name_space));
}

xmlNode* NextElement(xmlNode* node, const xmlNode* top) {
  if (xmlNode* child = xmlFirstElementChild(node)) return child;
  // Climbs until an ancestor has a next sibling: in `<r><a><b/></a><c/></r>` the step after b goes
  // up to a and across to c. Reaching `top` ends the walk before its own siblings are looked at.
  for (; node != top; node = node->parent) {
    if (xmlNode* sibling = xmlNextElementSibling(node)) return sibling;
  }
  return nullptr;
}

xmlNode* LocalizarNo(xmlNode* start, std::string_view name) {
  if (IsBlank(name)) return start;
  xmlNode* node = start;
  while (node && !Matches(node, name)) node = NextElement(node, start);
  return node;
}

std::size_t OrdinalOf(const xmlNode* element) {
  xmlNode* const root = xmlDocGetRootElement(element->doc);
  std::size_t ordinal = 0;
  // Counts the elements ahead of this one, so changes inside or after it leave its ordinal as it
  // was.
  for (xmlNode* node = root; node && node != element; node = NextElement(node, root)) ++ordinal;
  return ordinal;
}

std::string Attribute(const xmlNode* element, std::string_view name) {
  for (const xmlAttr* attribute = element ? element->properties : nullptr; attribute; attribute = attribute->next) {
    const xmlChar* prefix = attribute->ns ? attribute->ns->prefix : nullptr;
    // A prefixed attribute matches by its full name, so "Id" does not find `n:Id`.
    const bool named = prefix ? std::string(View(prefix)).append(":").append(View(attribute->name)) == name
                              : View(attribute->name) == name;
    if (named) return Take(xmlNodeListGetString(element->doc, attribute->children, 1));
  }
  return {};
}

std::string Content(const xmlNode* element) { return Take(xmlNodeGetContent(element)); }

void SetContent(xmlNode* element, std::string_view text) {
  // xmlNodeSetContent would read "&" as the start of an entity reference, so it just empties the
  // element and the text is added raw.
  xmlNodeSetContent(element, nullptr);
  xmlNodeAddContentLen(element, In(text), static_cast<int>(text.size()));
}

Bytes CanonizarNo(xmlDoc* document, xmlNode* element) {
  // libxml2 walks the whole document even for a small subset. Made the document's only child for the time being, the
  // element is all that gets walked, while its link to its parent still gives the inherited namespaces and attributes.
  xmlNode* const first = document->children;
  // Detached from its next sibling, or the walk would carry on into the elements after it.
  xmlNode* const next = element ? std::exchange(element->next, nullptr) : nullptr;
  if (element) document->children = element;
  const ScopeExit restore([&] {
    document->children = first;
    if (element) element->next = next;
  });
  // Hiding the parent makes the element the top of the visible subset, which is where C14N writes
  // the inherited namespaces.
  const xmlC14NIsVisibleCallback all_but_parent = [](void* parent, xmlNode* node, xmlNode*) -> int {
    return node != parent;
  };

  Bytes canonical;
  xmlOutputBuffer* output = xmlOutputBufferCreateIO(libxml::AppendToString, nullptr, &canonical, nullptr);
  const int written = xmlC14NExecute(document, element ? all_but_parent : nullptr, element ? element->parent : nullptr,
                                     XML_C14N_1_0, nullptr, 0, output);
  // The close stands first in the condition so that it always runs: it flushes the rest into
  // `canonical` and frees the buffer.
  if (xmlOutputBufferClose(output) < 0 || written < 0 || canonical.empty()) {
    throw EZeltDFeException("Erro ao aplicar transformação C14N");
  }
  return canonical;
}

std::string Serialize(xmlNode* element, bool with_end_tags) {
  std::string text;
  xmlSaveCtxt* output =
      xmlSaveToIO(libxml::AppendToString, nullptr, &text, "UTF-8", with_end_tags ? XML_SAVE_NO_EMPTY : 0);
  xmlSaveTree(output, element);
  // Closing flushes what is still buffered, so `text` is complete only after it.
  if (xmlSaveClose(output) < 0) throw std::bad_alloc();
  return text;
}

}  // namespace zelt::xml_tree
