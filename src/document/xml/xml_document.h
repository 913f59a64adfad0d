// An XML document, built or parsed. It owns every node made through it, whether or not the node is in its tree.
#pragma once

#include <memory>

#include "document/xml/xml_node.h"
#include "platform/bytes.h"

struct _xmlDoc;

namespace zelt {

// Flags to combine with "|", numbered as in libxml2.
enum TSaveOptions : int {
  kSaveFormat = 1,
  kSaveNoDeclaration = 2,
  kSaveNoEmptyTags = 4,
  kSaveNoXhtml = 8,
  kSaveXhtml = 16,
  kSaveAsXml = 32,
  kSaveAsHtml = 64,
  kSaveNonSignificantWhitespace = 128,
};

class TZeltXmlDocument {
 public:
  // Without a name there is no root.
  explicit TZeltXmlDocument(std::string_view name = {}, std::string_view uri = {}, std::string_view prefix = {});

  std::string_view Name() const;
  TZeltXmlNode Root() const;
  void SetRoot(TZeltXmlNode root);  // frees the former root
  void Clear();                     // ends every handle, also those on nodes never appended

  // Outside the tree until appended or made the root.
  TZeltXmlNode CreateElement(std::string_view name, std::string_view uri = {}, std::string_view prefix = {});
  TZeltXmlNode CreateCDATA(std::string_view content);

  std::string Xml() const;  // UTF-8, with a line feed after the root
  void SaveToFile(const std::string& file) const;

  // Valid UTF-8 is taken as such, whatever it declares; other bytes go by their declaration. Nothing outside the text
  // is loaded. A failure throws EZeltXmlException and leaves the document as it was; success ends every handle.
  void LoadFromXml(BytesView xml);
  void LoadFromFile(const std::string& file);

  int SaveOptions = kSaveFormat | kSaveAsXml;

 private:
  struct Free {
    void operator()(_xmlDoc* document) const;
  };

  TZeltXmlNode LooseNodes();

  std::unique_ptr<_xmlDoc, Free> document_;
};

}  // namespace zelt
