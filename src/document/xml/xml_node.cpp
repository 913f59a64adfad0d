/*
 * Reads and edits a libxml2 tree in place through small handles that hold raw pointers. Look-ups
 * and reads turn a null pointer into an empty result, while changes check it before they touch the
 * tree. Incoming names and values are made storable first, and new nodes are handed over through
 * Adopt, which settles who frees them. The tree does not know its handles, so none may be used
 * after its node, attribute or declaration has been freed or merged away.
 */
#include "document/xml/xml_node.h"

#include <libxml/tree.h>
#include <libxml/xmlIO.h>

#include <algorithm>
#include <new>
#include <utility>

#include "common/date_text.h"
#include "common/exceptions.h"
#include "common/numbers.h"
#include "common/strings.h"
#include "common/xml_text.h"
#include "document/xml/libxml.h"
#include "platform/handle.h"

namespace zelt {
namespace {

using libxml::Storable;
using libxml::View;

constexpr char kNotInList[] = "Item não se encontra na lista.";
constexpr char kNamespaceRefused[] = "Erro ao adicionar namespace";

// Hands the pointer back, so that the check can sit inside an expression, ahead of the
// dereference.
template <class T>
T* Existing(T* node) {
  if (!node) throw EZeltXmlException("XmlNode não pode ser nulo.");
  return node;
}

bool IsElement(const xmlNode* node) { return node && node->type == XML_ELEMENT_NODE; }

// An entity reference's "children" belong to the DTD.
xmlNode* FirstChild(const xmlNode* node) { return IsElement(node) ? node->children : nullptr; }

// Nearly every text is plain ASCII, which needs no copy.
std::string_view StorableView(std::string_view text, std::string& buffer) {
  // The result points into either the text or the buffer, so both must outlive it. One tab, line
  // feed or non-ASCII byte is enough to send the whole text through Storable.
  if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= ' ' && c < 0x80; })) return text;
  return buffer = Storable(text);
}

// Walks the siblings in document order and goes down into child elements: for the children of "a"
// in "<a>1<b>2</b>3</a>" it gives "123". Comments and processing instructions add nothing, and
// FirstChild keeps it out of entity references.
void AppendText(std::string& text, const xmlNode* first) {
  for (const xmlNode* node = first; node; node = node->next) {
    if (IsOneOf(node->type, XML_TEXT_NODE, XML_CDATA_SECTION_NODE)) text += View(node->content);
    AppendText(text, FirstChild(node));
  }
}

// Without a colon, find gives npos, and npos + 1 wraps to 0, so the whole name is kept. With
// "ns:ide" the colon is at 2 and the rest from 3 is "ide".
std::string_view WithoutPrefix(std::string_view name) { return name.substr(name.find(':') + 1); }

// The search begins at the given node itself, so a caller that goes on after a match must step to
// its next sibling first, as AllNamed does. Null means that the list is exhausted.
xmlNode* NextNamed(xmlNode* node, std::string_view name, bool any_prefix) {
  for (; node; node = node->next) {
    if (IsElement(node) && (any_prefix ? WithoutPrefix(View(node->name)) : View(node->name)) == name) break;
  }
  return node;
}

TZeltXmlNodeArray AllNamed(const xmlNode* parent, std::string_view name, bool any_prefix) {
  TZeltXmlNodeArray found;
  for (xmlNode* node = FirstChild(parent); (node = NextNamed(node, name, any_prefix)); node = node->next) {
    found.emplace_back(node);
  }
  return found;
}

// xmlSetProp overwrites an attribute that already has this name and returns that same attribute,
// so the element does not get two. SetName relies on this to tell a new attribute from the old
// one.
xmlAttr* PutAttribute(xmlNode* element, std::string_view name, std::string_view content) {
  xmlAttr* attribute = xmlSetProp(element, In(Storable(name)), In(Storable(content)));
  if (!attribute) throw EZeltXmlException("Erro ao adicionar atributo");
  return attribute;
}

