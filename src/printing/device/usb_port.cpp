#include "printing/device/usb_port.h"

namespace zelt {
namespace {

const TZeltUSBWinDevice* DeviceBehind(const TZeltUSBWinDeviceList& devices, const std::string& porta) {
  if (StartsWithText(porta, "USB")) {
    const int index = devices.FindDeviceByDescription(Slice(porta, 4));
    return index < 0 ? nullptr : &devices[index];
  }
  for (const TZeltUSBWinDevice& device : devices) {
    if (StartsWithText(porta, "COM") && FindText(device.FrendlyName, "(" + porta + ")") != porta.npos) return &device;
    if (porta.starts_with("\\\\?") && StartsWithText(device.DeviceInterface, porta)) return &device;
  }
  return nullptr;
}

}  // namespace

void TZeltDeviceWinUSB::Conectar(const std::string& porta, int timeout) {
  TZeltDeviceClass::Conectar(porta, timeout);
  WinUSB.Connect(porta);
  WinUSB.TimeOut = timeout;
}

void TZeltDeviceWinUSB::Desconectar(bool ignorar_erros) {
  TZeltDeviceClass::Desconectar(ignorar_erros);
  WinUSB.Close();
}

void TZeltDeviceWinUSB::EnviaString(BytesView bytes) {
  LogSend();
  SendPacing(owner_).Send(bytes, [&](BytesView piece) { return static_cast<std::size_t>(WinUSB.SendData(piece)); });
}

Bytes TZeltDeviceWinUSB::LeString(int timeout, int num_bytes, BytesView terminador) {
  if (num_bytes > 0) return WinUSB.ReceiveNumBytes(num_bytes, timeout);
  return terminador.empty() ? WinUSB.ReceivePacket(timeout) : WinUSB.ReceiveTerminated(terminador, timeout);
}

void TZeltDeviceWinUSB::AcharPortasUSB(Strings& portas) {
  owner_.GravaLog("AcharPortasUSB");
  WinUSB.FindUSBPrinters();
  for (const TZeltUSBWinDevice& device : WinUSB.DeviceList) portas.push_back("USB:" + device.DeviceName());
}

void TZeltDeviceWinUSB::DetectarTipoEProtocoloDispositivoUSB(const std::string& porta, TZeltUSBHardwareType& tipo,
                                                             int& protocolo) {
  if (WinUSB.DeviceList.Empty()) WinUSB.FindUSBPrinters();
  const TZeltUSBWinDevice* device = DeviceBehind(WinUSB.DeviceList, porta);
  if (!device) return;
  tipo = device->DeviceKind;
  protocolo = device->ZeltProtocol;
  const std::string serial_port = ExtrairPortaCOM(device->DeviceName());
  if (owner_.IsUSBPort() && !serial_port.empty()) owner_.SetPorta(serial_port);
}

}  // namespace zelt
