// Keeps exceptions working in the 32-bit DLL when its host has loaded GCC's shared run time, as any program or plug-in
// built with MinGW may. The start-up code then hands our unwind tables to that library instead of to the unwinder
// linked in here, which would find no handler and end the process at the first throw.
#include <cstring>

#include "platform/win32/wide.h"

extern "C" {
extern IMAGE_DOS_HEADER __ImageBase;
void __register_frame(void* tables);
}

namespace zelt::platform {
namespace {

// Before any other initialiser. The registration goes away with the DLL.
[[gnu::constructor(101)]] void RegisterUnwindTables() {
  if (!GetModuleHandleW(L"libgcc_s_dw2-1.dll")) return;

  const auto base = reinterpret_cast<UINT_PTR>(&__ImageBase);
  const auto* const headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + __ImageBase.e_lfanew);
  const IMAGE_SECTION_HEADER* const sections = IMAGE_FIRST_SECTION(headers);
  for (int i = 0; i < headers->FileHeader.NumberOfSections; ++i) {
    if (std::memcmp(sections[i].Name, ".eh_frame", IMAGE_SIZEOF_SHORT_NAME) != 0) continue;
    __register_frame(reinterpret_cast<void*>(base + sections[i].VirtualAddress));
  }
}

}  // namespace
}  // namespace zelt::platform