// A blank prefix declares the default namespace. xmlNewNs gives null when the element already
// declares the prefix, so a repeated declaration throws. With a null element the result belongs to
// no tree, and the caller has to free it.
xmlNs* Declare(xmlNode* element, std::string_view uri, std::string_view prefix) {
  if (IsBlank(uri)) throw EZeltXmlException("Erro Namespace não pode ser vazio ou nulo");
  xmlNs* declaration = xmlNewNs(element, In(Storable(uri)), IsBlank(prefix) ? nullptr : In(Storable(prefix)));
  if (!declaration) throw EZeltXmlException(kNamespaceRefused);
  return declaration;
}

// Changes a declaration in place, because elements and attributes point at it. Like xmlNewNs, it refuses a prefix that
// another declaration of the element has: the element would carry two, and no parser reads that.
void Redeclare(const xmlNode* element, xmlNs& declaration, std::string_view uri, std::string_view prefix) {
  // Copies both strings before anything changes, which matters because SetContent passes a prefix
  // that points into the declaration itself. After the swap this scratch declaration holds the old
  // strings and frees them. A throw before the swap leaves the declaration as it was.
  const Handle<xmlNs, xmlFreeNs> other(Declare(nullptr, uri, prefix));
  for (const xmlNs* sibling = element ? element->nsDef : nullptr; sibling; sibling = sibling->next) {
    if (sibling != &declaration && xmlStrEqual(sibling->prefix, other->prefix)) {
      throw EZeltXmlException(kNamespaceRefused);
    }
  }
  std::swap(declaration.href, other->href);
  std::swap(declaration.prefix, other->prefix);
}

// Must run before the declaration is freed, or elements and attributes below would point at freed
// memory. It compares addresses, so another declaration with the same URI keeps its users.
void ForgetNamespace(xmlNode& element, const xmlNs* declaration) {
  if (element.ns == declaration) element.ns = nullptr;
  for (xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
    if (attribute->ns == declaration) attribute->ns = nullptr;
  }
  for (xmlNode* child = element.children; child; child = child->next) {
    if (IsElement(child)) ForgetNamespace(*child, declaration);
  }
}

// Whether anything in the subtree points at a namespace declaration.
bool UsesNamespace(const xmlNode& element) {
  // Declarations made inside the subtree do not count by themselves, since they travel with their
  // element; only pointers to a declaration matter.
  if (element.ns) return true;
  for (const xmlAttr* attribute = element.properties; attribute; attribute = attribute->next) {
    if (attribute->ns) return true;
  }
  for (const xmlNode* child = element.children; child; child = child->next) {
    if (IsElement(child) && UsesNamespace(*child)) return true;
  }
  return false;
}

// Takes ownership of a new node.
void Adopt(xmlNode* parent, xmlNode* child) {
  // A null child means that libxml2 could not make the node. If adding fails, nobody else owns the
  // child, so it is freed here. On success a text may have been merged into the text before it and
  // freed, so the caller may go on using the child only when it is no text.
  if (xmlAddChild(parent, Existing(child))) return;
  xmlFreeNode(child);
  throw std::bad_alloc();
}

}  // namespace

TZeltXmlNode TZeltXmlAttribute::Node() const { return TZeltXmlNode(attribute_ ? attribute_->parent : nullptr); }

std::string_view TZeltXmlAttribute::Name() const { return View(attribute_ ? attribute_->name : nullptr); }

void TZeltXmlAttribute::SetName(std::string_view name) {
  if (name.empty()) throw EZeltXmlException("O nome do atributo não pode ser vazio.");
  // The new attribute is made before the old one goes, so a failure keeps the old one. If the name
  // is unchanged, the same attribute comes back and must not be removed. If another attribute of
  // the element already has the new name, its value is overwritten and this handle moves to it.
  xmlAttr* renamed = PutAttribute(Existing(attribute_)->parent, name, Content());
  if (renamed != attribute_) xmlRemoveProp(std::exchange(attribute_, renamed));
}

std::string TZeltXmlAttribute::Content() const {
  std::string text;
  if (attribute_) AppendText(text, attribute_->children);
  return text;
}

void TZeltXmlAttribute::SetContent(std::string_view content) const {
  Existing(attribute_);
  // Passing the attribute's own namespace makes libxml2 find this very attribute. Without it, a
  // prefixed one would stay as it was and a second one without a namespace would appear.
  xmlSetNsProp(attribute_->parent, attribute_->ns, attribute_->name, In(Storable(content)));
}

