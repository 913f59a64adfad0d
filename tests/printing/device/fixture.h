// What the tests of the device and its ports share.
#pragma once

#include <gtest/gtest.h>

#include "printing/device/device.h"
#include "support/errors.h"
#include "support/fake_clock.h"
#include "support/fake_ports.h"

namespace zelt::test {

class DeviceTest : public testing::Test {
 protected:
  void Open(std::string_view porta) {
    device.Desativar();
    device.SetPorta(porta);
    device.Ativar();
  }

  std::string OpenError(std::string_view porta) {
    return ErrorOf([&] { Open(porta); });
  }

  std::string SendError(BytesView bytes) {
    return ErrorOf([&] { device.EnviaString(bytes); });
  }

  TZeltDevice device;
};

// The device over stand-in hardware, on a clock that only sleeping moves.
class FakeDeviceTest : public DeviceTest {
 protected:
  ~FakeDeviceTest() override { device.Desativar(); }

  // The milliseconds slept since the last call.
  std::int64_t Slept() {
    const platform::Milliseconds before = last_;
    last_ = clock.Ticks();
    return (last_ - before).count();
  }

  FakeClock clock;
  FakePorts ports;

 private:
  platform::Milliseconds last_{};
};

[[noreturn]] inline void FailAsHardware() { throw platform::Failure("write", 0x1F, "sem conexão"); }

}  // namespace zelt::test
