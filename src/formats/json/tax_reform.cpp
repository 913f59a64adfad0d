// The selective tax, the IBS and the CBS, for an item and in the totals.
#include "document/model/positive.h"
#include "formats/json/objects.h"

namespace zelt {
namespace {

using enum TCSTIBSCBS;

// An unknown "CSTIS" is an error, whereas ordinary enumeration fields fall back to a default.
void MapSelectiveTax(JsonMapper& json, TgIS& tax) {
  json.Fields({JsonField::KnownCode("CSTIS", tax.CSTIS),
               {"cClassTribIS", tax.cClassTribIS},
               {"vBCIS", tax.vBCIS},
               {"pIS", tax.pIS},
               {"pISEspec", tax.pISEspec},
               {"uTrib", tax.uTrib},
               {"qTrib", tax.qTrib},
               {"vIS", tax.vIS}});
}

// The state's IBS, the municipality's and the CBS have one shape.
template <class Share>
void MapShare(JsonMapper& parent, std::string_view name, Share& share, JsonField rate, JsonField value) {
  // The caller supplies the rate and the value, as their keys and fields differ between the
  // shares. Both JsonFields hold pointers into the model, so copying them into this function still
  // reads into the right place. An object nested here can keep the whole share: with only vDevTrib
  // at 5, "gDevTrib" is written, and the share follows with rate and value 0.
  parent.Object(name, kIfAnySet, [&](JsonMapper& json) {
    json.Fields({rate});
    json.Object("gDif", kIfAnySet, {{"pDif", share.gDif.pDif}, {"vDif", share.gDif.vDif}});
    json.Object("gDevTrib", kIfAnySet, {{"vDevTrib", share.gDevTrib.vDevTrib}});
    json.Object("gRed", kIfAnySet, {{"pRedAliq", share.gRed.pRedAliq}, {"pAliqEfet", share.gRed.pAliqEfet}});
    // Kept apart from the rate so that the value is added after the three nested objects.
    json.Fields({value});
  });
}

void MapRegularTaxation(JsonMapper& json, TgTribRegular& tax) {
  json.Fields({JsonField::KnownCode("CSTReg", tax.CSTReg),
               {"cClassTribReg", tax.cClassTribReg},
               {"pAliqEfetRegIBSUF", tax.pAliqEfetRegIBSUF},
               {"vTribRegIBSUF", tax.vTribRegIBSUF},
               {"pAliqEfetRegIBSMun", tax.pAliqEfetRegIBSMun},
               {"vTribRegIBSMun", tax.vTribRegIBSMun},
               {"pAliqEfetRegCBS", tax.pAliqEfetRegCBS},
               {"vTribRegCBS", tax.vTribRegCBS}});
}

void MapGovernmentPurchase(JsonMapper& json, TgTribCompraGov& tax) {
  json.Fields({{"pAliqIBSUF", tax.pAliqIBSUF},
               {"vTribIBSUF", tax.vTribIBSUF},
               {"pAliqIBSMun", tax.pAliqIBSMun},
               {"vTribIBSMun", tax.vTribIBSMun},
               {"pAliqCBS", tax.pAliqCBS},
               {"vTribCBS", tax.vTribCBS}});
}

void MapShares(JsonMapper& json, TgIBSCBS& tax) {
  json.Fields({{"vBC", tax.vBC}});
  MapShare(json, "gIBSUF", tax.gIBSUF, {"pIBSUF", tax.gIBSUF.pIBSUF}, {"vIBSUF", tax.gIBSUF.vIBSUF});
  MapShare(json, "gIBSMun", tax.gIBSMun, {"pIBSMun", tax.gIBSMun.pIBSMun}, {"vIBSMun", tax.gIBSMun.vIBSMun});
  MapShare(json, "gCBS", tax.gCBS, {"pCBS", tax.gCBS.pCBS}, {"vCBS", tax.gCBS.vCBS});
  // The code has to be compared here because codes don't count as set. With cstNenhum the group is
  // left out even if its rates are filled. The government purchase below has only numbers, so
  // kIfAnySet is enough for it.
  json.Object("gTribRegular", tax.gTribRegular.CSTReg != cstNenhum, tax.gTribRegular, MapRegularTaxation);
  json.Object("gTribCompraGov", kIfAnySet, tax.gTribCompraGov, MapGovernmentPurchase);
}

// A quantity alone makes none of these appear.
void MapSinglePhase(JsonMapper& json, TgIBSCBSMono& mono) {
  TgMonoPadrao& own = mono.gMonoPadrao;
  // kIfAnySet would count qBCMono, so the condition lists the other four fields. The quantity is
  // still written once the object appears: adRemIBS 0.5 brings in all five members, while qBCMono
  // 1000 with the rest 0 brings in none. The next two objects follow the same pattern.
  json.Object("gMonoPadrao", AnyPositive(own.adRemIBS, own.adRemCBS, own.vIBSMono, own.vCBSMono),
              {{"qBCMono", own.qBCMono},
               {"adRemIBS", own.adRemIBS},
               {"adRemCBS", own.adRemCBS},
               {"vIBSMono", own.vIBSMono},
               {"vCBSMono", own.vCBSMono}});
  TgMonoReten& held = mono.gMonoReten;
  json.Object("gMonoReten", AnyPositive(held.adRemIBSReten, held.vIBSMonoReten, held.adRemCBSReten, held.vCBSMonoReten),
              {{"qBCMonoReten", held.qBCMonoReten},
               {"adRemIBSReten", held.adRemIBSReten},
               {"vIBSMonoReten", held.vIBSMonoReten},
               {"adRemCBSReten", held.adRemCBSReten},
               {"vCBSMonoReten", held.vCBSMonoReten}});
  TgMonoRet& paid = mono.gMonoRet;
  json.Object("gMonoRet", AnyPositive(paid.adRemIBSRet, paid.vIBSMonoRet, paid.adRemCBSRet, paid.vCBSMonoRet),
              {{"qBCMonoRet", paid.qBCMonoRet},
               {"adRemIBSRet", paid.adRemIBSRet},
               {"vIBSMonoRet", paid.vIBSMonoRet},
               {"adRemCBSRet", paid.adRemCBSRet},
               {"vCBSMonoRet", paid.vCBSMonoRet}});
  TgMonoDif& deferred = mono.gMonoDif;
  // This group has no quantity among its fields, so the general condition serves.
  json.Object("gMonoDif", kIfAnySet,
              {{"pDifIBS", deferred.pDifIBS},
               {"vIBSMonoDif", deferred.vIBSMonoDif},
               {"pDifCBS", deferred.pDifCBS},
               {"vCBSMonoDif", deferred.vCBSMonoDif}});
  // These totals are added without a condition, but one that is not 0 is enough to keep the
  // enclosing "gIBSCBSMono".
  json.Fields({{"vTotIBSMonoItem", mono.vTotIBSMonoItem}, {"vTotCBSMonoItem", mono.vTotCBSMonoItem}});
}

// The CST chooses at most one of the first three objects. The credit of the free-trade zone goes with any CST, as in
// the XML.
void MapIbsCbs(JsonMapper& json, TIBSCBS& tax, int model) {
  // Two conditions in one: an object that is not chosen is skipped without running its mapping,
  // and a chosen one is still dropped if nothing in it is set. Both concern writing only; a reader
  // takes each of these objects that is present, whatever the CST.
  const auto if_set_and = [](bool chosen) { return When(false, chosen); };
  // 55 is the model number of an NF-e; an NFC-e has 65 and so gets no "gTransfCred".
  const bool is_nfe = model == 55;
  json.Fields({JsonField::KnownCode("CST", tax.CST), {"cClassTrib", tax.cClassTrib}});
  // For a CST taxed by rate with vBC and all shares at 0, "gIBSCBS" is left out and only the CST,
  // the classification and possibly the credit below remain.
  json.Object("gIBSCBS", if_set_and(IsTaxedByRate(tax.CST, model)), tax.gIBSCBS, MapShares);
  json.Object("gIBSCBSMono", if_set_and(tax.CST == cst620), tax.gIBSCBSMono, MapSinglePhase);
  json.Object("gTransfCred", if_set_and(is_nfe && tax.CST == cst800),
              {{"vIBS", tax.gTransfCred.vIBS}, {"vCBS", tax.gTransfCred.vCBS}});
  TCredPresIBSZFM& zfm = tax.gCredPresIBSZFM;
  // Either half is enough: a chosen type is written even with the value 0, and a value that is not
  // 0 is written even without a type. The type needs its own test because a code is never counted
  // as set.
  json.Object(
      "gCredPresIBSZFM", When(zfm.tpCredPresIBSZFM != TTpCredPresIBSZFM::tcpNenhum, true),
      {JsonField::KnownCode("tpCredPresIBSZFM", zfm.tpCredPresIBSZFM), {"vCredPresIBSZFM", zfm.vCredPresIBSZFM}});
}

// The state's and the city's parts are dropped separately when they are all zero. The three sums
// after them are handed over each time, and the caller decides whether "gIBS" as a whole stays.
void MapIbsTotals(JsonMapper& json, TgIBSTot& ibs) {
  TgIBSUFTot& state = ibs.gIBSUFTot;
  json.Object("gIBSUFTot", kIfAnySet, {{"vDif", state.vDif}, {"vDevTrib", state.vDevTrib}, {"vIBSUF", state.vIBSUF}});
  TgIBSMunTot& city = ibs.gIBSMunTot;
  json.Object("gIBSMunTot", kIfAnySet, {{"vDif", city.vDif}, {"vDevTrib", city.vDevTrib}, {"vIBSMun", city.vIBSMun}});
  json.Fields({{"vIBS", ibs.vIBS}, {"vCredPres", ibs.vCredPres}, {"vCredPresCondSus", ibs.vCredPresCondSus}});
}

// A single amount is enough to keep the chain above it. With only vIBSMono at 10, "gMono" is
// written, which makes "IBSCBSTot" count as set; it then holds "vBCIBSCBS" 0 and "gMono", without
// "gIBS" and "gCBS".
void MapIbsCbsTotals(JsonMapper& json, TIBSCBSTot& total) {
  json.Fields({{"vBCIBSCBS", total.vBCIBSCBS}});
  json.Object("gIBS", kIfAnySet, total.gIBS, MapIbsTotals);
  TgCBSTot& cbs = total.gCBS;
  json.Object("gCBS", kIfAnySet,
              {{"vDif", cbs.vDif},
               {"vDevTrib", cbs.vDevTrib},
               {"vCBS", cbs.vCBS},
               {"vCredPres", cbs.vCredPres},
               {"vCredPresCondSus", cbs.vCredPresCondSus}});
  TgMono& mono = total.gMono;
  json.Object("gMono", kIfAnySet,
              {{"vIBSMono", mono.vIBSMono},
               {"vCBSMono", mono.vCBSMono},
               {"vIBSMonoReten", mono.vIBSMonoReten},
               {"vCBSMonoReten", mono.vCBSMonoReten},
               {"vIBSMonoRet", mono.vIBSMonoRet},
               {"vCBSMonoRet", mono.vCBSMonoRet}});
}

}  // namespace

void MapReformTaxes(JsonMapper& json, TImposto& taxes, int model) {
  // The base or the CST brings the tax in; a vIS without either of them is not written.
  json.Object("IS", taxes.ISel.vBCIS != 0 || taxes.ISel.CSTIS != TCSTIS::cstisNenhum, taxes.ISel, MapSelectiveTax);
  // Without a CST nothing of this group is written, the free-trade zone credit included. The
  // lambda passes on the model number, which MapIbsCbs needs to choose its objects.
  json.Object("IBSCBS", taxes.IBSCBS.CST != cstNenhum, [&](JsonMapper& tax) { MapIbsCbs(tax, taxes.IBSCBS, model); });
}

// The totals have no CST to go by, so the amounts alone decide, and a document without these taxes
// gets neither object.
void MapReformTotals(JsonMapper& json, TTotal& total) {
  json.Object("ISTot", kIfAnySet, {{"vIS", total.ISTot.vIS}});
  json.Object("IBSCBSTot", kIfAnySet, total.IBSCBSTot, MapIbsCbsTotals);
}

}  // namespace zelt
