// A channel over a file or device handle opened for overlapped transfers.
#pragma once

#include "platform/channel.h"
#include "platform/handle.h"
#include "platform/win32/wide.h"

namespace zelt::platform {

class HandleChannel : public Channel {
 public:
  HandleChannel(const std::string& path, DWORD access, DWORD sharing, DWORD disposition);

  std::size_t Write(BytesView bytes, Milliseconds timeout) override;
  Bytes Read(Milliseconds timeout) override;
  void Purge() override {}  // the device sends only while a read is pending
  void Close() override;

  HANDLE Native() const { return handle_.get(); }

 private:
  DWORD Finish(BOOL started, OVERLAPPED& transfer, int milliseconds, const char* step) const;

  Handle<void, CloseHandle> event_;
  Handle<void, CloseHandle> handle_;
  bool is_share_;
  DWORD written_ = 0;
};

// "\\.\COM12" for "COM12", and likewise for "LPTn"; any other name is a path already.
std::string DevicePath(const std::string& name);

}  // namespace zelt::platform
