#include "support/authority/schemas.h"

#include <filesystem>
#include <map>

#include "common/files.h"
#include "document/codes/services.h"
#include "platform/process.h"
#include "support/shell.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

using Sources = std::map<std::string, std::string>;  // from the name in the set to the file's path

constexpr const char* kLayouts[] = {"2.00", "3.00", "3.10", "4.00"};
constexpr const char* kMessagesOfEveryLayout[] = {"enviNFe",    "retEnviNFe",   "consReciNFe",
                                                  "consSitNFe", "consStatServ", "inutNFe"};
constexpr const char* kOtherMessages[] = {"admCscNFCe_v1.00.xsd", "consCad_v2.00.xsd", "distDFeInt_v1.01.xsd",
                                          "envEvento_v1.00.xsd", "eventoEPEC_v1.00.xsd"};

// Each layout gives one invoice schema and six messages: "enviNFe" with "4.00" becomes
// "enviNFe_v4.00.xsd". All messages and events share a single permissive source file.
Sources StandIns() {
  const std::string folder = CaminhoComBarra(NativePath(DURVO_STAND_IN_SCHEMAS));
  Sources sources;
  for (const char* layout : kLayouts) {
    const std::string ending = std::string("_v") + layout + ".xsd";
    sources["nfe" + ending] = folder + "invoice.xsd";
    for (const char* message : kMessagesOfEveryLayout) sources[message + ending] = folder + "message.xsd";
  }
  for (const char* name : kOtherMessages) sources[name] = folder + "message.xsd";

  Strings events = {"e110140NFCe"};
  // Casts each index to the enumeration, which relies on its values running from 0 in step with
  // the table.
  for (std::size_t i = 0; i < std::size(kCodes<TSchemaNFe>); ++i) {
    events.emplace_back(SchemaEventoParaTexto(static_cast<TSchemaNFe>(i)));
  }
  for (const std::string& event : events) {
    // A value without a text would otherwise add a file named just "_v1.00.xsd".
    if (!event.empty()) sources[event + "_v1.00.xsd"] = folder + "message.xsd";
  }
  return sources;
}

const Sources& AllSources() {
  // Initialised once even with several threads. If the lambda throws, nothing is kept and the next
  // call tries again.
  static const Sources all = [] {
    Sources sources = StandIns();
    const std::string published = platform::EnvironmentValue("NFE_SCHEMAS");
    if (published.empty()) return sources;
    const Strings files = ListarArquivos(CaminhoComBarra(NativePath(published)) + "*.xsd");
    if (files.empty()) throw std::runtime_error("NFE_SCHEMAS names a folder without schemas: " + published);
    for (const std::string& file : files) sources[ExtractFileName(file)] = file;
    return sources;
  }();
  return all;
}

// A path made from plain char is read in the system's code page on Windows; char8_t marks the text
// as UTF-8.
std::filesystem::path PathOf(const std::string& utf8) { return std::u8string(utf8.begin(), utf8.end()); }

}  // namespace

void WriteSchemaFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  ForceDirectories(folder);
  for (const auto& [name, source] : AllSources()) {
    const fs::path copy = PathOf(CaminhoComBarra(folder) + name);
    // copy_file throws when its target exists, so writing into the same folder again needs this.
    fs::remove(copy);
    fs::copy_file(PathOf(source), copy);
    fs::permissions(copy, fs::perms::owner_write, fs::perm_options::add);  // Windows deletes no read-only file
  }
}

const std::string& CompleteSchemaFolder() {
  static const TempFolder folder;
  // The comma operator fills the folder before its path is stored, so whoever gets the path finds
  // the files there.
  static const std::string path = (WriteSchemaFolder(folder.Path()), folder.Path());
  return path;
}

std::string SchemaSource(const std::string& name) {
  const auto found = AllSources().find(name);
  return found == AllSources().end() ? "" : found->second;
}

}  // namespace zelt::test
