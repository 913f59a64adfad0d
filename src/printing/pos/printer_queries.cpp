// Asking the printer for its status, its identity and what it can do.
#include <fmt/core.h>

#include "platform/clock.h"
#include "platform/handle.h"
#include "printing/pos/pos_printer.h"

namespace zelt {
namespace {

using enum TZeltPosTipoStatus;

constexpr int kLeastTcpTimeOut = 1500;
constexpr platform::Milliseconds kAnswerDelay(10);

// kNames is indexed by the enum's value, so it must follow the order of TZeltPosTipoStatus. Paper
// out while off line gives "stSemPapel, stOffLine, ".
std::string StatusNames(TZeltPosPrinterStatus status) {
  constexpr const char* kNames[] = {
      "stErro",        "stApenasEscrita", "stPoucoPapel", "stSemPapel", "stGavetaAberta",   "stImprimindo", "stOffLine",
      "stTampaAberta", "stErroLeitura",   "stSlip",       "stMICR",     "stAguardandoSlip", "stTOF",        "stBOF"};
  std::string names;
  for (std::size_t i = 0; i < std::size(kNames); ++i) {
    if (status.Has(static_cast<TZeltPosTipoStatus>(i))) names.append(kNames[i]).append(", ");
  }
  return names;
}

}  // namespace

bool TZeltPosPrinter::PodeLerDaPorta() const {
  return !Device.IsTXTFilePort() && !Device.IsParallelPort() && !Device.IsRawPort();
}

void TZeltPosPrinter::VerificarPortaLeitura() const {
  if (PodeLerDaPorta()) return;
  throw EPosPrinterException(
      fmt::format("Leitura de Informações não disponível na porta: {}", DeviceTypeName(Device.DeviceType())));
}

// Runs `action` on an active printer with its port open, then puts back the earlier active state.
// The restore also runs when activation or the action throws, and the exception then goes on to
// the caller.
void TZeltPosPrinter::WhileConnected(const std::function<void()>& action) {
  // The old state is captured here, before Ativar can change it.
  const auto restore = [this, was_active = ativo_] {
    SetAtivo(was_active);
    if (ControlePorta) DesativarPorta();
  };
  try {
    Ativar();
    AtivarPorta();
    action();
  } catch (...) {
    restore();
    throw;
  }
  restore();
}

// Repeats the reading while it reports stErroLeitura, up to `tentativas` times; values below 1
// count as 1. A port that cannot be read is not touched and yields only stApenasEscrita.
TZeltPosPrinterStatus TZeltPosPrinter::LerStatusImpressora(int tentativas) {
  tentativas = std::max(tentativas, 1);
  GravarLog(fmt::format("LerStatusImpressora( {} )", tentativas));
  TZeltPosPrinterStatus status = {stApenasEscrita};
  if (PodeLerDaPorta()) {
    WhileConnected([&] {
      do {
        // Cleared on each round, so an error from a failed attempt does not survive a good one.
        status = {};
        PosPrinter().LerStatus(status);
      } while (status.Has(stErroLeitura) && --tentativas > 0);
    });
    // Done once after the retries, for drawers whose sensor reports open and closed the other way
    // round.
    if (ConfigGaveta.SinalInvertido) status.Set(stGavetaAberta, !status.Has(stGavetaAberta));
  }
  if (!status.Empty()) GravarLog("   " + StatusNames(status));
  return status;
}

std::string TZeltPosPrinter::LerInfoImpressora() {
  GravarLog("LerInfoImpressora");
  VerificarPortaLeitura();
  std::string info;
  WhileConnected([&] {
    info = PosPrinter().LerInfo();
    if (!info.empty()) GravarLog("   " + info, true);
  });
  return info;
}

// Gives -1 when the port cannot be read and 0 when the printer does not mention the name. The port
// is tested first because LerInfoImpressora would throw. Its answer is kept, even if empty, so
// further calls do not question the printer while it is held.
int TZeltPosPrinter::Capability(std::string_view name) {
  if (!PodeLerDaPorta()) return -1;
  if (!capabilities_) capabilities_ = LerInfoImpressora();
  return InfoNumber(*capabilities_, name, 0);
}

Bytes TZeltPosPrinter::TxRx(BytesView cmd, std::uint8_t bytes_to_read, int time_out, bool wait_for_terminator) {
  if (ControlePorta) AtivarPorta();  // it is closed after every send and every other reading
  Device.Limpar();
  GravarLog("TX -> " + Bytes(cmd), true);
  const int port_time_out = Device.TimeOutMilissegundos();
  // Only the default is raised for TCP: a port set to 500 waits 1500 here, while a time-out passed
  // by the caller is used as it is.
  if (time_out == 0) time_out = Device.IsTCPPort() ? std::max(port_time_out, kLeastTcpTimeOut) : port_time_out;

  // Undoes both temporary device settings on the way out, including when sending or reading
  // throws.
  const ScopeExit restore([this, port_time_out, interval = Device.SendBytesInterval] {
    Device.SetTimeOutMilissegundos(port_time_out);
    Device.SendBytesInterval = interval;
  });
  Device.SetTimeOutMilissegundos(time_out);
  // An empty command only reads, which lets a caller fetch more of an earlier answer.
  if (!cmd.empty()) {
    Device.SendBytesInterval = 0;
    Device.EnviaString(cmd);
    platform::Sleep(kAnswerDelay);
  }
  const Bytes answer = wait_for_terminator ? Device.LeString(time_out, 0, Bytes(1, static_cast<char>(bytes_to_read)))
                                           : Device.LeString(time_out, bytes_to_read);
  GravarLog("RX <- " + answer, true);
  return answer;
}

}  // namespace zelt
