/*
 * Prints receipts, event slips and voiding slips through a TZeltPosPrinter and compares the result
 * with the expected paper or device bytes. The Receipt fixture joins the report to the printer and
 * the component, and a callback adds what the printer sends to one shared buffer. A test first
 * changes the invoice or the settings, then prints, then reads the buffer as raw bytes or as
 * trimmed text. Reading it as text empties it, so the next print is seen alone. One test takes the
 * callback away and reads the port's file instead, and the column helpers are tested without a
 * printer.
 */
#include "printing/receipt/escpos_receipt.h"

#include <gtest/gtest.h>

#include "common/files.h"
#include "common/text.h"
#include "nfe/events/event_batch.h"
#include "nfe/nfe_component.h"
#include "nfe/services/voiding_messages.h"
#include "printing/receipt/columns.h"
#include "support/bmp_file.h"
#include "support/errors.h"
#include "support/invoices/invoices.h"
#include "support/scripted_printer.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

using enum TZeltPosPrinterModelo;

// 39 characters, a length that several QR commands in PrintsWholeInEveryDialect carry as hex 27.
// The '|' signs must reach the paper as they are, although the same sign breaks the line in
// infAdFisco.
constexpr char kQrText[] = "https://nfce.example/qr?p=3526|2|1|1|AB";

TNFe AuthorizedSale() {
  TNFe nfe = PlainNFCe(2);
  // The access key follows the letters NFe: 44 digits, which receipts print in groups of four.
  // State 35, the issuer's CNPJ, model 65, series 001 and number 000000123 can be read in it.
  nfe.infNFe.ID = "NFe35260311222333000181650010000001231481516230";
  nfe.Ide.tpAmb = TZeltTipoAmbiente::taProducao;
  nfe.infNFeSupl.qrCode = kQrText;
  nfe.infNFeSupl.urlChave = "nfce.example/consulta";
  nfe.procNFe.nProt = "135260000000001";
  nfe.procNFe.dhRecbto = DateTime(2026, 3, 10, 14, 30, 5);
  return nfe;
}

class Receipt : public testing::Test {
 protected:
  Receipt() {
    // The expected texts hold accented letters in UTF-8, so the printer has to send them in that
    // encoding.
    pos.PaginaDeCodigo = TZeltPosPaginaCodigo::pcUTF8;
    pos.SetPorta(folder / "cupom.txt");
    // Setting handled claims the string as dealt with. The callback holds `this`, so it writes to
    // the fixture's own buffer for as long as it is set.
    pos.OnEnviarStringDevice = [this](std::string_view bytes, bool& handled) {
      printed += bytes;
      handled = true;
    };
    report.SetPosPrinter(&pos);
    report.SetZeltNFe(&component);
  }

  // Clears first, so the result is this print alone. The bytes also stay in printed, where Paper
  // or a later check can still read them.
  Bytes Print() {
    printed.clear();
    report.ImprimirDANFE(&nfe);
    return printed;
  }

  // What a reader sees on the plain-text printer: no blanks at line ends.
  std::string Paper() {
    std::string paper;
    // The exchange takes the buffer and leaves it empty. Each line gets its break in front, so the
    // text starts with a line break, just as the raw literals do after their opening parenthesis.
    for (const std::string& line : SplitLines(std::exchange(printed, {}))) paper += "\n" + TrimRight(line);
    return TrimRight(paper);
  }

  std::string PrintPaper() {
    Print();
    return Paper();
  }

  // Members are destroyed from the last to the first: the report goes before the printer and the
  // component it points to, and the printer before the folder that holds its file.
  TempFolder folder;
  TZeltPosPrinter pos;
  TZeltNFe component;
  TZeltNFeDANFeESCPOS report;
  TNFe nfe = AuthorizedSale();
  Bytes printed;
};

#define EXPECT_HAS(text, part) EXPECT_PRED2(Contains, text, part)
// Streams the text itself, since EXPECT_FALSE would show only true or false. The text argument is
// evaluated again when the check fails, so a Print() given here then prints a second time.
#define EXPECT_LACKS(text, part) EXPECT_FALSE(Contains(text, part)) << (text)

