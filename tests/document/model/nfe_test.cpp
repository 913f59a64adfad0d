/*
 * Checks the invoice model without writing XML: the values a new object starts with, deep copying
 * through nested collections, and two small conversions, of the version number and of the fuel
 * code.
 */
#include "document/model/nfe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zelt {
namespace {

TEST(Model, DefaultsThatAreNotZero) {
  TNFe nfe;
  EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
  EXPECT_EQ(nfe.Dest.EnderDest.xPais, "BRASIL");
  EXPECT_EQ(nfe.Entrega.cPais, 0);
  EXPECT_EQ(nfe.Emit.CRT, TqrmCRT::crtRegimeNormal);
  EXPECT_EQ(nfe.Det.New().Prod.indEscala, TqrmIndEscala::ieNenhum);
  EXPECT_EQ(ToCode(nfe.pag.New().indPag), "");
  EXPECT_EQ(ToCode(nfe.pag[0].tBand), "");
}

TEST(Model, ACopyIsWholeAndSharesNothing) {
  TNFe source;
  source.Ide.dPrevEntrega = DateTime(2026, 3, 1);
  source.pag.vTroco = 5;
  TDetCollectionItem& item = source.Det.New();
  item.Prod.tpCredPresIBSZFM = TTpCredPresIBSZFM::tcpBensCapital;
  item.Imposto.IBSCBS.indDoacao = TIndicadorEx::tieSim;
  item.Prod.DI.New().adi.New().cFabricante = "Açúcar União";

  TNFe copy;
  // The target starts with a payment of its own, so the assignment has to replace the list;
  // appending would leave this one behind.
  copy.pag.New();
  copy = source;
  // Changing the innermost level and then emptying the source would show through if any collection
  // were shared.
  item.Prod.DI[0].adi[0].cFabricante = "outro";
  source = TNFe();

  EXPECT_EQ(copy.Ide.dPrevEntrega, DateTime(2026, 3, 1));
  EXPECT_EQ(copy.pag.vTroco, 5);
  EXPECT_TRUE(copy.pag.Empty());
  EXPECT_EQ(copy.Det[0].Prod.tpCredPresIBSZFM, TTpCredPresIBSZFM::tcpBensCapital);
  EXPECT_EQ(copy.Det[0].Imposto.IBSCBS.indDoacao, TIndicadorEx::tieSim);
  EXPECT_EQ(copy.Det[0].Prod.DI[0].adi[0].cFabricante, "Açúcar União");
}

TEST(Model, VersionInHundredthsSurvivesAnyNumber) {
  // Neither form of 3.1 is exact in binary, so truncating could give 309; rounding gives 310.
  // Results are held between 0 and 100,000, and NAN becomes 0.
  const std::pair<double, int> cases[] = {{3.1, 310}, {3.1f, 310}, {4, 400}, {-1, 0}, {NAN, 0}, {1e300, 100'000}};
  for (const auto& [number, hundredths] : cases) EXPECT_EQ(TinfNFe{.Versao = number}.VersionInHundredths(), hundredths);
}

TEST(Model, FuelDescription) {
  const std::pair<const char*, const char*> cases[] = {
      {"01", "01 - ALCOOL"}, {"2", "02 - GASOLINA"}, {"18", "18 - GASOLINA/ELETRICO"}, {"19", "19"}, {"XX", "XX"}};
  // A single digit is padded, so 2 reads as 02; codes outside the table come back unchanged.
  for (const auto& [code, description] : cases) EXPECT_EQ(TveicProd{.tpComb = code}.CombDescricao(), description);
  // Only decimal digits make a number.
  for (const char* code : {"", "0", "$2", "0x2", " 2", "+2"}) {
    EXPECT_EQ(TveicProd{.tpComb = code}.CombDescricao(), code);
  }
}

}  // namespace
}  // namespace zelt
