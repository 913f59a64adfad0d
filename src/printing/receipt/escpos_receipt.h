// The NFC-e receipt on a thermal printer: written in the tag language and handed to a POS printer.
#pragma once

#include <memory>

#include "common/strings.h"
#include "nfe/report/danfce_report.h"

namespace zelt {

class TZeltPosPrinter;

// A receipt goes to the printer only once it is whole, so a failure leaves nothing behind for the next one.
class TZeltNFeDANFeESCPOS : public TZeltNFeDANFCEClass {
 public:
  std::string ClassName() const override { return "TZeltNFeDANFeESCPOS"; }

  // A link that owns nothing and ends when the printer goes away.
  TZeltPosPrinter* PosPrinter() const { return printer_.lock().get(); }
  void SetPosPrinter(TZeltPosPrinter* printer);

  // Without a document these take the linked component's first one. The event is the first of the component's batch.
  void ImprimirDANFE(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFEResumido(const TNFe* ANFe = nullptr) override;
  void ImprimirDANFECancelado(const TNFe* ANFe = nullptr) override;
  void ImprimirEVENTO(const TNFe* ANFe = nullptr) override;
  void ImprimirINUTILIZACAO(const TNFe* ANFe = nullptr) override;
  // `MsgRodape` is the caller's own tag text, as is `ATexto` below.
  void ImprimirCupomVerde(const std::string& QRCode, const std::string& MsgRodape, const TNFe* ANFe = nullptr) override;

  void ImprimirRelatorio(const Strings& ATexto, int AVias = 1, bool ACortaPapel = true, bool ALogo = true);

  bool SuportaCondensado = true;

 private:
  TZeltPosPrinter& Printer() const;
  void GerarDANFCe(const TNFe* given, bool summary);

  std::weak_ptr<TZeltPosPrinter> printer_;
};

}  // namespace zelt
