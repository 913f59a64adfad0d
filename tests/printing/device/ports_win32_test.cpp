/*
 * Checks, on Windows, that a timed-out USB transfer is really withdrawn, and that each kind of
 * port names a missing target in its own message. The pipe's server end belongs to the test, which
 * reads and writes it directly.
 */
#include "fixture.h"
#include "platform/handle.h"
#include "platform/win32/wide.h"

namespace zelt::test {
namespace {

using WindowsPorts = DeviceTest;

// A named pipe stands for the USB printer: it takes the same overlapped transfers.
TEST_F(WindowsPorts, CancelsAUsbTransferThatRunsOutOfTime) {
  // The process id keeps two runs at the same time from sharing a pipe.
  const std::string path = R"(\\.\pipe\impressora)" + std::to_string(GetCurrentProcessId());
  // The pipe must exist before the device opens it.
  const Handle<void, CloseHandle> printer(
      CreateNamedPipeW(platform::Widen(path).c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 64, 64, 0, nullptr));
  Open("USB:" + path);

  device.EnviaString("pão");
  char buffer[64];
  DWORD count = 0;
  ASSERT_TRUE(ReadFile(printer.get(), buffer, sizeof buffer, &count, nullptr));
  EXPECT_EQ(Bytes(buffer, count), "pão");

  // A read left pending would swallow the answer.
  EXPECT_EQ(device.LeString(20), "");
  ASSERT_TRUE(WriteFile(printer.get(), "\x12", 1, &count, nullptr));
  EXPECT_EQ(device.LeByte(30'000), 0x12);

  device.SetTimeOutMilissegundos(20);
  // The test no longer reads, and 50,000 bytes are far more than the pipe's 64-byte buffers.
  EXPECT_EQ(SendError(BinaryData(50'000)), "Erro TimeOut, ao enviar 50000 bytes para USB");
}

TEST_F(WindowsPorts, ReportsWhatIsMissing) {
  EXPECT_EQ(OpenError("COM200"), "Porta COM200 não encontrada");
  EXPECT_EQ(OpenError("USB:Não há"), "Erro, dispositivo [USB:Não há] não encontrado");
  EXPECT_EQ(OpenError("BTH:Não há"), "Dispositivo [BTH:Não há] não encontrado ou não pareado");
  EXPECT_EQ(OpenError("RAW:Não há"), "Impressora não encontrada [Não há]");
  EXPECT_TRUE(ErrorOf([] { platform::PrintRaw("Não há", "cupom", "x"); }).starts_with(platform::kOpenPrinterStep));
}

}  // namespace
}  // namespace zelt::test
