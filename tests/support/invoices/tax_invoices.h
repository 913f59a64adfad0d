// Sample invoices for the tax groups.
#pragma once

#include "support/invoices/invoices.h"

namespace zelt::test {

// No situation code, and a different value in every field but those of the share between states.
TICMS FilledIcms();

// The part of AllGroupsInvoices that covers the item taxes and the tax reform.
std::vector<NamedInvoice> TaxInvoices();

}  // namespace zelt::test