TEST_F(Receipt, AnAuthorizedSale) {
  // A single adjustment shares its row with the net value: 12,00 - 1,00 = 11,00. The second item
  // has three, and the net stands on the last row only: 14,00 - 0,50 + 3,00 + 0,25 = 16,75.
  nfe.Det[0].Prod.vDesc = 1;
  nfe.Det[1].Prod.vDesc = Amount(0.5);
  nfe.Det[1].Prod.vFrete = 3;
  nfe.Det[1].Prod.vOutro = Amount(0.25);
  nfe.Det[1].Imposto.vTotTrib = Amount(4.2);
  // Goes in before SumTotals, like the other amounts. The total to pay is 26,00 - 1,50 + 0,25 +
  // 3,00 = 27,75, and with the change of 2,25 the payment shown is 30,00.
  nfe.pag.vTroco = Amount(2.25);
  SumTotals(nfe);
  nfe.Dest = PlainNFe().Dest;
  nfe.Entrega = {.xNome = "José", .xLgr = "Rua das Acácias", .nro = "7", .xMun = "Jaú", .UF = "SP"};
  // The '|' becomes a line break on paper, so this prints as two lines.
  nfe.InfAdic.infAdFisco = "Isenção|parcial";
  nfe.InfAdic.obsCont.New() = {"Caixa", "Inês"};
  nfe.procNFe.xMsg = "Sorteio nº 5";
  report.ImprimeNomeFantasia = true;
  EXPECT_EQ(PrintPaper(), R"(


Empório Pão & Café
CNPJ: 11.222.333/0001-81 Armazém São João
Ltda
Praça da Sé, 100 Térreo Sé São Paulo-SP
01001-000
Fone:(11)3333-4444 I.E.:110.042.490.114
Documento Auxiliar da Nota Fiscal de Consumidor
Eletrônica
# Código Descrição Qtde Un Valor unit. Valor tot
001 P1 Açúcar orgânico 1
2               UN     X 6,00              12,00
Desconto           -1,00                   11,00
002 P2 Açúcar orgânico 2
2               UN     X 7,00              14,00
Desconto           -0,50
Frete           +3,00
Acréscimo           +0,25                  16,75
Qtde. total de itens                         002
Valor total R$                             26,00
Desconto total                             -1,50
Acréscimo total                            +0,25
Frete total                                +3,00
Valor a Pagar R$   27,75
FORMA DE PAGAMENTO                 VALOR PAGO R$
Dinheiro                                   30,00
Troco R$                                    2,25
Consulte pela Chave de Acesso em
nfce.example/consulta
3526 0311 2223 3300 0181 6500 1000 0001 2314
8151 6230
CONSUMIDOR - CNPJ 45.723.174/0001-10
Confeitaria Conceição Ltda
Rua Barão de Jaguara 25  Cambuí Campinas SP

NFC-e nº 000000123 Série 001 10/03/2026
14:30:00
Protocolo de Autorização:
135260000000001
Data de Autorização 10/03/2026
14:30:05

Isenção
parcial
Sorteio nº 5

https://nfce.example/qr?p=3526|2|1|1|AB

Caixa: Inês
Obrigado pela preferência
INFORMAÇÕES SOBRE A ENTREGA
José
Rua das Acácias 7   Jaú SP

Tributos Totais Incidentes(Lei Federal
12.741/12): R$ 4,20
Durvo.NFe)");
}

