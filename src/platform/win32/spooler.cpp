#include "platform/spooler.h"

#include "platform/failure.h"
#include "platform/handle.h"
#include "platform/win32/wide.h"
// This needs Windows' own header first.
#include <winspool.h>

namespace zelt::platform {

std::vector<std::string> InstalledPrinters() {
  constexpr DWORD kWhich = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
  DWORD size = 0, count = 0;
  EnumPrintersW(kWhich, nullptr, 4, nullptr, 0, &size, &count);
  std::vector<PRINTER_INFO_4W> printers(size / sizeof(PRINTER_INFO_4W) + 1);  // their texts follow them
  if (!EnumPrintersW(kWhich, nullptr, 4, reinterpret_cast<BYTE*>(printers.data()), size, &size, &count)) return {};
  std::vector<std::string> names;
  for (DWORD i = 0; i < count; ++i) names.push_back(Narrow(printers[i].pPrinterName));
  return names;
}

std::string DefaultPrinter() {
  DWORD size = 0;
  GetDefaultPrinterW(nullptr, &size);
  std::wstring name(size, L'\0');
  return GetDefaultPrinterW(name.data(), &size) ? Narrow(name.c_str()) : "";
}

void PrintRaw(const std::string& printer, const std::string& document, BytesView bytes) {
  std::wstring name = Widen(printer), title = Widen(document), data_type = L"RAW";
  HANDLE queue = nullptr;
  if (!OpenPrinterW(name.data(), &queue, nullptr)) ThrowLastError(kOpenPrinterStep);
  const ScopeExit close([&] { ClosePrinter(queue); });

  DOC_INFO_1W job{title.data(), nullptr, data_type.data()};
  if (StartDocPrinterW(queue, 1, reinterpret_cast<BYTE*>(&job)) == 0) ThrowLastError("StartDocPrinter");
  while (!bytes.empty()) {
    DWORD written = 0;
    const bool ok = WritePrinter(queue, const_cast<char*>(bytes.data()), static_cast<DWORD>(bytes.size()), &written);
    if (!ok || written == 0) {
      const DWORD code = ok ? ERROR_WRITE_FAULT : GetLastError();
      AbortPrinter(queue);
      ThrowError("WritePrinter", code);
    }
    bytes.remove_prefix(written);
  }
  if (!EndDocPrinter(queue)) ThrowLastError("EndDocPrinter");
}

}  // namespace zelt::platform
