// The sections of an invoice's INI form. Each routine serves the reader and the writer; see ini_mapper.h.
#pragma once

#include "document/model/nfe.h"
#include "formats/ini/ini_mapper.h"

namespace zelt {

// The codes that the reader takes when "tpAmb" or "tpEmis" is absent.
struct IniDefaults {
  std::string tpAmb;
  std::string tpEmis;
};

// Everything after "infNFe".
void MapDocument(const IniMapper& ini, TNFe& nfe, const IniDefaults& defaults = {});

void MapIde(const IniMapper& ini, TIde& ide, const IniDefaults& defaults);  // with the referenced documents
void MapParties(const IniMapper& ini, TNFe& nfe);                           // "Emitente" to "Entrega"
void MapItems(const IniMapper& ini, TNFe& nfe);
void MapTotals(const IniMapper& ini, TTotal& total);
void MapReformTotals(const IniMapper& ini, TTotal& total);
void MapDownloaders(const IniMapper& ini, TautXMLCollection& downloaders);
void MapTransport(const IniMapper& ini, TTransp& transport);
void MapBillingAndPayments(const IniMapper& ini, TNFe& nfe);
void MapClosingSections(const IniMapper& ini, TNFe& nfe);  // "infIntermed" to "procNFe"

// These take a mapper that carries the item's number.
void MapProductDetails(const IniMapper& ini, TDetCollectionItem& item, int version);  // "NVE" to "gCred"
void MapItemTaxes(const IniMapper& ini, TImposto& taxes);                             // "ICMS" to "ISSQN"
void MapReformTaxes(const IniMapper& ini, TImposto& taxes, int model);                // "IS" and "IBSCBS"

}  // namespace zelt