TEST_F(Receipt, AContingencySaleOnNarrowPaper) {
  // A third narrower than the 48 columns of the other receipts, so headings wrap or lose their
  // last words while the amounts stay whole. The QR text is longer than the line and still must
  // not be broken.
  pos.ColunasFonteNormal = 32;
  nfe.Ide.tpAmb = TZeltTipoAmbiente::taHomologacao;
  nfe.Ide.tpEmis = TZeltTipoEmissao::teOffLine;
  // Removes the protocol and its date, so the receipt has to say that authorization is pending.
  nfe.procNFe = {};
  nfe.Emit.EnderEmit.fone.clear();
  // Twice 61.728,39 is the 123.456,78 of the next line. With the 1.000,00 added below, the item
  // comes to 124.456,78, and with the first item's 12,00 the sale comes to 124.468,78.
  nfe.Det[1].Prod.vUnCom = 61728.39;
  nfe.Det[1].Prod.vProd = Amount(123456.78);
  nfe.Det[1].Prod.vOutro = 1000;
  nfe.pag[0].tPag = TqrmFormaPagamento::fpOutro;
  // Too long for the row, so the name gives way: 21 characters of it, a blank and the 10 of the
  // amount fill the 32 columns. Its '|' prints as it is.
  nfe.pag[0].xPag = "Vale|compras da associação de moradores";
  SumTotals(nfe);
  report.ViaConsumidor = true;
  report.FormatarNumeroDocumento = false;
  report.ImprimeTributos = TqrmTributos::trbSeparadamente;
  // The total is the sum of the shares, 10,00 + 0,50 = 10,50. The state share is left alone and
  // prints as 0,00.
  report.vTribFed = 10;
  report.vTribMun = Amount(0.5);
  EXPECT_EQ(PrintPaper(), R"(


CNPJ: 11.222.333/0001-81
Armazém São João Ltda
Praça da Sé, 100 Térreo Sé São
Paulo-SP 01001-000
I.E.: 110.042.490.114
Documento Auxiliar da Nota
Fiscal de Consumidor Eletrônica
EMITIDA EM AMBIENTE DE
HOMOLOGAÇÃO - SEM VALOR FISCAL
EMITIDA EM CONTINGÊNCIA
=== Pendente de autorização ====

# Código Descrição Qtde Un Valor
001 P1 Açúcar orgânico 1
2        UN X 6,00         12,00
002 P2 Açúcar orgânico 2
2   UN X 61.728,39    123.456,78
Acréscimo   +1.000,00 124.456,78
Qtde. total de itens         002
Valor total R$        123.468,78
Acréscimo total        +1.000,00
Valor a Pagar R$      124.468,78
FORMA DE PAGAMENTO    VALOR PAGO
Vale|compras da assoc 124.468,78
Consulte pela Chave de Acesso em
nfce.example/consulta
3526 0311 2223 3300 0181 6500
1000 0001 2314 8151 6230
CONSUMIDOR NÃO IDENTIFICADO

NFC-e nº 123 Série 001
10/03/2026 14:30:00 Via
Consumidor

EMITIDA EM AMBIENTE DE
HOMOLOGAÇÃO - SEM VALOR FISCAL
EMITIDA EM CONTINGÊNCIA
    Pendente de autorização

https://nfce.example/qr?p=3526|2|1|1|AB

Obrigado pela preferência
Tributos Incidentes Lei Federal
12.741/12 - Total R$ 10,50
Federal R$ 10,00 Estadual R$
0,00 Municipal R$ 0,50
Durvo.NFe)");
}

TEST_F(Receipt, ItemOptions) {
  // On one line the description gives way to the values. " 2 UN X 6,00 12,00" takes 18 of the 48
  // columns, which leaves 30 for the number, the code and as much of the name as fits.
  report.SetImprimeEmUmaLinha(true);
  nfe.Det[0].Prod.xProd = "Pão de queijo congelado, pacote de um quilo";
  nfe.Det[1].infAdProd = "sem glúten";
  EXPECT_HAS(PrintPaper(), R"(
001 P1 Pão de queijo congelado 2 UN X 6,00 12,00
002 P2 Açúcar orgânico 2       2 UN X 7,00 14,00
       sem glúten
)");
  // The extra text now starts at the left edge, no longer under the description.
  report.ExibeInforAdicProduto = TinfAdcProd::infSeparadamente;
  EXPECT_HAS(PrintPaper(), "14,00\nsem glúten\n");

  // PrintPaper has emptied the buffer, so Paper can be called directly and sees the summary alone.
  report.ImprimirDANFEResumido(&nfe);
  const std::string summary = Paper();
  EXPECT_LACKS(summary, "Código");
  EXPECT_HAS(summary, "Qtde. total de itens");
}

