// The serial port, its settings and their text form.
#pragma once

#include "printing/device/stream_port.h"

namespace zelt {

// Adds the serial settings to a stream port. They belong to the object rather than to the open
// channel, so they can be set before connecting and survive a reconnection.
class TZeltDeviceSerial : public StreamPort {
 public:
  explicit TZeltDeviceSerial(TZeltDevice& owner) : StreamPort(owner, "TZeltDeviceSerial") {}

  void Conectar(const std::string& porta, int timeout) override;
  bool EmLinha(int timeout) override;
  void EnviaString(BytesView bytes) override;

  void AcharPortasSeriais(Strings& portas, int ultima_porta) const;

  // Each setter also applies to an open port.
  int Baud() const { return settings_.baud; }
  void SetBaud(int baud);
  int Data() const { return settings_.data_bits; }
  void SetData(int bits);
  TZeltSerialParity Parity() const;
  void SetParity(TZeltSerialParity parity);
  // The cast relies on the order of TZeltSerialStop: the codes 0, 1 and 2 are s1, s1eMeio and s2.
  TZeltSerialStop Stop() const { return static_cast<TZeltSerialStop>(settings_.stop_code); }
  void SetStop(TZeltSerialStop stop);
  TZeltHandShake HandShake() const { return static_cast<TZeltHandShake>(settings_.handshake); }
  void SetHandShake(TZeltHandShake handshake);
  void SetHardFlow(bool on) { SetFlow("SetHardFlow", TZeltHandShake::hsRTS_CTS, on); }
  void SetSoftFlow(bool on) { SetFlow("SetSoftFlow", TZeltHandShake::hsXON_XOFF, on); }

  // Changes only the stored values; an open port keeps its old ones until the next
  // ConfigurarSerial.
  void ValoresPadroes() { settings_ = {}; }
  std::string ParametrosSerial(bool apenas_excecoes) const;
  void SetParamsString(std::string_view params);

 private:
  void Notify(SerialEvent reason, const std::string& value) const override;
  void SetFlow(const char* setter, TZeltHandShake handshake, bool on);
  void ApplyHandShake(TZeltHandShake handshake);
  // Hands all the settings to the open channel at once, or does nothing when there is none.
  void ConfigurarSerial();

  platform::SerialSettings settings_;
};

}  // namespace zelt
