/*
 * Loads an INI text into the caller's NFe: the version first, since the item mapping chooses
 * fields by it, then everything else through MapDocument.
 */
#include "formats/ini/nfe_ini_reader.h"

#include "common/numbers.h"
#include "formats/ini/sections.h"

namespace zelt {

bool TNFeIniReader::LerIni(std::string_view texto_ou_arquivo) {
  const TMemIniFile file = CarregarIni(std::string(texto_ou_arquivo));
  NFe->infNFe.Versao = TextoParaFloatPadrao(file.ReadString("infNFe", "versao"), VersaoDFParaNumero(VersaoDF));
  MapDocument(IniMapper::ReaderOf(file), *NFe, {std::to_string(Ambiente), std::to_string(tpEmis)});
  return true;
}

}  // namespace zelt
