// The tag text of one receipt, put together block by block. Whatever comes from a document or from the authority enters
// it through Literal.
#pragma once

#include <optional>

#include "printing/receipt/escpos_receipt.h"

namespace zelt {

struct TInfEventoCollectionItem;
class TRetInutNFe;

class ReceiptText {
 public:
  static constexpr char kRule[] = "</linha_simples>";

  ReceiptText(const TZeltNFeDANFeESCPOS& report, const TZeltPosPrinter& printer);

  std::string Text() const;  // with no line end after the last line
  void Add(std::string line) { lines_.push_back(std::move(line)); }

  // header_blocks.cpp
  void BlocoEmitente(const TEmit& emit);
  void BlocoTitulo(const TNFe& nfe);

  // amount_blocks.cpp
  void BlocoItens(const TNFe& nfe);
  void BlocoTotais(const TNFe& nfe);
  void BlocoPagamentos(const TNFe& nfe);
  void BlocoTributos(const TNFe& nfe);

  // closing_blocks.cpp
  void BlocoConsultaChave(const TNFe& nfe, std::string_view address);
  void BlocoIdentificacao(const TNFe& nfe, std::string_view qr_code);  // the consumer, the numbers and the QR code
  void BlocoObservacoes(const TNFe& nfe);
  void BlocoCupomVerde(const TNFe& nfe, std::string_view qr_code, std::string_view message);
  void BlocoRodape();
  std::string TextoConsumidor(const TDest& dest, bool lateral = false) const;
  std::string TextoQRCodeComProtocolo(std::string_view qr_code, const TProcNFe& protocol) const;

  // event_blocks.cpp
  void BlocoEvento(const TNFe& nfe, const TInfEventoCollectionItem& event);
  void BlocoJustificativa(const TInfEventoCollectionItem& event);
  void BlocoTituloInutilizacao();
  void BlocoInutilizacao(const TRetInutNFe& answer);

 private:
  // Page mode has two regions side by side, in dots.
  static constexpr int kLeftWidth = 270;
  static constexpr int kRightWidth = 325;
  // A narrower paper has no room for the expanded font.
  static constexpr int kExpandedColumns = 46;

  bool PodeImprimirLateral() const;
  int Width(bool lateral) const { return lateral ? columns_ / 2 : columns_; }
  std::string Region(int left, int height, int width) const;
  static std::string GroupedKey(const TNFe& nfe);
  void AddUnlessBlank(std::string text);

  std::string LogoTag() const;
  void AddIssuerBesideLogo(const TEmit& emit);
  // Without a fill it is laid out for the right region.
  std::string TextoMensagemFiscal(const TNFe& nfe, std::optional<char> fill) const;

  void AddItem(const TNFe& nfe, int index);
  void AddItemAdjustments(const TNFe& nfe, int index);

  std::string TextoIdentificacao(const TNFe& nfe, bool lateral) const;
  std::string TextoMensagemFisco(const TNFe& nfe) const;
  std::string TextoQRCode(std::string_view qr_code) const;
  std::string Note(std::string_view text) const;
  void AddQrCodeBeside(std::string_view qr_code, int qr_height, const Strings& side);

  const TZeltNFeDANFeESCPOS& report_;
  const TZeltPosPrinter& printer_;
  const int columns_;
  const std::string condensed_;  // the tag, where the printer has that font
  Strings lines_;
};

}  // namespace zelt
