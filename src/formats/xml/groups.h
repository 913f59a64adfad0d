// The steps that read the groups of an invoice. Each takes its group's element and, when that is absent, leaves the
// model as it is. A version is in hundredths.
#pragma once

#include "document/model/nfe.h"
#include "formats/xml/fields.h"

namespace zelt::xml_reading {

inline constexpr int kLayout3 = 300;
inline constexpr int kLayout4 = 400;

void LerIde(TZeltXmlNode node, int version, TIde& ide);

void LerEmit(TZeltXmlNode node, TEmit& emit);
void LerAvulsa(TZeltXmlNode node, TAvulsa& avulsa);
void LerDest(TZeltXmlNode node, int version, TDest& dest);  // without the element, the recipient is no taxpayer
void LerLocal(TZeltXmlNode node, Place& place);
void LerInfIntermed(TZeltXmlNode node, TinfIntermed& intermed);
void LerInfRespTec(TZeltXmlNode node, TinfRespTec& resp);

void LerDet(TZeltXmlNode node, TNFe& nfe);  // appends an item
void LerImposto(TZeltXmlNode node, TTipoNFe operation, TImposto& imposto);
void LerIS(TZeltXmlNode node, TgIS& tax);
void LerIBSCBS(TZeltXmlNode node, TIBSCBS& tax);
void LerIBSCBSTot(TZeltXmlNode node, TIBSCBSTot& total);

void LerTotal(TZeltXmlNode node, int version, TTotal& total);
void LerTransp(TZeltXmlNode node, TTransp& transp);
void LerCobr(TZeltXmlNode node, TCobr& cobr);
void LerPag(TZeltXmlNode inf_nfe, int version, TpagCollection& payments);

void LerObs(TZeltXmlNode node, TobsItem& obs);
void LerInfAdic(TZeltXmlNode node, TInfAdic& info);
void LerExporta(TZeltXmlNode node, TExporta& exporta);
void LerCompra(TZeltXmlNode node, TCompra& compra);
void LerCana(TZeltXmlNode node, Tcana& cana);
void LerAgropecuario(TZeltXmlNode node, Tagropecuario& agro);

}  // namespace zelt::xml_reading
