// A POS printer without hardware, and a notation for the bytes that it gets.
#pragma once

#include <map>

#include "common/encoding.h"
#include "printing/dialects/printer_hook.h"
#include "printing/pos/pos_printer.h"
#include "support/fake_clock.h"

namespace zelt::test {

// Bytes from hexadecimal pairs and 'quoted' text: "1B 40 'abc' 0A".
inline Bytes Raw(std::string_view notation) {
  Bytes bytes;
  bool quoted = false;
  for (const std::string& part : Split(notation, '\'')) {
    bytes += quoted ? part : HexParaBytes(ReplaceAll(part, " ", ""));
    quoted = !quoted;
  }
  return bytes;
}

// A POS printer whose port leads to a script: a query that has an answer gets it, and the rest is kept as printed.
// Only one can exist at a time.
class ScriptedPrinter {
 public:
  explicit ScriptedPrinter(TZeltPosPrinterModelo model = TZeltPosPrinterModelo::ppEscPosEpson) : model_(model) {
    current_ = this;
    RegistrarClasseHook(kClass);
    printer.SetModelo(model);
    printer.SetPorta("DLL:script");
  }

  void Answer(std::string_view query, std::string_view answer) { answers_[Raw(query)] = Raw(answer); }
  Bytes TakePrinted() { return std::exchange(printed_, {}); }
  TZeltPosPrinter* operator->() { return &printer; }

  FakeClock clock;
  TZeltPosPrinter printer;
  int openings = 0;
  bool refuses_data = false;

 private:
  class Hook : public TZeltPosPrinterHook {
   public:
    Hook() : TZeltPosPrinterHook(kClass) {}

   private:
    TZeltPosPrinterModelo PosPrinterModel() const override { return current_->model_; }
    void CarregarFuncoes() override {}
    bool OpenPort(const std::string&) override { return ++current_->openings; }
    bool ClosePort() override { return true; }

    bool Write(BytesView data) override {
      const auto answer = current_->answers_.find(Bytes(data));
      const bool known = answer != current_->answers_.end();
      pending_ = known ? answer->second : "";
      if (!known) current_->printed_ += data;
      return !current_->refuses_data;
    }

    Bytes Read() override { return std::exchange(pending_, {}); }

    Bytes pending_;
  };

  static std::unique_ptr<TZeltPosPrinterHook> CreateHook() { return std::make_unique<Hook>(); }

  static constexpr HookClass kClass = {"ScriptedHook", "SCRIPT", "absent.dll", CreateHook};
  static inline ScriptedPrinter* current_ = nullptr;

  TZeltPosPrinterModelo model_;
  std::map<Bytes, Bytes> answers_;
  Bytes printed_;
};

}  // namespace zelt::test
