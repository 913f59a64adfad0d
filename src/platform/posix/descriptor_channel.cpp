/*
 * Turns a non-blocking descriptor into timed reads and writes, and opens sockets within a timeout.
 * Each operation waits with poll until the descriptor is ready or its deadline has passed, then
 * makes one system call and retries if that was interrupted or would block. Running out of time
 * gives zero or empty bytes, while real errors are thrown. The channel owns its descriptor, and -1
 * marks it as closed.
 */
#include "platform/posix/descriptor_channel.h"

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/failure.h"
#include "platform/port_support.h"

namespace zelt::platform {
namespace {

// Writing to a broken socket or pipe raises SIGPIPE, which would end the host.
ssize_t WriteWithoutSignal(int descriptor, BytesView bytes) {
  sigset_t pipe_signal, previous;
  sigemptyset(&pipe_signal);
  sigaddset(&pipe_signal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous);
  const ssize_t written = write(descriptor, bytes.data(), bytes.size());
  // The calls that follow may change errno, which the caller still has to examine.
  const int error = errno;
  const timespec no_wait{};
  // Takes away the signal this write may have left pending, as unblocking would deliver it. If the
  // caller had it blocked already, it stays pending for the caller.
  if (!sigismember(&previous, SIGPIPE)) sigtimedwait(&pipe_signal, nullptr, &no_wait);
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  errno = error;
  return written;
}

// Some drivers, the parallel port's among them, always call themselves ready.
void PauseBeforeRetry(const char* step) {
  // Must run directly after the failed call, while errno is still its own.
  if (errno != EAGAIN && errno != EINTR) ThrowLastError(step);
  poll(nullptr, 0, 5);
}

}  // namespace

DescriptorChannel::DescriptorChannel(int descriptor, const char* step) : descriptor_(descriptor) {
  if (descriptor < 0) ThrowLastError(step);
}

DescriptorChannel::~DescriptorChannel() {
  if (descriptor_ >= 0) close(descriptor_);
}

std::size_t DescriptorChannel::Write(BytesView bytes, Milliseconds timeout) {
  const Deadline deadline(timeout);
  while (Wait(POLLOUT, deadline.MillisecondsLeft())) {
    // At most one piece is written, and perhaps less, so the caller has to continue from the
    // returned count.
    const ssize_t written = WriteWithoutSignal(descriptor_, bytes.substr(0, kWriteSize));
    if (written >= 0) return static_cast<std::size_t>(written);
    PauseBeforeRetry("write");
    // Needed for drivers that are always ready: Wait would succeed even with no time left, and the
    // loop would not end.
    if (deadline.MillisecondsLeft() == 0) break;
  }
  return 0;
}

Bytes DescriptorChannel::Read(Milliseconds timeout) {
  const Deadline deadline(timeout);
  while (Wait(POLLIN, deadline.MillisecondsLeft())) {
    char buffer[kReadSize];
    const ssize_t count = read(descriptor_, buffer, sizeof buffer);
    if (count > 0) return Bytes(buffer, static_cast<std::size_t>(count));
    // Zero bytes after a successful wait means that the other side has closed, which must not look
    // like a timeout.
    if (count == 0) ThrowError("read", ECONNRESET);
    PauseBeforeRetry("read");
    if (deadline.MillisecondsLeft() == 0) break;
  }
  return {};
}

void DescriptorChannel::Purge() { DiscardInput(*this); }

void DescriptorChannel::Close() {
  // The member becomes -1 before the result is known, so the destructor does not close the number
  // again even after a failure.
  if (close(std::exchange(descriptor_, -1)) != 0) ThrowLastError("close");
}

bool DescriptorChannel::Wait(short events, int milliseconds) const {
  const Deadline deadline{Milliseconds(milliseconds)};
  pollfd request{descriptor_, events, 0};
  for (;;) {
    const int ready = poll(&request, 1, deadline.MillisecondsLeft());
    // Errors and hang-ups also count as ready; the read or write that follows then reports them.
    if (ready >= 0) return ready > 0;
    if (errno != EINTR) ThrowLastError("poll");
  }
}

std::unique_ptr<Channel> ConnectSocket(const sockaddr* address, socklen_t size, int protocol, Milliseconds timeout) {
  struct SocketChannel : DescriptorChannel {
    using DescriptorChannel::DescriptorChannel;
    // Closing over unread input resets the connection, and the end of the receipt would be lost.
    ~SocketChannel() override { DiscardInput(*this); }
  };

  // The destructor above drains input while the base class still holds the descriptor. After Close
  // it finds -1, which poll ignores, so it reads nothing.
  auto channel = std::make_unique<SocketChannel>(
      socket(address->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol), "socket");
  if (connect(channel->Descriptor(), address, size) == 0) return channel;
  if (errno != EINPROGRESS) ThrowLastError("connect");
  // A connection under way makes the socket writable when it ends, whether it succeeded or not;
  // SO_ERROR below tells which.
  if (!channel->Wait(POLLOUT, static_cast<int>(timeout.count()))) ThrowError("connect", ETIMEDOUT);
  int error = 0;
  socklen_t error_size = sizeof error;
  if (getsockopt(channel->Descriptor(), SOL_SOCKET, SO_ERROR, &error, &error_size) != 0) ThrowLastError("connect");
  if (error != 0) ThrowError("connect", error);
  return channel;
}

std::string DevicePath(const std::string& name) {
  // Ports count from 1 and device nodes from 0, so "COM1" is /dev/ttyS0 and "LPT1" is /dev/lp0.
  // Zero means that the name is not of this kind.
  if (const int number = PortNumber(name, "COM")) return "/dev/ttyS" + std::to_string(number - 1);
  if (const int number = PortNumber(name, "LPT")) return "/dev/lp" + std::to_string(number - 1);
  return name;
}

}  // namespace zelt::platform
