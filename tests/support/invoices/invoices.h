// Invoices for tests. All are issued in São Paulo, in the test environment, at FakeClock's default moment.
#pragma once

#include <string>
#include <vector>

#include "document/model/nfe.h"

namespace zelt::test {

inline constexpr char kIssuerCnpj[] = "11222333000181";
inline constexpr char kBuyerCnpj[] = "45723174000110";
inline constexpr char kConsumerCpf[] = "52998224725";
inline constexpr int kSaoPauloCity = 3550308;

// Sales that the authority would accept. Item n is two units at 5.00 + n, with ICMS at 18%, PIS and COFINS.
TNFe PlainNFe(int items = 1);   // model 55, to a company, paid by bank slip
TNFe PlainNFCe(int items = 1);  // model 65, to an unnamed consumer, paid in cash

// Appends one more such item. The totals wait for SumTotals.
TDetCollectionItem& AddItem(TNFe& nfe);
// Sums what a plain item has, with its freight, insurance, discount and expenses, and makes the first payment cover it.
void SumTotals(TNFe& nfe);

// What the writer makes of an invoice, by default with its accents kept.
struct WrittenInvoice {
  std::string xml;
  std::vector<std::string> alerts;
};
WrittenInvoice WriteInvoice(TNFe& nfe, bool keep_accents = true);

struct NamedInvoice {
  std::string name;  // letters and digits, fit for a test's name
  TNFe nfe;
};

// Invoices that between them use every group of layout 4.00, and a few of layouts 2.00 and 3.10. Each is written
// without an alert (under a default FakeClock, as some numbers hold a year) and is valid against the schema of its
// layout. Being crammed, they would not all pass the business rules.
std::vector<NamedInvoice> AllGroupsInvoices();

}  // namespace zelt::test
