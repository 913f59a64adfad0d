/*
 * Looks up every name in DURVO_EXPORTS in the library at run time and keeps the addresses in one
 * static table, filled at first use. ReloadLibrary refreshes that same table in place, so
 * references given out by LoadedLibrary stay valid. TextOf and FieldsOf turn the library's
 * zero-terminated UTF-16 results into strings.
 */
#include "support/host/library.h"

#include <stdexcept>

#include "platform/code_page.h"
#include "platform/process.h"
#include "platform/unicode.h"
#include "support/shell.h"

namespace zelt::test {
namespace {

template <class Function>
void Load(Function& function, const char* name) {
  function = reinterpret_cast<Function>(platform::LoadModuleFunction(LibraryPath(), name));
  if (!function) throw std::runtime_error("cannot load " + std::string(name) + " from " + LibraryPath());
}

Library LoadExports() {
  Library loaded;
#define DURVO_LOAD(name) Load(loaded.name, #name);
  DURVO_EXPORTS(DURVO_LOAD)
  return loaded;
}

Library& Exports() {
  static Library library = LoadExports();
  return library;
}

}  // namespace

const Library& LoadedLibrary() { return Exports(); }

void ReloadLibrary(const std::function<void()>& while_unloaded) {
  Library& library = Exports();
  // Each function was a load of its own.
#define DURVO_UNLOAD(name) platform::UnloadModule(LibraryPath());
  DURVO_EXPORTS(DURVO_UNLOAD)
  while_unloaded();
  // Assigned into the static table, so holders of the reference see the new addresses; a function
  // pointer copied out earlier is stale.
  library = LoadExports();
}

std::string LibraryPath() { return NativePath(DURVO_LIBRARY); }

std::string TextOf(DurvoText result) {
  std::u16string units;
  while (*result) units += *result++;
  return FromUtf16(units);
}

Strings FieldsOf(DurvoText result, std::string_view separator) {
  const std::string text = TextOf(result);
  Strings fields;
  // The last field sets end to npos, which stops the loop: "a||b" gives "a", "" and "b", and an
  // empty text gives one empty field.
  for (std::size_t start = 0, end = 0; end != text.npos; start = end + separator.size()) {
    end = text.find(separator, start);
    fields.push_back(text.substr(start, end - start));
  }
  return fields;
}

HostText::HostText(std::string_view text) : bytes_(platform::ToHostText(text)) {}

}  // namespace zelt::test
