/*
 * Checks the parts of the printed report that can be tested without printing: number formats, PDF
 * names, the link to the component, item and payment texts, and net values. Most tests set options
 * on a report and compare the returned text or amount. The link runs both ways between component
 * and report, so either side must clear it in the other when it is replaced or destroyed.
 */
#include <gtest/gtest.h>

#include "common/files.h"
#include "nfe/nfe_component.h"
#include "nfe/report/danfce_report.h"
#include "support/errors.h"
#include "support/invoices/invoices.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

TEST(Report, FormatsNumbersByDecimalsOrByMask) {
  TZeltNFeDANFCEClass report;
  EXPECT_EQ(report.FormatarQuantidade(3, false), "3");
  EXPECT_EQ(report.FormatarQuantidade(1234.5, false), "1.234,50");
  // Seven decimals are not accepted, and the quantity is shown with four instead.
  report.CasasDecimais.SetqCom(7);
  EXPECT_EQ(report.ManterQuantidades(2, 0.5), "2,0000\r\n0,5000");
  // A negative number of decimals counts as none.
  report.CasasDecimais.SetAliquota(-1);
  EXPECT_EQ(report.FormatarAliquota(18), "18");
  report.CasasDecimais.Formato = TDetFormato::tdetMascara;
  report.CasasDecimais.MaskvUnCom = "0.000";
  // The second value is zero and is left out, whereas the two quantities above each get a line.
  EXPECT_EQ(report.ManterValoresUnitarios(2.5, 0), "2,500");
}

TEST(Report, SplitsAPdfNameAndArchivesByTheDocument) {
  const TempFolder folder;
  TZeltNFeDANFCEClass report;
  EXPECT_EQ(report.PathPDF(), CaminhoComBarra(CaminhoAplicacao() + "pdf"));
  // The leading space is trimmed and the file name is split from the folder. The blank values set
  // next must change neither part.
  report.SetPathPDF(" " + folder / "cupom.pdf");
  report.SetPathPDF("");
  report.SetNomeDocumento(" ");
  EXPECT_EQ(report.PathPDF() + report.NomeDocumento(), folder / "cupom.pdf");
  // A name without an extension gets ".pdf", and the folder stays as it was.
  report.SetNomeDocumento("é outro");
  EXPECT_EQ(report.PathPDF() + report.NomeDocumento(), folder / "é outro.pdf");

  TZeltNFe nfe;
  nfe.SetDANFE(&report);
  nfe.NotasFiscais.Add().NFe = PlainNFe();
  nfe.NotasFiscais.Add().NFe = PlainNFCe();
  // Both switches are on, and the selected document decides the subfolder: index 1 is the NFC-e.
  nfe.Configuracoes.Arquivos.SepararPorModelo = report.UsaSeparadorPathPDF = true;
  report.SelectDocument(1);
  EXPECT_EQ(report.PathPDF(), CaminhoComBarra(folder / "NFCe"));
}

TEST(Report, TheLinkEndsWithEitherSide) {
  TZeltNFe first;
  TZeltNFeDANFCEClass report;
  {
    // Destroyed after it has been replaced, so its end must not cut the link between the component
    // and the new report.
    TZeltNFeDANFCEClass replaced;
    first.SetDANFE(&replaced);
    report.SetZeltNFe(&first);
    EXPECT_EQ(replaced.ZeltNFe(), nullptr);
  }
  EXPECT_EQ(first.DANFE(), &report);
  EXPECT_EQ(first.NotasFiscais.Add().NFe.Ide.tpImp, TZeltTipoImpressao::tiRetrato);
  EXPECT_EQ(ErrorOf([&] { first.NotasFiscais.ImprimirCancelado(); }),
            "ImprimirDANFE não implementado em: TZeltNFeDANFCEClass");
  // The flag for a cancelled print must be reset even though the printing threw.
  EXPECT_FALSE(report.Cancelada);
  {
    TZeltNFe second;
    second.SetDANFE(&report);
    EXPECT_EQ(first.DANFE(), nullptr);
  }
  EXPECT_EQ(report.ZeltNFe(), nullptr);
  // The temporary report dies at the end of this statement, which must leave the component without
  // a report and not with a dangling pointer.
  TZeltNFeDANFCEClass().SetZeltNFe(&first);
  EXPECT_EQ(first.DANFE(), nullptr);
}

