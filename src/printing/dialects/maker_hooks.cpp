/*
 * Puts two makers' USB libraries behind the port operations of TZeltPosPrinterHook. Init binds the
 * library functions by name, and after that the base's Open, WriteData, ReadData and Close reach
 * the private overrides here. The Elgin hook works on a printer object made while loading and
 * passes bytes both ways through one transfer function. The Epson hook sends ordinary data on, but
 * remembers a status or identity query until the next Read builds its answer. The two constants at
 * the end describe the hooks so that one can be chosen before any object exists.
 */
#include "printing/dialects/maker_hooks.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "common/encoding.h"
#include "common/strings.h"
#include "printing/dialects/maker_libraries.h"

namespace zelt {
namespace {

class TElginUSBPrinter final : public TZeltPosPrinterHook {
 public:
  TElginUSBPrinter() : TZeltPosPrinterHook(kElginHook) {}
  ~TElginUSBPrinter() override {
    // Calls ClosePort and not Close, because Close throws when the library refuses, and an
    // exception leaving a destructor ends the program.
    if (Connected()) ClosePort();
  }

 private:
  void CarregarFuncoes() override {
    elgin::PrtPrinterCreatorW* create = nullptr;
    CarregarFuncao("PrtPrinterCreatorW", create);
    CarregarFuncao("PrtPortOpenW", open_);
    CarregarFuncao("PrtPortClose", close_);
    CarregarFuncao("PrtDirectIO", direct_io_);
    // Comes last because it calls through the pointer loaded above, and OpenPort needs the object
    // it makes.
    CriarObjetoImpressora(create);
  }

  void CriarObjetoImpressora(elgin::PrtPrinterCreatorW* create) {
    printer_ = nullptr;
    const int result = create(&printer_, u"i7");
    // A result of 0 is not enough by itself: the pointer is handed to the later calls, so a null
    // one is refused here too.
    if (result != 0 || !printer_) {
      throw EZeltPosPrinterHook(fmt::format("Erro ao criar instância do Objeto da impressora ELGIN: {}", result));
    }
  }

  bool OpenPort(const std::string& port) override { return open_(printer_, ToUtf16(port).c_str()) == 0; }
  bool ClosePort() override { return close_(printer_) == 0; }

  // What this call's result means is not known, so it is not judged.
  bool Write(BytesView data) override {
    // There is no answer buffer and its capacity is 0, so this transfer only sends. The count is
    // there because the signature wants it.
    int received = 0;
    direct_io_(printer_, data.data(), static_cast<int>(data.size()), nullptr, 0, &received);
    return true;
  }

  Bytes Read() override {
    constexpr int kCapacity = 1024;
    Bytes answer(kCapacity, '\0');
    int received = 0;
    direct_io_(printer_, "", 0, answer.data(), kCapacity, &received);
    // The count comes from the library, so it is held within the buffer: -1 gives an empty answer
    // and 2000 gives 1024 bytes.
    answer.resize(std::clamp(received, 0, kCapacity));
    return answer;
  }

  void* printer_ = nullptr;
  elgin::PrtPortOpenW* open_ = nullptr;
  elgin::PrtPortClose* close_ = nullptr;
  elgin::PrtDirectIO* direct_io_ = nullptr;
};

// This library cannot read raw answers, so the ESC/POS queries are held back and answered from its own functions.
class TEpsonUSBPrinter final : public TZeltPosPrinterHook {
 public:
  TEpsonUSBPrinter() : TZeltPosPrinterHook(kEpsonHook) {}
  ~TEpsonUSBPrinter() override {
    if (Connected()) ClosePort();
  }

 private:
  // Stands for "no identity query is waiting". It reaches the default branch of Read, which
  // answers with nothing.
  static constexpr char kNoInfo = ' ';

  void CarregarFuncoes() override {
    CarregarFuncao("IniciaPorta", open_);
    CarregarFuncao("FechaPorta", close_);
    CarregarFuncao("ComandoTX", send_);
    CarregarFuncao("Le_Status", read_status_);
    CarregarFuncao("Le_Status_Gaveta", read_drawer_);
    CarregarFuncao("Le_Status_Slip", read_slip_);
    CarregarFuncao("LeModelo", read_model_);
    CarregarFuncao("LeNumeroSerie", read_serial_);
    epson::ReadText* read_micr = nullptr;  // never called, but a library without it is not the one we know
    CarregarFuncao("LeMICR", read_micr);
    // Loading again after a Shutdown starts without a waiting query or a remembered model, as
    // another printer may be attached by then.
    status_to_read_ = 0;
    info_to_read_ = kNoInfo;
    modelo_.clear();
  }

