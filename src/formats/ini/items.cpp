// The items, and the product section of each.
#include "formats/ini/sections.h"
#include "formats/item_limit.h"

namespace zelt {
namespace {

// Unlike in the other lists, an empty end key goes on.
bool IsItem(const IniMapper& section) { return section.Value("Codigo|cProd", kEndMark) != kEndMark; }

// Reading depends on three steps in this order: the commercial unit, quantity and price, then
// copies of them in the taxable fields, then the keys that may replace those copies. The writer
// skips the copying and puts out the taxable values the model holds.
void MapProduct(IniMapper& ini, TProd& product) {
  // The place in the list becomes the number when reading; a "nItem" key in the section is not
  // consulted.
  if (ini.Reading()) {
    product.nItem = ini.Position();
  } else {
    ini.Fields({{"nItem", product.nItem}});
  }
  ini.Fields({{"cProd|Codigo", product.cProd},
              IniField::IfGiven("cEAN|EAN", product.cEAN),
              {"cBarra", product.cBarra},
              {"xProd|Descricao", product.xProd},
              {"NCM", product.NCM},
              {"CEST", product.CEST},
              {"indEscala", product.indEscala},
              {"CNPJFab", product.CNPJFab},
              {"cBenef", product.cBenef},
              IniField::KnownCode("tpCredPresIBSZFM", product.tpCredPresIBSZFM),
              {"EXTIPI", product.EXTIPI},
              {"CFOP", product.CFOP},
              {"uCom|Unidade", product.uCom},
              {"qCom|Quantidade", product.qCom},
              {"vUnCom|ValorUnitario", product.vUnCom},
              {"vProd|ValorTotal", product.vProd}});
  // A section with qCom 10 and vUnCom 2.50 but no taxable keys ends with qTrib 10 and vUnTrib
  // 2.50, because OrCurrent below keeps what is already there. Copying after that table would
  // overwrite taxable values the file gave.
  if (ini.Reading()) {
    product.uTrib = product.uCom;
    product.qTrib = product.qCom;
    product.vUnTrib = product.vUnCom;
  }
  ini.Fields({IniField::IfGiven("cEANTrib", product.cEANTrib),
              {"cBarraTrib", product.cBarraTrib},
              IniField("uTrib", product.uTrib).OrCurrent(),
              IniField("qTrib", product.qTrib).OrCurrent(),
              IniField("vUnTrib", product.vUnTrib).OrCurrent(),
              {"vFrete", product.vFrete},
              {"vSeg", product.vSeg},
              {"vDesc|ValorDesconto", product.vDesc},
              {"vOutro", product.vOutro},
              {"IndTot", product.IndTot, "1"},
              {"xPed", product.xPed},
              {"nItemPed", product.nItemPed},
              {"nFCI", product.nFCI},
              {"nRECOPI", product.nRECOPI},
              {"indBemMovelUsado", product.indBemMovelUsado}});
}

// The writer goes by xTexto alone: a remark with an xCampo but no text is left out.
void MapRemark(const IniMapper& ini, std::string_view name, TobsItem& remark) {
  ini.Section(name, EvenIfAbsent, !remark.xTexto.empty(), {{"xCampo", remark.xCampo}, {"xTexto", remark.xTexto}});
}

}  // namespace

void MapItems(const IniMapper& ini, TNFe& nfe) {
  ini.List("Produto|det", 3, IsItem, nfe.Det, [&](IniMapper& entry, TDetCollectionItem& item) {
    // Checked as each item is read, against the whole collection, so items that were there before
    // count too.
    if (entry.Reading()) CheckItemsRead(nfe.Det.Count());
    MapProduct(entry, item.Prod);
    // MapProductDetails maps pDevol and vIPIDevol again from a section of their own; it runs
    // later, so its values win when reading.
    entry.Fields({{"infAdProd", item.infAdProd},
                  {"pDevol", item.pDevol},
                  {"vIPIDevol", item.vIPIDevol},
                  {"vTotTrib", item.Imposto.vTotTrib},
                  {"vItem", item.vItem}});
    // Needs infNFe.Versao to be set before the items are mapped; 4.00 is passed as 400.
    MapProductDetails(entry, item, nfe.infNFe.VersionInHundredths());
    MapItemTaxes(entry, item.Imposto);
    MapReformTaxes(entry, item.Imposto, nfe.Ide.modelo);
    MapRemark(entry, "obsContItem", item.obsCont);
    MapRemark(entry, "obsFiscoItem", item.obsFisco);
    TDFeReferenciado& reference = item.DFeReferenciado;
    entry.Section("DFeReferenciado", IfPresent, kAlways,
                  {{"chaveAcesso", reference.chaveAcesso}, {"nItem", reference.nItem}});
  });
}

}  // namespace zelt
