// The order of the sections.
#include "formats/ini/sections.h"

namespace zelt {

// Reads or writes, as `ini` was made. The defaults reach MapIde alone, for an absent tpAmb or
// tpemis.
void MapDocument(const IniMapper& ini, TNFe& nfe, const IniDefaults& defaults) {
  MapIde(ini, nfe.Ide, defaults);
  MapParties(ini, nfe);
  MapItems(ini, nfe);
  MapTotals(ini, nfe.Total);
  MapDownloaders(ini, nfe.autXML);
  MapTransport(ini, nfe.Transp);
  MapBillingAndPayments(ini, nfe);
  MapClosingSections(ini, nfe);
}

}  // namespace zelt
