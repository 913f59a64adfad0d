// Finding USB printers on Linux.
#pragma once

#include "platform/ports.h"

namespace zelt::platform {

// The printers of the kernel's usblp driver, from its class folder in sysfs (given with its separator).
std::vector<UsbDevice> ListUsbPrinters(const std::string& class_folder);

}  // namespace zelt::platform
