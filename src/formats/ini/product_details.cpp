// What some products carry besides the usual fields: import, export, batches, vehicles, medicines, weapons and fuel.
#include "formats/ini/sections.h"

namespace zelt {
namespace {

// A blank code writes nothing.
void MapNve(IniMapper& ini, TNVECollectionItem& code) { ini.Fields(kIfAnySet, {{"NVE", code.NVE}}); }

// The lot number stands for the whole batch: if it is blank, the quantity and dates are not
// written either. The read test in MapProductDetails relies on the same key.
void MapBatch(IniMapper& ini, TRastroCollectionItem& batch) {
  ini.Fields(!IsBlank(batch.nLote), {{"nLote", batch.nLote},
                                     {"qLote", batch.qLote},
                                     IniField::DateAndTime("dFab", batch.dFab),
                                     IniField::DateAndTime("dVal", batch.dVal),
                                     {"cAgreg", batch.cAgreg}});
}

// When reading, the position serves as the sequence number until a "nSeqAdi" key replaces it: the
// second addition without that key gets 2. It has to be set before the table, since OrCurrent
// falls back on it. The writer puts out the number the model holds.
void MapAddition(IniMapper& ini, TAdiCollectionItem& addition) {
  if (ini.Reading()) addition.nSeqAdi = ini.Position();
  ini.Fields({IniField::WholeNumber("nAdicao|NumeroAdicao", addition.nAdicao),
              IniField("nSeqAdi", addition.nSeqAdi).OrCurrent(),
              {"cFabricante|CodigoFabricante", addition.cFabricante},
              {"vDescDI|DescontoADI", addition.vDescDI},
              {"nDraw", addition.nDraw}});
}

void MapImport(IniMapper& ini, TDICollectionItem& di) {
  // Without this return the writer would still go on to the additions of a declaration that has no
  // number. A reader cannot make the test here, because nDi is filled by the table that follows.
  if (!ini.Reading() && IsBlank(di.nDi)) return;
  // vAFRMM is written for tvMaritima alone; with another transport type an amount in the model
  // stays out of the file.
  ini.Fields({{"NumeroDI|*nDi", di.nDi},
              {"dDi|DataRegistroDI", di.dDi},
              {"xLocDesemb|LocalDesembaraco", di.xLocDesemb},
              {"UFDesemb|UFDesembaraco", di.UFDesemb},
              {"dDesemb|DataDesembaraco", di.dDesemb},
              {"cExportador|CodigoExportador", di.cExportador},
              {"tpViaTransp", di.tpViaTransp},
              IniField("vAFRMM", di.vAFRMM).WrittenIf(di.tpViaTransp == TqrmTipoViaTransp::tvMaritima),
              {"tpIntermedio", di.tpIntermedio}});
  // A declaration with tiContaPropria is written without these two keys, even if the model holds
  // values for them.
  ini.Fields(di.tpIntermedio != TqrmTipoIntermedio::tiContaPropria, {{"CNPJ", di.CNPJ}, {"UFTerceiro", di.UFTerceiro}});
  ini.List("LADI|adi", 3, UnlessEnd("nAdicao|NumeroAdicao"), di.adi, MapAddition);
}

// Any one of the three identifiers is enough to write the entry; a qExport by itself is not.
// MapProductDetails tests the same three keys when reading, so what is written here can be found
// again.
void MapExport(IniMapper& ini, TdetExportCollectionItem& detail) {
  ini.Fields(!IsBlank(detail.nDraw) || !IsBlank(detail.nRE) || !IsBlank(detail.chNFe),
             {{"nDraw", detail.nDraw}, {"nRe", detail.nRE}, {"chNFe", detail.chNFe}, {"qExport", detail.qExport}});
}

// The chassis decides both ways: a section without a "Chassi" is not read, and a vehicle without
// one is not written, whatever its other fields hold.
void MapVehicle(const IniMapper& ini, TveicProd& vehicle) {
  ini.Section("Veiculo|veicProd", UnlessEnd("Chassi"), !vehicle.chassi.empty(),
              {{"tpOP", vehicle.tpOP, "0"}, {"Chassi", vehicle.chassi},
               {"cCor", vehicle.cCor},      {"xCor", vehicle.xCor},
               {"pot", vehicle.pot},        {"Cilin|CM3", vehicle.Cilin},
               {"pesoL", vehicle.pesoL},    {"pesoB", vehicle.pesoB},
               {"nSerie", vehicle.nSerie},  {"tpComb", vehicle.tpComb},
               {"nMotor", vehicle.nMotor},  {"CMT|CMKG", vehicle.CMT},
               {"dist", vehicle.dist},      {"anoMod", vehicle.anoMod},
               {"anoFab", vehicle.anoFab},  {"tpPint", vehicle.tpPint},
               {"tpVeic", vehicle.tpVeic},  {"espVeic", vehicle.espVeic},
               {"VIN", vehicle.VIN},        {"condVeic", vehicle.condVeic, "1"},
               {"cMod", vehicle.cMod},      {"cCorDENATRAN", vehicle.cCorDENATRAN},
               {"lota", vehicle.lota},      {"tpRest", vehicle.tpRest}});
}

// The two version tests exclude each other, and 400 itself belongs to the first. At 310 the writer
// puts out the lot, its quantity and its dates; at 400 it puts out cProdANVISA and xMotivoIsencao
// instead. vPMC goes with both.
void MapMedicine(IniMapper& ini, TMedCollectionItem& medicine, int version) {
  ini.Fields(version >= 400, {{"cProdANVISA", medicine.cProdANVISA}, {"xMotivoIsencao", medicine.xMotivoIsencao}});
  ini.Fields(version < 400,
             {{"nLote", medicine.nLote}, {"qLote", medicine.qLote}, {"dFab", medicine.dFab}, {"dVal", medicine.dVal}});
  ini.Fields({{"vPMC", medicine.vPMC}});
}

void MapWeapon(IniMapper& ini, TArmaCollectionItem& weapon) {
  ini.Fields(
      {{"tpArma", weapon.tpArma, "0"}, {"nSerie", weapon.nSerie}, {"nCano", weapon.nCano}, {"descr", weapon.descr}});
}

void MapFuelOrigin(IniMapper& ini, TorigCombCollectionItem& origin) {
  ini.Fields({{"indImport", origin.indImport, "0"}, {"cUFOrig", origin.cUFOrig}, {"pOrig", origin.pOrig}});
}

// Maps the fuel section, then the groups that belong to it. These are sections of their own beside
// it, so each needs its own decision on whether it is written.
void MapFuel(const IniMapper& ini, TComb& fuel) {
  const bool is_fuel = ini.Section("Combustivel|comb", UnlessEnd("cProdANP"), fuel.cProdANP > 0,
                                   {{"cProdANP", fuel.cProdANP},
                                    {"pMixGN", fuel.pMixGN},
                                    {"descANP", fuel.descANP},
                                    {"pGLP", fuel.pGLP},
                                    {"pGNn", fuel.pGNn},
                                    {"pGNi", fuel.pGNi},
                                    {"vPart", fuel.vPart},
                                    {"CODIF", fuel.CODIF},
                                    {"qTemp", fuel.qTemp},
                                    {"UFCons", fuel.UFcons},
                                    {"pBio", fuel.pBio}});
  // A reader that found no fuel must stop here, or a "CIDE" or "encerrante" section would fill
  // parts of a fuel that has no product code.
  if (ini.Reading() && !is_fuel) return;  // the writer goes on for any product

  ini.List("origComb", 2, UnlessEnd("cUFOrig"), fuel.origComb, MapFuelOrigin);
  TCIDE& cide = fuel.CIDE;
  ini.Section("CIDE", {{"qBCprod", cide.qBCProd}, {"vAliqProd", cide.vAliqProd}, {"vCIDE", cide.vCIDE}});
  Tencerrante& pump = fuel.encerrante;
  ini.Section("encerrante", {{"nBico", pump.nBico},
                             {"nBomba", pump.nBomba},
                             {"nTanque", pump.nTanque},
                             {"vEncIni", pump.vEncIni},
                             {"vEncFin", pump.vEncFin}});
  TICMSComb& icms = fuel.ICMS;
  ini.Section(
      "ICMSComb",
      {{"vBCICMS", icms.vBCICMS}, {"vICMS", icms.vICMS}, {"vBCICMSST", icms.vBCICMSST}, {"vICMSST", icms.vICMSST}});
  TICMSInter& destination = fuel.ICMSInter;
  // Both this group and the next hang on their base value: with vBCICMSSTDest 0 and vICMSSTDest
  // 12.00 nothing is written, and a section that lacks the base is not read.
  ini.Section("ICMSInter", UnlessEnd("vBCICMSSTDest"), destination.vBCICMSSTDest > 0,
              {{"vBCICMSSTDest", destination.vBCICMSSTDest}, {"vICMSSTDest", destination.vICMSSTDest}});
  TICMSCons& consumption = fuel.ICMSCons;
  ini.Section("ICMSCons", UnlessEnd("vBCICMSSTCons"), consumption.vBCICMSSTCons > 0,
              {{"vBCICMSSTCons", consumption.vBCICMSSTCons},
               {"vICMSSTCons", consumption.vICMSSTCons},
               {"UFCons", consumption.UFcons}});
}

void MapPresumedCredit(IniMapper& ini, TCredPresumidoCollectionItem& credit) {
  ini.Fields({{"cCredPresumido", credit.cCredPresumido},
              {"pCredPresumido", credit.pCredPresumido},
              {"vCredPresumido", credit.vCredPresumido}});
}

}  // namespace

// Each list is read up to the first entry that fails its test, so with entries 1 and 3 present and
// 2 missing, the third is not reached. The digits given to a list bound its length, since the
// writer throws when a list outgrows its section numbers.
void MapProductDetails(const IniMapper& ini, TDetCollectionItem& item, int version) {
  TProd& product = item.Prod;
  ini.List("NVE", 3, IfFilled("NVE"), product.NVE, MapNve);
  ini.List("Rastro", 3, IfFilled("nLote"), product.rastro, MapBatch);
  ini.List("DI", 3, IfFilled("NumeroDI|nDi"), product.DI, MapImport);
  // One filled key of the three keeps the list going, so an export known by its "nDraw" alone is
  // still read.
  ini.List("detExport", 3, UnlessEnd("nRE", "chNFe", "nDraw"), product.detExport, MapExport);
  // MapItems has already read both values from the product's own section. They are replaced here
  // if this section has a "pDevol"; otherwise the earlier ones stay.
  ini.Section("impostoDevol", UnlessEnd("pDevol"), item.pDevol > 0,
              {{"pDevol", item.pDevol}, {"vIPIDevol", item.vIPIDevol}});
  MapVehicle(ini, product.veicProd);
  // Two keys are tested because MapMedicine writes "cProdANVISA" from version 400 on and "nLote"
  // before it; testing one of them would end the list at once for files of the other kind.
  ini.List("Medicamento|med", 3, UnlessEnd("cProdANVISA", "nLote"), product.med,
           [&](IniMapper& entry, TMedCollectionItem& medicine) { MapMedicine(entry, medicine, version); });
  ini.List("Arma", 3, UnlessEnd("nSerie"), product.arma, MapWeapon);
  MapFuel(ini, product.comb);
  // With a single digit the numbers run from 1 to 9, so a tenth credit makes the writer throw.
  ini.List("gCred", 1, IfFilled("cCredPresumido"), product.CredPresumido, MapPresumedCredit);
}

}  // namespace zelt
