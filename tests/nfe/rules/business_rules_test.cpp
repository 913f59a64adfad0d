/*
 * Runs the business rules on invoices that pass as they are and then changes a few fields to see
 * which rejection codes come out. Sale ties an invoice to its rules and the time of validation,
 * and Violations reduces the error text to its codes. Expect goes through tables of changes, with
 * a fresh invoice for each row. The codes are compared as one string, so their order and
 * repetition count as well as their presence.
 */
#include "nfe/rules/business_rules.h"

#include <gtest/gtest.h>

#include "common/strings.h"
#include "support/fake_clock.h"
#include "support/invoices/invoices.h"

namespace zelt::test {
namespace {

using namespace std::chrono_literals;
using std::chrono::days;
using enum TqrmDestinoOperacao;
using enum TqrmFinalidadeNFe;
using enum TqrmPresencaComprador;
using enum TZeltTipoEmissao;

// A plain sale of one item at 12.00, with its key, ready to be spoilt.
struct Sale : TNFe {
  // The key is written after the move, from the final content. The references declared below point
  // into this very object, so a copied Sale would still refer to the first one.
  explicit Sale(TNFe plain) : TNFe(std::move(plain)) {
    WriteInvoice(*this);
    rules.Ambiente = TZeltTipoAmbiente::taHomologacao;
    rules.tpEmis = 1;
    rules.CodigoUF = 35;
  }

  // The first line of the errors is a heading and is skipped. Each other line starts with a
  // three-digit code, so "715-..." and "777-..." become "715 777". The result of Validar must
  // agree with the list: true exactly when no code is found.
  std::string Violations() {
    const bool valid = rules.Validar(now);
    const Strings lines = SplitLines(rules.Erros);
    Strings codes;
    for (std::size_t i = 1; i < lines.size(); ++i) codes.push_back(lines[i].substr(0, 3));
    EXPECT_EQ(valid, codes.empty());
    return Join(codes, " ");
  }

  // Sets the total and the first payment together, so that a row about totals does not also break
  // the rules on payments.
  void Charge(Amount vNF) { total.vNF = pag[0].vPag = vNF; }
  // The due date counts from the day of validation, so a negative number gives one already past.
  void Instalment(const char* number, int due_in_days, Amount value) {
    Cobr.Dup.New(TDupCollectionItem{number, now.Date() + days(due_in_days), value});
  }

