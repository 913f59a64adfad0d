#include "platform/ports.h"

#include <atomic>

#include "platform/port_support.h"

namespace zelt::platform {
namespace {

std::atomic<Ports*> installed_ports = nullptr;

}  // namespace

Ports& CurrentPorts() {
  static Ports machine;
  Ports* const ports = installed_ports;
  return ports ? *ports : machine;
}

void InstallPorts(Ports* ports) { installed_ports = ports; }

void DiscardInput(Channel& channel) {
  constexpr int kMaxReads = 1000;  // a peer that never falls silent must not hang the host
  try {
    for (int reads = 0; reads < kMaxReads && !channel.Read(Milliseconds(0)).empty();) ++reads;
  } catch (const Failure&) {
  }
}

}  // namespace zelt::platform
