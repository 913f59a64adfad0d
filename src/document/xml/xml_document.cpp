#include "document/xml/xml_document.h"

#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <utility>

#include "common/exceptions.h"
#include "common/files.h"
#include "common/xml_text.h"
#include "document/xml/libxml.h"

namespace zelt {
namespace {

// Nodes not yet appended hang from a fragment beside the tree, so that they too are freed exactly once.
void FreeLooseNodes(xmlDoc& document) { xmlFreeNode(static_cast<xmlNode*>(std::exchange(document._private, nullptr))); }

void FreeRoot(xmlDoc& document) {
  xmlNode* root = xmlDocGetRootElement(&document);
  xmlUnlinkNode(root);
  xmlFreeNode(root);
}

}  // namespace

void TZeltXmlDocument::Free::operator()(xmlDoc* document) const {
  FreeLooseNodes(*document);
  xmlFreeDoc(document);
}

TZeltXmlDocument::TZeltXmlDocument(std::string_view name, std::string_view uri, std::string_view prefix)
    : document_(libxml::NewDocument()) {
  if (!name.empty()) SetRoot(CreateElement(name, uri, prefix));
}

std::string_view TZeltXmlDocument::Name() const { return document_->name ? document_->name : ""; }

TZeltXmlNode TZeltXmlDocument::Root() const { return TZeltXmlNode(xmlDocGetRootElement(document_.get())); }

void TZeltXmlDocument::SetRoot(TZeltXmlNode root) {
  LooseNodes().AppendChild(root);  // it may be the former root, or lie inside it
  FreeRoot(*document_);
  if (root) xmlDocSetRootElement(document_.get(), root.node_);
}

void TZeltXmlDocument::Clear() {
  FreeRoot(*document_);
  FreeLooseNodes(*document_);
  // Starting anew only now lets the allocator merge the freed nodes. Reusing them one by one scatters a large tree
  // over the heap, which doubles the cost of building it.
  document_.reset(libxml::NewDocument());
}

TZeltXmlNode TZeltXmlDocument::LooseNodes() {
  if (!document_->_private) document_->_private = xmlNewDocFragment(document_.get());
  return TZeltXmlNode(static_cast<xmlNode*>(document_->_private));
}

TZeltXmlNode TZeltXmlDocument::CreateElement(std::string_view name, std::string_view uri, std::string_view prefix) {
  return LooseNodes().AddChild(name, uri, prefix);
}

TZeltXmlNode TZeltXmlDocument::CreateCDATA(std::string_view content) {
  const TZeltXmlNode loose = LooseNodes();
  loose.SetContent(InCdata(content));
  return TZeltXmlNode(loose.node_->last);
}

std::string TZeltXmlDocument::Xml() const {
  std::string xml;
  xmlSaveCtxt* output = xmlSaveToIO(libxml::AppendToString, nullptr, &xml, "UTF-8", SaveOptions);
  const bool saved = output && xmlSaveDoc(output, document_.get()) >= 0;
  if (xmlSaveClose(output) < 0 || !saved) {
    const xmlError* error = xmlGetLastError();
    throw EZeltXmlException(error && error->message ? error->message : "");
  }
  return xml;
}

void TZeltXmlDocument::SaveToFile(const std::string& file) const {
  try {
    EscreverArquivo(file, Xml(), {});
  } catch (const EFileError& error) {
    throw EZeltXmlException(error.what());
  }
}

void TZeltXmlDocument::LoadFromXml(BytesView xml) { document_.reset(libxml::Parse(xml)); }

void TZeltXmlDocument::LoadFromFile(const std::string& file) {
  try {
    LoadFromXml(ReadFileBytes(file));
  } catch (const EFileError& error) {
    throw EZeltXmlException(error.what());
  }
}

}  // namespace zelt
