// What was bought and paid: items, totals, payments and the taxes within the price.
#include <fmt/core.h>

#include "common/numbers.h"
#include "common/text.h"
#include "printing/pos/tag_text.h"
#include "printing/receipt/columns.h"
#include "printing/receipt/receipt_text.h"

namespace zelt {
namespace {

using receipt::AmountLine;

// Values are passed as positive numbers; the mask supplies the sign.
constexpr std::string_view kSubtracted = "-,0.00";
constexpr std::string_view kAdded = "+,0.00";

// The description takes the room that the rest leaves. What follows its first line break goes below it.
std::string OneLineItem(const std::string& start, std::string_view description, const std::string& end, int width) {
  // Without a line break the whole description is the first line. With a width of 48, a start of
  // 18 columns and an end of 20, the description gets 10.
  const std::size_t line_end = std::min(description.find(kCrLf), description.size());
  const std::string line =
      start + CompletarDireita(description.substr(0, line_end), width - TamanhoTexto(start + end)) + end;
  // Skips the two characters of the break. If there was none, the position lies past the end and
  // the continuation is empty.
  const std::string_view continuation = Slice(description, line_end + 2);
  return continuation.empty() ? line : line + kCrLf + Espacos(TamanhoTexto(start)).append(continuation);
}

}  // namespace

void ReceiptText::BlocoItens(const TNFe& nfe) {
  if (!report_.ImprimeItens) return;
  Add("</ae>" + condensed_ + JustificarTexto("#|Código|Descrição|Qtde|Un|Valor unit.|Valor total", columns_, "|"));
  for (int i = 0; i < nfe.Det.Count(); ++i) {
    AddItem(nfe, i);
    if (report_.ImprimeDescAcrescItem) AddItemAdjustments(nfe, i);
    const std::string& information = nfe.Det[i].infAdProd;
    if (report_.ExibeInforAdicProduto == TinfAdcProd::infSeparadamente && !IsBlank(information)) {
      Add(condensed_ + Literal(information));
    }
  }
}

// Outside texts go through Literal before being measured, so a "<" takes one column in the layout.
// In the one-line form the values follow the description; otherwise ValuesLine puts them on a line
// below.
void ReceiptText::AddItem(const TNFe& nfe, int index) {
  const TProd& product = nfe.Det[index].Prod;
  const std::string start =
      InteiroComZeros(product.nItem, 3) + " " + Literal(report_.ManterCodigo(product.cEAN, product.cProd)) + " ";
  const std::string description = Literal(report_.ManterXProd(nfe, index));
  const std::string quantity = report_.FormatarQuantidade(product.qCom.ToDouble(), false);
  const std::string unit = Literal(Trim(product.uCom));
  const std::string unit_value = report_.FormatarValorUnitario(product.vUnCom);
  const std::string total = FormatarValorBr(product.vProd);

  const std::string style = "</ae>" + condensed_;
  if (report_.ImprimeEmUmaLinha()) {
    Add(style +
        OneLineItem(start, description, fmt::format(" {} {} X {} {}", quantity, unit, unit_value, total), columns_));
  } else {
    Add(style + start + description);
    Add(style + receipt::ValuesLine(quantity, unit, unit_value, total, columns_));
  }
}

// The net value goes on the last of these lines.
void ReceiptText::AddItemAdjustments(const TNFe& nfe, int index) {
  const TProd& product = nfe.Det[index].Prod;
  const Amount surcharge = product.vSeg + product.vOutro;
  const auto add = [&](std::string_view label, std::string_view mask, double value, bool last) {
    // An amount of zero or less prints no line, so an item without adjustments gets none and shows
    // no net value.
    if (value <= 0) return;
    const std::string net = last ? FormatarValorBr(report_.CalcularValorLiquidoItem(nfe, index)) : "";
    Add("</ae>" + condensed_ + receipt::AdjustmentLine(label, FormatarValorBr(value, mask), net, columns_));
  };
  // A line is the last when the amounts still to come add nothing. With a discount of 2.00,
  // freight of 5.00 and no surcharge, the discount line has no net value and the freight line
  // carries it.
  add("Desconto", kSubtracted, report_.CalcularValorDescontoItem(nfe, index), surcharge + product.vFrete == 0);
  add("Frete", kAdded, product.vFrete.ToDouble(), surcharge == 0);
  add("Acréscimo", kAdded, surcharge.ToDouble(), true);
}

void ReceiptText::BlocoTotais(const TNFe& nfe) {
  const TICMSTot& totals = nfe.Total.ICMSTot;
  const Amount surcharge = totals.vOutro + totals.vSeg;
  // Decides the layout: adjusted totals show the gross as an ordinary line and end with the amount
  // due, while otherwise the gross itself is the amount due. vICMSDeson counts just when the
  // report shows it as a discount.
  const bool adjusted = totals.vDesc > 0 || (report_.ExibeICMSDesoneradoComoDesconto && totals.vICMSDeson > 0) ||
                        surcharge + totals.vFrete > 0;

  // Expanded characters are twice as wide, so the line is laid out for half the columns: 48
  // columns hold 24. Below kExpandedColumns the normal width is kept.
  const auto add_amount_due = [&](std::string_view label, Amount value) {
    const std::string amount = FormatarValorBr(value);
    Add("</ae>" + condensed_ +
        (columns_ < kExpandedColumns ? AmountLine(label, amount, columns_)
                                     : "<e>" + AmountLine(label, amount, columns_ / 2) + "</e>"));
  };
  const auto add_adjustment = [&](std::string label, std::string_view mask, double value) {
    // The added word tells this line from the item lines that the same option prints.
    if (report_.ImprimeDescAcrescItem) label += " total";
    if (value > 0) Add(condensed_ + AmountLine(label, FormatarValorBr(value, mask), columns_));
  };

  // Counts the item rows, not the units sold: three rows of ten units give 003.
  Add(condensed_ + AmountLine("Qtde. total de itens", InteiroComZeros(nfe.Det.Count(), 3), columns_));
  const Amount gross = totals.vProd + nfe.Total.ISSQNtot.vServ;
  if (adjusted) {
    Add(condensed_ + AmountLine("Valor total R$", FormatarValorBr(gross), columns_));
  } else {
    add_amount_due("Valor total R$", gross);
  }
  add_adjustment("Desconto", kSubtracted, report_.CalcularValorDescontoTotal(nfe));
  add_adjustment("Acréscimo", kAdded, surcharge.ToDouble());
  add_adjustment("Frete", kAdded, totals.vFrete.ToDouble());
  // Taken from the document's own total, not worked out from the lines above.
  if (adjusted) add_amount_due("Valor a Pagar R$", totals.vNF);
}

void ReceiptText::BlocoPagamentos(const TNFe& nfe) {
  Add(condensed_ + JustificarTexto("FORMA DE PAGAMENTO | VALOR PAGO R$", columns_, "|"));
  for (const TpagCollectionItem& payment : nfe.pag) {
    Add(condensed_ +
        AmountLine(Literal(report_.ManterDescricaoPagamentos(payment)), FormatarValorBr(payment.vPag), columns_));
  }
  // Change given in the document comes first; the report's value is used when that is zero or
  // negative.
  const Amount change = nfe.pag.vTroco > 0 ? nfe.pag.vTroco : report_.vTroco;
  if (change > 0) Add(condensed_ + AmountLine("Troco R$", FormatarValorBr(change), columns_));
}

void ReceiptText::BlocoTributos(const TNFe& nfe) {
  const std::string text = report_.TaxTransparency(nfe);
  // An empty text adds no line, not even a blank one.
  if (!text.empty()) Add(condensed_ + receipt::Wrap(text, columns_));
}

}  // namespace zelt
