// How the authority looks at what it receives. This goes to libxml2 and OpenSSL directly, not through the library, so
// that a fault there cannot cancel itself out.
#pragma once

#include <memory>
#include <string>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace zelt::test {

// An element of a parsed text, which it keeps alive. A missing one reads as empty, so look-ups chain.
class Element {
 public:
  Element() = default;
  static Element Parse(std::string_view xml);  // the root; missing unless the text is well-formed

  explicit operator bool() const { return node_ != nullptr; }
  std::string Name() const;
  std::string Namespace() const;
  std::string Text() const;
  std::string Attribute(const char* name) const;

  std::vector<Element> Children(std::string_view name = {}) const;  // all of them without a name
  Element operator[](std::string_view name) const;                  // the first such child
  std::string Text(std::string_view child) const { return (*this)[child].Text(); }
  int Number(std::string_view child) const;

  std::string Canonical() const;

  // These give what is wrong, or the empty text. A schema is compiled once.
  std::string SchemaFault(const std::string& schema_name) const;
  // Of the Signature child, which must cover the child named and carry a certificate that the test root issued.
  std::string SignatureFault(std::string_view signed_child) const;

 private:
  Element(std::shared_ptr<_xmlDoc> document, _xmlNode* node) : document_(std::move(document)), node_(node) {}

  std::shared_ptr<_xmlDoc> document_;
  _xmlNode* node_ = nullptr;
};

}  // namespace zelt::test
