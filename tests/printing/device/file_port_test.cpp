/*
 * Drives a device through its three ways of writing to a file port: plain, by stream and by a
 * writer thread, chosen with UsarStream and UsarThread before the port is opened. Some tests write
 * real files in a temporary folder and read them back. The writer thread's tests use the fake
 * ports instead, which record each opening and write and can be made to fail or block. Where a
 * wait matters the clock is faked, so a timeout depends on the sleeps made and not on the
 * machine's speed.
 */
#include "printing/device/file_port.h"

#include <future>

#include "common/exceptions.h"
#include "common/files.h"
#include "fixture.h"
#include "support/tools.h"

namespace zelt::test {
namespace {

using FilePort = DeviceTest;
using WriterThread = FakeDeviceTest;

// Time stands still, so that a busy machine cannot make the writer thread seem stuck.
struct StoppedClock : FakeClock {
  // Yields without moving the ticks on, so a loop that sleeps while it waits for the thread never
  // reaches its timeout.
  void Sleep(platform::Milliseconds) override { std::this_thread::yield(); }
};

TEST_F(FilePort, StartsEmptyAndCollectsEverySend) {
  const StoppedClock clock;
  const TempFolder folder;
  const Bytes data = BinaryData(10'000);
  for (const int mode : {0, 1, 2}) {
    device.LPT().UsarStream = mode == 1;
    device.LPT().UsarThread = mode == 2;
    // The older text must already be gone once the port is open, before anything is sent.
    const std::string path = folder.Write("saída.prn", "an older receipt");
    Open("file:" + path);
    EXPECT_EQ(ReadFileBytes(path), "");
    device.EnviaString(data);
    // A second send must add to the file rather than start it again.
    device.EnviaByte(0x1A);
    EXPECT_TRUE(ReadFileBytes(path) == data + '\x1A') << mode;
  }
}

TEST_F(FilePort, AMissingTargetFailsToOpen) {
  const TempFolder folder;
  device.SetArqLOG(folder / "porta.log");
  EXPECT_TRUE(
      OpenError(folder / "não/há.txt").starts_with("EFileError: Porta " + folder / "não/há.txt não acessível: "));
  EXPECT_FALSE(device.Ativo());
  EXPECT_TRUE(Contains(ReadFileText(folder / "porta.log"), " Exception: EFileError: Porta "));
  device.LPT().UsarStream = true;
  EXPECT_EQ(ErrorOf<EFileError>([&] { Open("LPT77"); }), "Porta LPT77 não acessível");
  EXPECT_TRUE(ReadFileText(folder / "porta.log").ends_with(" EFileError: Porta LPT77 não acessível\r\n"));
}

TEST_F(WriterThread, OpensTheTargetForEachPieceAndReportsItsFailure) {
  const StoppedClock stopped;
  device.LPT().UsarThread = true;
  Open("LPT1");
  device.EnviaString(BinaryData(1000));
  EXPECT_EQ(ports.Received(), BinaryData(1000));
  // 1000 bytes travel as 256 + 256 + 256 + 232, so four openings follow the one made by Open.
  EXPECT_EQ(ports.opened.size(), 1u + 4u);
  EXPECT_EQ(ports.writes.back().size(), 232u);

  ports.on_write = [](BytesView) -> std::size_t { FailAsHardware(); };
  EXPECT_EQ(SendError("x"), "Erro gravando em: LPT1 sem conexão");
}

TEST_F(WriterThread, IsLeftToFinishItsPieceWhenTheTargetBlocks) {
  // Time passes only once the thread is stuck.
  struct BlockedClock : FakeClock {
    void Sleep(platform::Milliseconds duration) override {
      if (WaitUntil([&] { return blocked.load(); })) FakeClock::Sleep(duration);
    }
    // Atomic because the writer thread sets it while the sending thread polls it.
    std::atomic<bool> blocked = false;
  } blocked_clock;
  std::promise<void> release;
  // A shared future can be waited on again, so one release would let later writes through as well.
  ports.on_write = [&, released = release.get_future().share()](BytesView bytes) {
    blocked_clock.blocked = true;
    released.wait();
    return bytes.size();
  };
  const TempFolder folder;
  device.SetArqLOG(folder / "porta.log");
  device.LPT().UsarThread = true;
  Open("LPT1");
  EXPECT_EQ(SendError(BinaryData(1000)), "Erro gravando em: LPT1 ");

  release.set_value();
  device.SendBytesCount = 7;  // the thread, still running, must not be reading these
  device.SetArqLOG("");
  device.Desativar();
  // The abandoned thread completes the piece it held and takes up no other, so 256 of the 1000
  // bytes arrive.
  EXPECT_EQ(ports.Received(), BinaryData(256));
}

}  // namespace
}  // namespace zelt::test
