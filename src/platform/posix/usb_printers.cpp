#include "platform/posix/usb_printers.h"

#include <algorithm>
#include <fstream>

#include "platform/file_system.h"

namespace zelt::platform {

std::vector<UsbDevice> ListUsbPrinters(const std::string& class_folder) {
  std::vector<UsbDevice> printers;
  if (!Stat(class_folder)) return printers;
  for (const FileInfo& node : ListFolder(class_folder)) {
    // "device" links to the USB interface, whose parent is the device.
    const auto attribute = [&](const char* name) {
      std::string line;
      std::getline(std::ifstream(class_folder + node.name + "/device/../" + name), line);
      return line;
    };
    if (!node.name.starts_with("lp") || attribute("idVendor").empty()) continue;
    UsbDevice printer{"/dev/usb/" + node.name, attribute("idVendor"), attribute("idProduct"), attribute("product")};
    printer.location = attribute("busnum") + "-" + attribute("devpath");
    printer.hardware_id = printer.vendor_id + ":" + printer.product_id;
    printers.push_back(std::move(printer));
  }
  std::sort(printers.begin(), printers.end(), [](const UsbDevice& a, const UsbDevice& b) { return a.path < b.path; });
  return printers;
}

}  // namespace zelt::platform
