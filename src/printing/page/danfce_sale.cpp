// The sale receipt.
#include <fmt/core.h>

#include "common/date_text.h"
#include "common/masks.h"
#include "common/numbers.h"
#include "common/text.h"
#include "printing/page/adjustments.h"
#include "printing/page/danfce_form.h"
#include "printing/page/pdf.h"

namespace zelt {
namespace {

using TDFeReportFortes::EspacejarTextoGrafico;

// Ends in a line break because a contingency notice or the protocol's message may follow directly.
constexpr char kTestNotice[] = "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO\nSEM VALOR FISCAL\n";
constexpr char kContingencyNotice[] = "EMITIDA EM CONTINGÊNCIA\nPendente de Autorização";

constexpr double kRowHeight = 12;
// The least width kept for an item's total; a longer total takes what it needs.
constexpr double kItemTotalWidth = 56;
constexpr double kTallestLogo = 300;
constexpr Box kLateralQrPanel{.width = 144, .height = 120};

// Judges by the name alone: "Consol" is found in both "Consolas" and "Lucida Console".
bool IsFixedPitch(std::string_view font_name) {
  for (const char* part : {"Consol", "Courier", "Mono", "Fixed", "Terminal", "Typewriter"}) {
    if (FindText(font_name, part) != font_name.npos) return true;
  }
  return false;
}

// The description is padded or cut, to ten characters at least, so that the line nearly fills the band.
std::string AjustarDescricaoItem(const std::string& before, std::string_view description, const std::string& after,
                                 const Font& font, double band_width) {
  // Grows by one character a turn. Once the description is used up, padding goes on widening the
  // line, and the loop relies on that to end.
  for (int length = 10;; ++length) {
    const std::string line = before + CompletarDireita(description, length) + after;
    // In a band 280 wide, the first line to reach 240 is taken.
    if (TextWidth(line, font) >= band_width - 40) return line;
  }
}

}  // namespace

void TZeltNFeDANFCeFortesFr::Sale(bool with_items) const {
  Issuer();
  report_.NewBand().Text("DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR ELETRÔNICA", Bold(7)).Space(kGap);
  // Both notices can apply and are then joined. The contingency one goes once the document has a
  // protocol number.
  const std::string notices = std::string(InTestEnvironment() ? kTestNotice : "") +
                              (InContingency() && IsBlank(nfe_.procNFe.nProt) ? kContingencyNotice : "");
  if (!notices.empty()) report_.NewBand().Text(notices, Bold()).Space(kGap);

  if (with_items) Items();
  Totals();
  Payments();

  Band& key = report_.NewBand().Space(kGap).Text("Consulte pela Chave de Acesso em", Bold());
  // Starts large, since the address has the line to itself, and shrinks if it is too wide.
  QueryAddress(key, "", Plain(13));
  // A contingency document is handed over before it is sent, so it shows its key even with a cStat
  // of zero. In normal emission the same zero prints the red notice instead.
  AccessKey(key, !InContingency() && nfe_.procNFe.cStat == 0);
  key.Space(kGap);

  ConsumerAndQrCode();
  Observations();
}

void TZeltNFeDANFCeFortesFr::Issuer() const {
  Band& band = report_.NewBand();
  ImageBox logo;
  const bool has_logo = TDFeReportFortes::CarregarLogo(logo, settings_.Logo);
  // Without a logo the layout falls back to centred texts, whatever the setting says.
  const bool lateral = has_logo && settings_.ImprimeLogoLateral;

  // However large the logo is, the texts beside it keep half of the band.
  const double widest = lateral ? band.Width() / 2 : band.Width();
  if (has_logo && settings_.ExpandeLogoMarca) {
    // One factor for both sides keeps the proportions, and the 1.0 stops a small logo from being
    // enlarged. With 280 available, a picture of 560 by 400 gets min(1, 0.5, 0.75) = 0.5 and
    // becomes 280 by 200.
    const double scale = std::min({1.0, widest / logo.picture.width, kTallestLogo / logo.picture.height});
    logo.box = {.width = logo.picture.width * scale, .height = logo.picture.height * scale};
  } else if (has_logo) {
    // Here the configured sides apply as they are, each limited by itself, so the picture's own
    // proportions do not count.
    logo.box = {.width = std::clamp<double>(settings_.TamanhoLogoWidth, 0, widest),
                .height = std::min<double>(settings_.TamanhoLogoHeight, kTallestLogo)};
  }
  // A logo that is not lateral goes into the band before the texts, centred above them.
  if (has_logo && !lateral) {
    logo.box.left = (band.Width() - logo.box.width) / 2;
    band.Image(logo).Space(kGap);
  }

  const Align align = lateral ? Align::kLeft : Align::kCenter;
  // Beside a logo 77 wide in a band of 280, the texts get 280 - 77 - 5 = 198.
  Band texts(lateral ? band.Width() - logo.box.width - kGap : band.Width());
  if (settings_.ImprimeNomeFantasia) texts.Text(nfe_.Emit.xFant, Bold(12), align);
  texts.Text("CNPJ: " + MascararCNPJ(nfe_.Emit.CNPJCPF) + " " + nfe_.Emit.xNome, Plain(), align)
      .Text(TextoEnderecoEmitente(), Plain(), align);
  Band panel(logo.box.width);
  // The panel holds the logo only in the lateral layout; otherwise it stays empty, as the logo is
  // already placed or there is none.
  band.SideBySide(lateral ? panel.Image(logo) : panel, texts).Space(kGap);
}

void TZeltNFeDANFCeFortesFr::Items() const {
  const std::string legend =
      EspacejarTextoGrafico("#|Cód|Descrição|Qtd|Un|Vl Unit.|Vl Total", report_.BandWidth() - 10, Bold());
  report_.NewBand().Text(legend, Bold(), Align::kRight).Space(2);

  const auto& chosen = settings_.FonteLinhaItem;
  // The setting is in points and the bands use pixels: 7 points are 9.3 pixels at 96 an inch. At
  // least one point is kept, so zero or a negative size still gives a usable font.
  const Font font{.size = std::max(1.0, chosen.Size) * platform::kPixelsPerPoint,
                  .bold = chosen.Bold,
                  .italic = chosen.Italic,
                  .fixed_pitch = IsFixedPitch(chosen.Name),
                  .name = chosen.Name};
  for (int index = 0; index < nfe_.Det.Count(); ++index) Item(index, font);
  report_.NewBand().Space(2);
}

void TZeltNFeDANFCeFortesFr::Item(int index, const Font& font) const {
  const TProd& product = nfe_.Det[index].Prod;
  const std::string head =
      InteiroComZeros(product.nItem, 3) + " " + settings_.ManterCodigo(product.cEAN, product.cProd) + " ";
  const std::string description = Trim(product.xProd);
  const std::string quantity = settings_.FormatarQuantidade(product.qCom.ToDouble(), false);
  const std::string price = Trim(product.uCom) + " X " + settings_.FormatarValorUnitario(product.vUnCom);
  const std::string total = FormatarValorBr(product.vProd);

  Band& band = report_.NewBand();
  // There are three layouts: all on one line; a fitted description with the amounts below; or the
  // full description with its additional information, and the amounts below.
  if (settings_.ImprimeEmUmaLinha()) {
    const std::string tail = " " + quantity + " " + price + " " + total;
    band.Text(AjustarDescricaoItem(head, description, tail, font, band.Width()), font, Align::kLeft);
  } else {
    // Only the two-line layout cuts the description to the band. The last one keeps the text whole
    // and lets it take more lines.
    const std::string line = settings_.ImprimeEmDuasLinhas()
                                 ? AjustarDescricaoItem(head, description, "", font, band.Width())
                                 : head + description + settings_.ManterinfAdProd(nfe_, index);
    // A total 40 wide still reserves 56, so a band of 280 leaves 224, of which the amounts are
    // spread over 214.
    const double room = band.Width() - std::max(kItemTotalWidth, TextWidth(total, font));
    band.Text(line, font, Align::kLeft)
        .Row(EspacejarTextoGrafico("| " + quantity + "|" + price + "|", room - 10, font), total, font);
  }
  // The adjustments join the item's band, so that a page break does not part them from it.
  if (settings_.ImprimeDescAcrescItem) ItemAdjustments(band, index, font);
}

// Only the last of an item's adjustments is followed by its net value.
void TZeltNFeDANFCeFortesFr::ItemAdjustments(Band& band, int index, const Font& font) const {
  const TProd& product = nfe_.Det[index].Prod;
  // The rows stand in printing order and their flags build up: each net value covers its own
  // adjustment and those above it.
  const struct {
    const char* title;
    const char* mask;
    double value;
    Font font;
    TValorLiquidoFlag net;
  } adjustments[] = {
      {"Desconto", "-,0.00", settings_.CalcularValorDescontoItem(nfe_, index), font, {.TVLDesconto = true}},
      {"Frete", "+,0.00", product.vFrete.ToDouble(), Plain(), {.TVLFrete = true, .TVLDesconto = true}},
      {"Acréscimo", "+,0.00", (product.vSeg + product.vOutro).ToDouble(), font, {true, true, true}},
  };
  // The end of the table stands for "nothing printed yet".
  const auto* last = std::end(adjustments);
  for (const auto& adjustment : adjustments) {
    if (adjustment.value <= 0) continue;
    band.Row(adjustment.title, FormatarValorBr(adjustment.value, adjustment.mask), adjustment.font, kRowHeight);
    last = &adjustment;
  }
  if (last == std::end(adjustments)) return;
  // With a discount and freight but no surcharge, the last row printed is the freight, so its
  // flags ask for a net value with both counted.
  const double net = settings_.CalcularValorLiquidoItem(nfe_, index, last->net);
  band.Row("Valor Líquido", FormatarValorBr(net), last->font, kRowHeight);
}

void TZeltNFeDANFCeFortesFr::Totals() const {
  const TICMSTot& totals = nfe_.Total.ICMSTot;
  const double discount = settings_.CalcularValorDescontoTotal(nfe_);
  // Insurance and other expenses are shown as one surcharge.
  const Amount surcharge = totals.vSeg + totals.vOutro;

  Band& band = report_.NewBand().Space(2);
  const auto row = [&](const char* title, const std::string& value) { band.Row(title, value, Bold(), kRowHeight); };
  // Counts the item lines, not the units sold: one line of five units counts as one.
  row("QTD. TOTAL DE ITENS", InteiroComZeros(nfe_.Det.Count(), 3));
  // Goods and services are totalled separately in the document and added here.
  row("VALOR TOTAL R$", FormatarValorBr(totals.vProd + nfe_.Total.ISSQNtot.vServ));
  if (discount > 0) row("Descontos R$", "-" + FormatarValorBr(discount));
  if (totals.vFrete > 0) row("Frete R$", "+" + FormatarValorBr(totals.vFrete));
  if (surcharge > 0) row("Acréscimos R$", "+" + FormatarValorBr(surcharge));
  // Left out when nothing was added or taken off, since it would only repeat the total above. The
  // amount is the document's own vNF, not a sum made here.
  if (totals.vFrete + surcharge > 0 || totals.vDesc > 0) row("VALOR A PAGAR R$", FormatarValorBr(totals.vNF));
}

void TZeltNFeDANFCeFortesFr::Payments() const {
  Band& band = report_.NewBand().Space(2).Row("FORMA DE PAGAMENTO", "Valor Pago", Plain(), kRowHeight);
  for (const auto& payment : nfe_.pag)
    band.Row(settings_.ManterDescricaoPagamentos(payment), FormatarValorBr(payment.vPag), Plain(), kRowHeight);
  // The document's change comes first; the one in the settings serves only when the document has
  // zero.
  const Amount change = nfe_.pag.vTroco == 0 ? settings_.vTroco : nfe_.pag.vTroco;
  if (change > 0) band.Row("Troco R$", FormatarValorBr(change), Plain(), kRowHeight);
}

// One band, so that the code is never on another page than the number it stands for.
void TZeltNFeDANFCeFortesFr::ConsumerAndQrCode() const {
  const bool lateral = settings_.ImprimeQRCodeLateral;
  const std::string message = (InTestEnvironment() ? kTestNotice : "") + nfe_.procNFe.xMsg;

  Band& band = report_.NewBand();
  // Stacked, the consumer comes above the code; in the lateral layout it goes into the column
  // beside it, further down.
  if (!lateral) Consumer(band, false);
  if (settings_.Cancelada) band.Text("NFC-e CANCELADA", Bold());
  if (lateral) {
    // A band of 280 allows 156.8, so the panel keeps its 144; one of 200 gives it 112 and leaves
    // 88 for the texts.
    Band code(std::min(kLateralQrPanel.width, band.Width() * 0.56));  // a narrow roll must leave room for the texts
    Band texts(band.Width() - code.Width());
    // A gap is left on either side: a panel of 144 gives min(120, 134) = 120, and one of 112 gives
    // 102.
    code.QrCode(QrText(), std::min(kLateralQrPanel.height, code.Width() - 2 * kGap));
    Consumer(texts, true);
    band.SideBySide(code, texts.Text(message, Plain(8)));
  } else {
    band.Text(message, Plain()).Space(kGap).QrCode(QrText(), kQrSide);
  }
  band.Space(kGap);
}

void TZeltNFeDANFCeFortesFr::Consumer(Band& band, bool lateral) const {
  const Font bold = lateral ? Bold(8) : Bold(), plain = lateral ? Plain(8) : Plain();
  // In the narrow column the smaller size is made up for with bold type.
  const Font& detail = lateral ? bold : plain;
  const TProcNFe& protocol = nfe_.procNFe;
  // The protocol number decides, not cStat.
  const bool authorized = !IsBlank(protocol.nProt);

  band.Text(ConsumerDocument("Id. Estrangeiro"), bold);
  if (HasConsumer()) band.Text(nfe_.Dest.xNome, detail);
  band.Text(ConsumerAddress(), plain).Space(kGap);

  // The copy is named only while the document has no authorization.
  const char* const copy = authorized ? "" : settings_.ViaConsumidor ? " Via\u00A0Consumidor" : " Via\u00A0Empresa";
  // Argument {0} is a line break in the narrow column and empty elsewhere. There the number, the
  // series, the date and the copy each get a line; in a full band they follow one another.
  band.Text(fmt::format("NFC-e nº {1} {0}Série {2} {0}{3}{0}{4}", lateral ? kCrLf : "", Number(), Series(),
                        FormatarDataHora(nfe_.Ide.dEmi), copy),
            bold);
  if (authorized) {
    band.Text("Protocolo de Autorização: " + protocol.nProt, detail);
    if (!protocol.dhRecbto.IsZero()) band.Text("Data de Autorização " + FormatarDataHora(protocol.dhRecbto), detail);
  } else if (InContingency()) {
    band.Text(kContingencyNotice, bold);
  }
}

void TZeltNFeDANFCeFortesFr::Observations() const {
  Band& band = report_.NewBand();
  // Notes can be longer than a page, so this band may be split wherever a page ends.
  band.keep_together = false;
  if (settings_.ImprimeInfContr) {
    for (const auto& note : nfe_.InfAdic.obsCont) band.Text(WithLineBreaks(note.xCampo + ": " + note.xTexto), Plain());
  }
  band.Text(WithLineBreaks(nfe_.InfAdic.infCpl), Plain());
  // The street decides: without it the whole delivery block is left out, even if a name is given.
  if (const TEntrega& place = nfe_.Entrega; !place.xLgr.empty()) {
    Strings parts = {place.xLgr, place.nro, place.xCpl, place.xBairro, place.xMun, place.UF};
    for (std::string& part : parts) part = Trim(part);
    band.Text("INFORMAÇÕES SOBRE A ENTREGA", Plain()).Text(place.xNome, Plain()).Text(Join(parts, " "), Plain());
  }
  Credit(band.Text(settings_.TaxTransparency(nfe_), Plain()));
}

}  // namespace zelt
