// Stand-ins for the hardware behind the platform's ports.
#pragma once

#include <deque>
#include <functional>
#include <map>

#include "common/strings.h"
#include "platform/ports.h"

namespace zelt::test {

// While it lives, every port leads to one scripted printer. Silence passes on the installed clock.
class FakePorts : public platform::Ports {
 public:
  FakePorts() { platform::InstallPorts(this); }
  ~FakePorts() override { platform::InstallPorts(nullptr); }

  Bytes Received() const { return Join(writes, ""); }

  std::map<std::string, std::vector<platform::UsbDevice>> usb_devices;  // by interface class
  std::optional<std::vector<platform::BluetoothDevice>> paired_devices;
  Strings printers;
  std::string default_printer;

  std::function<void(const std::string& name)> on_open;  // may throw platform::Failure
  std::function<std::size_t(BytesView bytes)> on_write;  // how many bytes are taken; all when unset
  std::deque<Bytes> answers;                             // one packet for each read
  bool peer_ready = true;
  platform::Milliseconds bluetooth_delay{};  // what a connection takes

  Strings opened;  // the path, "host:port", Bluetooth address in decimal, or printer
  std::vector<Bytes> writes;
  platform::SerialSettings serial_settings;

 private:
  using ChannelPointer = std::unique_ptr<platform::Channel>;
  class FakeChannel;

  std::unique_ptr<platform::SerialChannel> OpenSerial(const std::string& name) override;
  ChannelPointer OpenFile(const std::string& name, platform::FileMode) override { return OpenSerial(name); }
  ChannelPointer OpenUsb(const std::string& path) override { return OpenSerial(path); }
  ChannelPointer OpenTcp(const std::string& host, const std::string& port, platform::Milliseconds) override {
    return OpenSerial(host + ":" + port);
  }
  ChannelPointer OpenBluetooth(std::uint64_t address, platform::Milliseconds timeout) override {
    if (timeout < bluetooth_delay) throw platform::Failure("connect", 0, "tempo esgotado");
    return OpenSerial(std::to_string(address));
  }
  void PrintRaw(const std::string& printer, const std::string&, BytesView bytes) override {
    OpenSerial(printer)->Write(bytes, {});
  }

  std::vector<platform::UsbDevice> UsbDevices(const std::string& guid) override { return usb_devices[guid]; }
  std::optional<std::vector<platform::BluetoothDevice>> PairedDevices() override { return paired_devices; }
  Strings InstalledPrinters() override { return printers; }
  std::string DefaultPrinter() override { return default_printer; }
};

// Every byte value over and over: what a port must carry unchanged.
Bytes BinaryData(std::size_t size);

}  // namespace zelt::test
