// Loopback sockets for the test servers, on either system.
#pragma once

#include <cstdint>

#include "platform/bytes.h"

namespace zelt::test {

class Socket {
 public:
  static Socket Listen();  // on a free port
  Socket(Socket&& other) noexcept;
  ~Socket();

  explicit operator bool() const { return native_ != -1; }
  int Port() const;
  Socket Accept() const;  // an invalid one when that fails
  void Knock() const;     // connects to this listener, which wakes its Accept

  Bytes Receive() const;  // empty once the peer has left, or after Shutdown
  bool Send(BytesView bytes) const;
  void Shutdown() const;  // from any thread

 private:
  explicit Socket(std::intptr_t native) : native_(native) {}

  std::intptr_t native_;
};

}  // namespace zelt::test
