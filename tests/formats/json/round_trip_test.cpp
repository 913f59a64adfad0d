#include <gtest/gtest.h>

#include "common/strings.h"
#include "formats/json/nfe_json_reader.h"
#include "formats/json/nfe_json_writer.h"
#include "support/fake_clock.h"
#include "support/invoices/invoices.h"

namespace zelt {
namespace {

void DropWhatJsonDoesNotCarry(TDetCollectionItem& item) {
  item.Prod.tpCredPresIBSZFM = {};
  while (item.Prod.med.Count() > 1) item.Prod.med.Delete(1);
  item.Imposto.IPI.clEnq.clear();

  TIBSCBS& reform = item.Imposto.IBSCBS;
  reform.indDoacao = {};
  reform.gIBSCBS.vIBS = 0;
  reform.gAjusteCompet = {};
  reform.gEstornoCred = {};
  reform.gCredPresOper = {};
  reform.gCredPresIBSZFM.competApur = {};
}

void DropWhatJsonDoesNotCarry(TNFe& nfe) {
  nfe.Ide.hSaiEnt = nfe.Ide.dPrevEntrega = {};
  nfe.pag.vTroco = 0;
  nfe.exporta.UFSaidaPais = nfe.exporta.xLocExporta = nfe.exporta.xLocDespacho = "";
  nfe.Total.IBSCBSTot.gEstornoCred = {};
  for (TDetCollectionItem& item : nfe.Det) DropWhatJsonDoesNotCarry(item);
}

// One element on each line, so that a failure shows as a short difference.
std::string XmlLines(TNFe nfe) { return ReplaceAll(test::WriteInvoice(nfe).xml, "><", ">\n<"); }

TEST(JsonRoundTrip, GivesTheSameXml) {
  const test::FakeClock clock;
  for (test::NamedInvoice& invoice : test::AllGroupsInvoices()) {
    const std::string json = TNFeJSONWriter(invoice.nfe).GerarJSON();
    TNFe read;
    TNFeJSONReader(read).LerJSON(json);

    DropWhatJsonDoesNotCarry(invoice.nfe);
    EXPECT_EQ(XmlLines(invoice.nfe), XmlLines(read)) << invoice.name;
  }
}

}  // namespace
}  // namespace zelt
