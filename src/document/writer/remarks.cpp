// Free texts: the remarks of an item and the additional information of the invoice.
#include "common/text.h"
#include "document/writer/groups.h"

namespace zelt::writer {
namespace {

constexpr std::string_view kAuthorityRemarks = "Observações de interesse do Fisco";

void WriteRemark(XmlGroup g, std::string_view name_id, std::string_view text_id, const TobsItem& remark) {
  g.Attribute("xCampo", remark.xCampo);
  const XmlRow name = g.About(name_id, "xCampo", "Identificação do Campo");
  name.Check(TamanhoTexto(TrimView(remark.xCampo)) <= 20, kAlertTooLong);
  name.Check(!IsBlank(remark.xCampo), kAlertEmpty);
  g.Field(text_id, "xTexto", tcStr, 1, 60, 1, remark.xTexto, "Conteúdo do Campo");
}

void WriteProcRef(XmlGroup g, const TprocRefCollectionItem& process) {
  g.Field("Z11", "nProc", tcStr, 1, 60, 1, process.nProc, "Identificador do processo ou ato concessório");
  g.Field("Z12", "indProc", tcStr, 1, 1, 1, IndicadorProcessoParaTexto(process.indProc),
          "Indicador da origem do processo");
  g.Field("Z13", "tpAto", tcStr, 2, 2, 0, TpAtoParaTexto(process.tpAto), "Tipo do Ato Concessório");
}

}  // namespace

void WriteObsItem(XmlGroup det, const TDetCollectionItem& item) {
  if (item.obsCont.xTexto.empty() && item.obsFisco.xTexto.empty()) return;
  const XmlGroup g = det.Child("obsItem");
  if (!item.obsCont.xTexto.empty()) WriteRemark(g.Child("obsCont"), "VA03", "VA04", item.obsCont);
  if (!item.obsFisco.xTexto.empty()) WriteRemark(g.Child("obsFisco"), "VA06", "VA07", item.obsFisco);
}

void WriteInfAdic(XmlGroup inf_nfe, const TInfAdic& info) {
  if (!AnyFilled(info.infAdFisco, info.infCpl) && info.obsCont.Empty() && info.obsFisco.Empty() &&
      info.procRef.Empty()) {
    return;
  }
  const XmlGroup g = inf_nfe.Child("infAdic");
  g.Field("Z02", "infAdFisco", tcStr, 1, 2000, 0, info.infAdFisco, "Informações adicionais de interesse do Fisco");
  g.Field("Z03", "infCpl", tcStr, 1, 5000, 0, info.infCpl, "Informações complementares de interesse do Contribuinte");
  // The ids of xCampo have the letter O, not a zero.
  g.About("Z04", "obsCont", "Observações de interesse do Contribuite").Limit(info.obsCont.Count(), 10);
  for (const auto& remark : info.obsCont) WriteRemark(g.Child("obsCont"), "ZO5", "Z06", remark);
  g.About("Z07", "obsFisco", kAuthorityRemarks).Limit(info.obsFisco.Count(), 10);
  for (const auto& remark : info.obsFisco) WriteRemark(g.Child("obsFisco"), "ZO8", "Z09", remark);
  for (const auto& process : info.procRef) WriteProcRef(g.Child("procRef"), process);
  g.About("Z10", "procRef", kAuthorityRemarks).Limit(info.procRef.Count(), 100);
}

}  // namespace zelt::writer
