/*
 * Plays the scripted printer through channels that hold no state of their own: all they record or
 * answer lives in the FakePorts that opened them. Channels open together thus share one record and
 * one queue of answers, and none may outlive its FakePorts.
 */
#include "support/fake_ports.h"

namespace zelt::test {

class FakePorts::FakeChannel : public platform::SerialChannel {
 public:
  explicit FakeChannel(FakePorts& ports) : ports_(ports) {}

  std::size_t Write(BytesView bytes, platform::Milliseconds) override {
    // Only the part taken is recorded, so a caller that sends the rest again leaves no duplicate.
    const std::size_t taken = ports_.on_write ? ports_.on_write(bytes) : bytes.size();
    ports_.writes.emplace_back(bytes.substr(0, taken));
    return taken;
  }

  Bytes Read(platform::Milliseconds timeout) override {
    if (ports_.answers.empty()) {
      // Spends the whole timeout, as a silent device would.
      platform::Sleep(timeout);
      return {};
    }
    Bytes packet = std::move(ports_.answers.front());
    ports_.answers.pop_front();
    return packet;
  }

  void Purge() override {}  // the answers are those still to come
  void Close() override {}
  void Configure(const platform::SerialSettings& settings) override { ports_.serial_settings = settings; }
  bool PeerReady(platform::Handshake) override { return ports_.peer_ready; }

 private:
  FakePorts& ports_;
};

std::unique_ptr<platform::SerialChannel> FakePorts::OpenSerial(const std::string& name) {
  // Runs first, so an opening that throws is not listed in opened.
  if (on_open) on_open(name);
  opened.push_back(name);
  return std::make_unique<FakeChannel>(*this);
}

Bytes BinaryData(std::size_t size) {
  // Byte 256 is 1 and not 0, because i / 256 adds one per block.
  Bytes data(size, '\0');
  // The shift at each round makes a lost or repeated block show.
  for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>(i + i / 256);
  return data;
}

}  // namespace zelt::test
