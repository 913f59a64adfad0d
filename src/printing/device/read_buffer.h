// Reading by count and up to a terminator, over any source of packets.
#pragma once

#include <functional>
#include <optional>

#include "platform/bytes.h"

namespace zelt {

class ReadBuffer {
 public:
  // Gives what arrives first, or nothing once the milliseconds have passed.
  using Source = std::function<Bytes(int timeout)>;

  explicit ReadBuffer(Source source) : source_(std::move(source)) {}

  Bytes ReadCount(int count, int timeout);  // fewer bytes when the time runs out
  // The bytes before the terminator, which is consumed. When the time runs out, what has arrived stays here.
  std::optional<Bytes> ReadTerminated(BytesView terminator, int timeout);
  Bytes ReadPacket(int timeout);  // what is kept here, otherwise the next packet

  int Waiting();  // takes in what has already arrived
  void Clear() { kept_.clear(); }

 private:
  void FillUntil(const std::function<bool()>& enough, int timeout);
  Bytes Take(std::size_t count);

  Source source_;
  Bytes kept_;
};

}  // namespace zelt
