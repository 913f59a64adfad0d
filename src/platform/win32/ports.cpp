// Files, parallel ports and serial ports.
#include "platform/ports.h"

#include "platform/port_support.h"
#include "platform/win32/handle_channel.h"

namespace zelt::platform {
namespace {

class CommPort : public SerialChannel {
 public:
  explicit CommPort(const std::string& path) : line_(path, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING) {
    SetupComm(line_.Native(), 4096, 4096);  // only a wish, which some drivers refuse
  }

  std::size_t Write(BytesView bytes, Milliseconds timeout) override {
    return line_.Write(bytes.substr(0, kSerialWriteSize), timeout + SerialWriteTime(baud_));
  }

  Bytes Read(Milliseconds timeout) override { return line_.Read(timeout); }
  void Close() override { line_.Close(); }

  void Purge() override {
    if (!PurgeComm(line_.Native(), PURGE_RXCLEAR)) ThrowLastError("PurgeComm");
  }

  void Configure(const SerialSettings& settings) override {
    const bool xon_xoff = settings.handshake == Handshake::kXonXoff;
    const bool rts_cts = settings.handshake == Handshake::kRtsCts;
    DCB state{sizeof state};
    state.BaudRate = static_cast<DWORD>(settings.baud);
    state.ByteSize = static_cast<BYTE>(settings.data_bits);
    state.Parity = static_cast<BYTE>(std::string_view("NOEMS").find(settings.parity));  // NOPARITY to SPACEPARITY
    state.StopBits = static_cast<BYTE>(settings.stop_code);
    state.fBinary = TRUE;
    state.fOutX = state.fInX = xon_xoff;
    state.fOutxCtsFlow = rts_cts;
    state.fRtsControl = rts_cts ? RTS_CONTROL_HANDSHAKE : RTS_CONTROL_ENABLE;
    state.fDtrControl = DTR_CONTROL_ENABLE;
    state.XonChar = 0x11;
    state.XoffChar = 0x13;
    state.XonLim = state.XoffLim = 256;
    if (!SetCommState(line_.Native(), &state)) ThrowLastError("SetCommState");
    baud_ = settings.baud;

    // A read gives at once what has arrived, and the channel does the waiting.
    COMMTIMEOUTS timeouts{MAXDWORD};
    if (!SetCommTimeouts(line_.Native(), &timeouts)) ThrowLastError("SetCommTimeouts");
  }

  bool PeerReady(Handshake handshake) override {
    if (handshake != Handshake::kRtsCts && handshake != Handshake::kDtrDsr) return true;
    DWORD lines = 0;
    if (!GetCommModemStatus(line_.Native(), &lines)) ThrowLastError("GetCommModemStatus");
    return (lines & (handshake == Handshake::kRtsCts ? MS_CTS_ON : MS_DSR_ON)) != 0;
  }

 private:
  HandleChannel line_;
  int baud_ = SerialSettings().baud;
};

}  // namespace

std::unique_ptr<SerialChannel> Ports::OpenSerial(const std::string& name) {
  return std::make_unique<CommPort>(DevicePath(name));
}

std::unique_ptr<Channel> Ports::OpenFile(const std::string& name, FileMode mode) {
  const std::string path = DevicePath(name);
  DWORD disposition = mode.append ? OPEN_ALWAYS : CREATE_ALWAYS;
  if (path.starts_with(R"(\\.\)")) disposition = OPEN_EXISTING;
  const DWORD sharing = FILE_SHARE_READ | (mode.exclusive ? 0 : FILE_SHARE_WRITE);
  return std::make_unique<HandleChannel>(path, GENERIC_WRITE, sharing, disposition);
}

PortFault FaultOf(const Failure& failure) {
  switch (failure.code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DATA: return PortFault::kMissing;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: return PortFault::kDenied;
    default: return PortFault::kOther;
  }
}

void ProcessPendingMessages() {
  for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) {
    if (message.message == WM_QUIT) return PostQuitMessage(static_cast<int>(message.wParam));  // the host's to handle
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

}  // namespace zelt::platform
