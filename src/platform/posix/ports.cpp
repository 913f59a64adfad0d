// Files, network printers and USB printers.
#include "platform/ports.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "platform/handle.h"
#include "platform/port_support.h"
#include "platform/posix/descriptor_channel.h"
#include "platform/posix/usb_printers.h"

namespace zelt::platform {
namespace {

constexpr int kOpenFlags = O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The USB printer driver takes a write at once and drops it if the node is closed before the printer has it.
struct NodeChannel : DescriptorChannel {
  using DescriptorChannel::DescriptorChannel;

  std::size_t Write(BytesView bytes, Milliseconds timeout) override {
    const std::size_t written = DescriptorChannel::Write(bytes, timeout);
    return written > 0 && Wait(POLLOUT, static_cast<int>(timeout.count())) ? written : 0;
  }
};

// To a USB printer an empty packet is no end of file: it has nothing to say yet.
struct UsbChannel : NodeChannel {
  using NodeChannel::NodeChannel;

  Bytes Read(Milliseconds timeout) override {
    for (const Deadline deadline(timeout);; poll(nullptr, 0, 5)) {
      try {
        return NodeChannel::Read(Milliseconds(deadline.MillisecondsLeft()));
      } catch (const Failure& failure) {
        if (failure.code != ECONNRESET) throw;
        if (deadline.MillisecondsLeft() == 0) return {};
      }
    }
  }
};

}  // namespace

std::unique_ptr<Channel> Ports::OpenFile(const std::string& name, FileMode mode) {
  const std::string path = DevicePath(name);
  // An unplugged printer's node must not be replaced by a file that swallows the receipts.
  const int create = path.starts_with("/dev/") && !path.starts_with("/dev/shm/") ? 0 : O_CREAT;
  auto channel = std::make_unique<NodeChannel>(
      open(path.c_str(), O_WRONLY | kOpenFlags | create | (mode.append ? O_APPEND : O_TRUNC), 0666), "open");
  if (mode.exclusive && flock(channel->Descriptor(), LOCK_EX | LOCK_NB) != 0) ThrowLastError("flock");
  return channel;
}

std::unique_ptr<Channel> Ports::OpenTcp(const std::string& host, const std::string& port, Milliseconds timeout) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* first = nullptr;
  if (const int error = getaddrinfo(host.c_str(), port.c_str(), &hints, &first)) {
    throw Failure("getaddrinfo", error, gai_strerror(error));
  }
  const Handle<addrinfo, freeaddrinfo> addresses(first);
  const Deadline deadline(timeout);
  for (const addrinfo* address = first;; address = address->ai_next) {
    try {
      return ConnectSocket(address->ai_addr, address->ai_addrlen, 0, Milliseconds(deadline.MillisecondsLeft()));
    } catch (const Failure&) {
      if (!address->ai_next) throw;
    }
  }
}

std::vector<UsbDevice> Ports::UsbDevices(const std::string& interface_class) {
  return interface_class == kUsbPrinterClass ? ListUsbPrinters("/sys/class/usbmisc/") : std::vector<UsbDevice>();
}

std::unique_ptr<Channel> Ports::OpenUsb(const std::string& path) {
  return std::make_unique<UsbChannel>(open(path.c_str(), O_RDWR | kOpenFlags), "open");
}

PortFault FaultOf(const Failure& failure) {
  switch (failure.code) {
    case ENOENT:
    case ENODEV:
    case ENXIO:
    case EIO:  // a /dev/ttyS node with no hardware behind it
      return PortFault::kMissing;
    case EACCES:
    case EPERM:
    case EBUSY:
    case EWOULDBLOCK: return PortFault::kDenied;
    default: return PortFault::kOther;
  }
}

void ProcessPendingMessages() {}  // no message queue belongs to the thread here

}  // namespace zelt::platform
