// The writers of the groups inside an item's `imposto`. Each appends its element, if the item has one.
#pragma once

#include "document/writer/groups.h"

namespace zelt::writer {

inline constexpr std::string_view kTaxSituation = "Código da situação tributária ";
inline constexpr std::string_view kIcmsBase = "Valor da BC do ICMS";  // also what the other taxes call their base

// Rates and percentages: four decimals from layout 3.10, two before.
inline FieldFormat Rate(const Context& context) { return {context.FormatoValor4ou2, 1, context.rate_length}; }
// The few that have two decimals in every layout.
inline constexpr FieldFormat kShortRate{tcDe2, 1, 5};
inline constexpr FieldFormat kQuantity{tcDe4, 1, 15};

void WriteIcms(const Context& context, XmlGroup imposto, const TICMS& icms);
void WritePisAndCofins(const Context& context, XmlGroup imposto, const TImposto& taxes);  // with their ST groups
void WriteIS(XmlGroup imposto, const TgIS& tax);
void WriteIBSCBS(Context& context, XmlGroup imposto, const TIBSCBS& tax);

}  // namespace zelt::writer
