#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/failure.h"
#include "platform/handle.h"
#include "platform/spooler.h"
#include "platform/win32/page_drawing.h"
// These need Windows' own header first.
#include <commdlg.h>
#include <winspool.h>

namespace zelt::platform {
namespace {

struct Printer {
  Handle<HDC__, DeleteDC> device;  // null when the user gave up
  int copies = 1;
};

short TenthsOfMillimetre(double pixels) {
  return static_cast<short>(std::min(std::round(pixels / kPixelsPerMillimetre * 10), 32767.0));
}

// The printer's DEVMODEW with the job's paper, as far as the driver accepts it.
Bytes SettingsFor(std::wstring name, const PageJob& job) {
  HANDLE queue = nullptr;
  if (name.empty() || !OpenPrinterW(name.data(), &queue, nullptr)) ThrowLastError(kOpenPrinterStep);
  const ScopeExit close([&] { ClosePrinter(queue); });

  const LONG size = DocumentPropertiesW(nullptr, queue, name.data(), nullptr, nullptr, 0);
  Bytes settings(std::max<LONG>(size, sizeof(DEVMODEW)), '\0');
  auto* const mode = reinterpret_cast<DEVMODEW*>(settings.data());
  if (size <= 0 || DocumentPropertiesW(nullptr, queue, name.data(), mode, nullptr, DM_OUT_BUFFER) != IDOK)
    ThrowLastError("DocumentProperties");

  mode->dmFields = (mode->dmFields & ~DM_FORMNAME) | DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERWIDTH | DM_PAPERLENGTH;
  mode->dmOrientation = DMORIENT_PORTRAIT;
  mode->dmPaperSize = DMPAPER_USER;
  mode->dmPaperWidth = TenthsOfMillimetre(job.paper.width);
  mode->dmPaperLength = TenthsOfMillimetre(job.paper.height);
  if (job.copies > 0) {
    mode->dmCopies = 1;  // many receipt printers' drivers make no copies, so each is drawn
    mode->dmDuplex = DMDUP_SIMPLEX;
  }
  DocumentPropertiesW(nullptr, queue, name.data(), mode, mode, DM_IN_BUFFER | DM_OUT_BUFFER);
  return settings;
}

HGLOBAL GlobalCopy(const void* data, std::size_t size) {
  const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
  if (!memory) ThrowLastError("GlobalAlloc");
  std::memcpy(GlobalLock(memory), data, size);
  GlobalUnlock(memory);
  return memory;
}

Printer AskForPrinter(const std::wstring& name, Bytes settings, int copies) {
  // A DEVNAMES: the offsets of the driver's, the printer's and the port's names, a flag, then the texts.
  const std::wstring names = std::wstring{4, 5, 4, 0, L'\0'} + name + L'\0';
  reinterpret_cast<DEVMODEW*>(settings.data())->dmCopies = static_cast<short>(copies);

  PRINTDLGW dialog{sizeof dialog, GetActiveWindow()};
  const ScopeExit release([&] {
    GlobalFree(dialog.hDevMode);
    GlobalFree(dialog.hDevNames);
  });
  dialog.hDevMode = GlobalCopy(settings.data(), settings.size());
  dialog.hDevNames = GlobalCopy(names.data(), names.size() * sizeof(wchar_t));
  dialog.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE;
  dialog.nCopies = static_cast<WORD>(copies);
  const bool accepted = PrintDlgW(&dialog);
  if (const DWORD code = accepted ? 0 : CommDlgExtendedError(); code != 0 || (accepted && !dialog.hDC))
    throw Failure("PrintDlg", code, "PrintDlg " + std::to_string(code));
  return {Handle<HDC__, DeleteDC>(accepted ? dialog.hDC : nullptr), std::max<int>(dialog.nCopies, 1)};
}

Printer OpenFor(const PageJob& job) {
  const std::wstring name = Widen(job.printer.empty() ? DefaultPrinter() : job.printer);
  const Bytes settings = SettingsFor(name, job);
  const int copies = std::max(job.copies, 1);
  if (job.printer_dialog) return AskForPrinter(name, settings, copies);

  const HDC device = CreateDCW(nullptr, name.c_str(), nullptr, reinterpret_cast<const DEVMODEW*>(settings.data()));
  if (!device) ThrowLastError("CreateDC");
  return {Handle<HDC__, DeleteDC>(device), copies};
}

}  // namespace

void PrintPages(const PageJob& job) {
  if (job.preview && !ShowPreview(job.title, job.pages(job.paper.height))) return;
  const Printer printer = OpenFor(job);
  const HDC device = printer.device.get();
  if (!device) return;

  // The driver may have kept a paper of its own.
  const auto measure = [&](int what) { return GetDeviceCaps(device, what); };
  const Placement placement = PlaceOnPrinter(job.text_area, measure(LOGPIXELSX), measure(LOGPIXELSY),
                                             measure(PHYSICALOFFSETX), measure(HORZRES));
  const std::vector<Page> pages = job.pages(measure(VERTRES) / placement.y_scale);

  const std::wstring title = Widen(job.title);
  const DOCINFOW document{sizeof document, title.c_str()};
  if (StartDocW(device, &document) <= 0) {
    if (GetLastError() == ERROR_CANCELLED) return;  // in a dialog of the driver's
    ThrowLastError("StartDoc");
  }
  try {
    for (int copy = 0; copy < printer.copies; ++copy) {
      for (const Page& page : pages) {
        if (StartPage(device) <= 0) ThrowLastError("StartPage");
        DrawPage(device, page, placement);
        if (EndPage(device) <= 0) ThrowLastError("EndPage");
      }
    }
  } catch (...) {
    AbortDoc(device);
    throw;
  }
  if (EndDoc(device) <= 0) ThrowLastError("EndDoc");
}

}  // namespace zelt::platform
