// A network printer: "TCP:host" or "TCP:host:port".
#pragma once

#include "printing/device/stream_port.h"

namespace zelt {

class TZeltDeviceTCP : public StreamPort {
 public:
  explicit TZeltDeviceTCP(TZeltDevice& owner) : StreamPort(owner, "TZeltDeviceTCP") {}

  void Conectar(const std::string& porta, int timeout) override;
  void EnviaString(BytesView bytes) override;

  const std::string& IP() const { return host_; }
  const std::string& Porta() const { return tcp_port_; }

 private:
  std::string host_;
  std::string tcp_port_;
};

}  // namespace zelt
