// ESC/POS in its reference form, from which most other dialects derive.
#pragma once

#include "printing/pos/dialect.h"

namespace zelt {

// The base of the ESC/POS dialects. A derived class usually adjusts Cmd and print_mode_styles_ in
// its constructor, after this one has filled them, and overrides just the commands that differ.
class TZeltEscPosEpson : public TZeltPosPrinterClass {
 public:
  explicit TZeltEscPosEpson(PrinterContext& owner);

  Bytes ComandoCodBarras(std::string_view tag, BytesView codigo) override;
  Bytes ComandoQrCode(BytesView codigo) override;
  Bytes ComandoPaginaCodigo(TZeltPosPaginaCodigo pagina) override;
  Bytes ComandoGaveta(int num_gaveta) override;
  Bytes ComandoFonte(TZeltPosTipoFonte tipo, bool ligar) override;
  Bytes ComandoConfiguraModoPagina() override;
  Bytes ComandoPosicionaModoPagina(TPoint point) override;
  Bytes ComandoCarregaCheque(bool ler_cmc7, std::uint8_t segundos_espera) override;
  Bytes ComandoEjetarCheque() override;
  void LerStatus(TZeltPosPrinterStatus& status) override;
  std::string LerInfo() override;
  Bytes ComandoLerCMC7(std::uint8_t segundos_espera) override;
  Bytes LeituraCheque() override;
  Bytes ComandoImprimirImagemRasterStr(const Raster& image) override;
  Bytes ComandoLogo() override;
  Bytes ComandoGravarLogoRasterStr(const Raster& image) override;
  Bytes ComandoApagarLogo() override;

 protected:
  // Called by CheckedKeyCodes before key codes enter a graphics command. Override it to replace
  // the range check on both codes; the older logo commands do not pass through it.
  virtual void VerificarKeyCodes();

  // The styles that the printer switches together, in one print-mode byte.
  TZeltPosFonte print_mode_styles_;

 private:
  // A zero KeyCode2 selects the older commands for printing, storing and erasing logos, and for
  // printing pictures.
  bool UsesLegacyLogos() const { return PosPrinter.ConfigLogo.KeyCode2 == 0; }
  Bytes CheckedKeyCodes();
};

}  // namespace zelt
