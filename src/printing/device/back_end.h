// What every kind of port does for TZeltDevice. The base class is the port "NULL": it takes everything and says
// nothing.
#pragma once

#include "platform/ports.h"
#include "printing/device/device.h"
#include "printing/device/device_log.h"

namespace zelt {

class TZeltDeviceClass {
 public:
  explicit TZeltDeviceClass(TZeltDevice& owner, const char* class_name = "TZeltDeviceClass")
      : owner_(owner), class_name_(class_name) {}
  TZeltDeviceClass(const TZeltDeviceClass&) = delete;
  TZeltDeviceClass& operator=(const TZeltDeviceClass&) = delete;
  virtual ~TZeltDeviceClass() = default;

  virtual int MaxSendBandwidth() const { return 0; }
  virtual void SetMaxSendBandwidth(int) {}
  virtual void SetTimeOutMilissegundos(int timeout) { timeout_ = timeout; }
  virtual bool PedirPermissoes() { return true; }  // neither system asks the user

  virtual void Conectar(const std::string& porta, int timeout);
  virtual void Desconectar(bool ignorar_erros);
  virtual bool EmLinha(int /*timeout*/) { return true; }
  virtual int BytesParaLer() { return 0; }
  virtual void EnviaString(BytesView) {}
  virtual Bytes LeString(int /*timeout*/, int /*num_bytes*/, BytesView /*terminador*/) { return {}; }
  virtual void Limpar();

 protected:
  void LogSend(std::string_view detail = {}) const;
  std::string PortWithout(std::string_view prefix) const;
  platform::Milliseconds TimeOut() const { return platform::Milliseconds(timeout_); }

  TZeltDevice& owner_;
  std::string porta_;

 private:
  const char* class_name_;
  int timeout_ = 0;
};

// The device's settings for splitting a send. A copy, so that the writer thread shares nothing with the device.
class SendPacing {
 public:
  explicit SendPacing(const TZeltDevice& device)
      : count_(device.SendBytesCount), interval_(device.SendBytesInterval), log_file_(device.ArqLOG()) {}

  // Offers each piece to `write`, which says how many of its bytes it took; the next piece starts after those.
  void Send(BytesView bytes, const std::function<std::size_t(BytesView piece)>& write) const;

 private:
  int count_;
  int interval_;
  std::string log_file_;
};

// False when the channel takes nothing for the length of the time-out.
bool WriteAll(platform::Channel& channel, BytesView bytes, platform::Milliseconds timeout);

inline const char* BoolName(bool value) { return value ? "True" : "False"; }
bool StartsWithText(std::string_view text, std::string_view prefix);  // ignoring case

}  // namespace zelt
