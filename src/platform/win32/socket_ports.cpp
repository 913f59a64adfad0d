// Network and Bluetooth printers, both through Winsock.
#include "platform/handle.h"
#include "platform/port_support.h"
#include "platform/ports.h"
#include "platform/win32/wide.h"
// These need Windows' own header first, and Winsock's before the Bluetooth ones.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <bluetoothapis.h>
#include <ws2bth.h>

namespace zelt::platform {
namespace {

constexpr GUID kSerialPortProfile = {0x1101, 0, 0x1000, {0x80, 0, 0, 0x80, 0x5F, 0x9B, 0x34, 0xFB}};

// Winsock counts its users. It is never told that this one has left: that could cut off bytes still being sent.
void StartWinsock() {
  static const int error = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data);
  }();
  if (error != 0) ThrowError("WSAStartup", error);
}

class SocketChannel : public Channel {
 public:
  SocketChannel(int family, int protocol) : socket_(socket(family, SOCK_STREAM, protocol)) {
    if (socket_ == INVALID_SOCKET) ThrowLastError("socket");
    // A child process of the host would otherwise keep the printer busy.
    SetHandleInformation(reinterpret_cast<HANDLE>(socket_), HANDLE_FLAG_INHERIT, 0);
  }
  SocketChannel(const SocketChannel&) = delete;
  SocketChannel& operator=(const SocketChannel&) = delete;
  ~SocketChannel() override { SocketChannel::Close(); }

  void Connect(const sockaddr* address, int size, Milliseconds timeout) {
    u_long non_blocking = 1;
    if (ioctlsocket(socket_, FIONBIO, &non_blocking) != 0) ThrowLastError("ioctlsocket");
    if (connect(socket_, address, size) == 0) return;
    if (WSAGetLastError() != WSAEWOULDBLOCK) ThrowLastError("connect");
    if (!Wait(true, timeout)) ThrowError("connect", WSAETIMEDOUT);
    int error = 0, error_size = sizeof error;
    if (getsockopt(socket_, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &error_size) != 0) {
      ThrowLastError("connect");
    }
    if (error != 0) ThrowError("connect", error);
  }

  std::size_t Write(BytesView bytes, Milliseconds timeout) override {
    for (const Deadline deadline(timeout); Wait(true, Milliseconds(deadline.MillisecondsLeft()));) {
      const int sent = send(socket_, bytes.data(), static_cast<int>(std::min(bytes.size(), kWriteSize)), 0);
      if (sent >= 0) return static_cast<std::size_t>(sent);
      if (WSAGetLastError() != WSAEWOULDBLOCK) ThrowLastError("send");
      if (deadline.MillisecondsLeft() == 0) break;
    }
    return 0;
  }

  Bytes Read(Milliseconds timeout) override {
    if (!Wait(false, timeout)) return {};
    char buffer[kReadSize];
    const int count = recv(socket_, buffer, sizeof buffer, 0);
    if (count <= 0) ThrowError("recv", count == 0 ? WSAECONNRESET : WSAGetLastError());
    return Bytes(buffer, static_cast<std::size_t>(count));
  }

  void Purge() override { DiscardInput(*this); }

  void Close() override {
    if (socket_ == INVALID_SOCKET) return;
    DiscardInput(*this);  // closing over unread input resets the connection, and the end of the receipt would be lost
    closesocket(socket_);
    socket_ = INVALID_SOCKET;
  }

 private:
  bool Wait(bool to_write, Milliseconds timeout) const {
    fd_set ready{1, {socket_}}, failed = ready;
    const auto milliseconds = static_cast<long>(std::max(timeout, Milliseconds(0)).count());
    timeval limit{milliseconds / 1000, milliseconds % 1000 * 1000};
    const int count =
        to_write ? select(0, nullptr, &ready, &failed, &limit) : select(0, &ready, nullptr, nullptr, &limit);
    if (count < 0) ThrowLastError("select");
    return count > 0;
  }

  SOCKET socket_;
};

std::unique_ptr<Channel> ConnectSocket(const sockaddr* address, std::size_t size, int protocol, Milliseconds timeout) {
  auto channel = std::make_unique<SocketChannel>(address->sa_family, protocol);
  channel->Connect(address, static_cast<int>(size), timeout);
  return channel;
}

}  // namespace

std::unique_ptr<Channel> Ports::OpenTcp(const std::string& host, const std::string& port, Milliseconds timeout) {
  StartWinsock();
  ADDRINFOW hints{};
  hints.ai_socktype = SOCK_STREAM;
  ADDRINFOW* first = nullptr;
  if (host.empty()) ThrowError("getaddrinfo", WSAHOST_NOT_FOUND);  // Winsock would take it for this machine
  if (const int error = GetAddrInfoW(Widen(host).c_str(), Widen(port).c_str(), &hints, &first)) {
    ThrowError("getaddrinfo", error);
  }
  const ScopeExit free_addresses([&] { FreeAddrInfoW(first); });
  const Deadline deadline(timeout);
  for (const ADDRINFOW* address = first;; address = address->ai_next) {
    try {
      return ConnectSocket(address->ai_addr, address->ai_addrlen, 0, Milliseconds(deadline.MillisecondsLeft()));
    } catch (const Failure&) {
      if (!address->ai_next) throw;
    }
  }
}

std::optional<std::vector<BluetoothDevice>> Ports::PairedDevices() {
  // Loaded on demand: Windows Server has no such library, and ours must load there too.
  const Handle<std::remove_pointer_t<HMODULE>, FreeLibrary> library(
      LoadLibraryExW(L"bthprops.cpl", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32));
  if (!library) return std::nullopt;
  const auto address = [&](const char* name) { return reinterpret_cast<void*>(GetProcAddress(library.get(), name)); };
  const auto find_first = reinterpret_cast<decltype(&BluetoothFindFirstDevice)>(address("BluetoothFindFirstDevice"));
  const auto find_next = reinterpret_cast<decltype(&BluetoothFindNextDevice)>(address("BluetoothFindNextDevice"));
  const auto find_close = reinterpret_cast<decltype(&BluetoothFindDeviceClose)>(address("BluetoothFindDeviceClose"));
  if (!find_first || !find_next || !find_close) return std::nullopt;

  BLUETOOTH_DEVICE_SEARCH_PARAMS search{sizeof search};
  search.fReturnAuthenticated = search.fReturnRemembered = TRUE;
  BLUETOOTH_DEVICE_INFO info{sizeof info};
  std::vector<BluetoothDevice> devices;
  const HBLUETOOTH_DEVICE_FIND finder = find_first(&search, &info);
  if (!finder) return GetLastError() == ERROR_NO_MORE_ITEMS ? std::optional(devices) : std::nullopt;
  const ScopeExit close([&] { find_close(finder); });
  do {
    devices.push_back({Narrow(info.szName), info.Address.ullLong, info.ulClassofDevice});
  } while (find_next(finder, &info));
  return devices;
}

std::unique_ptr<Channel> Ports::OpenBluetooth(std::uint64_t address, Milliseconds timeout) {
  StartWinsock();
  const SOCKADDR_BTH remote{AF_BTH, address, kSerialPortProfile, 0};  // Windows looks the channel up
  return ConnectSocket(reinterpret_cast<const sockaddr*>(&remote), sizeof remote, BTHPROTO_RFCOMM, timeout);
}

}  // namespace zelt::platform
