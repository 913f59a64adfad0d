// The kernel's own termios is used because it takes any baud rate, where the C library's takes a fixed list.
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>

#include <cerrno>

#include "platform/port_support.h"
#include "platform/ports.h"
#include "platform/posix/descriptor_channel.h"

namespace zelt::platform {
namespace {

tcflag_t ControlFlags(const SerialSettings& settings) {
  constexpr tcflag_t kSizes[] = {CS5, CS6, CS7, CS8};
  tcflag_t flags = CREAD | CLOCAL | HUPCL | BOTHER | kSizes[settings.data_bits - 5];
  if (settings.parity != 'N') flags |= PARENB;
  if (settings.parity == 'O' || settings.parity == 'M') flags |= PARODD;
  if (settings.parity == 'M' || settings.parity == 'S') flags |= CMSPAR;
  if (settings.stop_code != 0) flags |= CSTOPB;  // one and a half with 5 data bits, otherwise two
  if (settings.handshake == Handshake::kRtsCts) flags |= CRTSCTS;
  return flags;
}

class Terminal : public SerialChannel {
 public:
  explicit Terminal(const std::string& path)
      : line_(open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC), "open") {
    if (flock(line_.Descriptor(), LOCK_EX | LOCK_NB) != 0) ThrowLastError("flock");
    Attributes();
  }

  std::size_t Write(BytesView bytes, Milliseconds timeout) override {
    // The kernel calls the port writable while it still holds up to one such write.
    return line_.Write(bytes.substr(0, kSerialWriteSize), timeout + 2 * SerialWriteTime(baud_));
  }

  Bytes Read(Milliseconds timeout) override { return line_.Read(timeout); }
  void Close() override { line_.Close(); }

  void Purge() override {
    if (ioctl(line_.Descriptor(), TCFLSH, TCIFLUSH) != 0) ThrowLastError("tcflush");
  }

  void Configure(const SerialSettings& settings) override {
    termios2 attributes = Attributes();
    attributes.c_iflag = settings.handshake == Handshake::kXonXoff ? IXON | IXOFF : 0;
    attributes.c_oflag = attributes.c_lflag = 0;
    attributes.c_cflag = ControlFlags(settings);
    attributes.c_ispeed = attributes.c_ospeed = static_cast<speed_t>(settings.baud);
    attributes.c_cc[VMIN] = 1;
    attributes.c_cc[VTIME] = 0;
    if (ioctl(line_.Descriptor(), TCSETS2, &attributes) != 0) ThrowLastError("tcsetattr");
    baud_ = settings.baud;

    int raised = 0;
    if (settings.handshake == Handshake::kRtsCts) raised = TIOCM_RTS;
    if (settings.handshake == Handshake::kDtrDsr) raised = TIOCM_DTR;
    if (raised != 0) ModemLines(TIOCMBIS, raised);
  }

  bool PeerReady(Handshake handshake) override {
    if (handshake != Handshake::kRtsCts && handshake != Handshake::kDtrDsr) return true;
    int lines = 0;
    return !ModemLines(TIOCMGET, lines) || (lines & (handshake == Handshake::kRtsCts ? TIOCM_CTS : TIOCM_DSR)) != 0;
  }

 private:
  termios2 Attributes() const {
    termios2 attributes{};
    if (ioctl(line_.Descriptor(), TCGETS2, &attributes) != 0) ThrowLastError("tcgetattr");
    return attributes;
  }

  // False for a port without modem lines, such as a pseudo-terminal.
  bool ModemLines(unsigned long request, int& lines) const {
    if (ioctl(line_.Descriptor(), request, &lines) == 0) return true;
    if (errno != ENOTTY && errno != EINVAL) ThrowLastError("ioctl");
    return false;
  }

  DescriptorChannel line_;
  int baud_ = SerialSettings().baud;
};

}  // namespace

std::unique_ptr<SerialChannel> Ports::OpenSerial(const std::string& name) {
  return std::make_unique<Terminal>(DevicePath(name));
}

}  // namespace zelt::platform
