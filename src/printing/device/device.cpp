#include "printing/device/device.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "common/encoding.h"
#include "platform/port_support.h"
#include "platform/process.h"
#include "printing/device/bluetooth_port.h"
#include "printing/device/file_port.h"
#include "printing/device/hook_port.h"
#include "printing/device/serial_port.h"
#include "printing/device/spooler_port.h"
#include "printing/device/tcp_port.h"
#include "printing/device/usb_port.h"

namespace zelt {
namespace {

using enum TZeltDeviceType;

enum class Match { kWhole, kStart, kEnd };

struct PortRule {
  Match match;
  std::string_view text;
  TZeltDeviceType type;
};

// The first rule that applies wins.
constexpr PortRule kPortRules[] = {
    {Match::kWhole, "*", dtRawPrinter},    {Match::kStart, "NULL", dtNenhum},    {Match::kStart, "TCP:", dtTCP},
    {Match::kStart, "RAW:", dtRawPrinter}, {Match::kStart, "BTH:", dtBlueTooth}, {Match::kEnd, ".TXT", dtFile},
    {Match::kStart, "FILE:", dtFile},      {Match::kStart, "LPT", dtParallel},   {Match::kStart, "COM", dtSerial},
    {Match::kStart, R"(\\.\)", dtSerial},  {Match::kStart, "DLL", dtHook},       {Match::kStart, "USB", dtUSB},
    {Match::kStart, R"(\\?\USB)", dtUSB},
};

bool Applies(const PortRule& rule, std::string_view upper) {
  if (rule.match == Match::kWhole) return upper == rule.text;
  return rule.match == Match::kStart ? upper.starts_with(rule.text) : upper.ends_with(rule.text);
}

TZeltDeviceType TypeOfPort(std::string_view porta) {
  const std::string upper = UpperCase(porta);
  for (const PortRule& rule : kPortRules) {
    if (Applies(rule, upper)) return rule.type;
  }
  if (TZeltDeviceRaw::GetLabelPrinterIndex(porta) >= 0) return dtRawPrinter;
  if (Contains(porta, "\\")) return dtFile;
  if (platform::kIsWindows) return dtNenhum;
  if (porta.starts_with("/dev/tty") || porta.starts_with("/dev/pts/")) return dtSerial;
  return Contains(porta, "/") ? dtFile : dtNenhum;
}

int SecondsToMilliseconds(int seconds) { return std::clamp(seconds, 1, std::numeric_limits<int>::max() / 1000) * 1000; }

}  // namespace

std::string_view DeviceTypeName(TZeltDeviceType type) {
  constexpr std::string_view kNames[] = {"dtNenhum",     "dtFile", "dtSerial", "dtParallel", "dtTCP",
                                         "dtRawPrinter", "dtHook", "dtUSB",    "dtBlueTooth"};
  return kNames[static_cast<int>(type)];
}

struct TZeltDevice::BackEnds {
  explicit BackEnds(TZeltDevice& owner)
      : none(owner), file(owner), serial(owner), tcp(owner), raw(owner), hook(owner), usb(owner), bluetooth(owner) {}

