/*
 * Passes connecting, closing, sending and receiving to the owner's hooks, and gathers the answer
 * of a read from as many hook calls as the count and the time-out ask for.
 */
#include "printing/device/hook_port.h"

#include <algorithm>

namespace zelt {

void TZeltDeviceHook::Conectar(const std::string& porta, int timeout) {
  TZeltDeviceClass::Conectar(porta, timeout);
  if (owner_.HookAtivar) owner_.HookAtivar(porta, owner_.DeviceToString(false));
}

void TZeltDeviceHook::Desconectar(bool ignorar_erros) {
  TZeltDeviceClass::Desconectar(ignorar_erros);
  if (owner_.HookDesativar) owner_.HookDesativar(porta_);
}

void TZeltDeviceHook::EnviaString(BytesView bytes) {
  if (!owner_.HookEnviaString) return;
  LogSend();
  owner_.HookEnviaString(bytes);
}

Bytes TZeltDeviceHook::LeString(int timeout, int num_bytes, BytesView terminador) {
  if (!owner_.HookLeString) return {};
  // A count of 0 asks for one byte, so the first packet that is not empty ends the loop.
  const int wanted = std::max(num_bytes, 1);
  const auto deadline = platform::Ticks() + platform::Milliseconds(timeout);
  Bytes result;
  // Tested at the end, so the hook is asked once even with a time-out of 0.
  do {
    const Bytes packet = owner_.HookLeString(wanted, timeout);
    result += packet;
    if (!terminador.empty() && packet.ends_with(terminador)) return result.substr(0, result.size() - terminador.size());
    if (packet.empty()) platform::Sleep(platform::Milliseconds(10));  // a hook need not wait itself
  } while (std::ssize(result) < wanted && platform::Ticks() < deadline);
  return result;
}

}  // namespace zelt
