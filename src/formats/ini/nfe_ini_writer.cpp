#include "formats/ini/nfe_ini_writer.h"

#include "common/access_key.h"
#include "common/exceptions.h"
#include "formats/ini/sections.h"

namespace zelt {

std::string TNFeIniWriter::GravarIni() const {
  if (!ChaveAcessoCorreta(NFe->infNFe.ID)) throw EZeltNFeException("NFe Inconsistente para gerar INI. Chave Inválida.");

  // The mapping is shared with the reader; a mapper that writes stores nothing.
  TNFe& nfe = const_cast<TNFe&>(*NFe);
  TMemIniFile file;
  const IniMapper ini = IniMapper::WriterOf(file);
  ini.Section("infNFe", {{"ID", nfe.infNFe.ID}, {"Versao", nfe.infNFe.Versao}});
  MapDocument(ini, nfe);
  return ReplaceAll(file.Text(), "\r\n\r\n", kCrLf);
}

}  // namespace zelt
