/*
 * Sends each text as a raw job to an installed printer. The port's name is matched against the
 * installed printers, first by full name and then by share name. PrinterName does this both on
 * connecting and before each job, so a printer removed in between is noticed. The text goes to
 * PrintRaw whole, without the owner's splitting into pieces.
 */
#include "printing/device/spooler_port.h"

#include <fmt/core.h>

#include <algorithm>

namespace zelt {
namespace {

std::string_view WholeName(std::string_view printer) { return printer; }

// "\\server\caixa" gives "caixa".
std::string_view NomeCompartilhamento(std::string_view printer) {
  // The search starts after the two leading separators and so stops at the one behind the server's
  // name.
  const std::size_t separator = printer.find('\\', 2);
  return printer.starts_with("\\\\") && separator != printer.npos ? printer.substr(separator + 1) : "";
}

int IndexOf(const Strings& printers, std::string_view name, std::string_view (*part)(std::string_view) = WholeName) {
  const std::string sought = UpperCaseAccented(name);
  // Both sides are put in capitals, so case does not matter. An empty name matches nothing.
  for (int i = 0; i < std::ssize(printers) && !name.empty(); ++i) {
    if (UpperCaseAccented(part(printers[i])) == sought) return i;
  }
  return -1;
}

int LocalizarImpressora(const Strings& printers, std::string_view name) {
  const int index = IndexOf(printers, name);
  // The full name goes first, so a printer called "caixa" wins over the share "\\server\caixa".
  return index >= 0 ? index : IndexOf(printers, name, NomeCompartilhamento);
}

}  // namespace

void TZeltDeviceRaw::Conectar(const std::string& porta, int timeout) {
  TZeltDeviceClass::Conectar(porta, timeout);
  PrinterName();
}

void TZeltDeviceRaw::EnviaString(BytesView bytes) {
  LogSend("Windows");
  const std::string printer = PrinterName();
  try {
    platform::CurrentPorts().PrintRaw(printer, owner_.NomeDocumento(), bytes);
  } catch (const platform::Failure& failure) {
    // The printer was listed a moment ago but could not be opened, so it is reported like one not
    // found.
    if (failure.step == platform::kOpenPrinterStep) FailNotFound(printer);
    owner_.DoException(fmt::format("Erro ao enviar dados para a impressora [{}]: {}", printer, failure.text));
  }
}

void TZeltDeviceRaw::AcharPortasRAW(Strings& portas) {
  for (const std::string& printer : platform::CurrentPorts().InstalledPrinters()) portas.push_back("RAW:" + printer);
}

int TZeltDeviceRaw::GetLabelPrinterIndex(std::string_view name) {
  // Matches full names only, without the share names that a port may use, and gives -1 for no
  // match.
  return name.empty() ? -1 : IndexOf(platform::CurrentPorts().InstalledPrinters(), name);
}

std::string TZeltDeviceRaw::PrinterName() const {
  owner_.GravaLog("GetPrinterIndex");
  const std::string name = PortWithout("RAW:");
  const Strings printers = platform::CurrentPorts().InstalledPrinters();
  int index = 0;
  if (name == "*") {
    if (printers.empty()) owner_.DoException("Erro Nenhuma impressora Padrão foi detectada");
    // When the default printer is not in the list, IndexOf gives -1 and the first printer is
    // taken.
    index = std::max(IndexOf(printers, platform::CurrentPorts().DefaultPrinter()), 0);
  } else if (index = LocalizarImpressora(printers, name); index < 0) {
    FailNotFound(name);
  }
  owner_.GravaLog(fmt::format("  {}", index));
  return printers[index];
}

void TZeltDeviceRaw::FailNotFound(const std::string& name) const {
  owner_.DoException("Impressora não encontrada [" + name + "]");
}

}  // namespace zelt
