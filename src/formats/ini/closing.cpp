// The sections that follow the payments.
#include "formats/ini/sections.h"

namespace zelt {
namespace {

// When reading, an entry that has xTexto but no xCampo ends its list, since the list test looks at
// xCampo alone.
void MapObservation(IniMapper& ini, TobsItem& observation) {
  ini.Fields({{"xCampo|Campo", observation.xCampo}, {"xTexto|Texto", observation.xTexto}});
}

void MapProcess(IniMapper& ini, TprocRefCollectionItem& process) {
  ini.Fields({{"nProc", process.nProc}, {"indProc", process.indProc, "0"}, {"tpAto", process.tpAto}});
}

// The section carries no condition: a reader sets both texts even when it is absent, which leaves
// them empty, and a writer puts both keys.
void MapAdditionalInformation(const IniMapper& ini, TInfAdic& info) {
  ini.Section("DadosAdicionais|infAdic", {{"infAdFisco|Fisco", info.infAdFisco}, {"infCpl|Complemento", info.infCpl}});
  // The first observation is written as InfAdic001, from the starred name. The reader tries
  // obsCont001 before it.
  ini.List("obsCont|*InfAdic", 3, UnlessEnd("xCampo|Campo"), info.obsCont, MapObservation);
  ini.List("ObsFisco", 3, UnlessEnd("xCampo|Campo"), info.obsFisco, MapObservation);
  ini.List("procRef", 3, UnlessEnd("nProc"), info.procRef, MapProcess);
}

void MapExport(const IniMapper& ini, TExporta& shipment) {
  // UFembarq or UFSaidaPais alone suffices in both directions. The other three keys do not count:
  // a shipment with nothing but xLocEmbarq filled is not written.
  ini.Section("Exporta", UnlessEnd("UFembarq", "UFSaidaPais"),
              !shipment.UFembarq.empty() || !shipment.UFSaidaPais.empty(),
              {{"UFembarq", shipment.UFembarq},
               {"xLocEmbarq", shipment.xLocEmbarq},
               {"UFSaidaPais", shipment.UFSaidaPais},
               {"xLocExporta", shipment.xLocExporta},
               {"xLocDespacho", shipment.xLocDespacho}});
}

// The list test admits a day that is neither empty nor FIM, so a missing day ends the list, while
// one such as "x" is an error.
void MapDailySupply(IniMapper& ini, TForDiaCollectionItem& supply) {
  ini.Fields({IniField::WholeNumber("dia", supply.dia), {"qtde", supply.qtde}});
}

void MapDeduction(IniMapper& ini, TDeducCollectionItem& deduction) {
  ini.Fields({{"xDed", deduction.xDed}, {"vDed", deduction.vDed}});
}

void MapSugarCane(const IniMapper& ini, Tcana& cane) {
  ini.Section("cana", {{"safra", cane.safra},
                       {"ref", cane.ref},
                       {"qTotMes", cane.qTotMes},
                       {"qTotAnt", cane.qTotAnt},
                       {"qTotGer", cane.qTotGer},
                       {"vFor", cane.vFor},
                       {"vTotDed", cane.vTotDed},
                       {"vLiqFor", cane.vLiqFor}});
  ini.List("forDia", 3, UnlessEnd("dia"), cane.fordia, MapDailySupply);
  ini.List("deduc", 3, UnlessEnd("xDed"), cane.deduc, MapDeduction);
}

void MapPesticide(IniMapper& ini, TdefensivoCollectionItem& pesticide) {
  ini.Fields({{"nReceituario", pesticide.nReceituario}, {"CPFRespTec", pesticide.CPFRespTec}});
}

void MapAgriculture(const IniMapper& ini, Tagropecuario& agriculture) {
  ini.List("defensivo", 2, UnlessEnd("nReceituario"), agriculture.defensivo, MapPesticide);
  TguiaTransito& guide = agriculture.guiaTransito;
  // A writer leaves the section out while tpGuia is tpgNenhum. A reader goes by the section's
  // presence and, without it, keeps the guide as it was.
  ini.Section("guiaTransito", IfPresent, guide.tpGuia != TtpGuia::tpgNenhum,
              {{"UFGuia", guide.UFGuia},
               IniField::KnownCode("tpGuia", guide.tpGuia),
               {"serieGuia", guide.serieGuia},
               {"nGuia", guide.nGuia, "0"}});
}

// Meant for a writer alone. The section has no read test, so with a reader and a filled nProt it
// would overwrite the protocol, even from an absent section. An empty nProt means that nothing is
// written.
void WriteProtocol(const IniMapper& ini, TProcNFe& protocol) {
  if (protocol.nProt.empty()) return;
  ini.Section("procNFe", {{"tpAmb", protocol.tpAmb},
                          {"verAplic", protocol.verAplic},
                          {"chNFe", protocol.chNFe},
                          IniField::DateAndTime("dhRecbto", protocol.dhRecbto),
                          {"nProt", protocol.nProt},
                          {"digVal", protocol.digVal},
                          {"cStat", protocol.cStat},
                          {"xMotivo", protocol.xMotivo}});
}

}  // namespace

void MapClosingSections(const IniMapper& ini, TNFe& nfe) {
  ini.Section("infIntermed", {{"CNPJ", nfe.infIntermed.CNPJ}, {"idCadIntTran", nfe.infIntermed.idCadIntTran}});
  MapAdditionalInformation(ini, nfe.InfAdic);
  MapExport(ini, nfe.exporta);
  // IfFilled knows no end mark, so FIM in one of these keys counts as a value. A writer puts all
  // three keys as soon as one of them is set.
  ini.Section("Compra", IfFilled("xNEmp", "xPed", "xCont"), kIfAnySet,
              {{"xNEmp", nfe.compra.xNEmp}, {"xPed", nfe.compra.xPed}, {"xCont", nfe.compra.xCont}});
  MapSugarCane(ini, nfe.cana);
  // IfPresent keeps the model's values when the section is absent, here and for infRespTec,
  // whereas infIntermed above is then reset.
  ini.Section("infNFeSupl", IfPresent, kAlways,
              {{"qrCode", nfe.infNFeSupl.qrCode}, {"urlChave", nfe.infNFeSupl.urlChave}});
  TinfRespTec& maker = nfe.infRespTec;
  ini.Section("infRespTec", IfPresent, kAlways,
              {{"CNPJ", maker.CNPJ}, {"xContato", maker.xContato}, {"email", maker.email}, {"fone", maker.fone}});
  MapAgriculture(ini, nfe.agropecuario);
  if (!ini.Reading()) WriteProtocol(ini, nfe.procNFe);
}

}  // namespace zelt
