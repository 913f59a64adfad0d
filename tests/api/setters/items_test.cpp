/*
 * Calls the setters of one invoice item and reads the model to see where each argument landed.
 * Call passes each argument its own position as value, so the 22 in an expected row means argument
 * 22, unless a test gave that argument itself. Items must be added before their taxes: most tax
 * setters look up an item by number, while ICMSUFDest takes the last one added. The tests share
 * the global model and settings that the fixture starts, and keep references into that model
 * across further calls.
 */
#include "setters_fixture.h"

namespace zelt::test {
namespace {

class Items : public Setters {
 protected:
  // Its vProd is 22 and its qTrib 23.
  TDetCollectionItem& Add(int number, bool fuel = false) {
    // Argument 19 becomes the item number. Argument 33 decides whether the product is a fuel: a
    // blank leaves its fuel group empty, whatever the other fuel arguments hold.
    EXPECT_TRUE(Call(Produto, {{18, "1"}, {19, std::to_string(number)}, {33, fuel ? "33" : " "}})) << LastError();
    return api::LastItem();
  }

  // The changes win over the two defaults, as With only merges missing keys. Argument 4 names the
  // item and is left at its position here, so the call goes to item 4 unless a test says
  // otherwise.
  static bool SetIcms(Given changes) { return Call(ICMS, With(changes, {{2, "00"}, {5, "3"}})); }
};

TEST_F(Items, Produto) {
  ASSERT_TRUE(Call(Produto, {{18, "0"}, {21, "0.1234567891"}, {36, "1,5"}, {39, "SP"}}));
  const TProd& p = nfe.Det[0].Prod;
  EXPECT_EQ(Row(p.cProd, p.cEAN, p.xProd, p.NCM, p.EXTIPI, p.uCom, p.cEANTrib, p.uTrib, p.cBenef, p.CFOP, p.IndTot,
                p.nItem, p.qCom, p.vUnCom, p.vProd, p.qTrib, p.vUnTrib, p.vFrete, p.vSeg, p.vDesc, p.vOutro, p.CEST),
            "1 2 3 4 6 7 8 9 16 17 0 19 20 0.1234567891 22 23 24 25 26 27 28 37");
  const TComb& f = p.comb;
  // The decimal comma of "1,5" is read as 1.5. The origin's 35 is the state code of the "SP" given
  // as argument 39, not a position.
  EXPECT_EQ(Row(f.pGLP, f.pGNn, f.pGNi, f.vPart, f.cProdANP, f.UFcons, f.CODIF, f.qTemp, f.descANP,
                f.origComb[0].cUFOrig, f.origComb[0].pOrig),
            "29 30 31 32 33 34 35 1.5 38 35 100");

  const TComb& none = Add(2).Prod.comb;
  EXPECT_EQ(Row(none.pGLP, none.descANP, none.origComb.Count()), "0 - 0");
}

TEST_F(Items, IcmsFindsItsItemByNumber) {
  // Item 4 is added first and item 1 last, so neither the place in the list nor the latest item
  // would find it. The reference has to stay valid while item 1 is added.
  const TImposto& tax = Add(4).Imposto;
  Add(1);
  ASSERT_TRUE(SetIcms({}));
  const TICMS& i = tax.ICMS;
  EXPECT_EQ(Row(i.orig, i.CST, i.modBC, i.modBCST, i.motDesICMS, i.pRedBC, i.vBC, i.pICMS, i.vICMS, i.pMVAST,
                i.pRedBCST, i.vBCST, i.pICMSST, i.vICMSST, i.pCredSN, i.vCredICMSSN, tax.vTotTrib),
            "1 00 3 3 7 8 9 10 11 12 13 14 15 16 22 23 28");

  // Only the second table knows a mode of 4, and neither 6.
  ASSERT_TRUE(SetIcms({{5, "4"}, {7, "0"}}));
  // Argument 5 feeds both modes: 4 reaches modBCST, while modBC still reads 3. The 0 for argument
  // 7 is accepted and motDesICMS still reads 7.
  EXPECT_EQ(Row(i.modBC, i.modBCST, i.motDesICMS), "3 4 7");
  const std::tuple<int, std::string, std::string> refused[] = {
      {1, "orig", "9"}, {1, "orig", ""}, {2, "CST", "45"}, {2, "CST", ""}, {7, "motDesICMS", "10"}, {5, "modBC", "6"}};
  for (const auto& [position, name, value] : refused) {
    EXPECT_FALSE(SetIcms({{position, value}}));
    EXPECT_EQ(LastError(), Invalid(name, value));
  }

  // There is no item 2. These two setters answer false, those on the next line answer something
  // other than zero, and none of them records an error, so the last message is still that of the
  // final refused row.
  EXPECT_FALSE(SetIcms({{4, "2"}}) || Call(IBSCBSItem, {{1, "2"}}));
  EXPECT_TRUE(Call(PIS, {{1, "2"}}) && Call(COFINSST, {{1, "2"}}) && Call(ImpostoDevol, {{1, "2"}}));
  EXPECT_EQ(TotalItem(1, 1e300), 1);
  EXPECT_EQ(LastError(), Invalid("modBC", "6"));
}

TEST_F(Items, TheTaxSituationGoesByRegimeFuelAndModel) {
  using enum TqrmCRT;
  using enum TqrmModeloDF;
  using enum TCSTIcms;
  // The numbers in rest tell their source: 22 and 23 are the vProd and qTrib of the added product,
  // 29 and 30 are arguments of ICMS. So the fourth row, "061" on a fuel in an NFe, takes its
  // quantity from the product and has no vBCSTRet, while the same tax in an NFCe also gets 22.
  const struct {
    TqrmCRT regime;
    bool fuel;
    TqrmModeloDF model;
    const char* code;
    TCSTIcms cst;
    const char* rest;  // CSOSN, vBCSTRet and the single-phase fields
  } cases[] = {
      {crtRegimeNormal, false, moNFe, "061", cst60, "- 0 0 0 0"},
      {crtRegimeNormal, false, moNFe, "P10", cstPart10, "- 0 0 0 0"},
      {crtRegimeNormal, true, moNFe, "60", cstRep60, "- 0 0 0 0"},
      {crtRegimeNormal, true, moNFe, "061", cst61, "- 0 23 29 30"},
      {crtRegimeNormal, true, moNFCe, "61", cst61, "- 22 23 29 30"},
      {crtSimplesExcessoReceita, true, moNFCe, "00", cst60, "- 22 23 29 30"},
      {crtSimplesNacional, true, moNFCe, "102", cstVazio, "102 0 0 0 0"},
      {crtMEI, false, moNFe, "61", cst61, "- 0 23 29 30"},
  };
  for (const auto& row : cases) {
    // Each row needs a fresh item 4, with the regime and model in place before the setters run.
    nfe.Det.Clear();
    nfe.Emit.CRT = row.regime;
    settings.Geral.ModeloDF = row.model;
    const TICMS& i = Add(4, row.fuel).Imposto.ICMS;
    ASSERT_TRUE(SetIcms({{2, row.code}})) << LastError();
    EXPECT_EQ(i.CST, row.cst) << &row - cases;
    EXPECT_EQ(Row(i.CSOSN, i.vBCSTRet, i.qBCMonoRet, i.adRemICMSRet, i.vICMSMonoRet), row.rest) << &row - cases;
  }
}

TEST_F(Items, TaxReform) {
  const TIBSCBS& plain = Add(1).Imposto.IBSCBS;
  const TIBSCBS& fuel = Add(2, true).Imposto.IBSCBS;
  const auto by_value = [](const TgIBSCBS& g) {
    return Row(g.vBC, g.gIBSUF.pIBSUF, g.gIBSUF.vIBSUF, g.gIBSUF.gRed.pRedAliq, g.gIBSUF.gRed.pAliqEfet,
               g.gIBSMun.pIBSMun, g.gIBSMun.vIBSMun, g.gIBSMun.gRed.pRedAliq, g.gIBSMun.gRed.pAliqEfet, g.vIBS,
               g.gCBS.pCBS, g.gCBS.vCBS, g.gCBS.gRed.pRedAliq, g.gCBS.gRed.pAliqEfet);
  };
  const auto by_quantity = [](const TgIBSCBSMono& g) {
    const TgMonoRet& r = g.gMonoRet;
    return Row(r.qBCMonoRet, r.vCBSMonoRet, r.adRemCBSRet, r.vIBSMonoRet, r.adRemIBSRet, g.vTotCBSMonoItem,
               g.vTotIBSMonoItem);
  };
  // The second call changes nothing that is checked: with a reduction of 0, the 7 and the 8 of the
  // first call stay and the 99 is not stored. The third call goes to the fuel, whose amounts land
  // in the group by quantity, with 23 from its qTrib.
  ASSERT_TRUE(Call(IBSCBSItem) && Call(IBSCBSItem, {{7, "0"}, {8, "99"}}) && Call(IBSCBSItem, {{1, "2"}}));
  EXPECT_EQ(Row(plain.cClassTrib, by_value(plain.gIBSCBS)), "3 4 5 6 7 8 9 10 11 12 13 14 15 16 17");
  EXPECT_EQ(by_quantity(fuel.gIBSCBSMono), "23 18 19 20 21 18 20");
  // Each item fills one group only; the other still equals a default one.
  EXPECT_EQ(Row(by_value(fuel.gIBSCBS), by_quantity(plain.gIBSCBSMono)), Row(by_value({}), by_quantity({})));

  // Blanks around a code are dropped, and an empty or unknown code is stored as 000 rather than
  // refused, unlike the CST of ICMS.
  const std::pair<std::string, std::string> codes[] = {{" 200 ", "200"}, {"515", "515"}, {"811", "811"},
                                                       {"0", "000"},     {"", "000"},    {"999", "000"}};
  for (const auto& [given, stored] : codes) {
    ASSERT_TRUE(Call(IBSCBSItem, {{2, given}}));
    EXPECT_EQ(Row(plain.CST), stored) << given;
  }
}

TEST_F(Items, OtherTaxesAndDetails) {
  const TDetCollectionItem& item = Add(1);
  const TImposto& t = item.Imposto;
  // ImpostoDevol reports success as -1 where the others give 1.
  EXPECT_EQ(Row(Call(PIS, {{2, "49"}}), Call(COFINS, {{2, "99"}}), Call(PISST), Call(COFINSST), Call(ImpostoDevol),
                Call(NFeDetExport), Call(DFeReferenciadoItem), Call(TotalItem)),
            "1 1 1 1 -1 1 1 1");
  // The 0 leaves nItem at the 2 of the call before, while the key is replaced.
  EXPECT_EQ(DFeReferenciadoItem(1, 0, "chave"), 1);
  EXPECT_EQ(Row(t.PIS.CST, t.PIS.vBC, t.PIS.pPIS, t.PIS.vPIS, t.PIS.qBCProd, t.PIS.vAliqProd), "49 3 4 5 6 7");
  const TCOFINS& c = t.COFINS;
  EXPECT_EQ(Row(c.CST, c.vBC, c.pCOFINS, c.vCOFINS, c.qBCProd, c.vAliqProd, c.vBCProd), "99 3 4 5 6 7 8");
  EXPECT_EQ(Row(t.PISST.vBc, t.PISST.pPis, t.PISST.vPIS, t.PISST.qBCProd, t.PISST.vAliqProd), "2 3 4 5 6");
  const TCOFINSST& s = t.COFINSST;
  EXPECT_EQ(Row(s.vBC, s.pCOFINS, s.vCOFINS, s.qBCProd, s.vAliqProd), "2 3 4 5 6");
  const TdetExportCollectionItem& e = item.Prod.detExport[0];
  EXPECT_EQ(Row(item.vIPIDevol, item.pDevol, e.qExport, e.chNFe, e.nDraw, e.nRE, item.DFeReferenciado.nItem,
                item.DFeReferenciado.chaveAcesso, item.vItem),
            "2 3 2 5 6 7 2 chave 2");
}

TEST_F(Items, TheDestinationsShareIsOnlyForAConsumerInAnotherState) {
  const auto sell_to = [&](const char* uf, TqrmConsumidorFinal consumer) {
    nfe.Emit.EnderEmit.UF = "SP";
    nfe.Dest.EnderDest.UF = uf;
    nfe.Ide.indFinal = consumer;
    return Call(ICMSUFDest);
  };
  using enum TqrmConsumidorFinal;
  const std::string earlier = LastError();
  // The refusal brings no message of its own, so the text held before the call must still be
  // there.
  EXPECT_FALSE(sell_to("RJ", cfConsumidorFinal));  // no item yet
  EXPECT_EQ(LastError(), earlier);

  Add(1);
  const TICMSUFDest& s = Add(2).Imposto.ICMSUFDest;
  // A sale within the state, one abroad ("EX") and one to a buyer who is no final consumer all
  // succeed without storing anything.
  EXPECT_TRUE(sell_to("SP", cfConsumidorFinal) && sell_to("EX", cfConsumidorFinal) && sell_to("RJ", cfNao));
  EXPECT_EQ(s.vBCUFDest, 0);
  EXPECT_TRUE(sell_to("RJ", cfConsumidorFinal));
  EXPECT_EQ(Row(s.vBCUFDest, s.pFCPUFDest, s.pICMSUFDest, s.pICMSInter, s.pICMSInterPart, s.vFCPUFDest, s.vICMSUFDest,
                s.vICMSUFRemet),
            "1 2 3 4 5 6 7 8");
}

}  // namespace
}  // namespace zelt::test
