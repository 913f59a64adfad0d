#include "printing/device/usb_devices.h"

#include <fmt/core.h>
#include <resources/ZeltUSBID_ini.h>

#include <stdexcept>

#include "common/files.h"
#include "common/text.h"

namespace zelt {
namespace {

std::string CheckedId(const char* what, std::string_view id) {
  if (!EhHexadecimal(id)) throw std::runtime_error(fmt::format("{} inválido [{}]", what, id));
  return LowerCase(id);
}

std::string JuntarDescricao(std::string_view first, std::string_view second) {
  if (IsBlank(second)) return IsBlank(first) ? std::string() : std::string(first);
  return IsBlank(first) ? std::string(second) : fmt::format("{}, {}", first, second);
}

}  // namespace

TZeltUSBIDDataBase::TZeltUSBIDDataBase(std::string_view file_name)
    : file_name_(file_name.empty() ? CaminhoAplicacao() + "ZeltUSBID.ini" : std::string(file_name)) {}

void TZeltUSBIDDataBase::SetFileName(std::string_view file_name) {
  const std::string name(file_name);
  if (name == file_name_) return;
  if (!name.empty() && !FileExists(name)) throw std::runtime_error("Arquivo: " + name + " não encontrado");
  file_name_ = name;
  Load();
}

void TZeltUSBIDDataBase::Load() {
  table_ = FileExists(file_name_) ? TMemIniFile(ReadFileText(file_name_)) : TMemIniFile(resources::ZeltUSBID_ini);
}

std::optional<UsbDescription> TZeltUSBIDDataBase::FindDeviceByID(std::string_view vendor_id,
                                                                 std::string_view product_id) {
  const std::string vendor = CheckedId("VendorID", vendor_id);
  const std::string product = CheckedId("ProductID", product_id);
  if (!table_) Load();
  const std::string vendor_name = table_->ReadString("Vendors", vendor);
  Strings parts = Split(table_->ReadString(vendor, product), ';');
  if (vendor_name.empty() && parts.empty()) return std::nullopt;
  parts.resize(3);
  return UsbDescription{vendor_name, parts[0], static_cast<TZeltUSBHardwareType>(StrToIntDef(parts[1], 0)),
                        StrToIntDef(parts[2], 0)};
}

std::string TZeltUSBWinDevice::DeviceZeltName() const {
  // A model with a comma already names its brand, which need not be the chip's vendor.
  const std::string name = JuntarDescricao(Contains(ProductModel, ",") ? "" : VendorName, ProductModel);
  return name.empty() ? VendorID + ", " + ProductID : name;
}

std::string TZeltUSBWinDevice::DeviceName() const {
  const std::string name = DeviceZeltName();
  const std::size_t comma = name.find(',');
  if (FrendlyName.empty() || comma == name.npos) return name;
  const std::string brand = Trim(name.substr(0, comma));
  const bool bare_ids = comma == 4 && EhHexadecimal(brand) && EhHexadecimal(Trim(name.substr(comma + 1)));
  return bare_ids || FrendlyName.starts_with(brand) ? FrendlyName : name;
}

TZeltUSBWinDevice& TZeltUSBWinDeviceList::New(std::string_view vendor_id, std::string_view product_id) {
  const UsbDescription description = Database.FindDeviceByID(vendor_id, product_id).value_or(UsbDescription{});
  return TZeltObjectList::New(TZeltUSBWinDevice{description, LowerCase(vendor_id), LowerCase(product_id)});
}

int TZeltUSBWinDeviceList::FindDeviceByGUID(std::string_view guid) const {
  for (int i = 0; i < Count() && !IsBlank(guid); ++i) {
    if (SameText((*this)[i].GUID, guid)) return i;
  }
  return -1;
}

int TZeltUSBWinDeviceList::FindDeviceByDescription(std::string_view name) const {
  const std::string sought = NormalizarNomeDispositivo(UpperCaseAccented(name));
  for (int i = 0; i < Count(); ++i) {
    if (UpperCaseAccented(NormalizarNomeDispositivo((*this)[i].DeviceName())).starts_with(sought)) return i;
  }
  return -1;
}

std::string ExtrairPortaCOM(std::string_view name) {
  const std::size_t open = name.find("(COM");
  const std::size_t close = name.find(')', open);
  return close == name.npos ? std::string() : std::string(name.substr(open + 1, close - open - 1));
}

std::string NormalizarNomeDispositivo(std::string_view name) {
  const std::string port = ExtrairPortaCOM(name);
  return port.empty() ? std::string(name) : ReplaceAll(name, port, "VCOM");
}

}  // namespace zelt
