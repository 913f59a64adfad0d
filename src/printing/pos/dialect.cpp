/*
 * Builds the commands that the printer dialects share and returns them as bytes, without sending
 * anything. Simple commands are looked up in Cmd, so a dialect can change them by filling in that
 * table. Pictures from a file or from memory first become a Raster and then go to one virtual
 * method for printing or one for storing the logo. The printer's answers gather in Info, which is
 * searched in the same way as the text given to InfoNumber.
 */
#include "printing/pos/dialect.h"

#include "common/encoding.h"
#include "common/files.h"

namespace zelt {
namespace {

struct FontCommands {
  TZeltPosTipoFonte font;
  Bytes TZeltPosComandos::*on;
  Bytes TZeltPosComandos::*off;
};

using enum TZeltPosTipoFonte;
using Commands = TZeltPosComandos;

// Font B is switched off by choosing font A. A type without a row here yields an empty command.
constexpr FontCommands kFontCommands[] = {
    {ftCondensado, &Commands::LigaCondensado, &Commands::DesligaCondensado},
    {ftExpandido, &Commands::LigaExpandido, &Commands::DesligaExpandido},
    {ftNegrito, &Commands::LigaNegrito, &Commands::DesligaNegrito},
    {ftSublinhado, &Commands::LigaSublinhado, &Commands::DesligaSublinhado},
    {ftInvertido, &Commands::LigaInvertido, &Commands::DesligaInvertido},
    {ftItalico, &Commands::LigaItalico, &Commands::DesligaItalico},
    {ftFonteB, &Commands::FonteB, &Commands::FonteA},
    {ftAlturaDupla, &Commands::LigaAlturaDupla, &Commands::DesligaAlturaDupla},
};

Strings::iterator FindEntry(Strings& entries, std::string_view name) {
  return std::find_if(entries.begin(), entries.end(), [&](std::string_view entry) {
    // The "=" must follow the name directly, so "Cheque" does not find an entry that merely begins
    // with it.
    return Slice(entry, name.size(), 1) == "=" && SameText(entry.substr(0, name.size()), name);
  });
}

}  // namespace

int InfoNumber(std::string_view info, std::string_view name, int fallback) {
  Strings entries = SplitLines(info);
  const auto entry = FindEntry(entries, name);
  // In "Guilhotina=1" the name has 10 characters, so the number is read from position 11.
  return entry == entries.end() ? fallback : StrToIntDef(Slice(*entry, name.size() + 1), fallback);
}

bool TZeltPosPrinterClass::SupportsTag(std::string_view tag) const {
  return std::none_of(TagsNaoSuportadas.begin(), TagsNaoSuportadas.end(),
                      [&](std::string_view unsupported) { return SameText(unsupported, tag); });
}

Bytes TZeltPosPrinterClass::ComandoEspacoEntreLinhas(std::uint8_t espacos) {
  if (espacos == 0) return Cmd.EspacoEntreLinhasPadrao;
  // A dialect without this command gets nothing at all, as the lone count byte would be printed as
  // text.
  return Cmd.EspacoEntreLinhas.empty() ? Bytes() : Cmd.EspacoEntreLinhas + static_cast<char>(espacos);
}

Bytes TZeltPosPrinterClass::ComandoInicializa() {
  return ComandoEspacoEntreLinhas(PosPrinter.EspacoEntreLinhas) + ComandoPaginaCodigo(PosPrinter.PaginaDeCodigo);
}

// With the default line feed, 2 lines give " \n \n".
Bytes TZeltPosPrinterClass::ComandoPuloLinhas(int linhas) { return Repeat(" " + Cmd.PuloDeLinha, linhas); }

Bytes TZeltPosPrinterClass::ComandoFonte(TZeltPosTipoFonte tipo, bool ligar) {
  for (const FontCommands& row : kFontCommands) {
    if (row.font == tipo) return Cmd.*(ligar ? row.on : row.off);
  }
  return {};
}

Raster TZeltPosPrinterClass::ArquivoImagemToRasterStr(const std::string& arquivo) {
  const std::string path = Trim(arquivo);
  // A blank name is no error and gives an empty raster, unlike a name whose file does not exist.
  if (path.empty()) return {};
  if (!FileExists(path)) throw EPosPrinterException("Arquivo: " + arquivo + " não encontrado");
  return BitmapParaRaster(DecodeBmp(ReadFileBytes(path)));
}

Bytes TZeltPosPrinterClass::ComandoImprimirImagemArquivo(const std::string& arquivo) {
  return ComandoImprimirImagemRasterStr(ArquivoImagemToRasterStr(arquivo));
}

Bytes TZeltPosPrinterClass::ComandoImprimirImagemStream(BytesView bmp) {
  return ComandoImprimirImagemRasterStr(BMPMonoParaRaster(bmp));
}

Bytes TZeltPosPrinterClass::ComandoGravarLogoArquivo(const std::string& arquivo) {
  return ComandoGravarLogoRasterStr(ArquivoImagemToRasterStr(arquivo));
}

Bytes TZeltPosPrinterClass::ComandoGravarLogoStream(BytesView bmp) {
  return ComandoGravarLogoRasterStr(BMPMonoParaRaster(bmp));
}

// A blank answer leaves an earlier entry as it was, but a lone ":" or "_" removes it, because the
// second test for emptiness comes after the erasure.
void TZeltPosPrinterClass::AdicionarInfo(std::string_view nome, BytesView valor) {
  valor = TrimView(valor);
  if (valor.empty()) return;
  if (valor[0] == ':' || valor[0] == '_') valor.remove_prefix(1);

  auto place = FindEntry(Info, nome);
  // erase returns the place of the following entry, so the new value goes in where the old one
  // stood; an unknown name is added at the end.
  if (place != Info.end()) place = Info.erase(place);
  if (!valor.empty()) Info.insert(place, std::string(nome) + "=" + AnsiParaTexto(valor));
}

}  // namespace zelt