TZeltXmlNode TZeltXmlNamespace::Node() const { return TZeltXmlNode(element_); }
std::string_view TZeltXmlNamespace::Prefixo() const { return View(declaration_ ? declaration_->prefix : nullptr); }
// Redeclare replaces both strings, so the half that stays is passed back in; SetContent does the
// same with the prefix.
void TZeltXmlNamespace::SetPrefixo(std::string_view prefix) const {
  Redeclare(element_, *Existing(declaration_), Content(), prefix);
}
std::string TZeltXmlNamespace::Content() const {
  return std::string(View(declaration_ ? declaration_->href : nullptr));
}
void TZeltXmlNamespace::SetContent(std::string_view uri) const {
  Redeclare(element_, *Existing(declaration_), uri, Prefixo());
}

TZeltXmlNodeType TZeltXmlNode::NodeType() const {
  // A null node gives 0, which is ntUnknown, and so does a libxml2 type numbered above
  // ntDocbDocument, which is 21.
  const auto type = static_cast<TZeltXmlNodeType>(node_ ? static_cast<int>(node_->type) : 0);
  return type <= TZeltXmlNodeType::ntDocbDocument ? type : TZeltXmlNodeType::ntUnknown;
}

std::string_view TZeltXmlNode::Name() const { return View(node_ ? node_->name : nullptr); }

std::string_view TZeltXmlNode::LocalName() const { return WithoutPrefix(Name()); }

// Changes the name alone; the namespace that the element points at stays.
void TZeltXmlNode::SetName(std::string_view name) const {
  if (name.empty()) throw EZeltXmlException("O nome do nó não pode ser vazio.");
  xmlNodeSetName(Existing(node_), In(Storable(name)));
}

std::string TZeltXmlNode::Content() const {
  // The content field of a reference holds the entity's replacement text, so it has to be turned
  // away before the next line would return it.
  if (!node_ || node_->type == XML_ENTITY_REF_NODE) return {};
  if (!IsElement(node_)) return std::string(View(node_->content));
  std::string text;
  AppendText(text, node_->children);
  return text;
}

void TZeltXmlNode::SetContent(std::string_view content) const {
  Existing(node_);
  std::string buffer;
  std::string_view text = StorableView(content, buffer);
  if (IsOneOf(node_->type, XML_TEXT_NODE, XML_CDATA_SECTION_NODE, XML_COMMENT_NODE, XML_PI_NODE)) {
    xmlNodeAddContentLen(node_, In(text), static_cast<int>(text.size()));  // these have no children
  } else if (text.starts_with(kCdataOpen) && text.ends_with(kCdataClose)) {
    // "<![CDATA[a<b]]>" is stored as "a<b"; the markers come back when the section is written out.
    text.remove_prefix(kCdataOpen.size());
    text.remove_suffix(kCdataClose.size());
    Adopt(node_, xmlNewCDataBlock(node_->doc, In(text), static_cast<int>(text.size())));
  } else if (!text.empty()) {
    // The text is taken literally, not parsed: "A & B" is stored as it is and escaped on output.
    // Two calls with "ab" and "cd" leave one text node "abcd", because xmlAddChild merges
    // neighbouring texts.
    Adopt(node_, xmlNewDocTextLen(node_->doc, In(text), static_cast<int>(text.size())));
  }
}

std::string TZeltXmlNode::OuterXml() const {
  std::string xml;
  if (!node_) return xml;
  xmlOutputBuffer* output = xmlOutputBufferCreateIO(libxml::AppendToString, nullptr, &xml, nullptr);
  if (output) xmlNodeDumpOutput(output, node_->doc, node_, 0, 0, nullptr);
  // Closing flushes the last text into the string, so the result is complete only after it.
  // Closing a null buffer gives -1, so a failed creation ends in the same throw.
  if (xmlOutputBufferClose(output) < 0) throw std::bad_alloc();
  return xml;
}

std::string TZeltXmlNode::InnerXml() const {
  std::string xml;
  for (const TZeltXmlNode child : Childrens()) xml += child.OuterXml();
  return xml;
}

