// The ways to a printer. The class is the machine's own; tests install a subclass that stands in for hardware.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/channel.h"
#include "platform/failure.h"
#include "platform/spooler.h"

namespace zelt::platform {

// The only interface class that has devices on Linux.
inline constexpr char kUsbPrinterClass[] = "{28d78fad-5a12-11d1-ae5b-0000f803a8c2}";

struct UsbDevice {
  std::string path;
  std::string vendor_id;  // four hexadecimal digits
  std::string product_id;
  std::string friendly_name;
  std::string setup_class;
  std::string location;
  std::string hardware_id;
};

struct BluetoothDevice {
  std::string name;
  std::uint64_t address = 0;
  std::uint32_t device_class = 0;
};

struct FileMode {
  bool append = false;     // otherwise a regular file is emptied
  bool exclusive = false;  // no other writer meanwhile
};

class Ports {
 public:
  virtual ~Ports() = default;

  // "COM1" and "LPT1" name the first serial and parallel ports on every system; a missing one is never created.
  virtual std::unique_ptr<SerialChannel> OpenSerial(const std::string& name);
  virtual std::unique_ptr<Channel> OpenFile(const std::string& name, FileMode mode);
  virtual std::unique_ptr<Channel> OpenTcp(const std::string& host, const std::string& port, Milliseconds timeout);

  virtual std::vector<UsbDevice> UsbDevices(const std::string& interface_class);  // a GUID in braces, lower case
  virtual std::unique_ptr<Channel> OpenUsb(const std::string& path);

  // Switches the adapter on where the system lets a program do so. No value when there is no adapter.
  virtual std::optional<std::vector<BluetoothDevice>> PairedDevices();
  virtual std::unique_ptr<Channel> OpenBluetooth(std::uint64_t address, Milliseconds timeout);  // serial port profile

  virtual std::vector<std::string> InstalledPrinters() { return platform::InstalledPrinters(); }
  virtual std::string DefaultPrinter() { return platform::DefaultPrinter(); }
  virtual void PrintRaw(const std::string& printer, const std::string& document, BytesView bytes) {
    platform::PrintRaw(printer, document, bytes);
  }
};

Ports& CurrentPorts();
// Null puts the machine's ports back. The caller keeps the object alive while it is installed.
void InstallPorts(Ports* ports);

enum class PortFault { kMissing, kDenied, kOther };  // a port that another program holds is denied
PortFault FaultOf(const Failure& failure);

// Lets the calling thread's windows respond during a long wait.
void ProcessPendingMessages();

}  // namespace zelt::platform
