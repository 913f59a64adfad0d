/*
 * Turns sample invoices into JSON, reads them back into empty ones and compares the XML of both,
 * so that a lost value shows as a difference. Values that do not come back from JSON are blanked
 * in the source after its JSON is made and before its XML is written, so that both sides lack
 * them.
 */
#include <gtest/gtest.h>

#include "formats/json/nfe_json_reader.h"
#include "formats/json/nfe_json_writer.h"
#include "support/fake_clock.h"
#include "support/first_difference.h"
#include "support/invoices/invoices.h"

namespace zelt {
namespace {

// Deleting index 1 until one is left keeps the first med entry: three entries take two deletions.
void DropWhatJsonDoesNotCarry(TDetCollectionItem& item) {
  item.Prod.tpCredPresIBSZFM = {};
  while (item.Prod.med.Count() > 1) item.Prod.med.Delete(1);
  item.Imposto.IPI.clEnq.clear();

  TICMS& icms = item.Imposto.ICMS;
  if (icms.CST == TCSTIcms::cstPart10 || icms.CST == TCSTIcms::cstPart90) icms.vBCFCPST = icms.pFCPST = icms.vFCPST = 0;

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

TEST(JsonRoundTrip, GivesTheSameXml) {
  const test::FakeClock clock;
  std::vector<test::NamedInvoice> invoices = test::AllGroupsInvoices();
  TNFe free_trade_zone = test::PlainNFe();
  TIBSCBS& reform = free_trade_zone.Det[0].Imposto.IBSCBS;
  reform.CST = TCSTIBSCBS::cst000;
  reform.cClassTrib = "000001";
  // The date is blanked before the comparison, while the type and the 12.5 stay in the model that
  // goes to the XML writer.
  reform.gCredPresIBSZFM = {DateTime(2026, 2, 1), TTpCredPresIBSZFM::tcpBensIntermediarios, 12.5};
  invoices.push_back({"FreeTradeZoneCreditUnderCst000", std::move(free_trade_zone)});
  for (test::NamedInvoice& invoice : invoices) {
    const std::string json = TNFeJSONWriter(invoice.nfe).GerarJSON();
    TNFe read;
    TNFeJSONReader(read).LerJSON(json);

    DropWhatJsonDoesNotCarry(invoice.nfe);
    EXPECT_EQ(test::FirstDifference(test::WriteInvoice(invoice.nfe).xml, test::WriteInvoice(read).xml), "")
        << invoice.name;
  }
}

}  // namespace
}  // namespace zelt
