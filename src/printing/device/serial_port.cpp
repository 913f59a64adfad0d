/*
 * Opens a serial port, keeps it configured and sends over it, and turns its settings into a
 * parameter text and back. The settings live in settings_ whether or not a port is open: a setter
 * stores its value and calls ConfigurarSerial, which does nothing without a channel, and Conectar
 * applies them all once the port is open. The tables at the top tie each enumeration to its name
 * in the log and its spelling in the text. Reading a parameter text starts from the defaults and
 * then changes what the text names.
 */
#include "printing/device/serial_port.h"

#include <fmt/core.h>

namespace zelt {
namespace {

using enum TZeltHandShake;
using platform::Milliseconds;

struct Spelling {
  std::string_view name;  // in the log
  std::string_view text;  // in the parameter text
};

// In the order of their enumerations, which is also that of the platform's settings.
constexpr Spelling kParities[] = {{"pNone", "N"}, {"pOdd", "O"}, {"pEven", "E"}, {"pMark", "M"}, {"pSpace", "S"}};
constexpr Spelling kStops[] = {{"s1", "1"}, {"s1eMeio", "1,5"}, {"s2", "2"}};
constexpr Spelling kHandShakes[] = {
    {"hsNenhum", ""}, {"hsXON_XOFF", "XON/XOFF"}, {"hsRTS_CTS", "RTS/CTS"}, {"hsDTR_DSR", "DTR/DSR"}};

template <class Enum, std::size_t N>
std::optional<Enum> FromText(const Spelling (&table)[N], std::string_view text) {
  // An empty text matches nothing, although hsNenhum is spelled so; otherwise a missing HANDSHAKE
  // would switch off what HARDFLOW or SOFTFLOW had just set.
  for (std::size_t i = 0; i < N && !text.empty(); ++i) {
    if (table[i].text == text) return static_cast<Enum>(i);
  }
  return std::nullopt;
}

// "BAUD=9600", "BAUD = 9600" and "BAUD 9600" all give "9600".
std::string_view ExtrairValorParametro(std::string_view params, std::string_view key) {
  // An absent key gives an empty text, which SetParamsString takes as leaving the value as it is.
  const std::size_t start = params.find(key);
  if (start == params.npos) return {};
  std::string_view value = TrimView(params.substr(start + key.size(), 200));
  if (value.starts_with('=')) value = TrimView(value.substr(1));
  return TrimView(value.substr(0, value.find(' ')));
}

// The cast holds because Conectar fills channel_ with what OpenSerial gives.
platform::SerialChannel& AsSerial(platform::Channel& channel) { return static_cast<platform::SerialChannel&>(channel); }

}  // namespace

void TZeltDeviceSerial::Conectar(const std::string& porta, int timeout) {
  StreamPort::Conectar(porta, timeout);
  // A channel left from an earlier connection is closed before the port is opened again; errors in
  // closing it no longer matter.
  Desconectar(true);
  try {
    channel_ = platform::CurrentPorts().OpenSerial(porta);
  } catch (const platform::Failure& failure) {
    if (FaultOf(failure) == platform::PortFault::kMissing) owner_.DoException("Porta " + porta + " não encontrada");
    Fail(failure);
  }
  try {
    Notify(SerialEvent::kConnect, porta);
    ConfigurarSerial();
    Limpar();
  } catch (...) {
    // The handler and the configuration may throw with the port already open. It is closed so that
    // a failed connection holds nothing.
    Desconectar(true);
    throw;
  }
}

bool TZeltDeviceSerial::EmLinha(int timeout) {
  if (!channel_) return false;
  const auto deadline = platform::Ticks() + Milliseconds(timeout);
  // Asked before the clock is looked at, so a time-out of 0 still gives one true answer.
  while (!WithChannel([&](platform::Channel& channel) { return AsSerial(channel).PeerReady(settings_.handshake); })) {
    if (platform::Ticks() >= deadline) return false;
    platform::Sleep(Milliseconds(10));
  }
  return true;
}

void TZeltDeviceSerial::EnviaString(BytesView bytes) {
  constexpr int kMaxFailures = 10;
  LogSend();
  // Declared outside the sender, so failures add up across its calls. A write that moves even one
  // byte sets the count back to 0, so it takes ten failures in a row to reach the limit.
  int failures = 0;
  SendPacing(owner_).Send(bytes, [&](BytesView piece) {
    std::size_t sent = 0;
    while (sent < piece.size()) {
      const auto start = platform::Ticks();
      const std::size_t written = Write(piece.substr(sent));
      if (written == 0) {
        owner_.GravaLog(fmt::format("  FailCount:{}", ++failures));
        // An attempt that took the whole time-out is not repeated.
        if (failures == kMaxFailures || platform::Ticks() - start >= TimeOut()) FailToSend();
        break;
      }
      failures = 0;
      sent += written;
    }
    return sent;
  });
}

void TZeltDeviceSerial::AcharPortasSeriais(Strings& portas, int ultima_porta) const {
  owner_.GravaLog(fmt::format("AcharPortasSeriais({})", ultima_porta));
  for (int number = 1; number <= ultima_porta; ++number) {
    const std::string name = fmt::format("COM{}", number);
    try {
      platform::CurrentPorts().OpenSerial(name);
    } catch (const platform::Failure& failure) {
      // A port that fails with kOther is listed all the same; another kind, such as kMissing,
      // leaves the name out.
      if (FaultOf(failure) != platform::PortFault::kOther) continue;
    }
    portas.push_back(name);
  }
}

void TZeltDeviceSerial::SetBaud(int baud) {
  if (baud == settings_.baud) return;
  owner_.GravaLog(fmt::format("SetBaud({})", baud));
  // Checked before it is stored, so a refused rate leaves the settings as they were.
  if (baud < 50 || baud > 4'000'000) {
    owner_.DoException(
        "Valor deve estar na faixa de 50 a 4000000.\nNormalmente os equipamentos Seriais utilizam: 9600");
  }
  settings_.baud = baud;
  ConfigurarSerial();
}

void TZeltDeviceSerial::SetData(int bits) {
  if (bits == settings_.data_bits) return;
  owner_.GravaLog(fmt::format("SetData({})", bits));
  if (bits < 5 || bits > 8) {
    owner_.DoException("Valor deve estar na faixa de 5 a 8.\nNormalmente os equipamentos Seriais utilizam: 7 ou 8");
  }
  settings_.data_bits = bits;
  ConfigurarSerial();
}

TZeltSerialParity TZeltDeviceSerial::Parity() const {
  // The setting is one letter, viewed as a text of length 1 for the lookup. A letter outside the
  // table reads as pNone.
  return FromText<TZeltSerialParity>(kParities, {&settings_.parity, 1}).value_or(TZeltSerialParity::pNone);
}

void TZeltDeviceSerial::SetParity(TZeltSerialParity parity) {
  if (parity == Parity()) return;
  const Spelling& spelling = kParities[static_cast<int>(parity)];
  owner_.GravaLog(fmt::format("SetParity({})", spelling.name));
  settings_.parity = spelling.text[0];
  ConfigurarSerial();
}

void TZeltDeviceSerial::SetStop(TZeltSerialStop stop) {
  if (stop == Stop()) return;
  // The enumeration's position is the code itself: s1eMeio is stored as 1, which kStops spells
  // "1,5".
  settings_.stop_code = static_cast<int>(stop);
  owner_.GravaLog(fmt::format("SetStop({})", kStops[settings_.stop_code].name));
  ConfigurarSerial();
}

void TZeltDeviceSerial::SetHandShake(TZeltHandShake handshake) {
  owner_.GravaLog(fmt::format("SetHandShake({})", kHandShakes[static_cast<int>(handshake)].name));
  ApplyHandShake(handshake);
}

void TZeltDeviceSerial::SetFlow(const char* setter, TZeltHandShake handshake, bool on) {
  owner_.GravaLog(fmt::format("{}({})", setter, BoolName(on)));
  // Switching a flow off touches only that flow: under RTS/CTS, SetSoftFlow(false) changes
  // nothing, while SetHardFlow(false) gives hsNenhum.
  if (on || HandShake() == handshake) ApplyHandShake(on ? handshake : hsNenhum);
}

void TZeltDeviceSerial::ApplyHandShake(TZeltHandShake handshake) {
  settings_.handshake = static_cast<platform::Handshake>(handshake);
  ConfigurarSerial();
}

std::string TZeltDeviceSerial::ParametrosSerial(bool apenas_excecoes) const {
  // Fresh settings supply the same defaults that ValoresPadroes returns to, so a serial setting
  // left out of the text comes back by itself in SetParamsString.
  const platform::SerialSettings defaults;
  std::string text;
  const auto add = [&](std::string_view key, const auto& value, bool exception) {
    if (exception || !apenas_excecoes) text += fmt::format(" {}={}", key, value);
  };
  add("BAUD", settings_.baud, settings_.baud != defaults.baud);
  add("DATA", settings_.data_bits, settings_.data_bits != defaults.data_bits);
  add("PARITY", settings_.parity, settings_.parity != defaults.parity);
  add("STOP", kStops[settings_.stop_code].text, settings_.stop_code != defaults.stop_code);
  add("HANDSHAKE", kHandShakes[static_cast<int>(HandShake())].text, HandShake() != hsNenhum);
  if (HandShake() == hsRTS_CTS) text += " HARDFLOW";
  if (HandShake() == hsXON_XOFF) text += " SOFTFLOW";
  add("MAXBANDWIDTH", owner_.MaxBandwidth(), owner_.MaxBandwidth() > 0);
  add("SENDBYTESCOUNT", owner_.SendBytesCount, owner_.SendBytesCount > 0);
  add("SENDBYTESINTERVAL", owner_.SendBytesInterval, owner_.SendBytesInterval > 0);
  text = Trim(text);
  owner_.GravaLog("  DeviceToString: " + text);
  return text;
}

void TZeltDeviceSerial::SetParamsString(std::string_view params) {
  owner_.GravaLog(fmt::format("SetParamsString({})", params));
  ValoresPadroes();
  const std::string text = UpperCase(TrimView(params));
  const auto value = [&](std::string_view key) { return ExtrairValorParametro(text, key); };

  SetBaud(StrToIntDef(value("BAUD"), Baud()));
  // Only the first letter counts, so "EVEN" gives E. An unknown letter keeps the default.
  if (FromText<TZeltSerialParity>(kParities, value("PARITY").substr(0, 1))) settings_.parity = value("PARITY")[0];
  SetData(StrToIntDef(value("DATA"), Data()));
  if (const auto stop = FromText<TZeltSerialStop>(kStops, value("STOP"))) SetStop(*stop);
  // With "HARDFLOW" alone, SetHardFlow(true) sets RTS/CTS, SetSoftFlow(false) leaves it, and the
  // missing HANDSHAKE changes nothing. A HANDSHAKE that is present and known has the last word.
  SetHardFlow(Contains(text, "HARDFLOW"));
  SetSoftFlow(Contains(text, "SOFTFLOW"));
  if (const auto handshake = FromText<TZeltHandShake>(kHandShakes, value("HANDSHAKE"))) SetHandShake(*handshake);
  ConfigurarSerial();  // for the parity, and for whatever went back to its default

  // These three belong to the owner and are not reset by ValoresPadroes: an absent key keeps the
  // current value, not a default.
  owner_.SetMaxBandwidth(StrToIntDef(value("MAXBANDWIDTH"), owner_.MaxBandwidth()));
  owner_.SendBytesCount = StrToIntDef(value("SENDBYTESCOUNT"), owner_.SendBytesCount);
  owner_.SendBytesInterval = StrToIntDef(value("SENDBYTESINTERVAL"), owner_.SendBytesInterval);
}

void TZeltDeviceSerial::Notify(SerialEvent reason, const std::string& value) const {
  if (owner_.OnStatus) owner_.OnStatus(reason, value);
}

void TZeltDeviceSerial::ConfigurarSerial() {
  if (!channel_) return;
  owner_.GravaLog("  ConfigurarSerial");
  WithChannel([&](platform::Channel& channel) { AsSerial(channel).Configure(settings_); });
  if (HandShake() == hsRTS_CTS) owner_.GravaLog("  Serial.RTS");
  if (HandShake() == hsDTR_DSR) owner_.GravaLog("  Serial.DTR");
}

}  // namespace zelt
