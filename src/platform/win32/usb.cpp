// USB devices, through the setup API.
#include "platform/ports.h"
#include "platform/win32/handle_channel.h"
// These need Windows' own header first.
#include <objbase.h>
#include <setupapi.h>

namespace zelt::platform {
namespace {

// Of a list of texts, the first.
std::string RegistryText(HDEVINFO devices, SP_DEVINFO_DATA& device, DWORD property) {
  DWORD size = 0;
  SetupDiGetDeviceRegistryPropertyW(devices, &device, property, nullptr, nullptr, 0, &size);
  std::wstring text(size / sizeof(wchar_t), L'\0');
  const auto buffer = reinterpret_cast<BYTE*>(text.data());
  const auto capacity = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (!SetupDiGetDeviceRegistryPropertyW(devices, &device, property, nullptr, buffer, capacity, nullptr)) return {};
  return Narrow(text.c_str());
}

std::wstring InterfacePath(HDEVINFO devices, SP_DEVICE_INTERFACE_DATA& entry, SP_DEVINFO_DATA& device) {
  DWORD size = 0;
  SetupDiGetDeviceInterfaceDetailW(devices, &entry, nullptr, 0, &size, nullptr);
  std::vector<DWORD> buffer(size / sizeof(DWORD) + 2);
  const auto detail = reinterpret_cast<SP_DEVICE_INTERFACE_DETAIL_DATA_W*>(buffer.data());
  detail->cbSize = sizeof *detail;
  if (!SetupDiGetDeviceInterfaceDetailW(devices, &entry, detail, size, nullptr, &device)) return {};
  return reinterpret_cast<const wchar_t*>(buffer.data() + 1);  // the text follows the size
}

// The four hexadecimal digits after "vid_" or "pid_", or nothing.
std::string IdInPath(std::wstring path, std::wstring_view marker) {
  CharLowerW(path.data());
  const std::size_t start = path.find(marker);
  if (start == path.npos) return {};
  const std::wstring id = path.substr(start + marker.size(), 4);
  return id.size() == 4 && id.find_first_not_of(L"0123456789abcdef") == id.npos ? Narrow(id) : "";
}

}  // namespace

std::vector<UsbDevice> Ports::UsbDevices(const std::string& interface_class) {
  GUID guid;
  if (FAILED(IIDFromString(Widen(interface_class).c_str(), &guid))) return {};
  const HDEVINFO devices = SetupDiGetClassDevsW(&guid, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
  if (devices == INVALID_HANDLE_VALUE) return {};
  const ScopeExit destroy([&] { SetupDiDestroyDeviceInfoList(devices); });

  std::vector<UsbDevice> found;
  SP_DEVICE_INTERFACE_DATA entry{sizeof entry};
  for (DWORD index = 0; SetupDiEnumDeviceInterfaces(devices, nullptr, &guid, index, &entry); ++index) {
    SP_DEVINFO_DATA device{sizeof device};
    const std::wstring path = InterfacePath(devices, entry, device);
    const std::string vendor = IdInPath(path, L"vid_"), product = IdInPath(path, L"pid_");
    if (vendor.empty() || product.empty()) continue;
    const auto property = [&](DWORD code) { return RegistryText(devices, device, code); };
    found.push_back({Narrow(path), vendor, product, property(SPDRP_FRIENDLYNAME), property(SPDRP_CLASSGUID),
                     property(SPDRP_LOCATION_INFORMATION), property(SPDRP_HARDWAREID)});
  }
  return found;
}

std::unique_ptr<Channel> Ports::OpenUsb(const std::string& path) {
  auto channel = std::make_unique<HandleChannel>(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, OPEN_EXISTING);
  SetupComm(channel->Native(), 1024, 1024);  // for the devices that are serial ports; the others refuse it
  return channel;
}

}  // namespace zelt::platform
