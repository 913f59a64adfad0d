/*
 * Keeps the bytes that a source delivers beyond what a reader asked for and serves them first to
 * the next read, so that packets need not match the reads.
 */
#include "printing/device/read_buffer.h"

#include <algorithm>

#include "platform/clock.h"

namespace zelt {

Bytes ReadBuffer::ReadCount(int count, int timeout) {
  const auto wanted = static_cast<std::size_t>(std::max(count, 0));
  FillUntil([&] { return kept_.size() >= wanted; }, timeout);
  return Take(wanted);
}

std::optional<Bytes> ReadBuffer::ReadTerminated(BytesView terminator, int timeout) {
  FillUntil([&] { return kept_.find(terminator) != Bytes::npos; }, timeout);
  // From "ab\r\ncd" and the terminator "\r\n" the caller gets "ab", and "cd" stays for the next
  // read.
  const std::size_t end = kept_.find(terminator);
  if (end == Bytes::npos) return std::nullopt;
  Bytes before = Take(end);
  Take(terminator.size());
  return before;
}

Bytes ReadBuffer::ReadPacket(int timeout) { return kept_.empty() ? source_(timeout) : Take(kept_.size()); }

int ReadBuffer::Waiting() {
  kept_ += source_(0);
  return static_cast<int>(kept_.size());
}

void ReadBuffer::FillUntil(const std::function<bool()>& enough, int timeout) {
  const auto deadline = platform::Ticks() + platform::Milliseconds(timeout);
  // At least 1, so that a time-out of 0 still asks the source. Later rounds get only what is left:
  // 180 after a packet at 120 of 300 ms.
  for (int left = std::max(timeout, 1); left > 0 && !enough();
       left = static_cast<int>((deadline - platform::Ticks()).count())) {
    const Bytes packet = source_(left);
    if (packet.empty()) return;
    kept_ += packet;
  }
}

Bytes ReadBuffer::Take(std::size_t count) {
  Bytes taken = kept_.substr(0, count);
  kept_.erase(0, count);
  return taken;
}

}  // namespace zelt
