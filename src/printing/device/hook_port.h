// A "DLL" port: every operation goes to the procedures installed in the device. Those left unset do nothing.
#pragma once

#include "printing/device/back_end.h"

namespace zelt {

class TZeltDeviceHook : public TZeltDeviceClass {
 public:
  explicit TZeltDeviceHook(TZeltDevice& owner) : TZeltDeviceClass(owner, "TZeltDeviceHook") {}

  void Conectar(const std::string& porta, int timeout) override;
  void Desconectar(bool ignorar_erros) override;
  void EnviaString(BytesView bytes) override;
  Bytes LeString(int timeout, int num_bytes, BytesView terminador) override;
};

}  // namespace zelt
