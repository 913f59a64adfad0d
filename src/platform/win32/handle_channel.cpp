#include "platform/win32/handle_channel.h"

#include "platform/failure.h"
#include "platform/port_support.h"

namespace zelt::platform {
namespace {

// A USB serial adapter may call even an immediate read pending, and cancelling that at once could lose its bytes.
constexpr int kShortestReadMs = 50;

bool IsNetworkPath(std::string_view path) {
  return path.starts_with(R"(\\)") && !path.starts_with(R"(\\.\)") && !path.starts_with(R"(\\?\)");
}

}  // namespace

HandleChannel::HandleChannel(const std::string& path, DWORD access, DWORD sharing, DWORD disposition)
    : event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)), is_share_(IsNetworkPath(path)) {
  if (!event_) ThrowLastError("CreateEvent");
  const std::wstring name = Widen(path);
  const HANDLE handle = CreateFileW(name.c_str(), access, sharing, nullptr, disposition,
                                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OVERLAPPED | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (handle == INVALID_HANDLE_VALUE) ThrowLastError("CreateFile");
  handle_.reset(handle);
}

std::size_t HandleChannel::Write(BytesView bytes, Milliseconds timeout) {
  OVERLAPPED transfer{};
  transfer.hEvent = event_.get();
  // Windows keeps no position for an overlapped handle. A shared printer needs one, since its server spools to a file.
  if (is_share_) transfer.Offset = written_;
  if (GetFileType(Native()) == FILE_TYPE_DISK) transfer.Offset = transfer.OffsetHigh = MAXDWORD;  // at the end
  const auto size = static_cast<DWORD>(std::min(bytes.size(), kWriteSize));
  const DWORD count = Finish(WriteFile(Native(), bytes.data(), size, nullptr, &transfer), transfer,
                             static_cast<int>(timeout.count()), "WriteFile");
  written_ += count;
  return count;
}

Bytes HandleChannel::Read(Milliseconds timeout) {
  // A USB printer with nothing to say completes the read at once, empty.
  for (const Deadline deadline(timeout);; ::Sleep(5)) {
    char buffer[kReadSize];
    OVERLAPPED transfer{};
    transfer.hEvent = event_.get();
    const int left = std::max(deadline.MillisecondsLeft(), kShortestReadMs);
    const DWORD count =
        Finish(::ReadFile(Native(), buffer, sizeof buffer, nullptr, &transfer), transfer, left, "ReadFile");
    if (count > 0 || deadline.MillisecondsLeft() == 0) return Bytes(buffer, count);
  }
}

void HandleChannel::Close() {
  if (!CloseHandle(handle_.release())) ThrowLastError("CloseHandle");
}

// The driver owns the record and the buffer until the transfer ends, so one that runs out of time is cancelled and
// then waited for.
DWORD HandleChannel::Finish(BOOL started, OVERLAPPED& transfer, int milliseconds, const char* step) const {
  if (!started && GetLastError() != ERROR_IO_PENDING) ThrowLastError(step);
  const bool cancelled =
      !started && WaitForSingleObject(transfer.hEvent, static_cast<DWORD>(std::max(milliseconds, 0))) != WAIT_OBJECT_0;
  if (cancelled) CancelIoEx(Native(), &transfer);
  DWORD count = 0;
  if (!GetOverlappedResult(Native(), &transfer, &count, TRUE) && !cancelled) ThrowLastError(step);
  return count;
}

std::string DevicePath(const std::string& name) {
  for (const std::string prefix : {"COM", "LPT"}) {
    if (const int number = PortNumber(name, prefix)) return R"(\\.\)" + prefix + std::to_string(number);
  }
  return name;
}

}  // namespace zelt::platform
