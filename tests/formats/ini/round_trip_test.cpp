/*
 * Writes each sample invoice as INI, reads it back and compares the XML of both models, which
 * gives one text to compare for the whole invoice. The original first loses what the format does
 * not carry, or takes the value the reader puts in its place.
 */
#include <gtest/gtest.h>

#include "formats/ini/nfe_ini_reader.h"
#include "formats/ini/nfe_ini_writer.h"
#include "support/fake_clock.h"
#include "support/first_difference.h"
#include "support/invoices/invoices.h"

namespace zelt {
namespace {

void DropWhatIniDoesNotCarry(TNFe& nfe) {
  nfe.Ide.hSaiEnt = {};
  nfe.infRespTec.idCSRT = 0;
  nfe.infRespTec.hashCSRT.clear();
  for (Place* place : {&nfe.Retirada, &nfe.Entrega}) {
    // A place without a street must stay empty, without the country defaults set below.
    if (place->xLgr.empty()) continue;
    place->xNome = place->fone = place->Email = place->IE = "";
    place->CEP = 0;
    place->cPais = 1058;
    place->xPais = "BRASIL";
  }
  // The special forms of the ICMS come back as the plain CST whose code they share.
  for (TDetCollectionItem& item : nfe.Det) item.Imposto.ICMS.CST = TextoParaCSTIcms(ToCode(item.Imposto.ICMS.CST));
}

TEST(IniRoundTrip, GivesTheSameXml) {
  const test::FakeClock clock;
  std::vector<test::NamedInvoice> invoices = test::AllGroupsInvoices();
  // With 990 items the numbering uses its full three digits.
  invoices.push_back({"Longest", test::PlainNFCe(990)});
  TNFe unnumbered = test::PlainNFe();
  // Mixes instalments with and without a number, since the reader must not end the list at an
  // unnumbered one.
  unnumbered.Cobr.Dup.New() = {.dVenc = DateTime(2026, 4, 10), .vDup = 5};
  unnumbered.Cobr.Dup.New() = {.nDup = "002", .vDup = 7};
  unnumbered.Cobr.Dup.New() = {.vDup = 8};
  invoices.push_back({"UnnumberedInstalments", std::move(unnumbered)});
  for (test::NamedInvoice& invoice : invoices) {
    test::WriteInvoice(invoice.nfe);  // gives it its key
    TNFe read;
    TNFeIniReader(read).LerIni(TNFeIniWriter(invoice.nfe).GravarIni());

    DropWhatIniDoesNotCarry(invoice.nfe);
    EXPECT_EQ(test::FirstDifference(test::WriteInvoice(invoice.nfe).xml, test::WriteInvoice(read).xml), "")
        << invoice.name;
  }
}

}  // namespace
}  // namespace zelt
