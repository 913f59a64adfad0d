/*
 * Starts a new sale under the next number for each text asked of it, and passes what the library's
 * exports give through TextoParaAnsi.
 */
#include "workload.h"

#include "common/encoding.h"
#include "support/host/sale.h"

namespace zelt {

void Workload::FillSale(int items) {
  till.StartInvoice();
  test::FillSale(till.library, {.number = ++last_number_, .items = items});
}

std::string Workload::GeneratedXml(int items) {
  FillSale(items);
  return TextoParaAnsi(test::TextOf(till.library.GetXML()));
}

std::string Workload::SignedXml(int items) {
  return TextoParaAnsi(test::TextOf(till.library.AssinarXML(GeneratedXml(items).c_str())));
}

}  // namespace zelt
