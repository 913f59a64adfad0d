// Printers that are driven through their maker's library instead of a port. A hook puts such a library behind the four
// operations of a port, so that it takes the same ESC/POS bytes.
#pragma once

#include <memory>

#include "platform/bytes.h"
#include "printing/pos/pos_types.h"

namespace zelt {

struct EZeltPosPrinterHook : std::runtime_error {
  using runtime_error::runtime_error;
};

class TZeltPosPrinterHook;

// A kind of hook: what can be known before there is one.
struct HookClass {
  std::string_view ClassName;
  std::string_view Brand;    // as a port text names it: "DLL:EPSON"
  std::string_view LibName;  // a file in the host program's folder; empty when none is needed
  std::unique_ptr<TZeltPosPrinterHook> (*Create)();

  // Never the bare name, which the system would also look for in folders that others can write to.
  std::string LibraryPath() const;
  bool CanInitilize() const;
};

class TZeltPosPrinterHook {
 public:
  explicit TZeltPosPrinterHook(const HookClass& hook_class) : class_(hook_class) {}
  TZeltPosPrinterHook(const TZeltPosPrinterHook&) = delete;
  TZeltPosPrinterHook& operator=(const TZeltPosPrinterHook&) = delete;
  virtual ~TZeltPosPrinterHook();

  std::string_view Brand() const { return class_.Brand; }
  std::string_view PrinterName() const { return class_.Brand; }
  std::string_view LibName() const { return class_.LibName; }
  virtual TZeltPosPrinterModelo PosPrinterModel() const { return TZeltPosPrinterModelo::ppEscPosEpson; }
  bool Initialized() const { return initialized_; }
  bool Connected() const { return connected_; }
  const std::string& Port() const { return port_; }  // empty while closed

  void Init();
  void Shutdown();
  void Open(std::string_view port);
  void Close();
  void WriteData(BytesView data);
  Bytes ReadData(int num_bytes, int time_out);

 protected:
  // The library's side of each operation. Those that answer false have failed.
  virtual void CarregarFuncoes() = 0;
  virtual bool OpenPort(const std::string& port) = 0;
  virtual bool ClosePort() = 0;
  virtual bool Write(BytesView data) = 0;
  virtual Bytes Read() = 0;

  template <class Function>
  void CarregarFuncao(const char* nome, Function*& destino) {
    destino = reinterpret_cast<Function*>(FindFunction(nome));
  }

 private:
  void* FindFunction(const char* nome);
  void DescarregarFuncoes();
  void VerificarInicializada() const;
  void VerificarConectada() const;
  [[noreturn]] void Fail(std::string_view action) const;

  HookClass class_;
  std::string port_;
  bool loaded_ = false;
  bool initialized_ = false;
  bool connected_ = false;
};

// The makers' hooks are always registered, Elgin first. A class of a name that is already there is not added again.
void RegistrarClasseHook(const HookClass& hook_class);

// The brand after the ":" of the port text or, when there is none, the first whose library is present.
std::string BrandForPort(std::string_view port);
std::unique_ptr<TZeltPosPrinterHook> CreateHook(std::string_view brand);

}  // namespace zelt
