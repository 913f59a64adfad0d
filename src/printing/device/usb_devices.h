// USB devices and the table that names them by vendor and product id.
#pragma once

#include <optional>

#include "common/ini_file.h"
#include "common/object_list.h"
#include "printing/device/device_types.h"

namespace zelt {

struct UsbDescription {
  std::string VendorName;
  std::string ProductModel;
  TZeltUSBHardwareType DeviceKind = TZeltUSBHardwareType::htUnknown;
  int ZeltProtocol = 0;  // for a POS printer, the number of its model
};

// The built-in table, unless the file exists. The default file is ZeltUSBID.ini beside the host program.
class TZeltUSBIDDataBase {
 public:
  explicit TZeltUSBIDDataBase(std::string_view file_name = {});

  const std::string& FileName() const { return file_name_; }
  void SetFileName(std::string_view file_name);

  void Clear() { table_.reset(); }
  void Load();
  // No value when neither the vendor nor the product is listed.
  std::optional<UsbDescription> FindDeviceByID(std::string_view vendor_id, std::string_view product_id);

 private:
  std::string file_name_;
  std::optional<TMemIniFile> table_;
};

struct TZeltUSBWinDevice : UsbDescription {
  std::string VendorID;
  std::string ProductID;
  std::string ClassGUID;  // the interface class it was found under
  std::string GUID;       // its setup class
  std::string DeviceInterface;
  std::string USBPort;
  std::string FrendlyName;
  std::string HardwareID;

  std::string DeviceZeltName() const;
  std::string DeviceName() const;
};

class TZeltUSBWinDeviceList : public TZeltObjectList<TZeltUSBWinDevice> {
 public:
  explicit TZeltUSBWinDeviceList(std::string_view database_file = {}) : Database(database_file) {}

  TZeltUSBWinDevice& New(std::string_view vendor_id, std::string_view product_id);
  // These give an index, or -1.
  int FindDeviceByGUID(std::string_view guid) const;
  int FindDeviceByDescription(std::string_view name) const;  // by prefix, ignoring case

  TZeltUSBIDDataBase Database;
};

std::string ExtrairPortaCOM(std::string_view name);  // "Printer (COM7)" gives "COM7"
// "Printer (COM7)" gives "Printer (VCOM)": Windows may give the same device another number.
std::string NormalizarNomeDispositivo(std::string_view name);

}  // namespace zelt
