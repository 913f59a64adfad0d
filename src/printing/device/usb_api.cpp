#include "printing/device/usb_api.h"

#include <fmt/core.h>

#include <utility>

#include "common/modules.h"
#include "printing/device/back_end.h"

namespace zelt {
namespace {

using platform::Milliseconds;

struct InterfaceClass {
  const char* guid;
  const char* path_suffix = "";
};

constexpr InterfaceClass kPrinterClasses[] = {
    {platform::kUsbPrinterClass},
    {"{4d36e978-e325-11ce-bfc1-08002be10318}"},  // ports
    {"{4d36e979-e325-11ce-bfc1-08002be10318}"},  // printers
    {"{5dd901c0-bcf4-11d1-9738-008029e6a5b3}", "\\TM"},
};
constexpr char kAnyUsbDeviceClass[] = "{a5dcbf10-6530-11d2-901f-00c04fb951ed}";

}  // namespace

TZeltUSBWinDeviceAPI::TZeltUSBWinDeviceAPI() : input_([this](int timeout) { return ReceivePacket(timeout); }) {}

int TZeltUSBWinDeviceAPI::FindUSBPrinters(TZeltUSBWinDeviceList* list) {
  TZeltUSBWinDeviceList& devices = list ? *list : DeviceList;
  devices.Clear();
  for (const InterfaceClass& each : kPrinterClasses) FindUSBDevicesByGUID(each.guid, &devices, each.path_suffix);
  FindUSBKnownDevices(&devices);
  return devices.Count();
}

int TZeltUSBWinDeviceAPI::FindUSBKnownDevices(TZeltUSBWinDeviceList* list) {
  TZeltUSBWinDeviceList& devices = list ? *list : DeviceList;
  const int before = devices.Count();
  FindUSBDevicesByGUID(kAnyUsbDeviceClass, &devices);
  for (int i = before; i < devices.Count();) {
    const TZeltUSBWinDevice& device = devices[i];
    if (IsOneOf(HardwareType, TZeltUSBHardwareType::htUnknown, device.DeviceKind) && !device.VendorName.empty() &&
        devices.FindDeviceByGUID(device.GUID) == i) {
      ++i;
    } else {
      devices.Delete(i);
    }
  }
  return devices.Count() - before;
}

int TZeltUSBWinDeviceAPI::FindUSBDevicesByGUID(std::string_view guid, TZeltUSBWinDeviceList* list,
                                               std::string_view suffix) {
  const auto found = platform::CurrentPorts().UsbDevices(LowerCase(guid));
  for (const platform::UsbDevice& each : found) {
    TZeltUSBWinDevice& device = (list ? *list : DeviceList).New(each.vendor_id, each.product_id);
    device.ClassGUID = LowerCase(guid);
    device.GUID = LowerCase(each.setup_class);
    device.DeviceInterface = each.path + std::string(suffix);
    device.USBPort = Trim(each.location);
    device.FrendlyName = Trim(each.friendly_name);
    device.HardwareID = Trim(each.hardware_id);
  }
  return static_cast<int>(found.size());
}

void TZeltUSBWinDeviceAPI::SetDeviceIndex(int index) {
  if (index == device_index_) return;
  if (index >= DeviceList.Count()) throw std::runtime_error(fmt::format("Dispositivo USB num: {} não existe", index));
  Close();
  device_index_ = index;
}

void TZeltUSBWinDeviceAPI::Connect(std::string_view interface_name) {
  Close();
  std::string path = Trim(interface_name);
  if (StartsWithText(path, "USB")) path = std::string(Slice(path, 4));
  if (DeviceList.Empty()) FindUSBPrinters();

  device_index_ = -1;
  if (!path.starts_with("\\\\")) {
    device_index_ = DeviceList.FindDeviceByDescription(path);
    if (device_index_ < 0) {
      throw std::runtime_error(path.empty() ? "Nenhum dispositivo USB encontrado"
                                            : fmt::format("Erro, dispositivo [{}] não encontrado", interface_name));
    }
    path = DeviceList[device_index_].DeviceInterface;
  }
  try {
    channel_ = platform::CurrentPorts().OpenUsb(path);
  } catch (const platform::Failure& failure) {
    throw std::runtime_error(
        fmt::format("Erro {} ao abrir o Porta USB {}", CodigoErroHex(failure.code), interface_name));
  }
  interface_name_ = interface_name;
}

void TZeltUSBWinDeviceAPI::Close() {
  const auto channel = std::move(channel_);
  const std::string name = std::exchange(interface_name_, {});
  try {
    if (channel) channel->Close();
  } catch (const platform::Failure& failure) {
    throw std::runtime_error(fmt::format("Erro {} ao fechar a Porta USB {}", CodigoErroHex(failure.code), name));
  }
}

int TZeltUSBWinDeviceAPI::SendData(BytesView data, int timeout) {
  std::string reason = "TimeOut";
  try {
    if (WriteAll(OpenChannel(), data, Milliseconds(TimeOutOr(timeout)))) return static_cast<int>(data.size());
  } catch (const platform::Failure& failure) {
    reason = CodigoErroHex(failure.code);
  }
  throw std::runtime_error(fmt::format("Erro {}, ao enviar {} bytes para USB", reason, data.size()));
}

Bytes TZeltUSBWinDeviceAPI::ReceivePacket(int timeout) {
  platform::Channel& channel = OpenChannel();
  DoLog(fmt::format("ReceivePacket: TimeOut: {}", TimeOutOr(timeout)));
  Bytes packet;
  try {
    packet = channel.Read(Milliseconds(TimeOutOr(timeout)));
  } catch (const platform::Failure& failure) {
    // Many printers cannot be read at all, which is as good as silence.
    DoLog(fmt::format("  ReadFile: Err: {}", failure.code));
    return {};
  }
  if (packet.empty()) {
    DoLog("  ReadFile: TimeOut");
  } else {
    DoLog(fmt::format("  Err: 0, BytesReaded: {}", packet.size()));
    DoLog("  Buffer Lido: " + packet, true);
  }
  return packet;
}

Bytes TZeltUSBWinDeviceAPI::ReceiveNumBytes(int count, int timeout) {
  if (count <= 0) return {};
  DoLog(fmt::format("ReceiveNumBytes: BytesToRead: {}, TimeOut: {}", count, TimeOutOr(timeout)));
  return input_.ReadCount(count, TimeOutOr(timeout));
}

Bytes TZeltUSBWinDeviceAPI::ReceiveTerminated(BytesView terminator, int timeout) {
  if (terminator.empty()) return {};
  DoLog(fmt::format("ReceiveTerminated: Terminator: {}, TimeOut: {}", terminator, TimeOutOr(timeout)), true);
  return input_.ReadTerminated(terminator, TimeOutOr(timeout)).value_or(Bytes());
}

void TZeltUSBWinDeviceAPI::Purge() {
  DoLog("Purge");
  if (!channel_) return;
  DoLog("  RX");
  channel_->Purge();
  DoLog("  TX");  // nothing to abort: no write is ever left pending
}

void TZeltUSBWinDeviceAPI::DoLog(BytesView message, bool translate, bool add_time_stamp) const {
  WritePrinterLog(OnLog, LogFile, message, translate, add_time_stamp);
}

platform::Channel& TZeltUSBWinDeviceAPI::OpenChannel() const {
  if (!channel_) throw std::runtime_error("Dispositivo USB não está aberto");
  return *channel_;
}

}  // namespace zelt
