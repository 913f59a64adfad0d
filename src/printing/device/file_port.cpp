/*
 * Writes to a parallel port or a file by opening the target afresh for each write. Connecting only
 * proves that the target opens, and empties a file. A send gathers its settings into a Target and
 * writes either in the caller's thread or in a writer thread, which the caller watches through a
 * shared Progress. Connecting, closing and sending first join a writer left by an earlier send, so
 * that two writes never overlap.
 */
#include "printing/device/file_port.h"

#include <fmt/core.h>

#include <atomic>

#include "common/exceptions.h"
#include "platform/file_system.h"

namespace zelt {
namespace {

using platform::Milliseconds;

constexpr std::size_t kThreadPiece = 256;
// Less than the check interval, so in effect the writer is given up when two checks in a row, at
// least 200 ms apart, see the same count.
constexpr Milliseconds kThreadPatience(100);
constexpr Milliseconds kThreadCheckInterval(200);

// Shared by the writer thread and the caller, either of whom may be the last to use it.
struct Progress {
  // Counts whole pieces, so it may exceed the text: 300 bytes end as 512. It serves only to show
  // progress.
  std::atomic<std::size_t> bytes_sent = 0;
  std::atomic<bool> stop = false;
  std::atomic<bool> finished = false;
  std::string error;  // to be read once finished
};

}  // namespace

// All that a write needs, by value.
struct TZeltDeviceLPT::Target {
  // Gives the error's message, or nothing.
  std::string Write(BytesView bytes) const {
    try {
      const auto channel = ports.OpenFile(name, mode);
      pacing.Send(bytes, [&](BytesView piece) {
        if (!WriteAll(*channel, piece, timeout)) throw platform::Failure("write", 0, "");
        return piece.size();
      });
      return {};
    } catch (const platform::Failure& failure) {
      return Error(failure.text);
    } catch (const std::exception& error) {
      return Error(error.what());
    }
  }

  std::string Error(std::string_view reason = {}) const { return fmt::format("Erro gravando em: {} {}", port, reason); }

  platform::Ports& ports;
  std::string port;
  std::string name;
  platform::FileMode mode;
  Milliseconds timeout;
  SendPacing pacing;
};

TZeltDeviceLPT::Target TZeltDeviceLPT::CurrentTarget() const {
  // A file is appended to because each send, and each piece of a threaded one, opens it again;
  // otherwise the second would replace the first.
  const platform::FileMode mode{.append = owner_.IsTXTFilePort(), .exclusive = UsarStream};
  return {platform::CurrentPorts(), porta_, PortWithout("FILE:"), mode, TimeOut(), SendPacing(owner_)};
}

void TZeltDeviceLPT::Conectar(const std::string& porta, int timeout) {
  // A writer left behind by a time-out must end before the port's name changes and the target is
  // emptied.
  AwaitWriter();
  TZeltDeviceClass::Conectar(porta, timeout);
  const std::string name = PortWithout("FILE:");
  owner_.GravaLog("  NomeArq: " + name);
  // The old file is emptied where it is, not unlinked: the name may be a device or a link to one.
  if (const auto file = platform::Stat(name); file && file->is_regular && owner_.IsTXTFilePort()) {
    owner_.GravaLog("  DeleteFile(" + name + ")");
  }
  try {
    platform::CurrentPorts().OpenFile(name, {.append = false, .exclusive = UsarStream});
  } catch (const platform::Failure& failure) {
    std::string message = "Porta " + porta + " não acessível";
    if (owner_.IsTXTFilePort() || !UsarStream) message += ": " + failure.text;
    if (!UsarStream) owner_.DoException("EFileError: " + message);
    owner_.DoException<EFileError>(message);
  }
}

void TZeltDeviceLPT::Desconectar(bool ignorar_erros) {
  AwaitWriter();
  TZeltDeviceClass::Desconectar(ignorar_erros);
}

void TZeltDeviceLPT::EnviaString(BytesView bytes) {
  LogSend(UsarThread ? "  - UsarThread" : " ");
  UsarThread ? EnviarStringThread(bytes) : EnviarStringNormal(bytes);
}

void TZeltDeviceLPT::EnviarStringNormal(BytesView bytes) {
  AwaitWriter();
  if (const std::string error = CurrentTarget().Write(bytes); !error.empty()) owner_.DoException(error);
}

void TZeltDeviceLPT::EnviarStringThread(BytesView bytes) {
  AwaitWriter();
  const auto progress = std::make_shared<Progress>();
  const Target target = CurrentTarget();
  writer_ = std::thread([progress, target, text = Bytes(bytes)] {
    for (std::size_t at = 0; at < text.size() && !progress->stop && progress->error.empty(); at += kThreadPiece) {
      progress->error = target.Write(BytesView(text).substr(at, kThreadPiece));
      progress->bytes_sent += kThreadPiece;
    }
    // Set last, so that whoever sees it true can read the error without a lock.
    progress->finished = true;
  });

  // Empty at first, so that the first check counts as progress and sets the deadline.
  std::optional<std::size_t> seen;
  Milliseconds deadline{};
  while (!progress->finished) {
    const auto now = platform::Ticks();
    if (const std::size_t sent = progress->bytes_sent; sent != seen) {
      seen = sent;
      deadline = now + kThreadPatience;
    } else if (now > deadline) {
      // The writer looks at this only between pieces. It may still be blocked in one when the
      // exception leaves, which is why it has its own copies of the target, the text and the
      // pointer to the progress.
      progress->stop = true;
      owner_.DoException(target.Error());
    }
    if (owner_.ProcessMessages) platform::ProcessPendingMessages();
    platform::Sleep(kThreadCheckInterval);
  }
  AwaitWriter();
  if (!progress->error.empty()) owner_.DoException(progress->error);
}

void TZeltDeviceLPT::AwaitWriter() {
  if (writer_.joinable()) writer_.join();
}

}  // namespace zelt