TEST(Report, BuildsTheTextsOfItemsNotesAndPayments) {
  TZeltNFeDANFCEClass report;
  report.QuebraLinhaEmDetalhamentos = false;
  report.ImprimeXPedNItemPed = report.ImprimeCodigoEan = true;
  TNFe nfe = PlainNFCe();
  nfe.Det[0].infAdProd = " Sem glúten|Lote 7 ";
  nfe.Det[0].Prod.xPed = "45";
  EXPECT_EQ(report.ManterXProd(nfe, 0), "Açúcar orgânico 1 - Sem glúten - Lote 7 - N.Pedido = 45  N.Item = ");
  EXPECT_EQ(report.ManterXProd(nfe, 1), "");
  // A code of "SEM GTIN" gives way to the product's own code, and a real one is preferred to it.
  // Both are trimmed, so P1 and 789 join as P1789.
  EXPECT_EQ(report.ManterCodigo("SEM GTIN", " P1 ") + report.ManterCodigo(" 789 ", "P1"), "P1789");
  EXPECT_EQ(report.TrataDocumento(kConsumerCpf), " CPF: 529.982.247-25");
  EXPECT_EQ(report.ManterCst(TqrmCRT::crtMEI, TCSOSNIcms::csosn102, TCSTIcms::cst00), "102");
  // CST 61 is shown even for an issuer whose CSOSN would otherwise be printed.
  EXPECT_EQ(report.ManterCst(TqrmCRT::crtMEI, TCSOSNIcms::csosn102, TCSTIcms::cst61), "61");

  nfe.InfAdic.infAdFisco = "Isenção\r\n";
  for (const char* name : {"Mesa", "Garçom"}) nfe.InfAdic.obsCont.New() = {name, "7"};
  EXPECT_EQ(report.ManterInfAdFisco(nfe) + report.ManterInfContr(nfe) + report.ManterObsFisco(nfe),
            "Isenção|Mesa: 7|Garçom: 7| ");

  report.DescricaoPagamentos.icaAutorizacao = true;
  EXPECT_EQ(report.ManterDescricaoPagamentos(nfe.pag[0]), "Dinheiro  ");
  EXPECT_EQ(
      report.ManterDescricaoPagamentos(
          {.tPag = TqrmFormaPagamento::fpOutro, .xPag = "Crédito", .tBand = TqrmBandeiraCartao::bcElo, .cAut = "9"}),
      "Crédito Elo - Aut: 9");
}

TEST(Report, WorksOutNetValues) {
  TZeltNFeDANFCEClass report;
  TNFe nfe = PlainNFCe();  // of 12.00
  TProd& product = nfe.Det[0].Prod;
  product.vDesc = 1;
  product.vFrete = 20;
  product.vSeg = 300;
  product.vOutro = 4000;
  nfe.Det[0].Imposto.ICMS.vICMSDeson = Amount(0.5);
  // All charges count by default: 12 - 1 + 20 + 300 + 4000 = 4331. With TVLFrete alone, freight
  // and insurance are added and the rest is left out: 12 + 20 + 300 = 332.
  EXPECT_EQ(report.CalcularValorLiquidoItem(nfe, 0), 4331);
  EXPECT_EQ(report.CalcularValorLiquidoItem(nfe, 0, {.TVLFrete = true}), 332);
  report.ExibeICMSDesoneradoComoDesconto = true;
  // The relieved ICMS now counts as a further discount: 12 - 1 - 0.50 = 10.50.
  EXPECT_EQ(report.CalcularValorLiquidoItem(nfe, 0, {.TVLDesconto = true}), 10.5);
  // An index before the first or past the last item gives zero instead of failing.
  EXPECT_EQ(report.CalcularValorLiquidoItem(nfe, -1) + report.CalcularValorDescontoItem(nfe, 1), 0);
}

}  // namespace
}  // namespace zelt::test
