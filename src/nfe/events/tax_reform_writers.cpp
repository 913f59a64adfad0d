/*
 * Writes the details of a generic event cancellation and of the events on tax credits, payment,
 * consumption and loss of goods. Apart from the cancellation, each writer starts with the same
 * author head. Those that work on a list hand WriteItems a small function for the body of one
 * element, and four of them share WriteStock for that body. Elements go out in the order of the
 * calls, so moving a line changes the XML.
 */
#include "nfe/events/detail_writers.h"

namespace zelt::event_writing {
namespace {

using enum TZeltTipoCampo;

void WriteHead(XmlGroup out, const TDetEvento& det) { WriteAuthor(out, det, det.tpAutor, "P22"); }

// The head, then one `tag` element for each item.
template <class List, class WriteItem>
void WriteItems(XmlGroup out, const TDetEvento& det, std::string_view tag, const List& items, WriteItem write_item) {
  WriteHead(out, det);
  // The number comes from the item's own nItem and not from its place in the list: a single entry
  // for item 7 is written with nItem="7".
  for (const auto& item : items) write_item(out.Child(tag).Attribute("nItem", std::to_string(item.nItem)), item);
  // Looks at the count after the loop, so the limit does not shorten what is written.
  out.About("#1", tag).Limit(items.Count(), kMaxItems);
}

template <class Stock>
void WriteStock(XmlGroup out, const StockItem<Stock>& item, const std::string& tag_stem) {
  // Unpacks by position: the quantity must stay the first member of gControleEstoque and the unit
  // the second.
  const auto& [quantity, unit] = item.gControleEstoque;
  out.Field("HP25", "vIBS", kMoney, 1, item.vIBS);
  out.Field("HP26", "vCBS", kMoney, 1, item.vCBS);
  const XmlGroup stock = out.Child("gControleEstoque");
  // The tag is built from the stem: "Consumo" gives qConsumo for the quantity and uConsumo for the
  // unit.
  stock.Field("HP28", "q" + tag_stem, tcDe4, 1, 15, 1, quantity);
  stock.Field("HP29", "u" + tag_stem, tcStr, 1, 6, 1, unit);
}

void WriteCredit(XmlGroup out, std::string_view tag, const TgIBSgCBS& credit) {
  // An item may have a credit for one tax only; the group of the other is then left out entirely,
  // not written with zeros.
  if (credit.cCredPres == TcCredPres::cpNenhum) return;
  const XmlGroup group = out.Child(tag);
  group.Field("HP27", "cCredPres", tcStr, 2, 2, 1, CCredPresParaCodigo(credit.cCredPres),
              "Código de Classificação do Crédito Presumido");
  group.Field("HP28", "pCredPres", tcDe2, 1, 7, 1, credit.pCredPres);
  group.Field("HP29", "vCredPres", kMoney, 1, credit.vCredPres);
}

}  // namespace

void WriteEventCancellation(XmlGroup out, const TInfEvento& event) {
  const TDetEvento& det = event.detEvento;
  WriteAuthor(out, det, TqrmTipoAutor::taEmpresaEmitente, "P21");  // the only author that the schema takes
  out.Field("HP22", "tpEventoAut", tcStr, 6, 6, 1, det.tpEventoAut);
  out.Field("HP23", "nProtEvento", tcStr, 15, 255, 1, det.nProtEvento);
}

void WriteFullPayment(XmlGroup out, const TInfEvento& event) {
  WriteHead(out, event.detEvento);
  // The indicator is a constant, so this detail takes nothing from the event beyond the head.
  out.Field("P23", "indQuitacao", tcStr, 1, 1, 1, "1");
}

void WriteDebitAcceptance(XmlGroup out, const TInfEvento& event) {
  WriteHead(out, event.detEvento);
  // The enumerator's numeric value is what goes into the XML, so renumbering that enum would
  // change the document.
  out.Field("P23", "indAceitacao", tcInt, 1, 2, 1, static_cast<int>(event.detEvento.indAceitacao));
}

void WritePresumedCredit(XmlGroup out, const TInfEvento& event) {
  WriteItems(out, event.detEvento, "gCredPres", event.detEvento.gCredPres, [](XmlGroup group, const auto& item) {
    group.Field("HP22", "vBC", kMoney, 1, item.vBC);
    WriteCredit(group, "gIBS", item.gIBS);
    WriteCredit(group, "gCBS", item.gCBS);
  });
}

void WriteGoodsCredit(XmlGroup out, const TInfEvento& event) {
  WriteItems(out, event.detEvento, "gCredito", event.detEvento.gCredito, [](XmlGroup group, const auto& item) {
    group.Field("HP25", "vCredIBS", kMoney, 1, item.vCredIBS);
    group.Field("HP26", "vCredCBS", kMoney, 1, item.vCredCBS);
  });
}

// Two item numbers meet here: the attribute of gConsumo has the item of this invoice, and
// nItemDFeRef the item in the referenced document.
void WritePersonalUse(XmlGroup out, const TInfEvento& event) {
  WriteItems(out, event.detEvento, "gConsumo", event.detEvento.gConsumo, [](XmlGroup group, const auto& item) {
    WriteStock(group, item, "Consumo");
    const XmlGroup reference = group.Child("DFeReferenciado");
    reference.Field("HP31", "chaveAcesso", tcStr, 1, 44, 1, item.DFeReferenciado.chaveAcesso);
    reference.Field("HP32", "nItemDFeRef", tcInt, 1, 3, 1, item.DFeReferenciado.nItem);
  });
}

void WriteLoss(XmlGroup out, const TInfEvento& event) {
  WriteItems(out, event.detEvento, "gPerecimento", event.detEvento.gPerecimento,
             [](XmlGroup group, const auto& item) { WriteStock(group, item, "Perecimento"); });
}

void WriteFixedAsset(XmlGroup out, const TInfEvento& event) {
  WriteItems(out, event.detEvento, "gImobilizacao", event.detEvento.gImobilizacao,
             [](XmlGroup group, const auto& item) { WriteStock(group, item, "Imobilizado"); });
}

void WriteFuelCredit(XmlGroup out, const TInfEvento& event) {
  WriteItems(out, event.detEvento, "gConsumoComb", event.detEvento.gConsumoComb,
             [](XmlGroup group, const auto& item) { WriteStock(group, item, "Comb"); });
}

}  // namespace zelt::event_writing
