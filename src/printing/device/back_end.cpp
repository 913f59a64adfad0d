#include "printing/device/back_end.h"

#include <fmt/core.h>

namespace zelt {

void TZeltDeviceClass::Conectar(const std::string& porta, int timeout) {
  owner_.GravaLog(fmt::format("   {}.Conectar({}, {})", class_name_, porta, timeout));
  porta_ = porta;
  timeout_ = timeout;
}

void TZeltDeviceClass::Desconectar(bool ignorar_erros) {
  owner_.GravaLog(fmt::format("   {}.Desconectar({})", class_name_, BoolName(ignorar_erros)));
}

void TZeltDeviceClass::Limpar() {
  constexpr int kMaxReads = 1000;  // a peer that never falls silent must not hang the host
  for (int reads = 0; reads < kMaxReads && !LeString(100, 0, {}).empty();) ++reads;
}

void TZeltDeviceClass::LogSend(std::string_view detail) const {
  owner_.GravaLog(fmt::format("  {}.EnviaString{}", class_name_, detail));
}

std::string TZeltDeviceClass::PortWithout(std::string_view prefix) const {
  return StartsWithText(porta_, prefix) ? porta_.substr(prefix.size()) : porta_;
}

void SendPacing::Send(BytesView bytes, const std::function<std::size_t(BytesView)>& write) const {
  const std::size_t size = count_ > 0 ? static_cast<std::size_t>(count_) : bytes.size();
  while (!bytes.empty()) {
    WriteDeviceLog(log_file_, fmt::format("  BytesToSend:{}", size));
    bytes.remove_prefix(write(bytes.substr(0, size)));
    if (interval_ > 0) {
      WriteDeviceLog(log_file_, fmt::format("  Sleep({})", interval_));
      platform::Sleep(platform::Milliseconds(interval_));
    }
  }
}

bool WriteAll(platform::Channel& channel, BytesView bytes, platform::Milliseconds timeout) {
  while (!bytes.empty()) {
    const std::size_t written = channel.Write(bytes, timeout);
    if (written == 0) return false;
    bytes.remove_prefix(written);
  }
  return true;
}

bool StartsWithText(std::string_view text, std::string_view prefix) {
  return SameText(text.substr(0, prefix.size()), prefix);
}

}  // namespace zelt