// When a row is too narrow the label or the unit is shortened, and if that is not enough the row
// grows beyond its width.
TEST(ReceiptColumns, AnAmountIsNeverCut) {
  using namespace receipt;
  // "Valor a Pagar R$" has 16 characters and "1.234,56" has 8; with the blank between them that is
  // 25, so in 24 columns the label loses one. In 4 columns no label is left, and the row is 9
  // wide. Wrap counts tags as characters: "Supermercados Sé" would fit in 18, but with its tags it
  // does not.
  const struct {
    std::string line, expected;
  } cases[] = {
      {AmountLine("Valor a Pagar R$", "234,56", 24), "Valor a Pagar R$  234,56"},
      {AmountLine("Valor a Pagar R$", "1.234,56", 24), "Valor a Pagar R 1.234,56"},
      {AmountLine("", "1,00", 8), "    1,00"},
      {AmountLine("Troco", "1.234,56", 4), " 1.234,56"},
      {ValuesLine("2", "UNIDADE", "1,00", "2,00", 48), "2               UNIDAD X 1,00               2,00"},
      {ValuesLine("2", "UN", "1.234,5678901234", "2.469,14", 48), "2         UN X 1.234,5678901234         2.469,14"},
      {ValuesLine("10", "FARDO", "1.234,56", "12.345,60", 26), "10 FA X 1.234,56 12.345,60"},
      {AdjustmentLine("Desconto", "-1,00", "1.234,56", 32), "Desconto          -1,00 1.234,56"},
      {AdjustmentLine("Desconto", "-1.000,00", "1.234,56", 24), "Desco -1.000,00 1.234,56"},
      {Wrap("<n>Supermercados</n> Sé", 18), "<n>Supermercados</n>\r\n Sé"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.line, c.expected);
}

TEST_F(Receipt, ACancellation) {
  // The event comes from the component, while the receipt data around it comes from the fixture's
  // invoice.
  TInfEventoCollectionItem& event = component.EventoNFe.Evento.New();
  event.InfEvento.tpEvento = TZeltTipoEvento::teCancelamento;
  event.InfEvento.SetcOrgao(35);
  event.InfEvento.dhEvento = DateTime(2026, 3, 10, 14, 40);
  event.InfEvento.nSeqEvento = 1;
  event.InfEvento.versaoEvento = "1.00";
  // This text and xMotivo hold tags that the printer knows, and both must appear on paper as
  // written.
  event.InfEvento.detEvento.xJust = "Desistência </corte>";
  event.RetInfEvento.xMotivo = "Evento registrado <n>";
  event.RetInfEvento.nProt = "135260000000002";
  event.RetInfEvento.dhRegEvento = DateTime(2026, 3, 10, 14, 40, 2);
  // Makes ImprimirDANFE print the cancellation layout in place of the items and totals.
  report.Cancelada = true;
  EXPECT_EQ(PrintPaper(), R"(


CNPJ: 11.222.333/0001-81 Armazém São João
Ltda
Praça da Sé, 100 Térreo Sé São Paulo-SP
01001-000
Fone:(11)3333-4444 I.E.:110.042.490.114
Nota Fiscal para Consumidor Final
Número: 000000123 Série: 001
Emissão: 10/03/2026 14:30:00
Valor Documento: R$ 26,00

CHAVE ACESSO
3526 0311 2223 3300 0181 6500 1000 0001 2314 8151 6230
------------------------------------------------
EVENTO
Evento:    110111
Descrição: Cancelamento
Orgão:     35
Ambiente:  PRODUCAO
Emissão:   10/03/2026 14:40:00
Sequencia: 1
Versão:    1.00
Status:    Evento registrado <n>
Protocolo: 135260000000002
Registro:  10/03/2026 14:40:02
------------------------------------------------
CONSUMIDOR NÃO IDENTIFICADO

------------------------------------------------
JUSTIFICATIVA
Desistência </corte>
------------------------------------------------
Consulta via leitor de QR Code
https://nfce.example/qr?p=3526|2|1|1|AB
Protocolo de Autorização
135260000000001 10/03/2026 14:30:05
------------------------------------------------

Durvo.NFe)");
}

TEST_F(Receipt, AVoiding) {
  // The slip is built from the answer kept in the component, so no invoice is needed.
  TRetInutNFe& answer = component.InutNFe.RetInutNFe;
  answer.tpAmb = TZeltTipoAmbiente::taHomologacao;
  answer.cUF = 35;
  answer.ano = 26;
  answer.Modelo = 65;
  answer.Serie = 1;
  answer.nNFIni = 10;
  answer.nNFFin = 12;
  answer.cStat = 102;
  answer.xMotivo = "Inutilização homologada";
  answer.nProt = "135260000000003";
  answer.dhRecbto = DateTime(2026, 3, 10, 15, 0);
  answer.xJust = "Numeração pulada <n>";
  // Unlike ImprimirDANFE, which the other tests call on an inactive printer, this method demands
  // an active one. The refused call must print nothing, or the exact comparison below would fail.
  EXPECT_EQ(ErrorOf([&] { report.ImprimirINUTILIZACAO(); }), "Não está Ativo");
  pos.Ativar();
  report.ImprimirINUTILIZACAO();
  EXPECT_EQ(Paper(), R"(
INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E
 Não possui valor fiscal, simples representação do fato indicado abaixo.
CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA
------------------------------------------------
INUTILIZAÇÃO
ÓRGÃO:            35
AMBIENTE:         HOMOLOGAÇÃO - SEM VALOR FISCAL
ANO:              26
MODELO:           65
SERIE:            1
NUM. INUTILIZADA: 10 a 12
STATUS:           102 - Inutilização homologada
NÚM. PROTOCOLO:   135260000000003 10/03/2026 15:00:00
------------------------------------------------
JUSTIFICATIVA
Numeração pulada <n>
------------------------------------------------
Durvo.NFe)");
  // With an invoice given, the issuer's name is printed as well.
  report.ImprimirINUTILIZACAO(&nfe);
  EXPECT_HAS(Paper(), "Armazém São João");
}

TEST_F(Receipt, NoDocumentValueActsOnThePrinter) {
  pos.SetModelo(ppEscPosEpson);
  // Mixes tags with a raw escape byte. 1B 70 is the ESC/POS command that opens a cash drawer; on
  // paper the escape byte must be gone, which leaves a plain p, and the tags must be readable
  // text.
  const std::string attack = "</abre_gaveta>\x1Bp<bmp>x</bmp></ignorar_tags></qrcode>";
  TProd& product = nfe.Det[0].Prod;
  Address& address = nfe.Emit.EnderEmit;
  auto& observation = nfe.InfAdic.obsCont.New();
  // This payment form prints the text of xPag, so that field is tested too.
  nfe.pag[0].tPag = TqrmFormaPagamento::fpOutro;
  // clang-format off
  for (std::string* value : {
           &nfe.Emit.CNPJCPF, &nfe.Emit.xNome, &nfe.Emit.xFant, &nfe.Emit.IE, &address.xLgr, &address.UF, &address.fone,
           &product.cProd, &product.xProd, &product.uCom, &nfe.Det[0].infAdProd, &nfe.pag[0].xPag,
           &nfe.Dest.idEstrangeiro, &nfe.Dest.xNome, &nfe.Dest.EnderDest.xMun, &nfe.Entrega.xNome, &nfe.Entrega.xLgr,
           &nfe.InfAdic.infAdFisco, &nfe.InfAdic.infCpl, &observation.xCampo, &observation.xTexto,
           &nfe.infNFeSupl.qrCode, &nfe.infNFeSupl.urlChave, &nfe.procNFe.nProt, &nfe.procNFe.xMsg}) {
    *value = attack;
  }
  // clang-format on
  report.ImprimeNomeFantasia = true;
  // The second pass turns on the side-by-side layouts, one-line items and separate product
  // information, because the same values reach the printer there by other paths.
  for (const bool other_layout : {false, true}) {
    report.ImprimeLogoLateral = report.ImprimeQRCodeLateral = other_layout;
    report.SetImprimeEmUmaLinha(other_layout);
    if (other_layout) report.ExibeInforAdicProduto = TinfAdcProd::infSeparadamente;
    const Bytes bytes = Print();
    EXPECT_LACKS(bytes, Raw("1B 70"));
    EXPECT_HAS(bytes, "</abre_gaveta>p<bmp>x</bmp></ignorar_tags></qrcode>");
  }
}

TEST_F(Receipt, PrintsWholeInEveryDialect) {
  const struct {
    TZeltPosPrinterModelo model;
    // Where a command carries a length, it comes from the 39 characters of kQrText. 27 00 is 39,
    // low byte first; 2A 00 is 42, for the text and the three characters before it.
    const char *before_qr_text, *ending;
  } cases[] = {
      {ppTexto, "0A", ""},
      {ppEscPosEpson, "1D 28 6B 2A 00 '1P0'", "1D 56 00"},
      {ppEscBematech, "1D 6B 51 00 08 00 01 27 00", "1B 77"},
      {ppEscDaruma, "1B 81 29 00 04 00", "1B 6D"},
      {ppEscVox, "1D 6B 0B 'LA,'", "1B 77"},
      {ppEscDiebold, "1B 28 6B 2A 00 '1P0'", "1D 56 00"},
      {ppEscEpsonP2, "0A", ""},
      {ppCustomPos, "1D 28 6B 2A 00 '1P1'", "1B 69"},
      {ppEscPosStar, "1D 28 6B 2A 00 '1P0'", "1D 56 00"},
      {ppEscZJiang, "1B 5A 00 'L' 04 27 00", "1D 56 01"},
      {ppEscGPrinter, "1D 28 6B 2A 00 '1P0'", "1D 56 00"},
      {ppEscDatecs, "1D 51 06 04 01 27 00", "1D 56 00"},
      {ppEscSunmi, "1D 28 6B 2A 00 '1P0'", "1D 56 00"},
  };
  pos.PaginaDeCodigo = TZeltPosPaginaCodigo::pc850;
  pos.ConfigLogo = {.KeyCode1 = 1, .KeyCode2 = 0};  // the only logo that all of them have
  // With no callback the bytes go to the port's file, which is read after Desativar has closed the
  // printer.
  pos.OnEnviarStringDevice = nullptr;
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.model));
    pos.SetModelo(c.model);
    report.ImprimirDANFE(&nfe);
    pos.Desativar();
    const Bytes bytes = ReadFileBytes(pos.Porta());
    // The accented letters in code page 850: 87 is ç, A3 is ú and 83 is â.
    EXPECT_HAS(bytes, Raw("'002 P2 A' 87 A3 'car org' 83 'nico 2' 0A"));
    EXPECT_HAS(bytes, " 26,00");
    EXPECT_HAS(bytes, Raw(c.before_qr_text) + kQrText);
    // The sale has no '<' of its own, so one in the output would be a tag that this dialect did
    // not translate.
    EXPECT_LACKS(bytes, "<");
    // Nothing may follow the signature but a line feed and the dialect's ending, which is empty
    // for ppTexto and ppEscEpsonP2.
    EXPECT_TRUE(bytes.ends_with("Durvo.NFe\n" + Raw(c.ending)));
  }
}

