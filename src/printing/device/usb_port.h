// A USB printer reached without a print queue: "USB", "USB:name" or a device path.
#pragma once

#include "printing/device/back_end.h"

namespace zelt {

class TZeltDeviceWinUSB : public TZeltDeviceClass {
 public:
  explicit TZeltDeviceWinUSB(TZeltDevice& owner) : TZeltDeviceClass(owner, "TZeltDeviceWinUSB") {}

  void SetTimeOutMilissegundos(int timeout) override { WinUSB.TimeOut = timeout; }
  void Conectar(const std::string& porta, int timeout) override;
  void Desconectar(bool ignorar_erros) override;
  void EnviaString(BytesView bytes) override;
  Bytes LeString(int timeout, int num_bytes, BytesView terminador) override;
  void Limpar() override { WinUSB.Purge(); }

  void AcharPortasUSB(Strings& portas);
  void DetectarTipoEProtocoloDispositivoUSB(const std::string& porta, TZeltUSBHardwareType& tipo, int& protocolo);

  TZeltUSBWinDeviceAPI WinUSB;
};

}  // namespace zelt
