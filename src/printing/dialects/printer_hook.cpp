/*
 * Holds the connection state common to printers driven through a library, and the list of hook
 * kinds to choose from. BrandForPort picks a brand, CreateHook makes the object, Init binds the
 * functions and Open connects; only then do WriteData and ReadData work. Init, Open and Close
 * change their flag after the library's side has succeeded, so a failed attempt can be repeated.
 */
#include "printing/dialects/printer_hook.h"

#include <fmt/core.h>

#include "common/files.h"
#include "common/modules.h"
#include "printing/dialects/maker_hooks.h"

namespace zelt {
namespace {

std::vector<HookClass>& Registry() {
  // Built on first use, so a class registered during startup still lands behind the makers' two.
  static std::vector<HookClass> classes = {kElginHook, kEpsonHook};
  return classes;
}

}  // namespace

std::string HookClass::LibraryPath() const { return CaminhoAplicacao().append(LibName); }

bool HookClass::CanInitilize() const { return LibName.empty() || FileExists(LibraryPath()); }

// The derived part is already gone here and ClosePort can no longer be reached, so each hook
// closes its port in its own destructor.
TZeltPosPrinterHook::~TZeltPosPrinterHook() { DescarregarFuncoes(); }

void TZeltPosPrinterHook::Init() {
  if (initialized_) return;
  CarregarFuncoes();
  initialized_ = true;
}

void TZeltPosPrinterHook::Shutdown() {
  // The port goes first because closing it needs the loaded functions. If that throws, the library
  // stays loaded and the hook stays initialized.
  Close();
  DescarregarFuncoes();
  initialized_ = false;
}

void TZeltPosPrinterHook::Open(std::string_view port) {
  if (connected_) return;
  VerificarInicializada();
  // Only the first three letters count: "usb", "USB:ELGIN" and "DLL:EPSON" all open "USB", as the
  // brand matters only for choosing the hook. Other texts are passed on whole.
  port_ = IsOneOf(UpperCase(port.substr(0, 3)), "USB", "DLL") ? "USB" : port;
  try {
    if (!OpenPort(port_)) Fail("Abrir");
  } catch (...) {
    // Cleared only now because Fail puts the port in its message.
    port_.clear();
    throw;
  }
  connected_ = true;
}

void TZeltPosPrinterHook::Close() {
  if (!connected_) return;
  if (!ClosePort()) Fail("Fechar a");
  port_.clear();
  connected_ = false;
}

void TZeltPosPrinterHook::WriteData(BytesView data) {
  VerificarConectada();
  if (!Write(data)) Fail("Enviar Dados para");
}

// Neither argument reaches the library, so the answer can be shorter or longer than the number of
// bytes asked for.
Bytes TZeltPosPrinterHook::ReadData(int /*num_bytes*/, int /*time_out*/) {
  VerificarConectada();
  return Read();
}

void* TZeltPosPrinterHook::FindFunction(const char* nome) {
  void* function = CarregarFuncaoBiblioteca(class_.LibraryPath(), nome);
  if (!function) {
    throw EZeltPosPrinterHook(fmt::format("Erro ao carregar a função: {} na Biblioteca: {}", nome, LibName()));
  }
  // Set at the first function found, so the library is given back even when a later one is missing
  // and Init throws.
  loaded_ = true;
  return function;
}

// Gives back one load of the several taken, so the library stays mapped: we have no call that stops its threads.
void TZeltPosPrinterHook::DescarregarFuncoes() {
  if (loaded_) DescarregarBiblioteca(class_.LibraryPath());
  loaded_ = false;
}

void TZeltPosPrinterHook::VerificarInicializada() const {
  if (!initialized_) throw EZeltPosPrinterHook(fmt::format("{} não foi inicializada", class_.ClassName));
}

void TZeltPosPrinterHook::VerificarConectada() const {
  if (!connected_) throw EZeltPosPrinterHook(fmt::format("Não conectado a impressora {}", PrinterName()));
}

void TZeltPosPrinterHook::Fail(std::string_view action) const {
  // This is a plain runtime_error, so a handler for EZeltPosPrinterHook, which reports loading and
  // state errors, does not catch it.
  throw std::runtime_error(fmt::format("Erro ao {} porta {} da impressora {}", action, port_, PrinterName()));
}

void RegistrarClasseHook(const HookClass& hook_class) {
  for (const HookClass& known : Registry()) {
    if (known.ClassName == hook_class.ClassName) return;
  }
  Registry().push_back(hook_class);
}

std::string BrandForPort(std::string_view port) {
  const std::size_t colon = port.find(':');
  // "DLL: epson" gives "EPSON", while "USB" and "USB:" go on to the search below.
  if (colon != port.npos && !IsBlank(port.substr(colon + 1))) return UpperCase(TrimView(port.substr(colon + 1)));
  for (const HookClass& hook_class : Registry()) {
    if (hook_class.CanInitilize()) return std::string(hook_class.Brand);
  }
  throw EPosPrinterException("Nenhuma biblioteca de modo USB encontrada");
}

std::unique_ptr<TZeltPosPrinterHook> CreateHook(std::string_view brand) {
  for (const HookClass& hook_class : Registry()) {
    // The comparison is exact, so the brand must be in upper case, as BrandForPort returns it for
    // a port text that names one.
    if (hook_class.Brand == brand) return hook_class.Create();
  }
  throw EPosPrinterException(fmt::format("Marca {}, não tem suporte em modo USB", brand));
}

}  // namespace zelt