  // Gives the log a known time, which lets a test compare a whole log line.
  FakeClock clock;
  // Validation happens at the moment of emission unless a row moves it.
  DateTime now = Ide.dEmi;
  // Bound to this invoice before a row changes it, and validates it as it then stands.
  TNFeValidarRegras rules{*this};
  TProd& prod = Det[0].Prod;
  TImposto& tax = Det[0].Imposto;
  TICMSTot& total = Total.ICMSTot;
};

struct Case {
  const char* violations;
  void (*change)(Sale&);
};

// Each row starts from a new invoice of one item, so no change carries over to the next. The row
// number in a failure counts from 0.
void Expect(TNFe (*plain)(int), std::initializer_list<Case> cases) {
  for (const Case& row : cases) {
    Sale sale(plain(1));
    row.change(sale);
    EXPECT_EQ(sale.Violations(), row.violations) << "row " << &row - cases.begin();
  }
}

TEST(BusinessRules, PlainInvoicesPass) {
  // The large invoice makes the sums run over many items, which the tables below, with one item
  // each, do not.
  for (const int items : {1, 990}) {
    EXPECT_EQ(Sale(PlainNFe(items)).Violations(), "");
    EXPECT_EQ(Sale(PlainNFCe(items)).Violations(), "");
  }
}

TEST(BusinessRules, ReportsEveryViolationUnderAHeadingAndStartsAfresh) {
  Sale sale(PlainNFCe(2));
  sale.Ide.finNFe = fnAjuste;
  // The index counts from 0 and the message from 1, so this item is reported as nItem 2.
  sale.Det[1].Prod.NCM = "17";
  EXPECT_FALSE(sale.rules.Validar(sale.now));
  EXPECT_EQ(sale.rules.Erros,
            "Erro(s) nas Regras de negócios da NF-e: 123\r\n"
            "715-Rejeição: Rejeição: NFC-e com finalidade inválida\r\n"
            "777-Rejeição: Obrigatória a informação do NCM completo [nItem: 2]\r\n");
  EXPECT_TRUE(Contains(sale.rules.Log(), "\r\n14:30:00:000 - Validar: 897-Código do documento: 123\r\n"));

  // Validated again with the same rules object: the errors of the first run must not remain once
  // the invoice is corrected.
  sale.Ide.finNFe = fnNormal;
  sale.Det[1].Prod.NCM = "17019900";
  EXPECT_TRUE(sale.rules.Validar(sale.now));
  EXPECT_EQ(sale.rules.Erros, "");
}

// clang-format off
TEST(BusinessRules, EmissionAndParties) {
  // Several rows come in pairs around a limit: exactly 30 days after emission passes, and one
  // second more gives 228. The emission type in the invoice must agree with the one given to the
  // rules, so teSVCAN is refused while the rules hold 1 and passes once they hold 6. A CNPJ ending
  // in 80 fails where 81 would be right.
  Expect(PlainNFe, {
    {"", [](Sale& s) { s.now = s.now + days(30); }},
    {"228", [](Sale& s) { s.now = s.now + days(30) + 1s; }},
    {"226 703 897", [](Sale& s) { s.rules.CodigoUF = 33; s.now = s.now - 1s; s.Ide.cNF = s.Ide.nNF; }},
    {"701 768", [](Sale& s) { s.infNFe.Versao = 2; }},
    {"253 270 271 252", [](Sale& s) { s.infNFe.ID.back() ^= 1; s.Ide.cMunFG = 3304550; s.Ide.tpAmb = {}; }},
    {"570 370", [](Sale& s) { s.Ide.tpEmis = teSVCAN; s.Ide.procEmi = TZeltProcessoEmissao::peAvulsaFisco; }},
    {"", [](Sale& s) { s.Ide.tpEmis = teSVCAN; s.rules.tpEmis = 6; s.Ide.dhCont = s.now + 1h; }},
    {"571 556 569", [](Sale& s) { s.rules.tpEmis = 3; s.Ide.dhCont = s.now - days(31); }},
    {"711 713 557 558", [](Sale& s) { s.Ide.tpEmis = teOffLine; s.rules.tpEmis = 7; s.Ide.dhCont = s.now + 10h; }},
    {"207 229 209 208", [](Sale& s) { s.Emit.CNPJCPF = s.Dest.CNPJCPF = "11222333000180"; s.Emit.IE = ""; }},
    {"226 272 273", [](Sale& s) { s.Emit.EnderEmit.cMun = 3304550; }},
    {"513", [](Sale& s) { s.Retirada.UF = s.Entrega.UF = "ex"; }},
    {"515 279", [](Sale& s) { s.Entrega = {.cMun = kSaoPauloCity, .UF = "EX"}; }},
    {"276 277 278 279", [](Sale& s) { s.Retirada = s.Entrega = {.cMun = 3304550, .xMun = "Niterói", .UF = "SP"}; }},
    {"", [](Sale& s) { s.Retirada = {.cMun = 9999999, .xMun = "Assunção", .UF = "EX"}; }},
    {"542 559 544", [](Sale& s) { s.Transp.Transporta = {.CNPJCPF = "11222333000180", .IE = "1"}; }},
    {"237 543", [](Sale& s) { s.Dest.CNPJCPF = s.Transp.Transporta.CNPJCPF = "529.982.247-24"; }},
    {"323 325", [](Sale& s) {
       // The second and fourth numbers have wrong check digits, so each kind of document is
       // reported once, 323 for the CNPJ and 325 for the CPF, while the valid ones between them
       // raise nothing.
       for (const char* id : {kBuyerCnpj, "11222333000180", kConsumerCpf, "52998224724"}) s.autXML.New().CNPJCPF = id;
     }},
  });
}

TEST(BusinessRules, Model55) {
  // Code 871 appears twice in the first row because it is raised for each payment and pag.New()
  // adds a second. In the row with instalments due in 0, 10, 5 and 20 days the values are right,
  // as 4 × 3 = 12. Only the order is broken, where 5 follows 10, and this gives 867 alone. The
  // bill that does not add up is accepted when the invoice is an adjustment.
  Expect(PlainNFe, {
    {"321 871 871", [](Sale& s) { s.Ide.finNFe = fnDevolucao; s.pag.New(); }},
    {"", [](Sale& s) {
       // The same kind of return passes here because its item refers to a document and its payment
       // says that nothing is paid.
       s.Ide.finNFe = fnDevolucao;
       s.Det[0].DFeReferenciado.chaveAcesso = "35";
       s.pag[0].tPag = TqrmFormaPagamento::fpSemPagamento;
     }},
    {"504 710", [](Sale& s) { s.Ide.dSaiEnt = s.now + days(31); s.Ide.tpImp = TZeltTipoImpressao::tiNFCe; }},
    {"505 506 794", [](Sale& s) { s.Ide.dSaiEnt = s.now - days(31); s.Ide.indPres = pcEntregaDomicilio; }},
    {"254 864", [](Sale& s) { s.Ide.finNFe = fnComplementar; s.Ide.indPres = pcPresencialForaEstabelecimento; }},
    {"269 678", [](Sale& s) { s.Ide.finNFe = fnComplementar; s.Ide.NFref.New().RefNFP = {.CNPJCPF = "1", .nNF = 1}; }},
    {"255", [](Sale& s) { s.Ide.finNFe = fnComplementar; s.Ide.NFref.New().RefNF.CNPJ = "1"; s.Ide.NFref.New(); }},
    {"723 724 726 773", [](Sale& s) { s.Dest = {.idEstrangeiro = "X1", .xNome = " "}; s.Ide.indPres = pcInternet; }},
    {"721 509 771 868", [](Sale& s) {
       s.Ide.idDest = doInterestadual;
       s.Dest.CNPJCPF = "";
       s.Dest.EnderDest.UF = "ex";
       s.Transp.Reboque.New();
     }},
    {"727 790", [](Sale& s) { s.Ide.idDest = doExterior; }},
    {"769", [](Sale& s) { s.pag.Clear(); }},
    {"895 902", [](Sale& s) { s.Cobr.Fat = {"1", 10, 11, 0}; }},
    {"", [](Sale& s) { s.Cobr.Fat = {"1", 10, 11, 0}; s.Ide.finNFe = fnAjuste; s.pag[0].vPag = 99; }},
    {"867", [](Sale& s) { for (const int due : {0, 10, 5, 20}) s.Instalment("001", due, 3); }},
    {"857 894 867 851", [](Sale& s) { s.Cobr.Fat = {"1", 12, 2, 10}; s.Instalment("", -1, 9); }},
  });
}

TEST(BusinessRules, Model65) {
  // Ten minutes between emission and validation pass and eleven give 704, but an invoice issued
  // offline with a justification is exempt.
  Expect(PlainNFCe, {
    {"", [](Sale& s) { s.now = s.now + 10min; }},
    {"704", [](Sale& s) { s.now = s.now + 11min; }},
    {"", [](Sale& s) { s.now = s.now + 11min; s.Ide.tpEmis = teOffLine; s.Ide.xJust = "Sem conexão"; }},
    {"705 706 707 708", [](Sale& s) {
       s.Ide.dSaiEnt = s.now;
       s.Ide.tpNF = TTipoNFe::tnEntrada;
       s.Ide.idDest = doExterior;
       s.Ide.NFref.New();
     }},
    {"709 782 716 570", [](Sale& s) { s.Ide.tpImp = {}; s.Ide.tpEmis = teSCAN; s.Ide.indFinal = {}; }},
    {"783 717 718 570", [](Sale& s) { s.Ide.tpEmis = teSVCRS; s.Ide.indPres = pcInternet; s.Emit.IEST = "1"; }},
    {"789 729 730", [](Sale& s) { s.Dest = {.IE = "1", .ISUF = "1"}; }},
    {"787 786", [](Sale& s) { s.Ide.indPres = pcEntregaDomicilio; }},
    {"", [](Sale& s) {
       // The row above lacked these details and was refused. A home delivery passes once it has an
       // address and an identified carrier.
       s.Ide.indPres = pcEntregaDomicilio;
       s.Entrega.xLgr = "Rua do Comércio";
       s.Transp = {.Transporta = {kConsumerCpf, "João"}};
     }},
    {"753 754 755 756 757 758 759", [](Sale& s) {
       s.Transp = {.Transporta = {.UF = "SP"}, .retTransp = {1}, .veicTransp = {"A"}, .vagao = "1", .balsa = "1"};
       s.Transp.Reboque.New();
     }},
    {"760 762 763", [](Sale& s) { s.Cobr.Dup.New(); s.compra.xCont = "1"; s.cana.deduc.New(); }},
    {"769 865", [](Sale& s) { s.pag.Clear(); }},
  });
}

TEST(BusinessRules, Items) {
  // One change can break several rules. In the last row the item is marked as not counting towards
  // the total, which gives 774, but the totals still include it, so they no longer match and bring
  // four more codes.
  Expect(PlainNFCe, {
    {"383 766 528", [](Sale& s) {
       s.tax.ICMS.CSOSN = TCSOSNIcms::csosn101;
       s.tax.ICMS.CST = TCSTIcms::cst10;
       s.tax.ICMS.pICMS = 17;
     }},
    {"", [](Sale& s) { s.total.vICMS = s.tax.ICMS.vICMS = Amount(2.17); }},
    {"766 725 740 743", [](Sale& s) { s.tax.ICMS.CST = TCSTIcms::cst51; s.prod.CFOP = "3102"; }},
    {"725 741", [](Sale& s) { s.prod.CFOP = ""; s.tax.ICMS.CST = TCSTIcms::cstPart90; }},
    {"736 738 348", [](Sale& s) { s.prod.veicProd.chassi = s.prod.nRECOPI = "1"; s.prod.arma.New(); }},
    {"742 743 746 749", [](Sale& s) { s.tax.IPI.pIPI = s.tax.II.vIOF = s.tax.PISST.pPis = s.tax.COFINSST.vBC = 1; }},
    {"774 531 532 564 610", [](Sale& s) { s.prod.IndTot = TqrmIndicadorTotal::itNaoSomaTotalNFe; }},
  });
  // Medicine without a batch record gives 873, unless the CFOP is 5922. With a record the 873 goes
  // away, but a date of manufacture in the future is then reported.
  Expect(PlainNFe, {
    {"625 530 287", [](Sale& s) {
       s.tax.ICMS.motDesICMS = TqrmMotivoDesoneracaoICMS::mdiSuframa;
       s.tax.ISSQN.cMunFG = 3304550;
     }},
    {"611 882 885", [](Sale& s) { s.prod.cEAN = "789"; s.prod.cEANTrib = "sem gtin"; }},
    {"612 884 886 889", [](Sale& s) { s.prod.cEAN = " "; s.prod.cEANTrib = "789"; }},
    {"", [](Sale& s) { s.prod.cEAN = "SEM GTIN"; s.prod.cEANTrib = ""; }},
    {"", [](Sale& s) { s.prod.cEAN = ""; s.infNFe.Versao = 3.1; s.pag.Clear(); }},
    {"879 461", [](Sale& s) { s.prod.indEscala = TqrmIndEscala::ieNaoRelevante; s.prod.comb.pGNi = 1; }},
    {"489 854 855", [](Sale& s) { s.prod.CNPJFab = "1"; s.prod.comb = {.cProdANP = 210203001, .pGLP = 99}; }},
    {"", [](Sale& s) { s.prod.uTrib = "kg"; s.prod.comb = {.cProdANP = 210203001, .pGLP = 99, .pGNn = 1}; }},
    {"877 870", [](Sale& s) { s.prod.med.New().cProdANVISA = "1"; s.prod.rastro.New().dFab = s.now + days(1); }},
    {"873", [](Sale& s) { s.prod.med.New().cProdANVISA = "1"; }},
    {"", [](Sale& s) { s.prod.med.New().cProdANVISA = "1"; s.prod.CFOP = "5922"; }},
  });
}

// Each amount is another power of two, so that none can stand in for another.
void AddEveryCharge(Sale& s) {
  // Each call doubles the value before using it, so the first amount is 0.02. Item and total
  // receive the same amount, which keeps every pair in agreement.
  Amount next(0.01);
  const auto set = [&](Amount& of_item, Amount& of_total) { of_item = of_total = next += next; };
  TICMS& icms = s.tax.ICMS;
  set(s.prod.vDesc, s.total.vDesc);            // 0.02
  set(icms.vICMSDeson, s.total.vICMSDeson);    // 0.04
  set(icms.vICMSST, s.total.vST);              // 0.08
  set(icms.vFCPST, s.total.vFCPST);
  set(icms.vICMSMonoReten, s.total.vICMSMonoReten);
  set(s.Det[0].vIPIDevol, s.total.vIPIDevol);  // these four: 1.20
  set(s.prod.vFrete, s.total.vFrete);
  set(s.prod.vSeg, s.total.vSeg);
  set(s.prod.vOutro, s.total.vOutro);
  set(s.tax.II.vII, s.total.vII);
  set(s.tax.IPI.vIPI, s.total.vIPI);           // these five: 39.68
  set(icms.vBCST, s.total.vBCST);
  set(icms.vFCP, s.total.vFCP);
  set(icms.vFCPSTRet, s.total.vFCPSTRet);
  set(s.tax.vTotTrib, s.total.vTotTrib);
  // The first tax is marked as part of the invoice total and the second as not, so 1000 is added
  // and 2000 is not.
  s.tax.PISST = {.vPIS = 1000, .indSomaPISST = TIndSomaPISST::ispPISSTCompoe};
  s.tax.COFINSST = {.vCOFINS = 2000, .indSomaCOFINSST = TIndSomaCOFINSST::iscCOFINSSTNaoCompoe};
  // Products less discount and relieved ICMS, plus the two groups and the first tax: 12 - 0.02 -
  // 0.04 + 1.20 + 39.68 + 1000 = 1052.82.
  s.Charge(Amount(1052.82));
}

TEST(BusinessRules, Totals) {
  // A total of 1052.86 passes too, since it is the sum without the 0.04 of relieved ICMS taken
  // off, while 1052.83 matches neither and gives 610. A difference of 0.001 in the freight is
  // tolerated and 0.0011 is not. With NCM "00" the value is expected among the services, so
  // swapping the product and service totals removes 564 and 610.
  Expect(PlainNFe, {
    {"", AddEveryCharge},
    {"", [](Sale& s) { AddEveryCharge(s); s.Charge(Amount(1052.86)); }},
    {"610", [](Sale& s) { AddEveryCharge(s); s.Charge(Amount(1052.83)); }},
    {"", [](Sale& s) {
       // With direct billing the group of four amounts stays out of the total: 1052.82 - 1.20 =
       // 1051.62.
       AddEveryCharge(s);
       s.prod.veicProd.tpOP = TqrmTipoOperacao::toFaturamentoDireto;
       s.Charge(Amount(1051.62));
     }},
    {"531 532 795 533 534 564 535 536 537 601 538 602 603 604 861 862 859 863 610 685",
     [](Sale& s) { AddEveryCharge(s); s.total = {}; s.Charge(0); }},
    {"", [](Sale& s) { s.prod.CFOP = "3102"; s.Charge(99); s.total.vFrete = Amount(0.001); }},
    {"535", [](Sale& s) { s.total.vFrete = Amount(0.0011); }},
    {"564 602 603 608 609 610", [](Sale& s) { s.prod.NCM = "00"; }},
    {"602 603 608 609", [](Sale& s) { s.prod.NCM = "00"; s.Ide.finNFe = fnAjuste; }},
    {"602 603 608 609", [](Sale& s) { s.prod.NCM = "00"; std::swap(s.total.vProd, s.Total.ISSQNtot.vServ); }},
    {"772", [](Sale& s) { s.Ide.idDest = doInterestadual; s.Entrega.UF = "sp"; }},
    {"", [](Sale& s) { s.Ide.idDest = doInterestadual; s.Entrega.UF = "SP"; s.prod.comb.UFcons = "RJ"; }},
  });
}

TEST(BusinessRules, Payments) {
  // The invoice is for 12.00. A second payment of 8 makes 20, which is refused without change,
  // passes with 8 in change, since 20 - 8 = 12, and fails with 7, which leaves 13.
  Expect(PlainNFCe, {
    {"866", [](Sale& s) { s.pag.New().vPag = 8; }},
    {"", [](Sale& s) { s.pag.vTroco = s.pag.New().vPag = 8; }},
    {"869", [](Sale& s) { s.pag.New().vPag = 8; s.pag.vTroco = 7; }},
    {"899", [](Sale& s) { s.pag[0].tPag = s.pag.New().tPag = TqrmFormaPagamento::fpSemPagamento; }},
    {"767", [](Sale& s) { s.pag.New().vPag = 8; s.infNFe.Versao = 3.1; }},
  });
}
// clang-format on

}  // namespace
}  // namespace zelt::test
