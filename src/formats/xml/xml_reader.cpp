#include "formats/xml/xml_reader.h"

#include "common/encoding.h"
#include "common/files.h"

namespace zelt {

bool TZeltXmlReader::CarregarArquivo(const std::string& caminho) {
  Arquivo = JoinLines(SplitLines(ReadFileText(caminho)));
  return true;
}

bool TZeltXmlReader::CarregarBytes(BytesView conteudo) {
  Arquivo = DecodificarUTF8(conteudo);
  return true;
}

}  // namespace zelt
