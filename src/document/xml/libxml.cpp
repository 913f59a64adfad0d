#include "document/xml/libxml.h"

#include <libxml/parser.h>

#include <limits>
#include <new>

#include "common/encoding.h"
#include "document/xml/text_filter.h"
#include "document/xml/xml_node.h"
#include "platform/handle.h"

namespace zelt::libxml {
namespace {

// Without a stated encoding, accents in attributes would be written as character references.
void MarkAsUtf8(xmlDoc& document) {
  if (!document.encoding) document.encoding = xmlStrdup(In("UTF-8"));
}

}  // namespace

void Initialize() { [[maybe_unused]] static const bool once = (xmlInitParser(), true); }

std::string Storable(std::string_view text) {
  std::string storable = IsAscii(text) ? std::string(text) : FiltrarParaAnsi(text);
  BlankForbiddenControls(storable);
  return storable;
}

xmlDoc* NewDocument() {
  Initialize();
  Handle<xmlDoc, xmlFreeDoc> document(xmlNewDoc(In("1.0")));
  // The dictionary keeps one copy of each element name.
  if (!document || !(document->dict = xmlDictCreate())) throw std::bad_alloc();
  MarkAsUtf8(*document);
  return document.release();
}

xmlDoc* Parse(BytesView xml) {
  Initialize();
  if (xml.empty()) throw EZeltXmlException("Document is empty\n");
  const Handle<xmlParserCtxt, xmlFreeParserCtxt> parser(xmlNewParserCtxt());
  if (!parser || xml.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) throw std::bad_alloc();

  int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  if (IsValidUtf8(xml)) options |= XML_PARSE_IGNORE_ENC;
  xmlDoc* document =
      xmlCtxtReadMemory(parser.get(), xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, options);
  if (!document) {
    const xmlError* error = xmlCtxtGetLastError(parser.get());
    throw EZeltXmlException(error && error->message ? DecodificarUTF8(error->message) : "");
  }
  MarkAsUtf8(*document);
  return document;
}

int AppendToString(void* context, const char* bytes, int size) noexcept {
  try {
    static_cast<std::string*>(context)->append(bytes, static_cast<std::size_t>(size));
    return size;
  } catch (const std::exception&) {
    return -1;
  }
}

}  // namespace zelt::libxml