  bool OpenPort(const std::string& port) override { return open_(TextoParaAnsi(port).c_str()) == 1; }
  bool ClosePort() override { return close_() == 1; }

  bool Write(BytesView data) override {
    if (data.starts_with("\x10\x04")) {
      // The third byte is the number of the status wanted. The bytes 10 04 02 store 2, and the
      // next Read returns StatusByte(2); a command without that byte stores 0, which means no
      // query.
      status_to_read_ = data.size() > 2 ? static_cast<unsigned char>(data[2]) : 0;
    } else if (data.starts_with("\x1DI")) {
      info_to_read_ = data.size() > 2 ? data[2] : kNoInfo;
    } else if (data.starts_with("\x1C\x62")) {
      // Read has no case for this letter, so the command is held back and its answer is empty. The
      // prefix spells the letter b as an escape because b is a hexadecimal digit and would
      // otherwise be taken into the escape before it.
      info_to_read_ = 'b';
    } else {
      return send_(data.data(), static_cast<int>(data.size())) == 1;
    }
    return true;
  }

  Bytes Read() override {
    // A waiting status query goes before an identity query. The exchange clears it, so one query
    // gives one answer and a second Read does not repeat it.
    if (status_to_read_ > 0) return Bytes(1, static_cast<char>(StatusByte(std::exchange(status_to_read_, 0))));
    switch (std::exchange(info_to_read_, kNoInfo)) {
      case '2': return Contains(LerModelo(), "H6000") ? "\x0A" : "\x02";
      case 'A': return "A";
      case 'B': return "_EPSON";
      case 'C': return LerModelo();
      case 'D': return ReadText(read_serial_);
      default: return {};
    }
  }

  // Translates the library's own codes into the bits of an ESC/POS status byte, where query is the
  // number that Write stored. For example, query 2 with library code 9, cover open, gives 0x04.
  int StatusByte(int query) const {
    enum { kFailure = 0, kLowPaper = 5, kCoverOpen = 9, kNoPaper = 32 };
    switch (query) {
      case 1: return read_drawer_() == 2 ? 0x04 : 0;
      case 2: {
        const int status = read_status_();
        // A failed call becomes the error bit 0x40, so a printer that cannot be asked does not
        // look ready.
        return status == kFailure ? 0x40 : status == kCoverOpen ? 0x04 : status == kNoPaper ? 0x20 : 0;
      }
      case 4: {  // each paper sensor is a pair of bits
        const int status = read_status_();
        return status == kLowPaper ? 0x0C : status == kNoPaper ? 0x60 : 0;
      }
      case 5: {
        // The blanks mean "not reported" and remain if the library writes nothing, which gives
        // 0x0E. The text "100" gives 0x06, and "110" gives 0x26.
        char flags[] = "    ";
        read_slip_(flags);
        return 0x06 | (flags[0] != '1' ? 0x08 : 0) | (flags[1] == '1' ? 0x20 : 0) | (flags[2] == '1' ? 0x40 : 0);
      }
      default: return 0;
    }
  }

  static Bytes ReadText(epson::ReadText* read) {
    // The library is not told the size, so its text has to fit in these 32 bytes. The blanks it
    // leaves over are trimmed off.
    Bytes buffer(32, ' ');
    return read(buffer.data()) == 1 ? Trim(buffer) : Bytes();
  }

  const Bytes& LerModelo() {
    // An empty or failed answer is not kept, so the library is asked again next time.
    if (modelo_.empty()) modelo_ = ReadText(read_model_);
    return modelo_;
  }

  int status_to_read_ = 0;
  char info_to_read_ = kNoInfo;
  Bytes modelo_;
  epson::IniciaPorta* open_ = nullptr;
  epson::Call* close_ = nullptr;
  epson::ComandoTX* send_ = nullptr;
  epson::Call* read_status_ = nullptr;
  epson::Call* read_drawer_ = nullptr;
  epson::ReadText* read_slip_ = nullptr;
  epson::ReadText* read_model_ = nullptr;
  epson::ReadText* read_serial_ = nullptr;
};

// A constructor has no address, so this wraps it in a plain function that fits the Create pointer
// of HookClass.
template <class Hook>
std::unique_ptr<TZeltPosPrinterHook> Create() {
  return std::make_unique<Hook>();
}

}  // namespace

// constinit makes these ready before any dynamic initialization, so the registry can copy them
// even while other static objects are still being built.
constinit const HookClass kElginHook = {"TElginUSBPrinter", "ELGIN", "HprtPrinter.dll", Create<TElginUSBPrinter>};
constinit const HookClass kEpsonHook = {"TEpsonUSBPrinter", "EPSON", "InterfaceEpsonNF.dll", Create<TEpsonUSBPrinter>};

}  // namespace zelt