int TZeltXmlNode::AsInteger() const { return StrToInt(Content()); }

double TZeltXmlNode::AsDouble() const {
  const std::string text = Content();
  if (const auto value = TryStrToFloat(text, ObterFormatSettings().decimal_separator)) return *value;
  throw EConvertError("'" + text + "' is not a valid floating point value");
}

DateTime TZeltXmlNode::AsDateTime(std::string_view format) const { return TextoParaDataHora(Content(), format); }

// The flag lives in the slot that libxml2 leaves to the application.
bool TZeltXmlNode::FloatIsIntString() const { return node_ && node_->_private; }
// The node's own address serves only as a mark that is not null; the getter tests it and does not
// follow it.
void TZeltXmlNode::SetFloatIsIntString(bool value) const { Existing(node_)->_private = value ? node_ : nullptr; }

TZeltXmlNodeArray TZeltXmlNode::Childrens() const {
  TZeltXmlNodeArray children;
  for (TZeltXmlNode child; GetNextChild(child);) children.push_back(child);
  return children;
}

bool TZeltXmlNode::GetNextChild(TZeltXmlNode& child) const {
  // The step reads the child's own sibling link, so a loop that removes children must move on
  // before it frees the current one. A null child starts at the first again, so the loop has to
  // stop on false.
  child.node_ = child ? child.node_->next : FirstChild(node_);
  return static_cast<bool>(child);
}

TZeltXmlNode TZeltXmlNode::Find(std::string_view name) const {
  return TZeltXmlNode(NextNamed(FirstChild(node_), name, false));
}

TZeltXmlNode TZeltXmlNode::FindAnyNs(std::string_view name) const {
  return TZeltXmlNode(NextNamed(FirstChild(node_), name, true));
}

TZeltXmlNodeArray TZeltXmlNode::FindAll(std::string_view name) const { return AllNamed(node_, name, false); }
TZeltXmlNodeArray TZeltXmlNode::FindAllAnyNs(std::string_view name) const { return AllNamed(node_, name, true); }

TZeltXmlNode TZeltXmlNode::AddChild(std::string_view name, std::string_view uri, std::string_view prefix) const {
  xmlDoc* document = Existing(node_)->doc;
  std::string buffer;
  name = StorableView(name, buffer);
  // Equal tags share one string in the document's dictionary. The node takes the pointer without a
  // copy, and libxml2 does not free names that the dictionary owns. A document without a
  // dictionary gives a null name, hence a null node, which Adopt refuses.
  const xmlChar* shared_name = xmlDictLookup(document->dict, In(name), static_cast<int>(name.size()));
  xmlNode* child = xmlNewDocNodeEatName(document, nullptr, const_cast<xmlChar*>(shared_name), nullptr);
  Adopt(node_, child);
  // This declares the namespace without putting the child in it, so a prefix shows in the output
  // only if the name carries it.
  if (!uri.empty()) Declare(child, uri, prefix);
  return TZeltXmlNode(child);
}

void TZeltXmlNode::AppendChild(TZeltXmlNode child) const {
  if (!child) return;
  bool fits = Existing(node_)->doc == child.node_->doc;
  // The walk starts at the target itself, so a node can be appended neither to itself nor below
  // itself, which would close a loop. Nothing has been unlinked yet, so a refusal leaves the tree
  // unchanged.
  for (const xmlNode* above = node_; above; above = above->parent) fits = fits && above != child.node_;
  if (!fits) throw EZeltXmlException("O nó pertence a outro documento ou contém o nó de destino.");

  // Declarations made by its former ancestors may be freed before it is. Asked now, since a text may not survive.
  const bool redeclare = IsElement(child.node_) && UsesNamespace(*child.node_);
  xmlUnlinkNode(child.node_);
  Adopt(node_, child.node_);
  // Runs after the move, since it looks for a matching declaration among the new ancestors and
  // adds one where none is found.
  if (redeclare) xmlDOMWrapReconcileNamespaces(nullptr, child.node_, 0);
}

