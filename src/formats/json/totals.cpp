// The object "total".
#include "formats/json/objects.h"

namespace zelt {
namespace {

// MapTotals hands this function to json.Object together with the group it maps, so its parameters
// must stay a mapper and that group's own type.
void MapGoodsTotals(JsonMapper& json, TICMSTot& sum) {
  json.Fields({{"vBC", sum.vBC},
               {"vICMS", sum.vICMS},
               {"vICMSDeson", sum.vICMSDeson},
               {"vFCPUFDest", sum.vFCPUFDest},
               {"vICMSUFDest", sum.vICMSUFDest},
               {"vICMSUFRemet", sum.vICMSUFRemet},
               {"vFCP", sum.vFCP},
               {"vBCST", sum.vBCST},
               {"vST", sum.vST},
               {"vFCPST", sum.vFCPST},
               {"vFCPSTRet", sum.vFCPSTRet},
               {"qBCMono", sum.qBCMono},
               {"vICMSMono", sum.vICMSMono},
               {"qBCMonoReten", sum.qBCMonoReten},
               {"vICMSMonoReten", sum.vICMSMonoReten},
               {"qBCMonoRet", sum.qBCMonoRet},
               {"vICMSMonoRet", sum.vICMSMonoRet},
               {"vProd", sum.vProd},
               {"vFrete", sum.vFrete},
               {"vSeg", sum.vSeg},
               {"vDesc", sum.vDesc},
               {"vII", sum.vII},
               {"vIPI", sum.vIPI},
               {"vIPIDevol", sum.vIPIDevol},
               {"vPIS", sum.vPIS},
               {"vCOFINS", sum.vCOFINS},
               {"vOutro", sum.vOutro},
               {"vNF", sum.vNF},
               {"vTotTrib", sum.vTotTrib}});
}

void MapServiceTotals(JsonMapper& json, TISSQNtot& sum) {
  json.Fields({{"vServ", sum.vServ},
               {"vBC", sum.vBC},
               {"vISS", sum.vISS},
               {"vPIS", sum.vPIS},
               {"vCOFINS", sum.vCOFINS},
               {"dCompet", sum.dCompet},
               {"vDeducao", sum.vDeducao},
               {"vOutro", sum.vOutro},
               {"vDescIncond", sum.vDescIncond},
               {"vDescCond", sum.vDescCond},
               {"vISSRet", sum.vISSRet}});
  // The comparison becomes a When whose any_set is false, so it alone decides: with RTISSNenhum
  // the cRegTrib row is not written, whatever the other rows hold.
  json.Fields(sum.cRegTrib != TRegTribISSQN::RTISSNenhum, {{"cRegTrib", sum.cRegTrib}});
}

void MapWithheldTotals(JsonMapper& json, TretTrib& sum) {
  json.Fields({{"vRetPIS", sum.vRetPIS},
               {"vRetCOFINS", sum.vRetCOFINS},
               {"vRetCSLL", sum.vRetCSLL},
               {"vBCIRRF", sum.vBCIRRF},
               {"vIRRF", sum.vIRRF},
               {"vBCRetPrev", sum.vBCRetPrev},
               {"vRetPrev", sum.vRetPrev}});
}

}  // namespace

void MapTotals(JsonMapper& json, TTotal& total) {
  // kIfAnySet is When{false, true}: its condition does not hold, yet one set field of the group is
  // enough to have it written.
  json.Object("ICMSTot", kIfAnySet, total.ICMSTot, MapGoodsTotals);
  TISSQNtot& services = total.ISSQNtot;
  // A plain condition, unlike kIfAnySet, so just these five amounts count. With vDeducao at 50 and
  // all five at zero the group is not written; vServ at 50 is enough to write it.
  json.Object(
      "ISSQNtot",
      services.vServ != 0 || services.vBC != 0 || services.vISS != 0 || services.vPIS != 0 || services.vCOFINS != 0,
      services, MapServiceTotals);
  json.Object("retTrib", kIfAnySet, total.retTrib, MapWithheldTotals);
  // Gets the whole TTotal instead of one group, as it is not wrapped in a json.Object here.
  MapReformTotals(json, total);
  // vNFTot is a row of the total object itself, beside the groups, and is separate from the vNF
  // inside ICMSTot.
  json.Fields({{"vNFTot", total.vNFTot}});
}

}  // namespace zelt
