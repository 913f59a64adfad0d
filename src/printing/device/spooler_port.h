// A print queue: "RAW:printer", a printer's bare name, or "*" for the default one. Each send is one job.
#pragma once

#include "printing/device/back_end.h"

namespace zelt {

class TZeltDeviceRaw : public TZeltDeviceClass {
 public:
  explicit TZeltDeviceRaw(TZeltDevice& owner) : TZeltDeviceClass(owner, "TZeltDeviceRaw") {}

  void Conectar(const std::string& porta, int timeout) override;
  void EnviaString(BytesView bytes) override;

  static void AcharPortasRAW(Strings& portas);
  static int GetLabelPrinterIndex(std::string_view name);  // -1 when no printer has that name

 private:
  std::string PrinterName() const;
  [[noreturn]] void FailNotFound(const std::string& name) const;
};

}  // namespace zelt