void TZeltXmlNode::ImportXml(std::string_view xml) const {
  if (xml.empty()) return;
  // The wrapper gives the parser a single root, so "<b/><c/>" comes in as two elements. The whole
  // text is parsed before the first node is added, so one that does not parse changes nothing.
  const Handle<xmlDoc, xmlFreeDoc> source(libxml::Parse("<a>" + Storable(xml) + "</a>"));
  for (xmlNode* child = FirstChild(xmlDocGetRootElement(source.get())); child; child = child->next) {
    // A deep copy is needed because the source document frees its own nodes at the end of this
    // method. Text between the top-level elements is left behind.
    if (IsElement(child)) Adopt(node_, xmlDocCopyNode(child, Existing(node_)->doc, 1));
  }
}

std::vector<TZeltXmlAttribute> TZeltXmlNode::Attributes() const {
  std::vector<TZeltXmlAttribute> attributes;
  for (TZeltXmlAttribute attribute; GetNextAttribute(attribute);) attributes.push_back(attribute);
  return attributes;
}

bool TZeltXmlNode::GetNextAttribute(TZeltXmlAttribute& attribute) const {
  if (!IsElement(node_)) return false;
  attribute.attribute_ = attribute ? attribute.attribute_->next : node_->properties;
  return static_cast<bool>(attribute);
}

TZeltXmlAttribute TZeltXmlNode::Attribute(std::string_view name) const {
  TZeltXmlAttribute attribute;
  // When no name matches, the last step has moved the handle to null, and that is what is
  // returned.
  while (GetNextAttribute(attribute)) {
    if (attribute.Name() == name) break;
  }
  return attribute;
}

void TZeltXmlNode::SetAttribute(std::string_view name, std::string_view content) const {
  PutAttribute(Existing(node_), name, content);
}

std::vector<TZeltXmlNamespace> TZeltXmlNode::Namespaces() const {
  std::vector<TZeltXmlNamespace> declarations;
  for (TZeltXmlNamespace declaration; GetNextNamespace(declaration);) declarations.push_back(declaration);
  return declarations;
}

bool TZeltXmlNode::GetNextNamespace(TZeltXmlNamespace& declaration) const {
  if (!IsElement(node_)) return false;
  declaration.declaration_ = declaration ? declaration.declaration_->next : node_->nsDef;
  // A libxml2 declaration has no link to its element, so the handle remembers it for Node,
  // Redeclare and Remove.
  declaration.element_ = declaration ? node_ : nullptr;
  return static_cast<bool>(declaration);
}

void TZeltXmlNode::SetNamespace(std::string_view uri, std::string_view prefix) const {
  Declare(Existing(node_), uri, prefix);
}

void TZeltXmlNode::AddNamespace(std::string_view uri, std::string_view prefix) const {
  // Only this element is put in the namespace; children it already has keep theirs. If the
  // declaration is refused, the element's namespace is unchanged.
  xmlSetNs(node_, Declare(Existing(node_), uri, prefix));
}

void TZeltXmlNode::Remove(TZeltXmlNode child) const {
  // Only a direct child is accepted, not a deeper descendant. Freeing it also ends the handles on
  // everything below it.
  if (!node_ || !child || child.node_->parent != node_) throw EZeltXmlException(kNotInList);
  xmlUnlinkNode(child.node_);
  xmlFreeNode(child.node_);
}

void TZeltXmlNode::Remove(TZeltXmlAttribute attribute) const {
  // A null attribute has a null Node, which differs from this one, so it is refused as well.
  if (!node_ || attribute.Node() != *this) throw EZeltXmlException(kNotInList);
  xmlRemoveProp(attribute.attribute_);
}

void TZeltXmlNode::Remove(TZeltXmlNamespace declaration) const {
  if (!node_ || declaration.element_ != node_) throw EZeltXmlException(kNotInList);
  // Walks the links rather than the declarations, so that the first one is unhooked in the same
  // way as a later one. The handle's pointer is only compared, not followed, until it is found in
  // the list.
  xmlNs** link = &node_->nsDef;
  while (*link && *link != declaration.declaration_) link = &(*link)->next;
  if (!*link) throw EZeltXmlException(kNotInList);
  ForgetNamespace(*node_, *link);
  xmlFreeNs(std::exchange(*link, (*link)->next));
}

}  // namespace zelt
