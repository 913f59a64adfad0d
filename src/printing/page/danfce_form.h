// What the two NFC-e receipts say, band by band.
#pragma once

#include "printing/page/danfce_report.h"
#include "printing/page/page_report.h"

namespace zelt {

// Writes one document into one report, as either a sale or a cancellation receipt. A public method
// appends bands through the private ones, which take wording and switches from the settings and
// values from the document. The object keeps references only, so all three must outlive it; its
// methods are const because they change the report and not the form.
class TZeltNFeDANFCeFortesFr {
 public:
  TZeltNFeDANFCeFortesFr(const TZeltNFeDANFCeFortes& settings, const TNFe& nfe, PageReport& report)
      : settings_(settings), nfe_(nfe), report_(report) {}

  // Each adds its bands to the report.
  void Sale(bool with_items) const;
  void Cancellation() const;

 private:
  static constexpr double kGap = 5;  // between sections
  // For a code with the band to itself; beside the texts its side is worked out from the column.
  static constexpr double kQrSide = 137;
  static constexpr int kSmallestAddress = 5;  // points

  static Font Plain(double size = 9) { return {.size = size}; }
  static Font Bold(double size = 9) { return {.size = size, .bold = true}; }

  // danfce_sale.cpp
  void Issuer() const;
  void Items() const;
  // The index counts from zero.
  void Item(int index, const Font& font) const;
  // Adds to the item's own band, so that both stay together.
  void ItemAdjustments(Band& band, int index, const Font& font) const;
  void Totals() const;
  void Payments() const;
  void ConsumerAndQrCode() const;
  void Consumer(Band& band, bool lateral) const;
  void Observations() const;

  // danfce_form.cpp: what both receipts have.
  bool InTestEnvironment() const { return nfe_.Ide.tpAmb == TZeltTipoAmbiente::taHomologacao; }
  // Every emission type but the normal one counts.
  bool InContingency() const { return nfe_.Ide.tpEmis != TZeltTipoEmissao::teNormal; }
  std::string TextoEnderecoEmitente() const;
  std::string ConsumerDocument(std::string_view foreign_label) const;
  bool HasConsumer() const;
  std::string ConsumerAddress() const;
  std::string Number() const { return settings_.DocumentNumber(nfe_.Ide); }
  std::string Series() const;
  std::string WithLineBreaks(std::string_view text) const;
  std::string QrText() const { return settings_.ObterQRCode(nfe_); }
  void QueryAddress(Band& band, std::string_view prefix, const Font& font) const;
  void AccessKey(Band& band, bool never_sent) const;
  void Credit(Band& band) const;

  const TZeltNFeDANFCeFortes& settings_;
  const TNFe& nfe_;
  PageReport& report_;
};

}  // namespace zelt
