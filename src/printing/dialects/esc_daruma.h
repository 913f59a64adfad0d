// Daruma printers, which must be told which of their two character widths to use.
#pragma once

#include "printing/pos/dialect.h"

namespace zelt {

class TZeltEscDaruma : public TZeltPosPrinterClass {
 public:
  explicit TZeltEscDaruma(PrinterContext& owner);

  Bytes ComandoCodBarras(std::string_view tag, BytesView codigo) override;
  Bytes ComandoQrCode(BytesView codigo) override;
  Bytes ComandoGaveta(int num_gaveta) override;
  Bytes ComandoInicializa() override;
  void Configurar() override;
  void LerStatus(TZeltPosPrinterStatus& status) override;
  std::string LerInfo() override;
  Bytes ComandoLogo() override;

 private:
  bool configurado_ = false;
};

}  // namespace zelt
