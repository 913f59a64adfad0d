// The totals of the invoice.
#include "formats/ini/sections.h"

namespace zelt {

// Ties the members of the total record to the keys of the sections Total, ISSQNtot and retTrib,
// and hands the reform totals to MapReformTotals between the first two. Each table pairs a key
// with the member itself, so a single list of entries describes a whole section. Where a key holds
// a bar, its parts are alternative names for the same value.
void MapTotals(const IniMapper& ini, TTotal& total) {
  TICMSTot& goods = total.ICMSTot;
  // The table spans two levels of the model: the last entry, vNFTot, is a member of the total
  // record itself, while the others belong to ICMSTot. They share one section of the text, so they
  // stay in one table.
  ini.Section("Total", {{"vBC|BaseICMS", goods.vBC},
                        {"vICMS|ValorICMS", goods.vICMS},
                        {"vICMSDeson", goods.vICMSDeson},
                        {"vFCP|ValorFCP", goods.vFCP},
                        {"vICMSUFDest", goods.vICMSUFDest},
                        {"vICMSUFRemet", goods.vICMSUFRemet},
                        {"vFCPUFDest", goods.vFCPUFDest},
                        {"vBCST|BaseICMSSubstituicao", goods.vBCST},
                        {"vST|ValorICMSSubstituicao", goods.vST},
                        {"vFCPST|ValorFCPST", goods.vFCPST},
                        {"vFCPSTRet|ValorFCPSTRet", goods.vFCPSTRet},
                        {"qBCMono", goods.qBCMono},
                        {"vICMSMono", goods.vICMSMono},
                        {"qBCMonoReten", goods.qBCMonoReten},
                        {"vICMSMonoReten", goods.vICMSMonoReten},
                        {"qBCMonoRet", goods.qBCMonoRet},
                        {"vICMSMonoRet", goods.vICMSMonoRet},
                        {"vProd|ValorProduto", goods.vProd},
                        {"vFrete|ValorFrete", goods.vFrete},
                        {"vSeg|ValorSeguro", goods.vSeg},
                        {"vDesc|ValorDesconto", goods.vDesc},
                        {"vII|ValorII", goods.vII},
                        {"vIPI|ValorIPI", goods.vIPI},
                        {"vIPIDevol|ValorIPIDevol", goods.vIPIDevol},
                        {"vPIS|ValorPIS", goods.vPIS},
                        {"vCOFINS|ValorCOFINS", goods.vCOFINS},
                        {"vOutro|ValorOutrasDespesas", goods.vOutro},
                        {"vNF|ValorNota", goods.vNF},
                        {"vTotTrib", goods.vTotTrib},
                        {"vNFTot", total.vNFTot}});
  MapReformTotals(ini, total);

  TISSQNtot& services = total.ISSQNtot;
  // The keys vBC, vPIS, vCOFINS and vOutro also occur in the section Total, where they stand for
  // other members. Only the section name keeps the two sets apart, so an entry moved from one
  // table to the other would bind a different amount.
  ini.Section("ISSQNtot", {{"vServ|ValorServicos", services.vServ},
                           {"vBC|ValorBaseISS", services.vBC},
                           {"vISS|ValorISSQN", services.vISS},
                           {"vPIS|ValorPISISS", services.vPIS},
                           {"vCOFINS|ValorCONFINSISS", services.vCOFINS},
                           IniField::DateAndTime("dCompet", services.dCompet),
                           {"vDeducao", services.vDeducao},
                           {"vOutro", services.vOutro},
                           {"vDescIncond", services.vDescIncond},
                           {"vDescCond", services.vDescCond},
                           {"vISSRet", services.vISSRet},
                           {"cRegTrib", services.cRegTrib, "0"}});

  TretTrib& retained = total.retTrib;
  // These entries have no second name, so each value is known by its one key.
  ini.Section("retTrib", {{"vRetPIS", retained.vRetPIS},
                          {"vRetCOFINS", retained.vRetCOFINS},
                          {"vRetCSLL", retained.vRetCSLL},
                          {"vBCIRRF", retained.vBCIRRF},
                          {"vIRRF", retained.vIRRF},
                          {"vBCRetPrev", retained.vBCRetPrev},
                          {"vRetPrev", retained.vRetPrev}});
}

}  // namespace zelt
