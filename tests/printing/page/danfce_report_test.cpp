#include "printing/page/danfce_report.h"

#include "common/exceptions.h"
#include "common/files.h"
#include "common/text.h"
#include "fixture.h"
#include "nfe/nfe_component.h"
#include "support/bmp_file.h"
#include "support/errors.h"

namespace zelt::test {
namespace {

// As a 203 dpi thermal printer would show the pages.
std::string ScanQrCode(BytesView pdf) {
  const TempFolder folder;
  ToolOutput({"pdftoppm", "-r", "203", "-gray", folder.Write("cupom.pdf", pdf), folder / "page"});
  Command scan = {"zbarimg", "--quiet", "--raw", "--nodbus", "-Sdisable", "-Sqrcode.enable"};
  for (const std::string& page : ListarArquivos(folder / "page*")) scan.push_back(page);
  return Trim(RunTool(scan).out);
}

std::string Describe(const char* tool, BytesView pdf, Command options = {}) {
  const TempFolder folder;
  options.insert(options.begin(), tool);
  options.push_back(folder.Write("cupom.pdf", pdf));
  return ToolOutput(options);
}

class DanfcePage : public testing::Test {
 protected:
  Bytes Pdf() {
    Bytes pdf;
    report.ImprimirDANFEPDF(pdf, &nfe);
    return pdf;
  }

  void ExpectReceipt(const Strings& texts, const Strings& absent = {}) { ExpectPages(Pdf(), texts, absent); }

  void ExpectPages(BytesView pdf, const Strings& texts, const Strings& absent) {
    const std::string text = PdfText(pdf);
    EXPECT_TRUE(HasInOrder(text, texts));
    for (const std::string& part : absent) EXPECT_FALSE(Contains(text, part)) << part;
    EXPECT_EQ(ScanQrCode(pdf), nfe.infNFeSupl.qrCode);
  }