TEST_F(Receipt, SideBySideLayoutsNeedPageMode) {
  pos.SetModelo(ppEscPosEpson);
  report.ImprimeLogoLateral = report.ImprimeQRCodeLateral = true;
  report.Logo = folder.Write("logotipo-ção.bmp", SmallLogo());
  pos.PaginaDeCodigo = TZeltPosPaginaCodigo::pc850;
  const Bytes bytes = Print();
  // Four numbers follow 1B 57, low byte first: left, top, width and height. 0E01 is 270 and 3601
  // is 310. The image command then announces 14 bytes: ten of parameters and four of dots, two
  // rows of 16.
  EXPECT_HAS(bytes, Raw("1B 57 0000 0000 0E01 3601 0A 1D 28 4C 0E 00 '0p0' 01 01 31 1000 0200 FFC0 8040"));
  // Starts at 270, exactly where the region before it ends, and is 325 wide.
  EXPECT_HAS(bytes, Raw("1B 57 0E01 0000 4501 3601"));
  // Starts at 57 and is 213 wide, so it also ends at 270, where its neighbour begins.
  EXPECT_HAS(bytes, Raw("1B 57 3900 0000 D500 6C02"));
  EXPECT_HAS(bytes, Raw("1B 57 0E01 0000 4501 6C02"));

  // The receipt before left the condensed font on, which has room enough. This one starts from the normal font.
  pos.ColunasFonteNormal = 42;
  // 1B 4C enters page mode. Each check from here on changes one condition and puts the one before
  // back, so a failure points to a single cause.
  EXPECT_LACKS(Print(), Raw("1B 4C"));
  pos.ColunasFonteNormal = 48;

  report.SuportaCondensado = false;
  EXPECT_LACKS(Print(), Raw("1B 4C"));
  report.SuportaCondensado = true;
  pos.SetModelo(ppEscZJiang);
  // The digits of a region's width must not turn up as text on a printer that gets no regions.
  EXPECT_LACKS(Print(), "270");
}

