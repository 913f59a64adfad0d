// The printers that speak ESC/POS with a few differences of their own.
#pragma once

#include "printing/dialects/esc_pos_epson.h"

namespace zelt {

// Replaces the base's commands for barcodes, QR codes, device information and the stored logo.
// Everything else, status reading and raster images included, runs as inherited from
// TZeltEscPosEpson, so a change there also reaches this printer.
class TZeltEscDiebold : public TZeltEscPosEpson {
 public:
  explicit TZeltEscDiebold(PrinterContext& owner);

  Bytes ComandoCodBarras(std::string_view tag, BytesView codigo) override;
  Bytes ComandoQrCode(BytesView codigo) override;
  std::string LerInfo() override;
  Bytes ComandoLogo() override;
};

class TZeltEscCustomPos : public TZeltEscPosEpson {
 public:
  explicit TZeltEscCustomPos(PrinterContext& owner);

  Bytes ComandoQrCode(BytesView codigo) override;
  // Empty on purpose instead of inherited: configuring page mode adds no bytes to the output.
  Bytes ComandoConfiguraModoPagina() override { return {}; }
  std::string LerInfo() override;
  Bytes ComandoImprimirImagemRasterStr(const Raster& image) override;
  Bytes ComandoGravarLogoRasterStr(const Raster& image) override;
  Bytes ComandoApagarLogo() override;

 protected:
  void VerificarKeyCodes() override;
};

// The one class in this header that reads status in its own way; LerStatus fills the caller's
// object through the reference and returns nothing. QR codes and barcodes stay as inherited.
class TZeltEscPosStar : public TZeltEscPosEpson {
 public:
  explicit TZeltEscPosStar(PrinterContext& owner);

  Bytes ComandoPaginaCodigo(TZeltPosPaginaCodigo pagina) override;
  Bytes ComandoGaveta(int num_gaveta) override;
  void LerStatus(TZeltPosPrinterStatus& status) override;
  Bytes ComandoImprimirImagemRasterStr(const Raster& image) override;
};

class TZeltEscZJiang : public TZeltEscPosEpson {
 public:
  explicit TZeltEscZJiang(PrinterContext& owner);

  Bytes ComandoQrCode(BytesView codigo) override;

 protected:
  void VerificarKeyCodes() override;
};

// Overrides no command, so any difference from the Epson dialect can come only from what the
// constructor sets.
class TZeltEscGPrinter : public TZeltEscPosEpson {
 public:
  explicit TZeltEscGPrinter(PrinterContext& owner);
};

class TZeltEscDatecs : public TZeltEscPosEpson {
 public:
  explicit TZeltEscDatecs(PrinterContext& owner);

  Bytes ComandoQrCode(BytesView codigo) override;
  std::string LerInfo() override;

 protected:
  void VerificarKeyCodes() override;
};

// Raster images can still be printed directly here, while the three commands for a logo kept in
// the printer give no bytes.
class TZeltEscSunmi : public TZeltEscPosEpson {
 public:
  explicit TZeltEscSunmi(PrinterContext& owner);

  Bytes ComandoQrCode(BytesView codigo) override;
  Bytes ComandoPaginaCodigo(TZeltPosPaginaCodigo pagina) override;
  std::string LerInfo() override;
  Bytes ComandoImprimirImagemRasterStr(const Raster& image) override;
  Bytes ComandoLogo() override { return {}; }
  // The image is ignored and no exception is raised, so a caller gets an empty command and not an
  // error.
  Bytes ComandoGravarLogoRasterStr(const Raster& /*image*/) override { return {}; }
  Bytes ComandoApagarLogo() override { return {}; }
};

}  // namespace zelt