  TNFe nfe = AuthorizedSale();
  TZeltNFeDANFCeFortes report;
};

TEST_F(DanfcePage, SaleOfOneItem) {
  report.vTroco = 8;
  nfe.pag[0].vPag = 20;
  nfe.Total.ICMSTot.vTotTrib = Amount(3.27);
  ExpectReceipt(
      {"CNPJ: 11.222.333/0001-81 Armazém São João Ltda Praça da Sé, 100 Térreo Sé - São Paulo - SP 01001-000",
       "I.E.: 110.042.490.114 DOCUMENTO AUXILIAR DA NOTA FISCAL DE CONSUMIDOR ELETRÔNICA",
       "# Cód Descrição Qtd Un Vl Unit. Vl Total 001 P1 Açúcar orgânico 1 2 UN X 6,00 12,00",
       "QTD. TOTAL DE ITENS 001 VALOR TOTAL R$ 12,00 FORMA DE PAGAMENTO Valor Pago Dinheiro 20,00 Troco R$ 8,00",
       "Consulte pela Chave de Acesso em https://nfce.example/consulta " + AgruparChaveAcesso(kKey),
       "CONSUMIDOR NÃO IDENTIFICADO NFC-e nº 000000123 Série 001 10/03/2026 14:30:00 Protocolo de Autorização: ",
       "135260000012345 Data de Autorização 10/03/2026 14:30:02 Obrigado pela preferência",
       "Tributos Totais Incidentes(Lei Federal 12.741/12): R$ 3,27 Durvo.NFe"},
      {"EMITIDA", "CANCELADA", "Empório"});
  EXPECT_TRUE(HasInOrder(Describe("pdfinfo", Pdf()), {"Pages:", " 1\n", "226.77", " x 1133.8"}));  // 80 by 400 mm
}

TEST_F(DanfcePage, LongSaleGoesOnToFurtherPagesOrOneLongOne) {
  nfe = AuthorizedSale(200);
  Strings texts;
  for (int n = 1; n <= 200; ++n)
    texts.push_back(fmt::format("{0:03} P{0} Açúcar orgânico {0} 2 UN X {1},00 {2},00", n, 5 + n, 2 * (5 + n)));
  texts.push_back("QTD. TOTAL DE ITENS 200 VALOR TOTAL R$ 42.200,00");
  texts.push_back("Dinheiro 42.200,00");
  for (const bool continuous : {false, true}) {
    report.FormularioContinuo = continuous;
    ExpectReceipt(texts);
    EXPECT_TRUE(Contains(RemoverTexto(" ", Describe("pdfinfo", Pdf())), continuous ? "Pages:1\n" : "Pages:4\n"));
  }
}

TEST_F(DanfcePage, DocumentsWithoutProtocolSaySo) {
  nfe.procNFe = {};
  ExpectReceipt({"NFC-E NÃO ENVIADA PARA SEFAZ", "14:30:00 Via Empresa"}, {"3526 0311", "Autorização"});

  nfe.Ide.tpEmis = TZeltTipoEmissao::teOffLine;
  nfe.Ide.tpAmb = TZeltTipoAmbiente::taHomologacao;
  report.ViaConsumidor = true;
  const std::string test = "EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO SEM VALOR FISCAL";
  const std::string pending = "EMITIDA EM CONTINGÊNCIA Pendente de Autorização";
  ExpectReceipt({test, pending, "2 UN X 6,00 12,00", "VALOR TOTAL R$ 12,00", "Dinheiro 12,00", AgruparChaveAcesso(kKey),
                 "Via Consumidor", pending, test},
                {"Protocolo", "NÃO ENVIADA"});
}

TEST_F(DanfcePage, SideLogoAndSideQrCode) {
  const TempFolder folder;
  report.Logo = folder.Write("padrão.bmp", SmallLogo());
  report.ImprimeLogoLateral = report.ImprimeNomeFantasia = report.Cancelada = true;
  nfe.Dest.CNPJCPF = kConsumerCpf;
  nfe.Dest.xNome = "José Conceição";
  for (const int roll : {302, 219}) {
    for (const bool side_code : {false, true}) {
      report.LarguraBobina = roll;
      report.ImprimeQRCodeLateral = side_code;
      ExpectReceipt({"Empório Pão &", "Armazém", "2 UN X 6,00 12,00", "VALOR TOTAL R$ 12,00", "Dinheiro 12,00",
                     "CONSUMIDOR CPF: 529.982.247-25 José Conceição NFC-e nº 000000123 Série 001", "135260000012345"});
    }
  }
  EXPECT_TRUE(Contains(PdfText(Pdf()), "NFC-e CANCELADA"));
  EXPECT_TRUE(Contains(RemoverTexto(" ", Describe("pdfimages", Pdf(), {"-list"})), "image102rgb"));
}

TEST_F(DanfcePage, AdjustmentsAndNotes) {
  nfe = AuthorizedSale(3);
  for (auto& item : nfe.Det) item.Prod.vDesc = 1;
  nfe.Det[1].Prod.vFrete = nfe.Det[2].Prod.vFrete = Amount(2.5);
  nfe.Det[2].Prod.vSeg = nfe.Det[2].Prod.vOutro = 600;
  nfe.Det[0].infAdProd = "Lote nº 7";
  nfe.pag.vTroco = 6;
  SumTotals(nfe);
  nfe.InfAdic.obsCont.New() = {"Vendedor", "André"};
  nfe.InfAdic.infCpl = "Troca em (7) dias\\|Até já";
  nfe.Entrega.xLgr = "Rua Ipê";
  nfe.Entrega.nro = "9";
  report.vTroco = 99;
  report.ImprimeTributos = TqrmTributos::trbSeparadamente;
  report.vTribFed = 1;
  report.vTribMun = 2;
  ExpectReceipt({"Lote nº 7 2 UN X 6,00 12,00 Desconto -1,00 Valor Líquido 11,00",
                 "14,00 Desconto -1,00 Frete +2,50 Valor Líquido 15,50",
                 "16,00 Desconto -1,00 Frete +2,50 Acréscimo +1.200,00 Valor Líquido 1.217,50",
                 "42,00 Descontos R$ -3,00 Frete R$ +5,00 Acréscimos R$ +1.200,00 VALOR A PAGAR R$ 1.244,00",
                 "Dinheiro 1.250,00 Troco R$ 6,00", "Vendedor: André Troca em (7) dias\\ Até já",
                 "INFORMAÇÕES SOBRE A ENTREGA Rua Ipê 9",
                 "Total R$ 3,00 Federal R$ 1,00 Estadual R$ 0,00 Municipal R$ 2,00"});
}

TEST_F(DanfcePage, ShortLayoutsCutTheDescriptionButNoAmount) {
  nfe.Det[0].Prod.xProd = "Pão de queijo mineiro congelado, pacote econômico";
  report.SetImprimeEmDuasLinhas(true);
  EXPECT_TRUE(HasInOrder(PdfText(Pdf()), {"001 P1 Pão de queijo mineiro congelado, 2 UN X 6,00 12,00"}));
  report.SetImprimeEmUmaLinha(true);
  EXPECT_TRUE(HasInOrder(PdfText(Pdf()), {"001 P1 Pão de queijo m 2 UN X 6,00 12,00"}));

  Bytes summary;
  report.ImprimirDANFEResumidoPDF(summary, &nfe);
  ExpectPages(summary, {"ELETRÔNICA QTD. TOTAL DE ITENS 001"}, {});
  report.ImprimeItens = false;
  EXPECT_EQ(PdfText(Pdf()), PdfText(summary));
}

TEST_F(DanfcePage, Cancellation) {
  nfe.Dest.idEstrangeiro = "AB123";
  nfe.Dest.xNome = "Zoë Muñoz";
  report.Cancelada = true;
  Bytes pdf;
  report.ImprimirEVENTOPDF(pdf, &nfe);
  ExpectPages(pdf,
              {"Empório Pão & Café Armazém São João Ltda CNPJ:11222333000181 IE:110042490114 Praça da Sé",
               "DANFE NFC-e - Documento Auxiliar da Nota Fiscal Eletrônica para Consumidor Final DOCUMENTO CANCELADO",
               "CONTRIBUINTE Obrigado pela preferência CONSUMIDOR CONSUMIDOR ID Estrangeiro: AB123 Zoë Muñoz",
               "Número 000000123 - Série 001 Emissão 10/03/2026 14:30:00 - Via Estabelecimento",
               "https://nfce.example/consulta CHAVE DE ACESSO " + AgruparChaveAcesso(kKey) + " NFC-e CANCELADA",
               "Consulta via leitor de QR Code Protocolo de Autorização: 135260000012345 10/03/2026 14:30:02"},
              {"12,00"});
  EXPECT_EQ(report.ArquivoPDF(), "");
}

TEST_F(DanfcePage, WritesAFileForEachDocumentOfTheComponent) {
  const TempFolder folder;
  TZeltNFe component;
  component.SetDANFE(&report);
  report.SetPathPDF(folder / "março");
  EXPECT_THROW(report.ImprimirDANFEPDF(), EListError);

  component.NotasFiscais.Add().NFe = nfe;
  nfe.infNFe.ID = "NFe42";
  nfe.infNFeSupl.urlChave.clear();
  component.NotasFiscais.Add().NFe = nfe;
  report.ImprimirDANFEPDF();
  EXPECT_TRUE(FileExists(report.PathPDF() + kKey + "-nfe.pdf"));
  EXPECT_EQ(report.ArquivoPDF(), report.PathPDF() + "42-nfe.pdf");
  EXPECT_EQ(report.IndexImpressaoIndividual, 0);
  EXPECT_TRUE(Contains(PdfText(ReadFileBytes(report.ArquivoPDF())), "fazenda.sp.gov.br"));

  report.SetNomeDocumento(folder / "cancelação");
  report.ImprimirEVENTOPDF();
  EXPECT_TRUE(Contains(PdfText(ReadFileBytes(folder / "cancelação.pdf")), "DOCUMENTO CANCELADO"));
}

TEST_F(DanfcePage, FailsRatherThanWriteNothing) {
  const TempFolder folder;
  const auto error = [&] { return ErrorOf([&] { report.ImprimirDANFEPDF(&nfe); }); };
  EXPECT_EQ(ErrorOf([&] { report.ImprimirDANFE(); }), "Componente ZeltNFe não atribuído");

  report.SetPathPDF(folder.Write("arquivo", "x"));
  EXPECT_EQ(error(), "Erro ao gerar PDF. Diretório: " + report.PathPDF() + " não pode ser criado");

  report.SetPathPDF(folder.Path());
  report.MargemSuperior = 380;
  EXPECT_TRUE(error().starts_with("Erro ao preparar o relatório"));
  report.MargemSuperior = 8;
  report.LarguraBobina = 40;
  EXPECT_TRUE(error().starts_with("Erro ao preparar o relatório"));
  report.LarguraBobina = 302;
  nfe.infNFeSupl.qrCode = Repeat("x", 4000);
  EXPECT_EQ(error(), "Não foi possível gerar o QRCode");
  nfe.infNFeSupl.qrCode = " ";
  EXPECT_EQ(error(), "Componente ZeltNFe não atribuído");

  EXPECT_EQ(report.ArquivoPDF(), "");
  EXPECT_FALSE(ExistemArquivos(folder / "*.pdf"));
}

}  // namespace
}  // namespace zelt::test
