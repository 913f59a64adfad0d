/*
 * Picks the schema file for a name and version from a folder listing kept between calls, and
 * converts versions between file name, text and number. Find returns an exact match at once and
 * otherwise the best lower version it has met.
 */
#include "framework/schema_folder.h"

#include "common/exceptions.h"
#include "common/files.h"
#include "common/numbers.h"

namespace zelt {
namespace {

constexpr std::string_view kVersionMark = "_v";

}  // namespace

SchemaFile SchemaFolder::Find(const std::string& folder, std::string_view name, double version) {
  if (name.empty()) return {.version = version};
  // An empty listing does not count as kept: the next call lists the folder again.
  if (folder != folder_ || files_.empty()) {
    folder_ = folder;
    files_ = ListarArquivos(folder + "*.xsd", false, FileOrder::kName);
  }
  if (files_.empty()) throw EZeltDFeException("Nenhum arquivo de Schema encontrado na pasta: \r\n" + folder);

  const std::string prefix = std::string(name).append(kVersionMark);
  const std::string wanted = (version != 0 ? prefix + FormatarVersaoSchema(version) : std::string(name)) + ".xsd";
  SchemaFile best;
  for (const std::string& file : files_) {
    if (SameText(file, wanted)) return {folder + file, version};
    const double found = file.starts_with(prefix) ? ConverterVersaoSchema(ExtrairVersaoSchema(file)) : 0;
    // With 3.10 and 5.00 in the folder, a request for 4.00 gets 3.10. A version read as 0 never
    // beats the initial 0.
    if (found > best.version && found <= version) best = {folder + file, found};
  }
  return best;
}

std::string ExtrairVersaoSchema(std::string_view arquivo) {
  const std::string_view rest = Slice(Slice(arquivo, arquivo.find(kVersionMark)), kVersionMark.size());
  return std::string(rest.substr(0, std::min(FindText(rest, ".xsd"), rest.size() - 1)));
}

std::string FormatarVersaoSchema(double versao) { return versao > 0 ? FormatFixed(versao, 2) : ""; }

double ConverterVersaoSchema(std::string_view versao) { return TextoParaFloatPadrao(versao, 0); }

}  // namespace zelt
