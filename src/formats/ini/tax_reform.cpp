// The selective tax, the IBS and the CBS, for an item and in the totals. A section that is absent hides those below it.
#include "formats/ini/sections.h"

namespace zelt {
namespace {

using enum TCSTIBSCBS;
using Table = IniMapper::Table;

// The writer goes by CSTIS: with cstisNenhum the amounts are left out even if they are set. The
// reader goes by the presence of the section.
void MapSelectiveTax(const IniMapper& ini, TgIS& tax) {
  ini.Section("IS", IfPresent, tax.CSTIS != TCSTIS::cstisNenhum,
              {IniField::KnownCode("CSTIS", tax.CSTIS),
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
void MapShare(const IniMapper& ini, std::string_view name, Share& share, IniField rate, IniField value) {
  // The caller passes the rate and the value because their keys differ from tax to tax, "pIBSUF"
  // or "pCBS" for instance, while the other keys are the same for all three. The section needs no
  // write test of its own, as MapShares leaves early when the group above is not written.
  ini.Section(name, IfPresent, kAlways,
              {rate,
               value,
               {"pDif", share.gDif.pDif},
               {"vDif", share.gDif.vDif},
               {"vDevTrib", share.gDevTrib.vDevTrib},
               {"pRedAliq", share.gRed.pRedAliq},
               {"pAliqEfet", share.gRed.pAliqEfet}});
}

// The flag matters to the writer alone; a reader takes the group if its section is there. When the
// section is skipped, none of the shares or the two government and regular groups below is
// touched.
void MapShares(const IniMapper& ini, bool chosen, TgIBSCBS& tax) {
  if (!ini.Section("gIBSCBS", IfPresent, chosen, {{"vBC", tax.vBC}, {"vIBS", tax.vIBS}})) return;
  MapShare(ini, "gIBSUF", tax.gIBSUF, {"pIBSUF", tax.gIBSUF.pIBSUF}, {"vIBSUF", tax.gIBSUF.vIBSUF});
  MapShare(ini, "gIBSMun", tax.gIBSMun, {"pIBSMun", tax.gIBSMun.pIBSMun}, {"vIBSMun", tax.gIBSMun.vIBSMun});
  MapShare(ini, "gCBS", tax.gCBS, {"pCBS", tax.gCBS.pCBS}, {"vCBS", tax.gCBS.vCBS});
  TgTribRegular& regular = tax.gTribRegular;
  // Either a CSTReg or any other value is enough to write the group: with cstNenhum and a
  // vTribRegCBS of 5.00 it is still written.
  ini.Section("gTribRegular", IfPresent, When(regular.CSTReg != cstNenhum, /*or_any_set=*/true),
              {IniField::KnownCode("CSTReg", regular.CSTReg),
               {"cClassTribReg", regular.cClassTribReg},
               {"pAliqEfetRegIBSUF", regular.pAliqEfetRegIBSUF},
               {"vTribRegIBSUF", regular.vTribRegIBSUF},
               {"pAliqEfetRegIBSMun", regular.pAliqEfetRegIBSMun},
               {"vTribRegIBSMun", regular.vTribRegIBSMun},
               {"pAliqEfetRegCBS", regular.pAliqEfetRegCBS},
               {"vTribRegCBS", regular.vTribRegCBS}});
  TgTribCompraGov& government = tax.gTribCompraGov;
  // There is no code to go by here, so a group with nothing set is left out.
  ini.Section("gTribCompraGov", IfPresent, kIfAnySet,
              {{"pAliqIBSUF", government.pAliqIBSUF},
               {"vTribIBSUF", government.vTribIBSUF},
               {"pAliqIBSMun", government.pAliqIBSMun},
               {"vTribIBSMun", government.vTribIBSMun},
               {"pAliqCBS", government.pAliqCBS},
               {"vTribCBS", government.vTribCBS}});
}

// Follows the pattern of MapShares: the caller's flag rules the writing of the totals section, and
// its absence ends the routine. Once it is mapped, the four groups below are written without
// looking at their values.
void MapSinglePhase(const IniMapper& ini, bool chosen, TgIBSCBSMono& mono) {
  if (!ini.Section("gIBSCBSMono", IfPresent, chosen,
                   {{"vTotIBSMonoItem", mono.vTotIBSMonoItem}, {"vTotCBSMonoItem", mono.vTotCBSMonoItem}}))
    return;
  TgMonoPadrao& own = mono.gMonoPadrao;
  ini.Section("gMonoPadrao", IfPresent, kAlways,
              {{"qBCMono", own.qBCMono},
               {"adRemIBS", own.adRemIBS},
               {"adRemCBS", own.adRemCBS},
               {"vIBSMono", own.vIBSMono},
               {"vCBSMono", own.vCBSMono}});
  TgMonoReten& held = mono.gMonoReten;
  ini.Section("gMonoReten", IfPresent, kAlways,
              {{"qBCMonoReten", held.qBCMonoReten},
               {"adRemIBSReten", held.adRemIBSReten},
               {"vIBSMonoReten", held.vIBSMonoReten},
               {"adRemCBSReten", held.adRemCBSReten},
               {"vCBSMonoReten", held.vCBSMonoReten}});
  TgMonoRet& paid = mono.gMonoRet;
  ini.Section("gMonoRet", IfPresent, kAlways,
              {{"qBCMonoRet", paid.qBCMonoRet},
               {"adRemIBSRet", paid.adRemIBSRet},
               {"vIBSMonoRet", paid.vIBSMonoRet},
               {"adRemCBSRet", paid.adRemCBSRet},
               {"vCBSMonoRet", paid.vCBSMonoRet}});
  TgMonoDif& deferred = mono.gMonoDif;
  ini.Section("gMonoDif", IfPresent, kAlways,
              {{"pDifIBS", deferred.pDifIBS},
               {"vIBSMonoDif", deferred.vIBSMonoDif},
               {"pDifCBS", deferred.pDifCBS},
               {"vCBSMonoDif", deferred.vCBSMonoDif}});
}

// Chooses between the two credit values when writing. With vCredPres 10 and vCredPresCondSus 0,
// just the first goes out; with 0 and 4, just the second; with 10 and 4, both. If vCredPres is not
// above zero the suspended value is chosen whatever it holds, but a share with nothing set writes
// no section at all.
void MapCreditShare(const IniMapper& ini, std::string_view name, TgIBSCBSCredPres& share) {
  const bool granted = share.vCredPres > 0;
  ini.Section(name, IfPresent, kIfAnySet,
              {{"pCredPres", share.pCredPres},
               IniField("vCredPres", share.vCredPres).WrittenIf(granted),
               IniField("vCredPresCondSus", share.vCredPresCondSus).WrittenIf(!granted || share.vCredPresCondSus > 0)});
}

void MapPresumedCredits(const IniMapper& ini, TgCredPresOper& operation, TCredPresIBSZFM& zone) {
  // Taken before anything is mapped, so for a reader it tells what the model held earlier. That
  // does no harm to reading, which goes by the presence of each section; the flag makes the writer
  // choose one of the two groups.
  const bool by_operation = operation.cCredPres != TcCredPres::cpNenhum;
  if (ini.Section("gCredPresOper", IfPresent, by_operation,
                  {{"vBCCredPres", operation.vBCCredPres}, IniField::KnownCode("cCredPres", operation.cCredPres)})) {
    MapCreditShare(ini, "gIBSCredPres", operation.gIBSCredPres);
    MapCreditShare(ini, "gCBSCredPres", operation.gCBSCredPres);
  }
  // Stands outside the block above because it is an alternative to "gCredPresOper", not a part of
  // it: the absence of that section must not hide this one.
  ini.Section("gCredPresIBSZFM", IfPresent, !by_operation,
              {{"competApur", zone.competApur},
               IniField::KnownCode("tpCredPresIBSZFM", zone.tpCredPresIBSZFM),
               {"vCredPresIBSZFM", zone.vCredPresIBSZFM}});
}

// The CST chooses at most one of the first four groups.
void MapIbsCbs(const IniMapper& ini, TIBSCBS& tax, int model) {
  // Writing takes both a CST and a cClassTrib; if either is missing, the item gets none of the
  // groups below. A reader fills CST here, before the calls that follow use it.
  if (!ini.Section("IBSCBS", IfPresent, tax.CST != cstNenhum && !tax.cClassTrib.empty(),
                   {IniField::KnownCode("CST", tax.CST), {"cClassTrib", tax.cClassTrib}, {"indDoacao", tax.indDoacao}}))
    return;
  // With cst620 the writer chooses "gIBSCBSMono" and not this group. The choice does not bind the
  // reader, which takes each group whose section is present.
  MapShares(ini, IsTaxedByRate(tax.CST, model), tax.gIBSCBS);
  MapSinglePhase(ini, tax.CST == cst620, tax.gIBSCBSMono);
  TgTransfCred& transfer = tax.gTransfCred;
  // This group and the next also need model 55: with cst800 in a model 65 invoice, "gTransfCred"
  // is not written.
  ini.Section("gTransfCred", IfPresent, model == 55 && tax.CST == cst800,
              {{"vIBS", transfer.vIBS}, {"vCBS", transfer.vCBS}});
  TgAjusteCompet& adjustment = tax.gAjusteCompet;
  ini.Section("gAjusteCompet", IfPresent, model == 55 && tax.CST == cst811,
              {{"competApur", adjustment.competApur}, {"vIBS", adjustment.vIBS}, {"vCBS", adjustment.vCBS}});
  TgEstornoCred& reversal = tax.gEstornoCred;
  // From here on the CST no longer decides: the reversal is written if it has a value, and the
  // presumed credits follow their own code.
  ini.Section("gEstornoCred", IfPresent, kIfAnySet,
              {{"vIBSEstCred", reversal.vIBSEstCred}, {"vCBSEstCred", reversal.vCBSEstCred}});
  MapPresumedCredits(ini, tax.gCredPresOper, tax.gCredPresIBSZFM);
}

// A section is written when it has a value, or one of those below it has.
void MapIbsCbsTotals(const IniMapper& ini, TIBSCBSTot& total) {
  // The tables are built before any section is mapped because each serves twice: AnySet looks
  // through it to decide on the sections above, and Section then reads or writes the same fields.
  // A field added to a table is thereby counted in both.
  const Table ibs = {{"vIBS", total.gIBS.vIBS},
                     {"vCredPres", total.gIBS.vCredPres},
                     {"vCredPresCondSus", total.gIBS.vCredPresCondSus}};
  const Table state = {{"vDif", total.gIBS.gIBSUFTot.vDif},
                       {"vDevTrib", total.gIBS.gIBSUFTot.vDevTrib},
                       {"vIBSUF", total.gIBS.gIBSUFTot.vIBSUF}};
  const Table city = {{"vDif", total.gIBS.gIBSMunTot.vDif},
                      {"vDevTrib", total.gIBS.gIBSMunTot.vDevTrib},
                      {"vIBSMun", total.gIBS.gIBSMunTot.vIBSMun}};
  const Table cbs = {{"vDif", total.gCBS.vDif},
                     {"vDevTrib", total.gCBS.vDevTrib},
                     {"vCBS", total.gCBS.vCBS},
                     {"vCredPres", total.gCBS.vCredPres},
                     {"vCredPresCondSus", total.gCBS.vCredPresCondSus}};
  const Table mono = {{"vIBSMono", total.gMono.vIBSMono},           {"vCBSMono", total.gMono.vCBSMono},
                      {"vIBSMonoReten", total.gMono.vIBSMonoReten}, {"vCBSMonoReten", total.gMono.vCBSMonoReten},
                      {"vIBSMonoRet", total.gMono.vIBSMonoRet},     {"vCBSMonoRet", total.gMono.vCBSMonoRet}};
  const Table reversal = {{"vIBSEstCred", total.gEstornoCred.vIBSEstCred},
                          {"vCBSEstCred", total.gEstornoCred.vCBSEstCred}};
  // Values of the state and the city count for the section above them. With a vIBSMun of 3.00 and
  // all else zero, "gIBS" and "IBSCBSTot" are both written; otherwise their absence would hide
  // "gIBSMunTot" and the amount would be lost.
  const bool has_ibs = AnySet(ibs) || AnySet(state) || AnySet(city);
  // The base is tested directly, since it is a field of the top section and in none of the tables.
  const bool has_any = total.vBCIBSCBS != 0 || has_ibs || AnySet(cbs) || AnySet(mono) || AnySet(reversal);

  if (!ini.Section("IBSCBSTot", IfPresent, has_any, {{"vBCIBSCBS", total.vBCIBSCBS}})) return;
  if (ini.Section("gIBS", IfPresent, has_ibs, ibs)) {
    // No test is needed for these two: they go along with "gIBS", even when the values of one of
    // them are all zero.
    ini.Section("gIBSUFTot", IfPresent, kAlways, state);
    ini.Section("gIBSMunTot", IfPresent, kAlways, city);
  }
  // These three depend on "IBSCBSTot" but not on "gIBS", so they stay outside its block: a total
  // with CBS alone is still mapped.
  ini.Section("gCBSTot", IfPresent, kIfAnySet, cbs);
  ini.Section("gMono", IfPresent, kIfAnySet, mono);
  ini.Section("gEstornoCredTot", IfPresent, kIfAnySet, reversal);
}

}  // namespace

// The two taxes are independent: an item without an "IS" section still has its "IBSCBS" mapped.
// The model matters to the second alone.
void MapReformTaxes(const IniMapper& ini, TImposto& taxes, int model) {
  MapSelectiveTax(ini, taxes.ISel);
  MapIbsCbs(ini, taxes.IBSCBS, model);
}

// As with the items, "ISTot" does not govern what follows; it is written when vIS is set, and the
// other totals decide for themselves.
void MapReformTotals(const IniMapper& ini, TTotal& total) {
  ini.Section("ISTot", IfPresent, kIfAnySet, {{"vIS", total.ISTot.vIS}});
  MapIbsCbsTotals(ini, total.IBSCBSTot);
}

}  // namespace zelt
