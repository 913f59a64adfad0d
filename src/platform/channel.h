// An open connection to a printer, closed when it is destroyed. Operations throw Failure; running out of time is none.
#pragma once

#include "platform/bytes.h"
#include "platform/clock.h"

namespace zelt::platform {

class Channel {
 public:
  virtual ~Channel() = default;

  // How many of the bytes were taken: 0 when none was within the time-out.
  virtual std::size_t Write(BytesView bytes, Milliseconds timeout) = 0;
  // Whatever arrives first: empty when nothing did within the time-out.
  virtual Bytes Read(Milliseconds timeout) = 0;
  // Discards the input that is waiting. What Write has taken is still delivered.
  virtual void Purge() = 0;
  // For a caller who wants to hear of a failure to close.
  virtual void Close() = 0;
};

enum class Handshake { kNone, kXonXoff, kRtsCts, kDtrDsr };

struct SerialSettings {
  int baud = 9600;
  int data_bits = 8;
  char parity = 'N';  // N, O, E, M or S
  int stop_code = 0;  // 0, 1 and 2 are one, one and a half and two stop bits
  Handshake handshake = Handshake::kNone;
};

class SerialChannel : public Channel {
 public:
  // Also raises RTS or DTR when the handshake uses that line.
  virtual void Configure(const SerialSettings& settings) = 0;
  // CTS or DSR when the handshake uses that line; otherwise true.
  virtual bool PeerReady(Handshake handshake) = 0;
};

}  // namespace zelt::platform
