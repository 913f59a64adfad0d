#include "printing/device/bluetooth_port.h"

#include <fmt/core.h>

#include <algorithm>

namespace zelt {
namespace {

using platform::BluetoothDevice;
using platform::Milliseconds;

constexpr int kDefaultTimeOut = 5000;
constexpr int kMaxReconnections = 5;
constexpr int kBytesPerSecond = 9600;
constexpr Milliseconds kShortPause(100);
// Waking a printer's radio and finding its service can take longer than the port's usual time-out.
constexpr Milliseconds kShortestConnection(10'000);

}  // namespace

TZeltDeviceBlueTooth::TZeltDeviceBlueTooth(TZeltDevice& owner)
    : TZeltDeviceClass(owner, "TZeltDeviceBlueTooth"), input_([this](int timeout) { return LerPacote(timeout); }) {}

void TZeltDeviceBlueTooth::Conectar(const std::string& porta, int timeout) {
  TZeltDeviceClass::Conectar(porta, timeout);
  Desconectar(true);
  const auto device = GetBluetoothDevice(TrimView(PortWithout("BTH:")));
  if (!device) owner_.DoException("Dispositivo [" + porta + "] não encontrado ou não pareado");
  AbrirSocket(*device);
  device_ = device;
}

void TZeltDeviceBlueTooth::Desconectar(bool) {
  socket_.reset();
  device_.reset();
}

void TZeltDeviceBlueTooth::EnviaString(BytesView bytes) {
  LogSend();
  if (!device_) return;
  if (!socket_) Reconectar();
  for (int reconnections = 0;; ++reconnections) {
    try {
      if (WriteAll(*socket_, bytes, TimeOut())) break;
      owner_.DoException("Erro ao enviar dados para a porta: " + porta_);
    } catch (const platform::Failure& failure) {
      if (reconnections == kMaxReconnections) Fail(failure);
    }
    Reconectar();
  }
  // The printer's radio takes the bytes faster than it can hand them on.
  platform::Sleep(std::max(kShortPause, Milliseconds(std::uint64_t{bytes.size()} * 1000 / kBytesPerSecond)));
}

Bytes TZeltDeviceBlueTooth::LeString(int timeout, int num_bytes, BytesView terminador) {
  if (timeout == 0) timeout = kDefaultTimeOut;
  if (num_bytes > 0) return input_.ReadCount(num_bytes, timeout);
  return terminador.empty() ? LerPacote(timeout) : input_.ReadTerminated(terminador, timeout).value_or(Bytes());
}

void TZeltDeviceBlueTooth::AcharPortasBlueTooth(Strings& portas, bool todas_portas) const {
  owner_.GravaLog("AcharPortasBlueTooth");
  const auto devices = PairedDevices();
  owner_.GravaLog(devices ? "BlueTooth Conectado!" : "BlueTooth Desconetado!");
  if (!devices) return;
  for (const BluetoothDevice& device : *devices) {
    if (todas_portas || IsPrinterDevice(device)) portas.push_back("BTH:" + device.name);
  }
}

std::optional<BluetoothDevice> TZeltDeviceBlueTooth::GetBluetoothDevice(std::string_view name) const {
  for (const BluetoothDevice& device : PairedDevices().value_or(std::vector<BluetoothDevice>())) {
    if (UpperCaseAccented(device.name).starts_with(UpperCaseAccented(name))) return device;
  }
  return std::nullopt;
}

bool TZeltDeviceBlueTooth::IsPrinterDevice(const BluetoothDevice& device) {
  constexpr std::uint32_t kImagingClass = 0x600;
  return (device.device_class & kImagingClass) == kImagingClass;
}

std::optional<std::vector<BluetoothDevice>> TZeltDeviceBlueTooth::PairedDevices() const {
  try {
    return platform::CurrentPorts().PairedDevices();
  } catch (const platform::Failure& failure) {
    if (FaultOf(failure) != platform::PortFault::kDenied) Fail(failure);
    owner_.DoException("Sem Permissão para acesso a Dispositivos BlueTooth");
  }
}

void TZeltDeviceBlueTooth::AbrirSocket(const BluetoothDevice& device) {
  try {
    socket_ = platform::CurrentPorts().OpenBluetooth(device.address, std::max(TimeOut(), kShortestConnection));
  } catch (const platform::Failure& failure) {
    owner_.GravaLog(fmt::format("  {}", failure.what()));
    owner_.DoException("Erro ao conectar com Dispositivo [" + device.name + "]");
  }
}

void TZeltDeviceBlueTooth::Reconectar() {
  socket_.reset();
  platform::Sleep(kShortPause);
  AbrirSocket(*device_);
}

Bytes TZeltDeviceBlueTooth::LerPacote(int timeout) {
  try {
    return socket_ ? socket_->Read(Milliseconds(timeout)) : Bytes();
  } catch (const platform::Failure& failure) {
    Fail(failure);
  }
}

void TZeltDeviceBlueTooth::Fail(const platform::Failure& failure) const {
  owner_.DoException(fmt::format("Erro {} no BlueTooth: {}", failure.code, failure.text));
}

}  // namespace zelt
