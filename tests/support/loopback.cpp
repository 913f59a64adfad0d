#include "support/loopback.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

#include <stdexcept>
#include <utility>

namespace zelt::test {
namespace {

#ifdef _WIN32
constexpr int kSendFlags = 0;
constexpr int kBothWays = SD_BOTH;

std::intptr_t Open() {
  WSADATA data;
  WSAStartup(MAKEWORD(2, 2), &data);
  return WSASocketW(AF_INET, SOCK_STREAM, 0, nullptr, 0, WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
}
std::intptr_t AcceptOn(std::intptr_t listener) { return accept(listener, nullptr, nullptr); }
void Close(std::intptr_t native) { closesocket(native); }
#else
constexpr int kSendFlags = MSG_NOSIGNAL;
constexpr int kBothWays = SHUT_RDWR;

std::intptr_t Open() { return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); }
std::intptr_t AcceptOn(std::intptr_t listener) { return accept4(listener, nullptr, nullptr, SOCK_CLOEXEC); }
void Close(std::intptr_t native) { close(native); }
#endif

sockaddr_in Loopback(int port) {
  sockaddr_in address = {};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

}  // namespace

Socket Socket::Listen() {
  Socket listener(Open());
  const sockaddr_in address = Loopback(0);
  if (bind(listener.native_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      listen(listener.native_, SOMAXCONN) != 0) {
    throw std::runtime_error("cannot listen on loopback");
  }
  return listener;
}

Socket::Socket(Socket&& other) noexcept : native_(std::exchange(other.native_, -1)) {}

Socket::~Socket() {
  if (*this) Close(native_);
}

int Socket::Port() const {
  sockaddr_in address = {};
  socklen_t size = sizeof address;
  getsockname(native_, reinterpret_cast<sockaddr*>(&address), &size);
  return ntohs(address.sin_port);
}

Socket Socket::Accept() const {
  Socket peer(AcceptOn(native_));
  const int on = 1;
  if (peer) setsockopt(peer.native_, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on);
  return peer;
}

void Socket::Knock() const {
  const Socket caller(Open());
  const sockaddr_in address = Loopback(Port());
  if (connect(caller.native_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) Shutdown();
}

Bytes Socket::Receive() const {
  char buffer[16384];
  const auto count = recv(native_, buffer, sizeof buffer, 0);
  return count > 0 ? Bytes(buffer, count) : Bytes();
}

bool Socket::Send(BytesView bytes) const {
  while (!bytes.empty()) {
    const auto count = send(native_, bytes.data(), static_cast<int>(bytes.size()), kSendFlags);
    if (count <= 0) return false;
    bytes.remove_prefix(count);
  }
  return true;
}

void Socket::Shutdown() const { shutdown(native_, kBothWays); }

}  // namespace zelt::test
