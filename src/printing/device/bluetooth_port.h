// A paired Bluetooth printer: "BTH:" and the start of its name.
#pragma once

#include "printing/device/back_end.h"

namespace zelt {

class TZeltDeviceBlueTooth : public TZeltDeviceClass {
 public:
  explicit TZeltDeviceBlueTooth(TZeltDevice& owner);

  void Conectar(const std::string& porta, int timeout) override;
  void Desconectar(bool ignorar_erros) override;
  void EnviaString(BytesView bytes) override;
  Bytes LeString(int timeout, int num_bytes, BytesView terminador) override;

  void AcharPortasBlueTooth(Strings& portas, bool todas_portas) const;
  std::optional<platform::BluetoothDevice> GetBluetoothDevice(std::string_view name) const;
  static bool IsPrinterDevice(const platform::BluetoothDevice& device);

 private:
  std::optional<std::vector<platform::BluetoothDevice>> PairedDevices() const;
  void AbrirSocket(const platform::BluetoothDevice& device);
  void Reconectar();
  Bytes LerPacote(int timeout);
  [[noreturn]] void Fail(const platform::Failure& failure) const;

  std::optional<platform::BluetoothDevice> device_;  // from Conectar to Desconectar, even while the link is down
  std::unique_ptr<platform::Channel> socket_;
  ReadBuffer input_;
};

}  // namespace zelt
