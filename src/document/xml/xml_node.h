// Nodes of an XML tree: cheap handles, passed by value, on what a TZeltXmlDocument owns.
//
// A handle may be null. Reading a null one gives nothing, so look-ups chain (`root.Find("ide").Find("nNF").Content()`);
// changing one throws. Text is UTF-8. On the way in, a character outside the ANSI page becomes its substitute, and a
// control character that XML forbids becomes a blank.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/date_time.h"

struct _xmlAttr;
struct _xmlNode;
struct _xmlNs;

namespace zelt {

struct EZeltXmlException : std::runtime_error {
  using runtime_error::runtime_error;
};

// Numbered as in libxml2.
enum class TZeltXmlNodeType {
  ntUnknown,
  ntElement,
  ntAttribute,
  ntText,
  ntCData,
  ntEntityRef,
  ntEntity,
  ntProcessingInstr,
  ntComment,
  ntDocument,
  ntDocType,
  ntDocFragment,
  ntNotation,
  ntHtmlDocument,
  ntDtd,
  ntElementDeclaration,
  ntAttributeDeclaration,
  ntEntityDeclaration,
  ntNamespaceDeclaration,
  ntXIncludeStart,
  ntXIncludeEnd,
  ntDocbDocument
};

class TZeltXmlNode;
using TZeltXmlNodeArray = std::vector<TZeltXmlNode>;

class TZeltXmlAttribute {
 public:
  explicit operator bool() const { return attribute_ != nullptr; }

  TZeltXmlNode Node() const;
  std::string_view Name() const;
  void SetName(std::string_view name);  // other handles on this attribute end here
  std::string Content() const;
  void SetContent(std::string_view content) const;

 private:
  friend class TZeltXmlNode;

  _xmlAttr* attribute_ = nullptr;
};

// A namespace declaration.
class TZeltXmlNamespace {
 public:
  explicit operator bool() const { return declaration_ != nullptr; }

  TZeltXmlNode Node() const;
  std::string_view Prefixo() const;
  void SetPrefixo(std::string_view prefix) const;
  std::string Content() const;  // the URI
  void SetContent(std::string_view uri) const;

 private:
  friend class TZeltXmlNode;

  _xmlNode* element_ = nullptr;
  _xmlNs* declaration_ = nullptr;
};

class TZeltXmlNode {
 public:
  TZeltXmlNode() = default;
  explicit TZeltXmlNode(_xmlNode* node) : node_(node) {}
  explicit operator bool() const { return node_ != nullptr; }
  bool operator==(const TZeltXmlNode&) const = default;

  TZeltXmlNodeType NodeType() const;
  // A parsed element's name has no prefix; a created one's is as it was given.
  std::string_view Name() const;
  std::string_view LocalName() const;
  void SetName(std::string_view name) const;

  // The text of the node and its descendants. References to a DTD's entities are not expanded.
  std::string Content() const;
  // Adds to the text. A value wrapped as a whole in "<![CDATA[" and "]]>" becomes a CDATA section.
  void SetContent(std::string_view content) const;
  std::string OuterXml() const;
  std::string InnerXml() const;

  // These throw EConvertError.
  std::string AsString() const { return Content(); }
  int AsInteger() const;
  double AsDouble() const;
  DateTime AsDateTime(std::string_view format = {}) const;
  DateTime AsDate(std::string_view format = {}) const { return AsDateTime(format); }
  DateTime AsTime(std::string_view format = {}) const { return AsDateTime(format); }

  // Whether the node's decimal value is written as digits with implied decimals.
  bool FloatIsIntString() const;
  void SetFloatIsIntString(bool value) const;

  TZeltXmlNodeArray Childrens() const;  // of every type, blanks between elements included
  // Child elements by Name, and by LocalName.
  TZeltXmlNode Find(std::string_view name) const;
  TZeltXmlNodeArray FindAll(std::string_view name) const;
  TZeltXmlNode FindAnyNs(std::string_view name) const;
  TZeltXmlNodeArray FindAllAnyNs(std::string_view name) const;

  TZeltXmlNode AddChild(std::string_view name, std::string_view uri = {}, std::string_view prefix = {}) const;
  // Of the same document; a null one is ignored. A text that follows a text is merged into it, and its handle ends.
  void AppendChild(TZeltXmlNode child) const;
  void ImportXml(std::string_view xml) const;  // appends the text's top-level elements

  std::vector<TZeltXmlAttribute> Attributes() const;
  TZeltXmlAttribute Attribute(std::string_view name) const;
  void SetAttribute(std::string_view name, std::string_view content) const;

  std::vector<TZeltXmlNamespace> Namespaces() const;
  void SetNamespace(std::string_view uri, std::string_view prefix = {}) const;  // only declares it
  void AddNamespace(std::string_view uri, std::string_view prefix = {}) const;  // and puts the element in it

  // Each moves a handle on: from null to the first, and from the last to null, which answers false.
  bool GetNextChild(TZeltXmlNode& child) const;
  bool GetNextAttribute(TZeltXmlAttribute& attribute) const;
  bool GetNextNamespace(TZeltXmlNamespace& declaration) const;

  // These free what they remove.
  void Remove(TZeltXmlNode child) const;
  void Remove(TZeltXmlAttribute attribute) const;
  void Remove(TZeltXmlNamespace declaration) const;

 private:
  friend class TZeltXmlDocument;

  _xmlNode* node_ = nullptr;
};

}  // namespace zelt