TEST_F(Receipt, TheGreenReceiptHasRegionsOnlyInPageMode) {
  report.SetNumCopias(2);
  pos.SetModelo(ppEscPosEpson);
  report.ImprimirCupomVerde(kQrText, "<n>Até logo", &nfe);
  EXPECT_HAS(printed, Raw("1B 57 0E01 0000 4501"));
  // The text is printed once although two copies are set. Its tag does act here: 09 is 8 for bold
  // and 1 for the smaller font.
  EXPECT_EQ(ContarOcorrencias(printed, Raw("1B 21 09 'Até logo'")), 1);

  // ImprimirCupomVerde is called without Print, so the buffer has to be emptied by hand.
  printed.clear();
  pos.SetModelo(ppEscZJiang);
  report.ImprimirCupomVerde(kQrText, "", &nfe);
  EXPECT_HAS(printed, Raw("0A ' ' 0A 1B 5A 00"));
  EXPECT_LACKS(printed, "270");
}

TEST_F(Receipt, AFailureLeavesNothingForTheNextCustomer) {
  const Bytes alone = Print();
  TNFe broken = AuthorizedSale();
  // Without a QR code the report must ask the component, which is missing, so printing fails. The
  // fixture's invoice has its own and still prints.
  broken.infNFeSupl.qrCode.clear();
  report.SetZeltNFe(nullptr);
  EXPECT_EQ(ErrorOf([&] { report.ImprimirDANFE(&broken); }), "Componente ZeltNFe não atribuído");
  EXPECT_EQ(Print(), alone);

  pos.LinhasBuffer = 3;
  // A line already waiting in the printer's buffer is printed ahead of the receipt, and again with
  // the second copy.
  pos.Buffer.Add("Senha 42");
  report.SetNumCopias(2);
  EXPECT_EQ(Print(), Repeat("Senha 42\n" + alone, 2));
}

