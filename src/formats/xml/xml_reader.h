// The base of the readers that fill a model from a document's XML.
#pragma once

#include "document/xml/node_values.h"
#include "document/xml/xml_document.h"

namespace zelt {

class TZeltXmlReader {
 public:
  virtual ~TZeltXmlReader() = default;

  virtual bool LerXml() = 0;

  // Both put the text into `Arquivo`, from UTF-8 or from the ANSI page.
  bool CarregarArquivo(const std::string& caminho);  // with CR LF after every line; throws EFileError
  bool CarregarBytes(BytesView conteudo);

  static std::string ObterCNPJCPF(TZeltXmlNode node) { return ObterCNPJCPFNo(node); }
  template <TZeltTipoCampo Tipo>
  static auto ObterConteudo(TZeltXmlNode node) {
    return ObterConteudoNo<Tipo>(node);
  }

  std::string Arquivo;        // the XML text itself, not a file name
  TZeltXmlDocument Document;  // as last parsed
};

}  // namespace zelt
