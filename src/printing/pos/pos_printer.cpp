// The printer's life: its model, its port, a maker's library behind the port, and its log.
#include "printing/pos/pos_printer.h"

#include <fmt/core.h>

#include "common/date_text.h"
#include "printing/device/device_log.h"
#include "printing/dialects/models.h"
#include "printing/dialects/printer_hook.h"
#include "printing/pos/tag_table.h"

namespace zelt {

using enum TZeltPosPrinterModelo;

// modelo_ is declared before own_dialect_, so it already holds its default when CreateDialect
// reads it.
TZeltPosPrinter::TZeltPosPrinter() : Buffer([this] { BufferAlterado(); }), own_dialect_(CreateDialect(modelo_, *this)) {
  // The port "USB" is then the first printer, and not a fiscal device or a label printer found before it.
  Device.WinUSB().HardwareType = TZeltUSBHardwareType::htPOSPrinter;
  AddPrinterTags(TagProcessor);
  TagProcessor.OnTraduzirTag = [this](std::string_view tag) { return TraduzirTag(tag); };
  TagProcessor.OnTraduzirTagBloco = [this](std::string_view tag, BytesView conteudo) {
    return TraduzirTagBloco(tag, conteudo);
  };
  // The dialect is looked up at the time of the call, so these handlers survive a change of model.
  TagProcessor.OnAdicionarBlocoResposta = [this](BytesView piece) { PosPrinter().AdicionarBlocoResposta(piece); };
}

// Members go in reverse order, hook_ before Device, so the functions in Device that use hook_ are
// cleared first.
TZeltPosPrinter::~TZeltPosPrinter() { LiberarHook(); }

void TZeltPosPrinter::SetModelo(TZeltPosPrinterModelo modelo) {
  if (modelo == modelo_) return;
  Desativar();
  GravarLog("SetModelo(" + ModelName(modelo) + ")");
  // By now the printer is deactivated, but the model and its dialect are still the old ones.
  if (modelo == ppExterno && !modelo_externo_) throw EPosPrinterException("Nenhum Modelo Externo atribuído");
  // Puts back the handler kept by Loaded, in place of one that the external dialect may have set.
  if (modelo_ == ppExterno) OnEnviarStringDevice = OnEnviarStringDeviceDefault;
  own_dialect_ = modelo == ppExterno ? nullptr : CreateDialect(modelo, *this);
  modelo_ = modelo;
}

void TZeltPosPrinter::SetModeloExterno(TZeltPosPrinterClass* dialect) {
  if (dialect == modelo_externo_) return;
  GravarLog("SetModeloExterno()");
  if (!dialect) {
    // The text dialect is in place before the pointer is cleared, so PosPrinter() has something to
    // refer to throughout.
    SetModelo(ppTexto);
    modelo_externo_ = nullptr;
    return;
  }
  // Set before own_dialect_ is released, since PosPrinter() falls back on this pointer once that
  // is null.
  modelo_externo_ = dialect;
  own_dialect_.reset();
  modelo_ = ppExterno;
  dialect->Configurar();
}

void TZeltPosPrinter::SetAtivo(bool ativo) {
  if (ativo != ativo_) ativo ? Ativar() : Desativar();
}

void TZeltPosPrinter::Ativar() {
  if (ativo_) return;
  Strings details = {"  - Modelo.: " + PosPrinter().ModeloStr,
                     fmt::format("  - TimeOut: {} milissegundos", Device.TimeOutMilissegundos()),
                     "  - Porta..: " + Porta(),
                     fmt::format("  - Tipo...: {}", DeviceTypeName(Device.DeviceType()).substr(2))};
  if (Device.IsSerialPort()) details.push_back("  - Params.: " + Device.DeviceToString(false));
  LogBanner("ATIVAR", details);

  // Comes before the port is opened, because a library port opens through the hook. It may also
  // change the model, after the details above were taken.
  AtribuirHookUSB();
  TZeltUSBHardwareType hardware = TZeltUSBHardwareType::htPOSPrinter;
  int protocol = 0;
  Device.DetectarTipoEProtocoloDispositivoUSB(hardware, protocol);
  if (hardware > TZeltUSBHardwareType::htPOSPrinter) {
    throw EPosPrinterException("Porta: " + Porta() + " não está conectada a uma Impressora");
  }
  // The protocol number is used directly as a model, so the two numberings must agree; 0 keeps the
  // chosen model. ativo_ is still false here, so SetModelo at most closes the port.
  if (protocol > 0) SetModelo(static_cast<TZeltPosPrinterModelo>(protocol));

  Device.Ativar();
  // Reached once the port is open, so a failure above leaves the printer inactive. Configurar
  // comes last and finds it active, with the initialisation still to be sent and no capabilities
  // remembered.
  ativo_ = true;
  inicializada_ = false;
  capabilities_.reset();
  PosPrinter().Configurar();
}

void TZeltPosPrinter::Desativar() {
  if (!ativo_) {
    DesativarPorta();  // a direct command opens the port without activating the printer
    return;
  }
  LogBanner("DESATIVAR", {});
  Device.Desativar();
  ativo_ = inicializada_ = false;
  capabilities_.reset();
}

void TZeltPosPrinter::AtivarPorta() {
  if (Device.Ativo()) return;
  GravarLog("Ativando a porta: " + Porta());
  Device.Ativar();
}

void TZeltPosPrinter::DesativarPorta() {
  if (!Device.Ativo()) return;
  GravarLog("Desativando a porta: " + Porta());
  Device.Desativar();
  // After closing a port that is not serial, the dialect's initialisation counts as not sent; a
  // serial port keeps the flag.
  if (!Device.IsSerialPort()) inicializada_ = false;
}

void TZeltPosPrinter::AtribuirHookUSB() {
  if (!Device.IsDLLPort()) return LiberarHook();
  const std::string brand = BrandForPort(Porta());
  // The same brand keeps its running hook, so activating again does not start the library anew.
  if (hook_ && hook_->Brand() == brand) return;
  if (hook_) LiberarHook();

  // Only a hook that has started is kept.
  std::unique_ptr<TZeltPosPrinterHook> hook = CreateHook(brand);
  // If this or Init throws, the local pointer frees the new hook, and Device is left without
  // functions that would call it.
  SetModelo(hook->PosPrinterModel());
  hook->Init();
  hook_ = std::move(hook);
  // These go through the member hook_, as the local pointer is empty after the move.
  Device.HookAtivar = [this](const std::string& porta, const std::string&) { hook_->Open(porta); };
  Device.HookDesativar = [this](const std::string&) { hook_->Close(); };
  Device.HookEnviaString = [this](BytesView bytes) { hook_->WriteData(bytes); };
  Device.HookLeString = [this](int count, int time_out) { return hook_->ReadData(count, time_out); };
}

void TZeltPosPrinter::LiberarHook() {
  // The functions are cleared before the hook is destroyed, so Device cannot call into a freed
  // one.
  Device.HookAtivar = nullptr;
  Device.HookDesativar = nullptr;
  Device.HookEnviaString = nullptr;
  Device.HookLeString = nullptr;
  hook_.reset();
}

void TZeltPosPrinter::GravarLog(std::string_view linha, bool traduz, bool adiciona_tempo) const {
  WritePrinterLog(OnGravarLog, ArqLOG, linha, traduz, adiciona_tempo);
}

void TZeltPosPrinter::LogBanner(std::string_view title, const Strings& details) const {
  // Argument 0, the rule of 80 dashes, is used above and below. The banner carries its own time,
  // hence no added one, and it goes untranslated so that its line breaks stay line breaks.
  GravarLog(fmt::format("\r\n{0}\r\n{1} - {2}\r\n{3}{0}\r\n", std::string(80, '-'), title,
                        FormatDateTime("dd/mm/yy hh:nn:ss:zzz", DateTime::Now()), JoinLines(details)),
            false, false);
}

}  // namespace zelt
