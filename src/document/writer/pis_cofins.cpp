// PIS and COFINS, own and by substitution: the same groups under other names.
#include <fmt/core.h>

#include "document/writer/item_taxes.h"

namespace zelt::writer {
namespace {

struct Names {
  std::string_view rate_tag, rate_description, value_tag, value_description;
};

constexpr Names kPis{"pPIS", "Alíquota do PIS (em percentual)", "vPIS", "Valor do PIS"};
constexpr Names kCofins{"pCOFINS", "Alíquota da COFINS (em percentual)", "vCOFINS", "Valor do COFINS"};
constexpr std::string_view kOtherOperations = "Grupo PIS outras operações";

// A group that is computed either by percentage or by quantity.
struct Calculation {
  const Names& names;
  std::string_view id, tag, description;
  std::string_view base_id, rate_id, quantity_id, unit_rate_id, value_id;
};

struct OwnGroups {
  std::string_view tag, cst_id, by_rate, by_quantity, untaxed;
  Calculation other;
};

struct SubstitutionGroup {
  Calculation calculation;
  std::string_view sum_id, sum_tag, sum_description;
};

// clang-format off
constexpr OwnGroups kOwnPis{"PIS", "Q06", "PISAliq", "PISQtde", "PISNT",
    {kPis, "Q05", "PISOutr", kOtherOperations, "Q07", "Q08", "Q10", "Q11", "Q09"}};
constexpr OwnGroups kOwnCofins{"COFINS", "S06", "COFINSAliq", "COFINSQtde", "COFINSNT",
    {kCofins, "S05", "COFINSOutr", kOtherOperations, "S07", "S08", "S09", "S10", "S11"}};
constexpr SubstitutionGroup kPisSt{
    {kPis, "R01", "PISST", kOtherOperations, "R02", "R03", "R04", "R05", "R06"},
    "R07", "indSomaPISST", "Indica se o valor do PIS ST compõe o valor total da NF-e"};
constexpr SubstitutionGroup kCofinsSt{
    {kCofins, "T01", "COFINSST", "Grupo de COFINS Substituição Tributária", "T02", "T03", "T04", "T05", "T06"},
    "T07", "indSomaCOFINSST", "Indica se o valor da COFINS ST compõe o valor total da NF-e"};
// clang-format on

struct Values {
  bool ByRate() const { return SumIsPositive(base, rate); }
  bool ByQuantity() const { return SumIsPositive(quantity, unit_rate); }

  Amount base, rate, quantity, unit_rate, value;
};

void AlertIfBothForms(XmlGroup g, const Calculation& group, const Values& v) {
  if (!v.ByRate() || !v.ByQuantity()) return;
  g.About(group.id, group.tag, group.description)
      .Check(false,
             fmt::format("As TAG <vBC> e <{}> não podem ser informadas em conjunto com as TAG <qBCProd> e <vAliqProd>",
                         group.names.rate_tag));
}

void WriteValues(const Context& context, XmlGroup g, const Calculation& group, const Values& v, bool by_quantity) {
  if (by_quantity) {
    g.Field(group.quantity_id, "qBCProd", tcDe4, 1, 16, 1, v.quantity, "BC da CIDE");
    g.Field(group.unit_rate_id, "vAliqProd", tcDe4, 1, 15, 1, v.unit_rate, "Valor da alíquota (em reais)");
  } else {
    g.Field(group.base_id, "vBC", kMoney, 1, v.base, kIcmsBase);
    g.Field(group.rate_id, group.names.rate_tag, Rate(context), 1, v.rate, group.names.rate_description);
  }
  g.Field(group.value_id, group.names.value_tag, kMoney, 1, v.value, group.names.value_description);
}

// Both taxes have the same two-digit situation codes.
void WriteOwn(const Context& context, XmlGroup imposto, const OwnGroups& groups, std::string_view cst,
              const Values& v) {
  const bool untaxed = cst >= "04" && cst <= "09";
  const bool all_zero = v.base == 0 && v.rate == 0 && v.value == 0 && v.quantity == 0 && v.unit_rate == 0;
  if (context.nfe.Ide.modelo != 55 && all_zero && !untaxed && !IsOneOf(cst, "49", "99")) return;

  std::string_view tag = untaxed ? groups.untaxed : cst == "03" ? groups.by_quantity : groups.by_rate;
  const bool other = cst >= "49";
  if (other) {
    tag = groups.other.tag;
    AlertIfBothForms(imposto, groups.other, v);
  }
  const XmlGroup g = imposto.Child(groups.tag).Child(tag);
  g.Field(groups.cst_id, "CST", tcStr, 2, 2, 1, cst, kTaxSituation);
  if (!untaxed) WriteValues(context, g, groups.other, v, other ? v.ByQuantity() : cst == "03");
}

void WriteSubstitution(const Context& context, XmlGroup imposto, const SubstitutionGroup& group, std::string_view sum,
                       const Values& v) {
  if (!v.ByRate() && !v.ByQuantity()) return;
  AlertIfBothForms(imposto, group.calculation, v);
  const XmlGroup g = imposto.Child(group.calculation.tag);
  WriteValues(context, g, group.calculation, v, v.ByQuantity());
  if (context.version >= 400) g.Field(group.sum_id, group.sum_tag, tcStr, 1, 1, 0, sum, group.sum_description);
}

}  // namespace

void WritePisAndCofins(const Context& context, XmlGroup imposto, const TImposto& taxes) {
  const TPIS& pis = taxes.PIS;
  WriteOwn(context, imposto, kOwnPis, CSTPisParaCodigo(pis.CST),
           {pis.vBC, pis.pPIS, pis.qBCProd, pis.vAliqProd, pis.vPIS});
  const TPISST& pis_st = taxes.PISST;
  WriteSubstitution(context, imposto, kPisSt, IndSomaPISSTParaTexto(pis_st.indSomaPISST),
                    {pis_st.vBc, pis_st.pPis, pis_st.qBCProd, pis_st.vAliqProd, pis_st.vPIS});
  const TCOFINS& cofins = taxes.COFINS;
  WriteOwn(context, imposto, kOwnCofins, CSTCofinsParaCodigo(cofins.CST),
           {cofins.vBC, cofins.pCOFINS, cofins.qBCProd, cofins.vAliqProd, cofins.vCOFINS});
  const TCOFINSST& cofins_st = taxes.COFINSST;
  WriteSubstitution(context, imposto, kCofinsSt, IndSomaCOFINSSTParaTexto(cofins_st.indSomaCOFINSST),
                    {cofins_st.vBC, cofins_st.pCOFINS, cofins_st.qBCProd, cofins_st.vAliqProd, cofins_st.vCOFINS});
}

}  // namespace zelt::writer
