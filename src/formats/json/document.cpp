// The frame of the JSON form.
#include "common/access_key.h"
#include "common/date_text.h"
#include "common/numbers.h"
#include "common/text.h"
#include "formats/item_limit.h"
#include "formats/json/objects.h"

namespace zelt {
namespace {

// Maps the outer frame of the invoice: MapDocument opens "NFe", MapNFe opens "infNFe" and the
// supplement, and MapInfNFe runs through the parts in document order. After a read, the identifier
// is cut down to the bare access key and the version text is turned back into a number.
void MapIdAndVersion(JsonMapper& json, TinfNFe& info) {
  std::string version = FormatGeneral(info.Versao, ObterFormatSettings().decimal_separator);
  json.Fields({{"Id", info.ID}, {"versao", version}});
  if (!json.Reading()) return;
  // Positions count from 1, so 4 skips the three letters of "NFe" and 1 keeps a key that comes
  // without them.
  info.ID = SubTexto(info.ID, info.ID.starts_with("NFe") ? 4 : 1, kKeyLength);
  info.Versao = TextoParaFloatPadrao(version, 4.0);
}

void MapInfNFe(JsonMapper& json, TNFe& nfe) {
  MapIdAndVersion(json, nfe.infNFe);
  // This has to come before the items: while reading, their taxes look up the operation type in
  // nfe.Ide.
  json.Object("ide", kAlways, nfe.Ide, MapIde);
  MapParties(json, nfe);
  const auto map_item = [&](JsonMapper& element, TDetCollectionItem& item) {
    if (element.Reading()) CheckItemsRead(nfe.Det.Count());
    MapItem(element, item, nfe);
  };
  json.List("det", nfe.Det, map_item, JsonMapper::ListRule::kAppend);
  json.Object("total", kAlways, nfe.Total, MapTotals);
  MapClosingObjects(json, nfe);
}

void MapNFe(JsonMapper& json, TNFe& nfe) {
  json.Object("infNFe", kAlways, nfe, MapInfNFe);
  json.Object("infNFeSupl", !IsBlank(nfe.infNFeSupl.qrCode),
              {{"qrCode", nfe.infNFeSupl.qrCode}, {"urlChave", nfe.infNFeSupl.urlChave}});
}

}  // namespace

void MapDocument(JsonMapper& json, TNFe& nfe) { json.Object("NFe", kAlways, nfe, MapNFe); }

}  // namespace zelt