TEST_F(Receipt, TakesWhatIsMissingFromTheComponent) {
  EXPECT_EQ(ErrorOf([&] { report.ImprimirEVENTO(); }), "XML da NFe não informado, obrigatório para o modelo ESCPOS");
  component.Configuracoes.Geral.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  component.Configuracoes.Geral.SetIdCSC("1");
  component.Configuracoes.Geral.SetCSC("0123456789ABCDEF");
  // With both addresses gone from the invoice, the report has to get them from the component, set
  // up above with a CSC and its number.
  nfe.infNFeSupl = {};
  component.NotasFiscais.Add().NFe = nfe;
  report.ImprimirDANFE();
  EXPECT_HAS(printed, component.GetURLQRCode(nfe));
  // Only the first 40 characters are compared, so a line break further on in a long address does
  // no harm.
  EXPECT_HAS(printed, component.GetURLConsultaNFCe(35, nfe.Ide.tpAmb, 4).substr(0, 40));

  // The printer is destroyed while the report still refers to it. The report must notice this and
  // fail as if none had been set.
  auto gone = std::make_unique<TZeltPosPrinter>();
  report.SetPosPrinter(gone.get());
  gone.reset();
  EXPECT_EQ(ErrorOf([&] { report.ImprimirDANFE(); }), "Componente PosPrinter não associado");
}

TEST_F(Receipt, AReportIsTagText) {
  pos.SetModelo(ppEscPosEpson);
  pos.Ativar();
  report.ImprimirRelatorio({"<n>Saída</n>", "fim"}, 2, true, false);
  // Tags in a report do act: the opening one gives 1B 21 08, bold, and the closing one 1B 21 00.
  // Each copy repeats the whole sequence, from the reset 1B 40 on.
  EXPECT_EQ(printed, Repeat(Raw("1B40 1B32 1B6100 0A 1B2108 'Saída' 1B2100 0A 'fim' 0A 1D5600 0A"), 2));
}

}  // namespace
}  // namespace zelt::test
