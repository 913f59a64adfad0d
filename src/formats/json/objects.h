// The objects of an invoice's JSON form. Each routine serves the reader and the writer; see json_mapper.h.
#pragma once

#include "document/model/nfe.h"
#include "formats/json/json_mapper.h"

namespace zelt {

void MapDocument(JsonMapper& json, TNFe& nfe);

// Members of "infNFe".
void MapIde(JsonMapper& json, TIde& ide);
void MapParties(JsonMapper& json, TNFe& nfe);  // "emit" to "autXML"
void MapItem(JsonMapper& json, TDetCollectionItem& item, const TNFe& nfe);
void MapTotals(JsonMapper& json, TTotal& total);
void MapClosingObjects(JsonMapper& json, TNFe& nfe);  // "transp" to "agropecuario"

void MapObservation(JsonMapper& json, TobsItem& observation);
void MapItemTaxes(JsonMapper& json, TImposto& taxes, const TNFe& nfe);
void MapIcms(JsonMapper& json, TICMS& icms, TqrmCRT regime);
void MapReformTaxes(JsonMapper& json, TImposto& taxes, int model);  // "IS" and "IBSCBS"
void MapReformTotals(JsonMapper& json, TTotal& total);              // "ISTot" and "IBSCBSTot"

}  // namespace zelt
