#include "printing/device/stream_port.h"

#include <fmt/core.h>

#include <algorithm>

namespace zelt {

StreamPort::StreamPort(TZeltDevice& owner, const char* class_name)
    : TZeltDeviceClass(owner, class_name), input_([this](int timeout) { return Receive(timeout); }) {}

void StreamPort::Desconectar(bool ignorar_erros) {
  TZeltDeviceClass::Desconectar(ignorar_erros);
  input_.Clear();
  if (!channel_) return;
  channel_.reset();
  Notify(SerialEvent::kClose, porta_);
}

Bytes StreamPort::LeString(int timeout, int num_bytes, BytesView terminador) {
  if (num_bytes > 0) {
    Bytes bytes = input_.ReadCount(num_bytes, timeout);
    if (std::ssize(bytes) == num_bytes) return bytes;
  } else if (!terminador.empty()) {
    if (const auto bytes = input_.ReadTerminated(terminador, timeout)) return *bytes;
  } else if (Bytes bytes = input_.ReadPacket(timeout); !bytes.empty()) {
    return bytes;
  }
  owner_.DoException(fmt::format("Porta {} não respondeu em {} milissegundos", porta_, timeout));
}

void StreamPort::Limpar() {
  input_.Clear();
  if (channel_) WithChannel([](platform::Channel& channel) { channel.Purge(); });
}

std::size_t StreamPort::Write(BytesView bytes) {
  // A tenth of a second's worth at a time keeps the rate even.
  if (bandwidth_ > 0) bytes = bytes.substr(0, std::max(bandwidth_ / 10, 1));
  const std::size_t written = WithChannel([&](platform::Channel& channel) { return channel.Write(bytes, TimeOut()); });
  if (written == 0) return 0;
  Notify(SerialEvent::kWrite, std::to_string(written));
  if (bandwidth_ > 0) platform::Sleep(platform::Milliseconds(std::uint64_t{written} * 1000 / bandwidth_));
  return written;
}

Bytes StreamPort::Receive(int timeout) {
  Bytes packet = WithChannel([&](platform::Channel& channel) { return channel.Read(platform::Milliseconds(timeout)); });
  if (!packet.empty()) Notify(SerialEvent::kRead, std::to_string(packet.size()));
  return packet;
}

void StreamPort::FailToSend() const { owner_.DoException("Erro ao enviar dados para a porta: " + porta_); }

void StreamPort::Fail(const platform::Failure& failure) const {
  owner_.DoException(fmt::format("Erro {} na porta {}: {}", failure.code, porta_, failure.text));
}

}  // namespace zelt
