// What the requests and answers of all services have in common.
#pragma once

#include <initializer_list>

#include "common/strings.h"
#include "document/codes/identification.h"
#include "document/xml/xml_node.h"

namespace zelt {

// The attribute that puts a root element in the NF-e namespace.
inline constexpr char kNFeNamespaceAttribute[] = R"(xmlns="http://www.portalfiscal.inf.br/nfe")";

std::string TextElement(std::string_view tag, std::string_view value);  // the value is escaped
// `<root xmlns="..." versao="...">content</root>`; the content is XML already.
std::string RootElement(std::string_view root, std::string_view version, std::string_view content,
                        std::string_view name_space = kNFeNamespaceAttribute);

// The fields with which nearly every answer starts.
struct AnswerHeader {
  // From the node's attribute "versao" and its children, in any namespace. What is missing reads as empty or 0.
  void ReadHeader(TZeltXmlNode node);
  void SetHeader(const AnswerHeader& source) { *this = source; }

  std::string versao;
  TZeltTipoAmbiente tpAmb = TZeltTipoAmbiente::taProducao;
  std::string verAplic;
  int cStat = 0;
  std::string xMotivo;
  int cUF = 0;
};

class AnswerReader : public AnswerHeader {
 public:
  virtual ~AnswerReader() = default;

  // False when XmlRetorno is empty or cannot be read; the fields read until then stay.
  bool LerXml();

  std::string XmlRetorno;

 protected:
  virtual void Read(TZeltXmlNode root) = 0;
};

// The children of that name of the root parsed from `xml`, each as the text has it, so that signed bytes stay as they
// came. Always one text for each of `root.FindAllAnyNs(name)`.
Strings ChildTexts(std::string_view xml, TZeltXmlNode root, std::string_view name);

struct LogLine {
  std::string_view label;
  std::string value;
};

// "label: value \r\n" for each line.
std::string LogLines(std::initializer_list<LogLine> lines);
std::string LogTime(DateTime value);  // "DD/MM/YYYY hh:nn:ss"; empty for no date

}  // namespace zelt
