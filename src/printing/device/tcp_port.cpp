#include "printing/device/tcp_port.h"

#include <fmt/core.h>

namespace zelt {

void TZeltDeviceTCP::Conectar(const std::string& porta, int timeout) {
  StreamPort::Conectar(porta, timeout);
  const std::string_view address = Slice(porta, 4, 255);
  host_ = address.substr(0, address.find(':'));
  tcp_port_ = Slice(address, host_.size() + 1, 5);
  if (tcp_port_.empty()) tcp_port_ = "9100";

  Desconectar(true);
  owner_.GravaLog(fmt::format("  IP:{}, Porta:{})", host_, tcp_port_));
  try {
    channel_ = platform::CurrentPorts().OpenTcp(host_, tcp_port_, TimeOut());
  } catch (const platform::Failure& failure) {
    Fail(failure);
  }
  Limpar();
}

void TZeltDeviceTCP::EnviaString(BytesView bytes) {
  LogSend();
  SendPacing(owner_).Send(bytes, [&](BytesView piece) {
    for (std::size_t sent = 0; sent < piece.size();) {
      const std::size_t written = Write(piece.substr(sent));
      if (written == 0) FailToSend();
      sent += written;
    }
    return piece.size();
  });
}

}  // namespace zelt
