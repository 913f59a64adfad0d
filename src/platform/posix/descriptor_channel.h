// A channel over a non-blocking file descriptor, which serves every kind of port.
#pragma once

#include <sys/socket.h>

#include <memory>

#include "platform/channel.h"

namespace zelt::platform {

class DescriptorChannel : public Channel {
 public:
  // Takes the result of open() or socket(), and throws the last error when that is -1.
  DescriptorChannel(int descriptor, const char* step);
  DescriptorChannel(const DescriptorChannel&) = delete;
  DescriptorChannel& operator=(const DescriptorChannel&) = delete;
  ~DescriptorChannel() override;

  std::size_t Write(BytesView bytes, Milliseconds timeout) override;
  Bytes Read(Milliseconds timeout) override;
  void Purge() override;
  void Close() override;

  int Descriptor() const { return descriptor_; }
  bool Wait(short events, int milliseconds) const;

 private:
  int descriptor_;
};

std::unique_ptr<Channel> ConnectSocket(const sockaddr* address, socklen_t size, int protocol, Milliseconds timeout);

// The device node of "COMn" or "LPTn"; any other name is a path already.
std::string DevicePath(const std::string& name);

}  // namespace zelt::platform
