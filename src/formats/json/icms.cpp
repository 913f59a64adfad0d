// The ICMS of an item: written as the one group that its code calls for, read from any group with every member.
#include <algorithm>
#include <array>
#include <vector>

#include "formats/json/objects.h"

namespace zelt {
namespace {

using enum TCSTIcms;

// Writes and reads the ICMS of an item through one table of all its members. For writing, the tax
// code gives a group name, kGroups gives that group's blocks of member names, and Pick turns the
// names into fields bound to the item. For reading, every group name is tried and all members are
// read from it, so the blocks play no part. A new member must be listed in AllFields before a
// block can name it.
std::vector<JsonField> AllFields(TICMS& icms) {
  return {{"orig", icms.orig},
          {"CST", icms.CST},
          {"CSOSN", icms.CSOSN},
          {"modBC", icms.modBC},
          {"pRedBC", icms.pRedBC},
          {"vBC", icms.vBC},
          {"pICMS", icms.pICMS},
          {"vICMSOp", icms.vICMSOp},
          {"pDif", icms.pDif},
          {"vICMSDif", icms.vICMSDif},
          {"vICMS", icms.vICMS},
          {"vBCFCP", icms.vBCFCP},
          {"pFCP", icms.pFCP},
          {"vFCP", icms.vFCP},
          {"modBCST", icms.modBCST},
          {"pMVAST", icms.pMVAST},
          {"pRedBCST", icms.pRedBCST},
          {"vBCST", icms.vBCST},
          {"pICMSST", icms.pICMSST},
          {"vICMSST", icms.vICMSST},
          {"vBCFCPST", icms.vBCFCPST},
          {"pFCPST", icms.pFCPST},
          {"vFCPST", icms.vFCPST},
          {"UFST", icms.UFST},
          {"pBCOp", icms.pBCOp},
          {"vBCSTRet", icms.vBCSTRet},
          {"vICMSSTRet", icms.vICMSSTRet},
          {"vICMSDeson", icms.vICMSDeson},
          {"vBCFCPSTRet", icms.vBCFCPSTRet},
          {"pFCPSTRet", icms.pFCPSTRet},
          {"vFCPSTRet", icms.vFCPSTRet},
          {"pST", icms.pST},
          {"motDesICMS", icms.motDesICMS},
          {"pCredSN", icms.pCredSN},
          {"vCredICMSSN", icms.vCredICMSSN},
          {"vBCSTDest", icms.vBCSTDest},
          {"vICMSSTDest", icms.vICMSSTDest},
          {"pRedBCEfet", icms.pRedBCEfet},
          {"vBCEfet", icms.vBCEfet},
          {"pICMSEfet", icms.pICMSEfet},
          {"vICMSEfet", icms.vICMSEfet},
          {"vICMSSubstituto", icms.vICMSSubstituto},
          {"vICMSSTDeson", icms.vICMSSTDeson},
          {"motDesICMSST", icms.motDesICMSST},
          {"pFCPDif", icms.pFCPDif},
          {"vFCPDif", icms.vFCPDif},
          {"vFCPEfet", icms.vFCPEfet},
          {"adRemICMS", icms.adRemICMS},
          {"vICMSMono", icms.vICMSMono},
          {"adRemICMSReten", icms.adRemICMSReten},
          {"vICMSMonoReten", icms.vICMSMonoReten},
          {"vICMSMonoDif", icms.vICMSMonoDif},
          {"adRemICMSRet", icms.adRemICMSRet},
          {"vICMSMonoRet", icms.vICMSMonoRet},
          {"qBCMono", icms.qBCMono},
          {"qBCMonoReten", icms.qBCMonoReten},
          {"pRedAdRem", icms.pRedAdRem},
          {"motRedAdRem", icms.motRedAdRem},
          {"qBCMonoRet", icms.qBCMonoRet},
          {"vICMSMonoOp", icms.vICMSMonoOp},
          {"indDeduzDeson", icms.indDeduzDeson},
          {"cBenefRBC", icms.cBenefRBC}};
}

// A run of members, named with blanks between them.
struct Block {
  // The output follows the order of the names. Each must match an entry of AllFields exactly,
  // because Pick throws on one that it cannot find.
  std::string_view names;
  std::string_view if_set = {};  // written only when one of these members is set
};

// Keeps the names and replaces the condition, if the block had one. If("vBC vICMS", kReduced)
// writes all five members of kReduced as soon as vBC or vICMS is set; a modBC alone does not bring
// them out.
constexpr Block If(std::string_view members, Block block) { return {block.names, members}; }
// Makes the block its own condition: one set member is enough to write them all, and with none set
// the whole block is left out.
constexpr Block Optional(Block block) { return If(block.names, block); }

constexpr Block kOwn{"modBC vBC pICMS vICMS"};
constexpr Block kReduced{"modBC pRedBC vBC pICMS vICMS"};
// Has the same members as kReduced, but with pRedBC after vBC. ICMSSN900 and ICMSPart use this
// order, so the two blocks cannot be merged.
constexpr Block kReducedLater{"modBC vBC pRedBC pICMS vICMS"};
constexpr Block kSt{"modBCST pMVAST pRedBCST vBCST pICMSST vICMSST"};
constexpr Block kRetained{"vBCSTRet pST vICMSSubstituto vICMSSTRet"};
// Unconditional as it stands, which is how ICMS40 uses it. The other groups wrap it in Optional.
constexpr Block kRelief{"vICMSDeson motDesICMS indDeduzDeson"};
constexpr Block kStRelief{"vICMSSTDeson motDesICMSST"};
constexpr Block kCredit{"pCredSN vCredICMSSN"};
constexpr Block kSinglePhase{"qBCMono adRemICMS vICMSMono"};
constexpr Block kFcp = Optional({"vBCFCP pFCP vFCP"});
constexpr Block kFcpSt = Optional({"vBCFCPST pFCPST vFCPST"});
constexpr Block kFcpRetained = Optional({"vBCFCPSTRet pFCPSTRet vFCPSTRet"});
constexpr Block kEffective = Optional({"pRedBCEfet vBCEfet pICMSEfet vICMSEfet"});

struct Group {
  std::string_view name;
  // A group with fewer than six blocks leaves the rest empty, and an empty block adds no members.
  // ICMS70 and ICMS90 use all six, so a seventh block needs a larger array.
  std::array<Block, 6> blocks;  // after "orig" and the code
};

// In the order in which the reader tries them.
constexpr Group kGroups[] = {
    {"ICMS00", {kOwn, Optional({"pFCP vFCP"})}},
    {"ICMS02", {kSinglePhase}},
    {"ICMS10", {kOwn, kFcp, kSt, kFcpSt, kStRelief}},
    {"ICMS15",
     {kSinglePhase, Block{"qBCMonoReten adRemICMSReten vICMSMonoReten"}, Optional({"pRedAdRem motRedAdRem"})}},
    {"ICMS20", {kReduced, kFcp, Optional(kRelief)}},
    {"ICMS30", {kSt, kFcpSt, Optional(kRelief)}},
    {"ICMS40", {kRelief}},
    {"ICMS51",
     {Block{"modBC pRedBC cBenefRBC vBC pICMS vICMSOp pDif vICMSDif vICMS"}, kFcp,
      Optional({"pFCPDif vFCPDif vFCPEfet"})}},
    {"ICMS53", {Block{"qBCMono adRemICMS vICMSMonoOp pDif vICMSMonoDif vICMSMono"}}},
    {"ICMS60", {Optional(kRetained), kFcpRetained, kEffective}},
    {"ICMS61", {Block{"qBCMonoRet adRemICMSRet vICMSMonoRet"}}},
    {"ICMS70", {kReduced, kFcp, kSt, kFcpSt, Optional(kRelief), Optional(kStRelief)}},
    {"ICMS90",
     {If("vBC vICMS", kReduced), kFcp, If("vBCST pICMSST vICMSST", kSt), kFcpSt, Optional(kRelief),
      Optional(kStRelief)}},
    {"ICMSSN101", {kCredit}},
    {"ICMSSN102"},
    {"ICMSSN201", {kSt, kFcpSt, kCredit}},
    {"ICMSSN202", {kSt, kFcpSt}},
    {"ICMSSN500", {Optional(kRetained), kFcpRetained, kEffective}},
    {"ICMSSN900", {If("vBC vICMS", kReducedLater), If("vBCST vICMSST", kSt), kFcpSt, If("pCredSN", kCredit)}},
    {"ICMSPart", {kReducedLater, kSt, Block{"pBCOp UFST"}}},
    {"ICMSST", {kRetained, kFcpRetained, Block{"vBCSTDest vICMSSTDest"}, kEffective}},
};

// Several codes share a group, so the name cannot always be built from the code: cst41 and cst50
// go to ICMS40, and the cstPart and cstRep variants go to ICMSPart and ICMSST. For the rest the
// code's text is the ending, as in ICMS20 for cst20.
std::string GroupNameOf(TCSTIcms cst) {
  if (IsOneOf(cst, cst41, cst50)) return "ICMS40";
  if (IsOneOf(cst, cstPart10, cstPart90)) return "ICMSPart";
  if (IsOneOf(cst, cstRep41, cstRep60)) return "ICMSST";
  return "ICMS" + std::string(CSTIcmsParaTexto(cst == cstICMSOutraUF ? cstVazio : cst));
}

std::vector<JsonField> Pick(const std::vector<JsonField>& all, std::string_view names) {
  std::vector<JsonField> fields;
  for (const std::string& name : Split(names, ' ')) {
    // A name that is missing from the table makes find return the end, and at() then throws
    // std::out_of_range instead of reading past the vector. A misspelt block therefore fails when
    // its group is first written.
    fields.push_back(all.at(std::ranges::find(all, name, &JsonField::Name) - all.begin()));
  }
  return fields;
}

void WriteBlock(JsonMapper& json, const std::vector<JsonField>& all, const Block& block) {
  // A block without a condition is always written. Otherwise one set member is enough for all of
  // its names: with only pFCP at 2, kFcp still gives vBCFCP, pFCP and vFCP.
  const bool written = block.if_set.empty() || std::ranges::any_of(Pick(all, block.if_set), &JsonField::IsSet);
  json.Fields(written, Pick(all, block.names));
}

void WriteIcms(JsonMapper& json, TICMS& icms, TqrmCRT regime) {
  // The issuer's regime selects CSOSN in place of CST, except for codes 02, 15, 53 and 61, which
  // keep their CST group under any regime. An issuer under crtMEI with cst61 thus writes ICMS61,
  // while with cst00 it writes the ICMSSN group of its CSOSN.
  const bool simples =
      IsOneOf(regime, TqrmCRT::crtSimplesNacional, TqrmCRT::crtMEI) && !IsOneOf(icms.CST, cst02, cst15, cst53, cst61);
  const std::string name = simples ? "ICMSSN" + std::string(CSOSNIcmsParaGrupo(icms.CSOSN)) : GroupNameOf(icms.CST);
  // A code without a group is written under the empty name, which the reader passes over.
  const auto* found = std::ranges::find(kGroups, name, &Group::name);
  // The fallback has no blocks, so only the origin and the code are written for it.
  const Group group = found != std::end(kGroups) ? *found : Group();

  const std::vector<JsonField> all = AllFields(icms);
  json.Object(group.name, kAlways, [&](JsonMapper& members) {
    WriteBlock(members, all, {simples ? "orig CSOSN" : "orig CST"});
    for (const Block& block : group.blocks) WriteBlock(members, all, block);
  });
}

void ReadMembers(JsonMapper& json, TICMS& icms) {
  // The reason counts only together with a reduction. If pRedAdRem is 0 after the read, the reason
  // from before is put back, whatever the group held for it.
  const TmotRedAdRem reason = icms.motRedAdRem;
  json.Fields(kAlways, AllFields(icms));
  if (icms.pRedAdRem == 0) icms.motRedAdRem = reason;
}

void ReadIcms(JsonMapper& json, TICMS& icms) {
  // The loop does not stop at the first group found. If the source holds two, the one further down
  // kGroups is read last.
  for (const Group& group : kGroups) json.Object(group.name, kAlways, icms, ReadMembers);
  // These variants share their code with a plain one; only the group's name tells them apart.
  if (json.Source().ValueExists("ICMSPart")) {
    // GroupNameOf relies on this change: with plain cst10 the item would be written back as ICMS10
    // instead of ICMSPart.
    if (icms.CST == cst10) icms.CST = cstPart10;
    if (icms.CST == cst90) icms.CST = cstPart90;
  } else if (json.Source().ValueExists("ICMSST")) {
    // Likewise, a plain cst41 would be written back under ICMS40 and a plain cst60 under ICMS60.
    if (icms.CST == cst41) icms.CST = cstRep41;
    if (icms.CST == cst60) icms.CST = cstRep60;
  }
}

}  // namespace

// The regime matters only for writing. A read goes by the group names in the source, whatever the
// issuer's regime is.
void MapIcms(JsonMapper& json, TICMS& icms, TqrmCRT regime) {
  json.Reading() ? ReadIcms(json, icms) : WriteIcms(json, icms, regime);
}

}  // namespace zelt
