// What follows the totals: transport, billing, payment and the smaller objects.
#include "formats/json/objects.h"

namespace zelt {
namespace {

using enum JsonMapper::ListRule;

// Maps the objects that come after the totals, from transport to agriculture, in both directions
// with the same tables. MapClosingObjects is the way in: it opens each object on the mapper and
// passes the matching part of the invoice to a function here, which may open further objects and
// lists. The condition given to an object decides whether it is written; when reading, the members
// start out blank and the object's presence counts instead.
void MapVehicle(JsonMapper& json, TveicTransp& vehicle) {
  json.Fields({{"placa", vehicle.placa}, {"UF", vehicle.UF}, {"RNTC", vehicle.RNTC}});
}

void MapSeal(JsonMapper& json, TLacresCollectionItem& seal) { json.Fields({{"nLacre", seal.nLacre}}); }

void MapVolume(JsonMapper& json, TVolCollectionItem& vol) {
  json.Fields({{"qVol", vol.qVol},
               {"esp", vol.esp},
               {"marca", vol.marca},
               {"nVol", vol.nVol},
               {"pesoL", vol.pesoL},
               {"pesoB", vol.pesoB}});
  json.List("lacres", vol.Lacres, MapSeal);
}

void MapTransport(JsonMapper& json, TTransp& transp) {
  json.Fields({{"modFrete", transp.modFrete}});
  TTransporta& carrier = transp.Transporta;
  // A carrier has one tax number in the model, and CnpjOrCpf chooses the key for it. The object is
  // left out when none of its members is set.
  json.Object("transporta", kIfAnySet,
              {JsonField::CnpjOrCpf(carrier.CNPJCPF),
               {"xNome", carrier.xNome},
               {"IE", carrier.IE},
               {"xEnder", carrier.xEnder},
               {"xMun", carrier.xMun},
               {"UF", carrier.UF}});
  TretTransp& tax = transp.retTransp;
  json.Object("retTransp", kIfAnySet,
              {{"vServ", tax.vServ},
               {"vBCRet", tax.vBCRet},
               {"pICMSRet", tax.pICMSRet},
               {"vICMSRet", tax.vICMSRet},
               {"CFOP", tax.CFOP},
               {"cMunFG", tax.cMunFG}});
  json.Object("veicTransp", kIfAnySet, transp.veicTransp, MapVehicle);
  // A trailer has the same three members as the vehicle, so both go through MapVehicle. A member
  // added there shows up in both places.
  json.List("reboque", transp.Reboque, MapVehicle);
  json.Fields({{"vagao", transp.vagao}, {"balsa", transp.balsa}});
  json.List("vol", transp.Vol, MapVolume);
}

void MapInstalment(JsonMapper& json, TDupCollectionItem& dup) {
  json.Fields({{"nDup", dup.nDup}, {"dVenc", dup.dVenc}, {"vDup", dup.vDup}});
}

void MapBilling(JsonMapper& json, TCobr& cobr) {
  TFat& fat = cobr.Fat;
  json.Object("fat", kIfAnySet, {{"nFat", fat.nFat}, {"vOrig", fat.vOrig}, {"vDesc", fat.vDesc}, {"vLiq", fat.vLiq}});
  json.List("dup", cobr.Dup, MapInstalment);
}

void MapPayment(JsonMapper& json, TpagCollectionItem& pag) {
  // The members are split over several calls to keep their order in the output while xPag and
  // dPag, each in a call of its own, can be left out when unset. Merging the calls would lose one
  // or the other.
  json.Fields({JsonField::KnownCode("indPag", pag.indPag), {"tPag", pag.tPag}});
  json.Fields(kIfAnySet, {{"xPag", pag.xPag}});
  json.Fields({{"vPag", pag.vPag}});
  json.Fields(kIfAnySet, {JsonField::DateAndTime("dPag", pag.dPag)});
  json.Fields({{"CNPJPag", pag.CNPJPag}, {"UFPag", pag.UFPag}});
  // The kind of integration alone decides whether the card is written. A payment with cAut or
  // tBand filled in but tpIntegra at tiNaoInformado goes out without the object.
  json.Object("card", pag.tpIntegra != TtpIntegra::tiNaoInformado,
              {{"tpIntegra", pag.tpIntegra},
               {"CNPJ", pag.CNPJ},
               {"tBand", pag.tBand},
               {"cAut", pag.cAut},
               {"CNPJReceb", pag.CNPJReceb},
               {"idTermPag", pag.idTermPag}});
}

// The model keeps the payments as a bare collection, while the JSON form wraps them in an object.
// This function is the step between: "pag" is opened by the caller and the list "detPag" inside it
// here.
void MapPayments(JsonMapper& json, TpagCollection& payments) { json.List("detPag", payments, MapPayment); }

void MapProcess(JsonMapper& json, TprocRefCollectionItem& process) {
  json.Fields({{"nProc", process.nProc}, {"indProc", process.indProc}, {"tpAto", process.tpAto}});
}

void MapAdditionalInformation(JsonMapper& json, TInfAdic& info) {
  json.Fields({{"infAdFisco", info.infAdFisco}, {"infCpl", info.infCpl}});
  // Both lists of observations use kAppend, whereas procRef below takes the mapper's default rule.
  // MapObservation is defined further down, outside the unnamed namespace, and is known here
  // through the header.
  json.List("obsCont", info.obsCont, MapObservation, kAppend);
  json.List("obsFisco", info.obsFisco, MapObservation, kAppend);
  json.List("procRef", info.procRef, MapProcess);
}

void MapDailySupply(JsonMapper& json, TForDiaCollectionItem& day) {
  json.Fields({{"dia", day.dia}, {"qtde", day.qtde}});
}

void MapDeduction(JsonMapper& json, TDeducCollectionItem& item) {
  json.Fields({{"xDed", item.xDed}, {"vDed", item.vDed}});
}

void MapSugarCane(JsonMapper& json, Tcana& cana) {
  json.Fields({{"safra", cana.safra},
               {"ref", cana.ref},
               {"qTotMes", cana.qTotMes},
               {"qTotAnt", cana.qTotAnt},
               {"qTotGer", cana.qTotGer},
               {"vFor", cana.vFor},
               {"vTotDed", cana.vTotDed},
               {"vLiqFor", cana.vLiqFor}});
  json.List("forDia", cana.fordia, MapDailySupply);
  json.List("deduc", cana.deduc, MapDeduction);
}

void MapSoftwareMaker(JsonMapper& json, TinfRespTec& maker) {
  json.Fields({{"CNPJ", maker.CNPJ},
               {"xContato", maker.xContato},
               {"email", maker.email},
               {"fone", maker.fone},
               {"idCSRT", maker.idCSRT},
               {"hashCSRT", maker.hashCSRT}});
}

void MapPesticide(JsonMapper& json, TdefensivoCollectionItem& item) {
  json.Fields({{"nReceituario", item.nReceituario}, {"CPFRespTec", item.CPFRespTec}});
}

void MapAgriculture(JsonMapper& json, Tagropecuario& agro) {
  json.List("defensivo", agro.defensivo, MapPesticide, kAppend);
  TguiaTransito& guide = agro.guiaTransito;
  // The guide's number decides for the whole object: with nGuia blank, a UFGuia or serieGuia that
  // is filled in is not written.
  json.Object("guiaTransito", !IsBlank(guide.nGuia),
              {{"UFGuia", guide.UFGuia},
               JsonField::KnownCode("tpGuia", guide.tpGuia),
               {"serieGuia", guide.serieGuia},
               {"nGuia", guide.nGuia}});
}

}  // namespace

void MapObservation(JsonMapper& json, TobsItem& observation) {
  json.Fields({{"xCampo", observation.xCampo}, {"xTexto", observation.xTexto}});
}

void MapClosingObjects(JsonMapper& json, TNFe& nfe) {
  // Written even when nothing in it is set, unlike the other objects here, which each depend on a
  // condition.
  json.Object("transp", kAlways, nfe.Transp, MapTransport);
  json.Object("cobr", kIfAnySet, nfe.Cobr, MapBilling);
  json.Object("pag", kIfAnySet, nfe.pag, MapPayments);
  TinfIntermed& broker = nfe.infIntermed;
  json.Object("infIntermed", kIfAnySet, {{"CNPJ", broker.CNPJ}, {"idCadIntTran", broker.idCadIntTran}});
  json.Object("infAdic", kIfAnySet, nfe.InfAdic, MapAdditionalInformation);
  TExporta& exporta = nfe.exporta;
  json.Object("exporta", kIfAnySet, {{"UFEmbarq", exporta.UFembarq}, {"xLocEmbarq", exporta.xLocEmbarq}});
  json.Object("compra", kIfAnySet,
              {{"xNEmp", nfe.compra.xNEmp}, {"xPed", nfe.compra.xPed}, {"xCont", nfe.compra.xCont}});
  Tcana& cana = nfe.cana;
  // Only the harvest, the reference and the two lists count. Totals such as qTotMes or vFor do not
  // bring the object about by themselves, so a record with just vFor set is not written.
  json.Object("cana", !IsBlank(cana.safra) || !IsBlank(cana.ref) || !cana.fordia.Empty() || !cana.deduc.Empty(), cana,
              MapSugarCane);
  // The CNPJ stands for the whole record: without it the contact, the e-mail and the other members
  // are not written either.
  json.Object("infRespTec", !IsBlank(nfe.infRespTec.CNPJ), nfe.infRespTec, MapSoftwareMaker);
  json.Object("agropecuario", kIfAnySet, nfe.agropecuario, MapAgriculture);
}

}  // namespace zelt
