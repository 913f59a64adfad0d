/*
 * Checks the Bluetooth port on fake ports: how a name selects a paired device, how long a send
 * waits for its bytes, and how a lost connection is restored. The fixture pairs two devices, whose
 * addresses 1 and 2 show up in the list of opened ports.
 */
#include "fixture.h"

namespace zelt::test {
namespace {

struct Bluetooth : FakeDeviceTest {
  Bluetooth() { ports.paired_devices = {{{"Fone", 1}, {"Térmica-II", 2}}}; }
};

TEST_F(Bluetooth, OpensAPairedDeviceByTheStartOfItsName) {
  ports.bluetooth_delay = std::chrono::seconds(5);  // longer than the port's time-out
  // Without a name the first paired device is taken. A name matches from its start in any case, so
  // "II" finds nothing.
  Open("BTH:");
  Open("bth: tÉr");
  EXPECT_EQ(ports.opened, (Strings{"1", "2"}));
  EXPECT_EQ(OpenError("BTH:II"), "Dispositivo [BTH:II] não encontrado ou não pareado");
  ports.paired_devices.reset();
  EXPECT_EQ(OpenError("BTH:"), "Dispositivo [BTH:] não encontrado ou não pareado");
}

TEST_F(Bluetooth, WaitsForTheBytesAndReadsWhatArrives) {
  Open("BTH:");
  device.EnviaString("x");
  EXPECT_EQ(Slept(), 100);
  device.EnviaString(BinaryData(4800));
  // The pause grows with the data but has a minimum: one byte waits 100 ms and 4800 bytes wait
  // 500.
  EXPECT_EQ(Slept(), 500);

  ports.answers = {"stale", "bytes"};
  device.Limpar();
  ports.answers.push_back("OK\r\x12");
  // The terminator is removed, and the byte after it is kept for the next read.
  EXPECT_EQ(device.LeString(0, 0, "\r"), "OK");
  EXPECT_EQ(device.LeString(0, 2), "\x12");
}

TEST_F(Bluetooth, ReconnectsFiveTimes) {
  Open("BTH:");
  int failures = 5;
  ports.on_write = [&](BytesView bytes) {
    if (failures-- > 0) FailAsHardware();
    return bytes.size();
  };
  device.EnviaString("pão");
  EXPECT_EQ(ports.Received(), "pão");
  // The first opening and five reconnections make six. A sixth failure in a row is reported.
  EXPECT_EQ(ports.opened.size(), 6u);
  failures = 6;
  EXPECT_EQ(SendError("x"), "Erro 31 no BlueTooth: sem conexão");
}

TEST_F(Bluetooth, ALostLinkFailsEverySendUntilItIsBack) {
  Open("BTH:Térmica");
  ports.on_write = [](BytesView) -> std::size_t { FailAsHardware(); };
  ports.on_open = [](const std::string&) { FailAsHardware(); };
  EXPECT_EQ(SendError("1"), "Erro ao conectar com Dispositivo [Térmica-II]");
  EXPECT_EQ(SendError("2"), "Erro ao conectar com Dispositivo [Térmica-II]");

  ports.on_write = nullptr;
  ports.on_open = nullptr;
  device.EnviaString("3");
  device.Desativar();
  device.EnviaString("4");
  // Sending to a closed device is silently ignored, so "4" never arrives.
  EXPECT_EQ(ports.Received(), "3");
}

}  // namespace
}  // namespace zelt::test
