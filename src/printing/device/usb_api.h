// Finds USB printers and talks to one of them directly, without a print queue.
#pragma once

#include "common/log_handler.h"
#include "platform/channel.h"
#include "printing/device/read_buffer.h"
#include "printing/device/usb_devices.h"

namespace zelt {

class TZeltUSBWinDeviceAPI {
 public:
  TZeltUSBWinDeviceAPI();
  TZeltUSBWinDeviceAPI(const TZeltUSBWinDeviceAPI&) = delete;
  TZeltUSBWinDeviceAPI& operator=(const TZeltUSBWinDeviceAPI&) = delete;

  // Each gives the number of devices it added to the list, which is DeviceList when null.
  int FindUSBPrinters(TZeltUSBWinDeviceList* list = nullptr);  // clears the list first
  int FindUSBKnownDevices(TZeltUSBWinDeviceList* list = nullptr);
  int FindUSBDevicesByGUID(std::string_view guid, TZeltUSBWinDeviceList* list = nullptr, std::string_view suffix = {});

  int DeviceIndex() const { return device_index_; }
  void SetDeviceIndex(int index);

  // "USB" for the first device, "USB:" and the start of a device's name, or a device path.
  void Connect(std::string_view interface_name);
  void Close();
  bool Active() const { return channel_ != nullptr; }
  const std::string& InterfaceName() const { return interface_name_; }

  // A time-out of 0 means TimeOut. A read that runs out of time gives what it has.
  int SendData(BytesView data, int timeout = 0);
  Bytes ReceivePacket(int timeout = 0);
  Bytes ReceiveNumBytes(int count, int timeout = 0);
  Bytes ReceiveTerminated(BytesView terminator, int timeout = 0);
  void Purge();

  void DoLog(BytesView message, bool translate = false, bool add_time_stamp = true) const;

  TZeltUSBWinDeviceList DeviceList;
  TZeltUSBHardwareType HardwareType = TZeltUSBHardwareType::htUnknown;  // narrows FindUSBKnownDevices
  int TimeOut = 1000;
  std::string LogFile;
  TZeltGravarLog OnLog;

 private:
  platform::Channel& OpenChannel() const;
  int TimeOutOr(int timeout) const { return timeout == 0 ? TimeOut : timeout; }

  std::unique_ptr<platform::Channel> channel_;
  ReadBuffer input_;
  std::string interface_name_;
  int device_index_ = -1;
};

}  // namespace zelt
