// The Bematech command set, and the Elgin printers that speak it.
#pragma once

#include "printing/pos/dialect.h"

namespace zelt {

// Dialect for printers with the Bematech command set. It keeps no fields of its own: settings come
// from PosPrinter, and fixed sequences from the Cmd table that the constructor fills.
class TZeltEscBematech : public TZeltPosPrinterClass {
 public:
  explicit TZeltEscBematech(PrinterContext& owner);

  Bytes ComandoCodBarras(std::string_view tag, BytesView codigo) override;
  Bytes ComandoQrCode(BytesView codigo) override;
  Bytes ComandoPaginaCodigo(TZeltPosPaginaCodigo pagina) override;
  Bytes ComandoGaveta(int num_gaveta) override;
  Bytes ComandoInicializa() override;
  void LerStatus(TZeltPosPrinterStatus& status) override;
  std::string LerInfo() override;
  Bytes ComandoImprimirImagemRasterStr(const Raster& image) override;
  Bytes ComandoLogo() override;
  Bytes ComandoGravarLogoRasterStr(const Raster& image) override;
  Bytes ComandoApagarLogo() override;
};

// Inherits the Cmd table, initialization, logo handling and LerInfo, so a change to those in the
// parent also reaches Elgin printers.
class TZeltEscElgin : public TZeltEscBematech {
 public:
  explicit TZeltEscElgin(PrinterContext& owner);

  Bytes ComandoQrCode(BytesView codigo) override;
  Bytes ComandoGaveta(int num_gaveta) override;
  void LerStatus(TZeltPosPrinterStatus& status) override;
};

}  // namespace zelt