  TZeltDeviceClass none;
  TZeltDeviceLPT file;
  TZeltDeviceSerial serial;
  TZeltDeviceTCP tcp;
  TZeltDeviceRaw raw;
  TZeltDeviceHook hook;
  TZeltDeviceWinUSB usb;
  TZeltDeviceBlueTooth bluetooth;
  TZeltDeviceClass* const by_type[9] = {&none, &file, &serial, &file, &tcp, &raw, &hook, &usb, &bluetooth};
};

TZeltDevice::TZeltDevice() : back_ends_(std::make_unique<BackEnds>(*this)) {}

TZeltDevice::~TZeltDevice() { GravaLog("Destroy"); }

void TZeltDevice::Assign(const TZeltDevice& source) {
  SetBaud(source.Baud());
  SetData(source.Data());
  SetParity(source.Parity());
  SetStop(source.Stop());
  SetMaxBandwidth(source.MaxBandwidth());
  SendBytesCount = source.SendBytesCount;
  SendBytesInterval = source.SendBytesInterval;
  SetHandShake(source.HandShake());
  SetSoftFlow(source.SoftFlow());
  SetHardFlow(source.HardFlow());
  ProcessMessages = source.ProcessMessages;
  OnStatus = source.OnStatus;
  HookAtivar = source.HookAtivar;
  HookDesativar = source.HookDesativar;
  HookEnviaString = source.HookEnviaString;
  HookLeString = source.HookLeString;
}

void TZeltDevice::SetDefaultValues() {
  GravaLog("SetDefaultValues");
  Serial().ValoresPadroes();
  position_ = {};
}

void TZeltDevice::SetPorta(std::string_view porta) {
  if (porta == porta_) return;
  GravaLog(fmt::format("SetPorta({})", porta));
  if (ativo_) DoException("Não é possível mudar a Porta com o Dispositivo Ativo");
  porta_ = Trim(porta);
  // com3 is COM3 to the system; a file whose name begins with those letters keeps its case.
  if (const std::string upper = UpperCase(porta_);
      platform::PortNumber(upper, "COM") > 0 || platform::PortNumber(upper, "LPT") > 0) {
    porta_ = upper;
  }
  SetDeviceType(DeduzirTipoPorta(porta_));
}

TZeltDeviceType TZeltDevice::DeduzirTipoPorta(std::string_view porta) const {
  GravaLog(fmt::format("DeduzirTipoPorta({})", porta));
  const TZeltDeviceType type = TypeOfPort(porta);
  GravaLog(fmt::format("  {}", DeviceTypeName(type)));
  return type;
}

void TZeltDevice::SetDeviceType(TZeltDeviceType type) {
  if (type == type_) return;
  GravaLog(fmt::format("SetDeviceType({})", DeviceTypeName(type)));
  if (!IsOneOf(type, dtNenhum, dtParallel)) {
    const TZeltDeviceType deduced = DeduzirTipoPorta(porta_);
    // A serial port may be written as a plain file, and the other way round.
    if (type != deduced && !(IsOneOf(type, dtFile, dtSerial) && IsOneOf(deduced, dtFile, dtSerial))) {
      DoException("Tipo de dispositivo informado não condiz com o valor da Porta");
    }
  }
  type_ = type;
}

void TZeltDevice::Ativar() {
  if (ativo_) return;
  GravaLog(fmt::format("Ativar - Porta {}: {}", DeviceTypeName(type_).substr(2), porta_));
  if (porta_.empty() || (type_ == dtNenhum && !StartsWithText(porta_, "NULL"))) DoException("Porta não definida");
  if (type_ != dtNenhum) Active().Conectar(porta_, timeout_ms_);
  ativo_ = true;
}

void TZeltDevice::Desativar() {
  if (!ativo_) return;
  GravaLog("Desativar");
  ativo_ = false;  // first: a port that failed to close must not block every later change of port
  Active().Desconectar(true);
}

void TZeltDevice::EnviaString(BytesView bytes) {
  if (TemArqLog()) GravaLog(fmt::format("EnviaString({})", bytes), true);
  Active().EnviaString(bytes);
}

void TZeltDevice::EnviaByte(std::uint8_t byte) {
  GravaLog(fmt::format("EnviaByte({})", int{byte}));
  Active().EnviaString(Bytes(1, static_cast<char>(byte)));
}

Bytes TZeltDevice::LeString(int timeout_ms, int num_bytes, BytesView terminador) {
  if (timeout_ms < 1) timeout_ms = timeout_ms_;
  GravaLog(fmt::format("LeString({}, {}, {})", timeout_ms, num_bytes, terminador), true);
  Bytes bytes = Active().LeString(timeout_ms, num_bytes, terminador);
  GravaLog("  " + bytes, true);
  return bytes;
}

std::uint8_t TZeltDevice::LeByte(int timeout_ms) {
  if (timeout_ms < 1) timeout_ms = timeout_ms_;
  GravaLog(fmt::format("LeByte({})", timeout_ms));
  const Bytes bytes = Active().LeString(timeout_ms, 1, {});
  const std::uint8_t byte = bytes.empty() ? 0 : static_cast<std::uint8_t>(bytes[0]);
  GravaLog(fmt::format("  {}", int{byte}));
  return byte;
}

void TZeltDevice::Limpar() {
  GravaLog("Limpar");
  Active().Limpar();
}

int TZeltDevice::BytesParaLer() {
  const int count = Active().BytesParaLer();
  GravaLog(fmt::format("BytesParaLer: {}", count));
  return count;
}

bool TZeltDevice::EmLinha(int timeout_segundos) {
  GravaLog(fmt::format("EmLinha({})", timeout_segundos));
  return Logged(Active().EmLinha(SecondsToMilliseconds(timeout_segundos)));
}

void TZeltDevice::ImprimePos(int linha, int coluna, BytesView texto) {
  if (texto.empty() || linha < 0 || coluna < 0) return;
  if (linha < position_.X) Eject();
  Bytes bytes(linha - position_.X, '\n');
  if (coluna < position_.Y) {
    bytes += '\r';
    position_.Y = 0;
  }
  bytes.append(coluna - position_.Y, ' ').append(texto);
  position_ = {linha, coluna};
  EnviaString(bytes);
  position_.Y += static_cast<int>(texto.size());
}

void TZeltDevice::Eject() {
  EnviaString("\f");
  position_.X = 0;
}

int TZeltDevice::TimeOut() const { return std::max(timeout_ms_ / 1000, 1); }

void TZeltDevice::SetTimeOut(int segundos) {
  ApplyTimeOut(SecondsToMilliseconds(segundos), fmt::format("SetTimeOut({})", segundos));
}

void TZeltDevice::SetTimeOutMilissegundos(int milissegundos) {
  ApplyTimeOut(milissegundos, fmt::format("SetTimeOutMilissegundos({})", milissegundos));
}

void TZeltDevice::ApplyTimeOut(int milliseconds, const std::string& log_line) {
  if (milliseconds == timeout_ms_) return;
  GravaLog(log_line);
  timeout_ms_ = milliseconds;
  Active().SetTimeOutMilissegundos(milliseconds);
}

int TZeltDevice::MaxBandwidth() const { return Active().MaxSendBandwidth(); }

void TZeltDevice::SetMaxBandwidth(int bytes_per_second) {
  GravaLog(fmt::format("SetMaxBandwidth({})", bytes_per_second));
  Active().SetMaxSendBandwidth(bytes_per_second);
}

std::string TZeltDevice::NomeDocumento() const { return nome_documento_.empty() ? "TZeltDevice" : nome_documento_; }

void TZeltDevice::SetNomeDocumento(std::string_view nome) {
  GravaLog(fmt::format("SetNomeDocumento({})", nome));
  nome_documento_ = Trim(nome);
}

int TZeltDevice::Baud() const { return back_ends_->serial.Baud(); }
void TZeltDevice::SetBaud(int baud) { Serial().SetBaud(baud); }
int TZeltDevice::Data() const { return back_ends_->serial.Data(); }
void TZeltDevice::SetData(int bits) { Serial().SetData(bits); }
TZeltSerialParity TZeltDevice::Parity() const { return back_ends_->serial.Parity(); }
void TZeltDevice::SetParity(TZeltSerialParity parity) { Serial().SetParity(parity); }
TZeltSerialStop TZeltDevice::Stop() const { return back_ends_->serial.Stop(); }
void TZeltDevice::SetStop(TZeltSerialStop stop) { Serial().SetStop(stop); }
TZeltHandShake TZeltDevice::HandShake() const { return back_ends_->serial.HandShake(); }
void TZeltDevice::SetHandShake(TZeltHandShake handshake) { Serial().SetHandShake(handshake); }
void TZeltDevice::SetSoftFlow(bool on) { Serial().SetSoftFlow(on); }
void TZeltDevice::SetHardFlow(bool on) { Serial().SetHardFlow(on); }
std::string TZeltDevice::ParamsString() const { return back_ends_->serial.ParametrosSerial(true); }
void TZeltDevice::SetParamsString(std::string_view params) { Serial().SetParamsString(params); }

std::string TZeltDevice::DeviceToString(bool only_exception) const {
  std::string text = back_ends_->serial.ParametrosSerial(only_exception);
  GravaLog("  DeviceToString: " + text);
  return text;
}

void TZeltDevice::AcharPortas(Strings& portas) {
  AcharPortasUSB(portas);
  AcharPortasSeriais(portas);
  AcharPortasRAW(portas);
  AcharPortasBlueTooth(portas);
}

void TZeltDevice::AcharPortasSeriais(Strings& portas, int ultima_porta) {
  Serial().AcharPortasSeriais(portas, ultima_porta);
}

void TZeltDevice::AcharPortasRAW(Strings& portas) { TZeltDeviceRaw::AcharPortasRAW(portas); }
void TZeltDevice::AcharPortasUSB(Strings& portas) { back_ends_->usb.AcharPortasUSB(portas); }

void TZeltDevice::AcharPortasBlueTooth(Strings& portas, bool todas_portas) {
  back_ends_->bluetooth.AcharPortasBlueTooth(portas, todas_portas);
}

bool TZeltDevice::PedirPermissoes() {
  GravaLog("PedirPermissoes");
  return Logged(Active().PedirPermissoes());
}

bool TZeltDevice::PedirPermissoesBlueTooth() {
  GravaLog("PedirPermissoesBlueTooth");
  return Logged(back_ends_->bluetooth.PedirPermissoes());
}

void TZeltDevice::DetectarTipoEProtocoloDispositivoUSB(TZeltUSBHardwareType& tipo_hardware, int& protocolo) {
  protocolo = 0;
  if (IsSerialPort() || IsUSBPort())
    back_ends_->usb.DetectarTipoEProtocoloDispositivoUSB(porta_, tipo_hardware, protocolo);
}

void TZeltDevice::SetArqLOG(std::string_view arquivo) { WinUSB().LogFile = arq_log_ = arquivo; }

void TZeltDevice::GravaLog(BytesView texto, bool traduz) const {
  if (TemArqLog()) WriteDeviceLog(arq_log_, traduz ? DescreverControles(texto) : Bytes(texto));
}

bool TZeltDevice::Logged(bool answer) const {
  GravaLog(fmt::format("  {}", BoolName(answer)));
  return answer;
}

TZeltDeviceClass& TZeltDevice::Active() const { return *back_ends_->by_type[static_cast<int>(type_)]; }
TZeltUSBWinDeviceAPI& TZeltDevice::WinUSB() { return back_ends_->usb.WinUSB; }
TZeltDeviceSerial& TZeltDevice::Serial() { return back_ends_->serial; }
TZeltDeviceTCP& TZeltDevice::Socket() { return back_ends_->tcp; }
TZeltDeviceLPT& TZeltDevice::LPT() { return back_ends_->file; }

}  // namespace zelt
