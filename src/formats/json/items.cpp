// An element of "det", and its product.
#include "formats/json/objects.h"

namespace zelt {
namespace {

// Fields without a condition hands its whole table to the written object, so a credit whose values
// are blank or zero still becomes one element of "gCred".
void MapPresumedCredit(JsonMapper& json, TCredPresumidoCollectionItem& credit) {
  json.Fields({{"cCredPresumido", credit.cCredPresumido},
               {"pCredPresumido", credit.pCredPresumido},
               {"vCredPresumido", credit.vCredPresumido}});
}

// "NVE" is an array of one-member objects, not of plain strings, so the key occurs twice: for the
// list in MapProduct and for the member inside each element.
void MapNve(JsonMapper& json, TNVECollectionItem& item) { json.Fields({{"NVE", item.NVE}}); }

void MapAddition(JsonMapper& json, TAdiCollectionItem& adi) {
  json.Fields({{"nAdicao", adi.nAdicao},
               {"nSeqAdic", adi.nSeqAdi},
               {"cFabricante", adi.cFabricante},
               {"vDescDI", adi.vDescDI},
               {"nDraw", adi.nDraw}});
}

// The three dates of this kind of table are bound as plain DateTime fields, so only the date goes
// into the JSON and a time of day in the model is dropped. The intermediary's number has no fixed
// key: a blank one gives no member at all.
void MapImport(JsonMapper& json, TDICollectionItem& di) {
  json.Fields({{"nDI", di.nDi},
               {"dDI", di.dDi},
               {"xLocDesemb", di.xLocDesemb},
               {"UFDesemb", di.UFDesemb},
               {"dDesemb", di.dDesemb},
               {"tpViaTransp", di.tpViaTransp},
               {"vAFRMM", di.vAFRMM},
               {"tpIntermedio", di.tpIntermedio},
               JsonField::CnpjOrCpf(di.CNPJ),
               {"UFTerceiro", di.UFTerceiro},
               {"cExportador", di.cExportador}});
  // When reading, List empties di.adi first, so the additions are those of the JSON and not a
  // mixture with earlier ones.
  json.List("adi", di.adi, MapAddition);
}

void MapExport(JsonMapper& json, TdetExportCollectionItem& item) {
  json.Fields({{"nDraw", item.nDraw}});
  // The object is left out when nRE and chNFe are blank and qExport is 0. One of them is enough
  // for all three members to be written.
  json.Object("exportInd", kIfAnySet, {{"nRE", item.nRE}, {"chNFe", item.chNFe}, {"qExport", item.qExport}});
}

void MapBatch(JsonMapper& json, TRastroCollectionItem& lot) {
  json.Fields(
      {{"nLote", lot.nLote}, {"qLote", lot.qLote}, {"dFab", lot.dFab}, {"dVal", lot.dVal}, {"cAgreg", lot.cAgreg}});
}

// The key is what the JSON carries, and some keys differ from their field in letter case, such as
// "tpOp" for tpOP and "cilin" for Cilin. A key can therefore not be derived from the field's name,
// and renaming a field must leave its key alone.
void MapNewVehicle(JsonMapper& json, TveicProd& car) {
  json.Fields({{"tpOp", car.tpOP},     {"chassi", car.chassi},
               {"cCor", car.cCor},     {"xCor", car.xCor},
               {"pot", car.pot},       {"cilin", car.Cilin},
               {"pesoL", car.pesoL},   {"pesoB", car.pesoB},
               {"nSerie", car.nSerie}, {"tpComb", car.tpComb},
               {"nMotor", car.nMotor}, {"CMT", car.CMT},
               {"dist", car.dist},     {"anoMod", car.anoMod},
               {"anoFab", car.anoFab}, {"tpPint", car.tpPint},
               {"tpVeic", car.tpVeic}, {"espVeic", car.espVeic},
               {"VIN", car.VIN},       {"condVeic", car.condVeic},
               {"cMod", car.cMod},     {"cCorDENATRAN", car.cCorDENATRAN},
               {"lota", car.lota},     {"tpRest", car.tpRest}});
}

// An object, not an array: only the first medicine is carried.
void MapMedicine(JsonMapper& json, TMedCollection& medicines) {
  // Reading appends an item and fills it; this runs only if "med" was found, so an absent object
  // adds no empty medicine. Unlike List, nothing clears the collection first. Writing takes index
  // 0, which exists because MapProduct asks for a collection that is not empty before it calls
  // this.
  TMedCollectionItem& med = json.Reading() ? medicines.New() : medicines[0];
  json.Fields({{"cProdANVISA", med.cProdANVISA},
               {"xMotivoIsencao", med.xMotivoIsencao},
               {"nLote", med.nLote},
               {"qLote", med.qLote},
               {"dFab", med.dFab},
               {"dVal", med.dVal},
               {"vPMC", med.vPMC}});
}

void MapWeapon(JsonMapper& json, TArmaCollectionItem& arma) {
  json.Fields({{"tpArma", arma.tpArma}, {"nSerie", arma.nSerie}, {"nCano", arma.nCano}, {"descr", arma.descr}});
}

void MapFuelOrigin(JsonMapper& json, TorigCombCollectionItem& origin) {
  json.Fields({{"indImport", origin.indImport}, {"cUFOrig", origin.cUFOrig}, {"pOrig", origin.pOrig}});
}

// Reading and writing walk the same sequence of tables and objects. The order matters for the
// consumer state, which two places below store in the same field.
void MapFuel(JsonMapper& json, TComb& comb) {
  json.Fields({{"cProdANP", comb.cProdANP},
               {"qMixGN", comb.pMixGN},
               {"descANP", comb.descANP},
               {"pGLP", comb.pGLP},
               {"pGNn", comb.pGNn},
               {"pGNi", comb.pGNi},
               {"vPart", comb.vPart},
               {"CODIF", comb.CODIF},
               {"qTemp", comb.qTemp},
               {"UFCons", comb.UFcons},
               {"pBio", comb.pBio}});
  // The false condition can't be met when writing, so nothing is added; a reader ignores
  // conditions and takes the member. This must stay ahead of the "ICMSCons" object, whose own
  // member is stored later and so wins.
  json.Fields(false, {{"UFcons", comb.ICMSCons.UFcons}});  // only read; "ICMSCons" overrides it
  TCIDE& cide = comb.CIDE;
  json.Object("CIDE", kIfAnySet, {{"qBCProd", cide.qBCProd}, {"vAliqProd", cide.vAliqProd}, {"vCIDE", cide.vCIDE}});
  Tencerrante& pump = comb.encerrante;
  // The nozzle number alone decides: with nBico 0 the object is not written, even if vEncIni or
  // vEncFin holds a reading.
  json.Object("encerrante", pump.nBico != 0,
              {{"nBico", pump.nBico},
               {"nBomba", pump.nBomba},
               {"nTanque", pump.nTanque},
               {"vEncIni", pump.vEncIni},
               {"vEncFin", pump.vEncFin}});
  json.List("origComb", comb.origComb, MapFuelOrigin);
  TICMSComb& icms = comb.ICMS;
  // One value that is not 0 brings in the whole table. With vBCICMS 100 and the other three 0, all
  // four members are written; with all four 0 the object is left out.
  json.Object(
      "ICMSComb", kIfAnySet,
      {{"vBCICMS", icms.vBCICMS}, {"vICMS", icms.vICMS}, {"vBCICMSST", icms.vBCICMSST}, {"vICMSST", icms.vICMSST}});
  TICMSInter& inter = comb.ICMSInter;
  json.Object("ICMSInter", kIfAnySet, {{"vBCICMSSTDest", inter.vBCICMSSTDest}, {"vICMSSTDest", inter.vICMSSTDest}});
  TICMSCons& cons = comb.ICMSCons;
  // The state is left out of the condition on purpose of the result: kIfAnySet would count a
  // filled UFcons, and the object would appear with two zero amounts.
  json.Object("ICMSCons", cons.vBCICMSSTCons != 0 || cons.vICMSSTCons != 0,
              {{"vBCICMSSTCons", cons.vBCICMSSTCons}, {"vICMSSTCons", cons.vICMSSTCons}, {"UFCons", cons.UFcons}});
}

// The three tables are one list of members, split so that "indEscala" can have a condition and
// still be added between "CEST" and "CNPJFab". The lists and objects follow, each with its own
// rule for being written.
void MapProduct(JsonMapper& json, TProd& prod) {
  json.Fields({{"cProd", prod.cProd},
               {"cEAN", prod.cEAN},
               {"cBarra", prod.cBarra},
               {"xProd", prod.xProd},
               {"NCM", prod.NCM},
               {"CEST", prod.CEST}});
  // A code never counts as set, so kIfAnySet would always drop this member. The comparison with
  // ieNenhum does the work instead.
  json.Fields(prod.indEscala != TqrmIndEscala::ieNenhum, {{"indEscala", prod.indEscala}});
  json.Fields({{"CNPJFab", prod.CNPJFab},
               {"cBenef", prod.cBenef},
               {"EXTIPI", prod.EXTIPI},
               {"CFOP", prod.CFOP},
               {"uCom", prod.uCom},
               {"qCom", prod.qCom},
               {"vUnCom", prod.vUnCom},
               {"vProd", prod.vProd},
               {"cEANTrib", prod.cEANTrib},
               {"cBarraTrib", prod.cBarraTrib},
               {"uTrib", prod.uTrib},
               {"qTrib", prod.qTrib},
               {"vUnTrib", prod.vUnTrib},
               {"vFrete", prod.vFrete},
               {"vSeg", prod.vSeg},
               {"vDesc", prod.vDesc},
               {"vOutro", prod.vOutro},
               {"indTot", prod.IndTot},
               {"xPed", prod.xPed},
               {"nItemPed", prod.nItemPed},
               {"nRECOPI", prod.nRECOPI},
               {"nFCI", prod.nFCI},
               {"indBemMovelUsado", prod.indBemMovelUsado}});
  json.List("gCred", prod.CredPresumido, MapPresumedCredit);
  json.List("NVE", prod.NVE, MapNve);
  json.List("DI", prod.DI, MapImport);
  json.List("detExport", prod.detExport, MapExport);
  json.List("rastro", prod.rastro, MapBatch);
  // The chassis stands for the whole vehicle: while it is blank, the other vehicle fields are not
  // written, whatever they hold.
  json.Object("veicProd", !IsBlank(prod.veicProd.chassi), prod.veicProd, MapNewVehicle);
  json.Object("med", !prod.med.Empty(), prod.med, MapMedicine);
  json.List("arma", prod.arma, MapWeapon);
  // A product code of 0 means no fuel, and MapFuel is then not run at all when writing, so its
  // nested objects can't appear either.
  json.Object("comb", prod.comb.cProdANP != 0, prod.comb, MapFuel);
}

// Takes the whole item because both values are fields of the item itself. With pDevol 100 and
// vIPIDevol 0, "impostoDevol" is written with "pDevol" but without "IPI".
void MapReturnedTax(JsonMapper& json, TDetCollectionItem& item) {
  json.Fields({{"pDevol", item.pDevol}});
  json.Object("IPI", item.vIPIDevol > 0, {{"vIPIDevol", item.vIPIDevol}});
}

// Each observation is judged by its own xCampo, so one can be written without the other.
void MapItemObservations(JsonMapper& json, TDetCollectionItem& item) {
  json.Object("obsCont", !IsBlank(item.obsCont.xCampo), item.obsCont, MapObservation);
  json.Object("obsFisco", !IsBlank(item.obsFisco.xCampo), item.obsFisco, MapObservation);
}

}  // namespace

// The item number is kept in item.Prod but belongs to the element itself, so it is mapped here and
// MapProduct does not touch it. "prod" and "imposto" are written even if nothing in them is set.
// When reading, an absent object leaves its part of the item as it was.
void MapItem(JsonMapper& json, TDetCollectionItem& item, const TNFe& nfe) {
  json.Fields({{"nItem", item.Prod.nItem}});
  json.Object("prod", kAlways, item.Prod, MapProduct);
  // A lambda is needed because the taxes also depend on nfe, which the form of Object that takes a
  // part and its routine can't pass on.
  json.Object("imposto", kAlways, [&](JsonMapper& taxes) { MapItemTaxes(taxes, item.Imposto, nfe); });
  json.Fields({{"infAdProd", item.infAdProd}});
  json.Object("impostoDevol", item.pDevol > 0, item, MapReturnedTax);
  json.Object("obsItem", !item.obsCont.xCampo.empty() || !item.obsFisco.xCampo.empty(), item, MapItemObservations);
  // Zero and negative totals are not written. The condition does not hold back the reader, which
  // takes "vItem" in either case.
  json.Fields(item.vItem > 0, {{"vItem", item.vItem}});
  TDFeReferenciado& other = item.DFeReferenciado;
  json.Object("DFeReferenciado", !IsBlank(other.chaveAcesso),
              {{"chaveAcesso", other.chaveAcesso}, {"nItem", other.nItem}});
}

}  // namespace zelt
