// Invoices that use every tax group. The values differ from one another, so that a swap shows; they add up to nothing.
#include "support/invoices/tax_invoices.h"

#include "common/strings.h"

namespace zelt::test {
namespace {

constexpr char kAdvanceKey[] = "35260211222333000181550010000000991481516230";

TNFe NormalRegime() {
  using enum TCSTIcms;
  TNFe nfe = PlainNFe(0);
  for (const TCSTIcms cst : {cst00, cst02, cst10, cst15, cst20, cst30, cst40, cst41, cst50, cst51, cst53, cst60, cst61,
                             cst70, cst90, cstPart10, cstPart90, cstRep41, cstRep60}) {
    TICMS& icms = AddItem(nfe).Imposto.ICMS = FilledIcms();
    icms.CST = cst;
    if (!IsOneOf(cst, cstPart10, cstPart90)) continue;
    icms.UFST = "PR";
    icms.pBCOp = 80;
    icms.vBCFCP = icms.pFCP = icms.vFCP = icms.vICMSSTDeson = 0;  // ICMSPart has no room for them
  }
  return nfe;
}

TNFe SimplesNacional() {
  using enum TCSOSNIcms;
  TNFe nfe = PlainNFe(0);
  nfe.Emit.CRT = TqrmCRT::crtSimplesNacional;
  for (const TCSOSNIcms csosn :
       {csosn101, csosn102, csosn103, csosn201, csosn202, csosn203, csosn300, csosn400, csosn500, csosn900}) {
    (AddItem(nfe).Imposto.ICMS = FilledIcms()).CSOSN = csosn;
  }
  return nfe;
}

TNFe OtherTaxes() {
  TNFe nfe = PlainNFe(5);

  TImposto& by_rate = nfe.Det[0].Imposto;
  by_rate.vTotTrib = Amount(3.21);
  by_rate.IPI = {"", kBuyerCnpj, "Selo de importação", 12, "999", TqrmCstIpi::ipi50, 12, 0, 0, 5, Amount(0.6)};
  by_rate.II = {13, 2, 3, 1};
  by_rate.PISST = {14, 2, 0, 0, Amount(0.28), TIndSomaPISST::ispPISSTCompoe};
  by_rate.COFINSST = {15, 3, 0, 0, Amount(0.45), TIndSomaCOFINSST::iscCOFINSSTNaoCompoe};
  by_rate.ICMSUFDest = {16, 17, 2, 18, 12, 100, Amount(0.34), Amount(0.96), Amount(0.01)};

  TImposto& by_quantity = nfe.Det[1].Imposto;
  by_quantity.IPI = {
      .cEnq = "999", .CST = TqrmCstIpi::ipi99, .qUnid = 2, .vUnid = Amount(0.1234), .vIPI = Amount(0.25)};
  by_quantity.PIS = {.CST = TCSTPis::pis03, .vPIS = 6, .qBCProd = 2, .vAliqProd = 3};
  by_quantity.COFINS = {.CST = TCSTCofins::cof03, .vCOFINS = 20, .vAliqProd = 4, .qBCProd = 5};
  by_quantity.PISST = {.qBCProd = 2, .vAliqProd = 7, .vPIS = 14};
  by_quantity.COFINSST = {.qBCProd = 3, .vAliqProd = 8, .vCOFINS = 24};

  TDetCollectionItem& untaxed = nfe.Det[2];
  untaxed.Imposto.IPI = {.cEnq = "301", .CST = TqrmCstIpi::ipi52};
  untaxed.Imposto.PIS = {TCSTPis::pis07};
  untaxed.Imposto.COFINS = {TCSTCofins::cof07};
  untaxed.pDevol = 50;
  untaxed.vIPIDevol = Amount(0.4);
  untaxed.obsCont = {"Seção", "Prateleira à direita"};
  untaxed.obsFisco = {"Isenção", "Convênio 18/97"};
  untaxed.Prod.cBenef = "SP070130";
  untaxed.Prod.CredPresumido.New() = {"SP020010", 3.5, 0.56};
  untaxed.Prod.CredPresumido.New() = {"SP020020", 1.25, 0.2};

  TImposto& other = nfe.Det[3].Imposto;
  other.PIS.CST = TCSTPis::pis49;
  other.COFINS.CST = TCSTCofins::cof49;

  TImposto& service = nfe.Det[4].Imposto;
  service.ICMS = {};
  service.ISSQN = {.vBC = 20,
                   .vAliq = 5,
                   .vISSQN = 1,
                   .cMunFG = kSaoPauloCity,
                   .cListServ = "14.01",
                   .vDeducao = 2,
                   .vOutro = 3,
                   .vDescIncond = 4,
                   .vDescCond = 6,
                   .vISSRet = 7,
                   .indISS = TqrmindISS::iiIsencao,
                   .cServico = "Manutenção",
                   .cMun = 3509502,
                   .cPais = 1058,
                   .nProcesso = "Ação 12/2026",
                   .indIncentivo = TindIncentivo::iiNao};
  service.PIS = {.CST = TCSTPis::pis99, .vPIS = 18, .qBCProd = 2, .vAliqProd = 9};
  service.COFINS = {.CST = TCSTCofins::cof99, .vCOFINS = 22, .vAliqProd = 11, .qBCProd = 2};
  return nfe;
}

TIBSCBS& AddReformItem(TNFe& nfe, TCSTIBSCBS cst) {
  TIBSCBS& tax = AddItem(nfe).Imposto.IBSCBS;
  tax.CST = cst;
  tax.cClassTrib = std::string(CSTIBSCBSParaCodigo(cst)) + "001";
  return tax;
}

TgIBSCBS PlainIbsCbs() {
  return {.vBC = 100,
          .vIBS = 0.15,
          .gIBSUF = {.pIBSUF = 0.1, .vIBSUF = 0.1},
          .gIBSMun = {.pIBSMun = 0.05, .vIBSMun = 0.05},
          .gCBS = {.pCBS = 0.9, .vCBS = 0.9}};
}

TNFe TaxReform() {
  using enum TCSTIBSCBS;
  TNFe nfe = PlainNFe(0);
  nfe.Ide.gPagAntecipado.New().refNFe = kAdvanceKey;

  TIBSCBS& adjusted = AddReformItem(nfe, cst510);
  adjusted.gIBSCBS = {100,
                      1.5,
                      {0.1, {10, 0.11}, {0.12}, {13, 0.014}, 0.15},
                      {0.2, {20, 0.21}, {0.22}, {23, 0.024}, 0.25},
                      {0.9, {30, 0.31}, {0.32}, {33, 0.034}, 0.35},
                      {cst000, "000001", 1.1, 1.2, 1.3, 1.4, 1.5, 1.6}};
  adjusted.gCredPresOper = {90, TcCredPres::cp01, {2.1, 2.2, 0}, {2.3, 0, 2.4}};
  nfe.Det[0].Imposto.ISel = {TCSTIS::cstis000, "000001", 12, 10, 0.5, "UN", 2, 1.2};
  nfe.Det[0].DFeReferenciado = {kAdvanceKey, 7};

  AddReformItem(nfe, cst620).gIBSCBSMono = {
      {10, 3.1, 3.2, 31, 32}, {11, 4.1, 41, 4.2, 42}, {12, 5.1, 51, 5.2, 52}, {6.1, 61, 6.2, 62}, 71, 72};
  AddReformItem(nfe, cst800).gTransfCred = {81, 82};
  AddReformItem(nfe, cst811).gAjusteCompet = {DateTime(2026, 1, 1), 83, 84};
  AddReformItem(nfe, cst810).gCredPresIBSZFM = {DateTime(2026, 2, 1), TTpCredPresIBSZFM::tcpBensCapital, 85};
  TIBSCBS& donation = AddReformItem(nfe, cst410);
  donation.indDoacao = TIndicadorEx::tieSim;
  donation.gEstornoCred = {86, 87};

  nfe.Total.ISTot = {1.2};
  nfe.Total.IBSCBSTot = {
      100, {{1, 2, 3}, {4, 5, 6}, 7, 8, 9}, {10, 11, 12, 13, 14}, {15, 16, 17, 18, 19, 20}, {86, 87}};
  return nfe;
}

TNFe WithPlainIbsCbs(TNFe nfe) {
  AddReformItem(nfe, TCSTIBSCBS::cst000).gIBSCBS = PlainIbsCbs();
  nfe.Total.IBSCBSTot = {100, {{.vIBSUF = 0.1}, {.vIBSMun = 0.05}, 0.15}, {.vCBS = 0.9}};
  return nfe;
}

TNFe GovernmentPurchase() {
  TNFe nfe = WithPlainIbsCbs(PlainNFe(0));
  nfe.Ide.gCompraGov = {TtpEnteGov::tcgMunicipios, 12.5, TtpOperGov::togFornecimento};
  nfe.Det[0].Imposto.IBSCBS.gIBSCBS.gTribCompraGov = {1.1, 1.2, 1.3, 1.4, 1.5, 1.6};
  nfe.Det[0].Imposto.IBSCBS.gCredPresOper = {90, TcCredPres::cp04, {2.1, 0, 2.2}, {2.3, 2.4, 0}};
  return nfe;
}

}  // namespace

TICMS FilledIcms() {
  TICMS v;
  int next = 0;
  for (Amount* value : {&v.pRedBC,
                        &v.vBC,
                        &v.pICMS,
                        &v.vICMS,
                        &v.pMVAST,
                        &v.pRedBCST,
                        &v.vBCST,
                        &v.pICMSST,
                        &v.vICMSST,
                        &v.vBCSTRet,
                        &v.vICMSSTRet,
                        &v.pCredSN,
                        &v.vCredICMSSN,
                        &v.vBCSTDest,
                        &v.vICMSSTDest,
                        &v.vICMSDeson,
                        &v.vICMSOp,
                        &v.pDif,
                        &v.vICMSDif,
                        &v.vBCFCP,
                        &v.pFCP,
                        &v.vFCP,
                        &v.vBCFCPST,
                        &v.pFCPST,
                        &v.vFCPST,
                        &v.vBCFCPSTRet,
                        &v.pFCPSTRet,
                        &v.vFCPSTRet,
                        &v.pST,
                        &v.pRedBCEfet,
                        &v.vBCEfet,
                        &v.pICMSEfet,
                        &v.vICMSEfet,
                        &v.vICMSSubstituto,
                        &v.vICMSSTDeson,
                        &v.vFCPDif,
                        &v.vFCPEfet,
                        &v.pFCPDif,
                        &v.vICMSMono,
                        &v.vICMSMonoReten,
                        &v.vICMSMonoDif,
                        &v.vICMSMonoRet,
                        &v.qBCMono,
                        &v.qBCMonoReten,
                        &v.pRedAdRem,
                        &v.vICMSMonoOp,
                        &v.qBCMonoRet,
                        &v.adRemICMS,
                        &v.adRemICMSReten,
                        &v.adRemICMSRet}) {
    *value = Amount(++next / 10.0 + 0.01);  // below 10, as the four-decimal rates have room for one digit
  }
  v.orig = TOrigemMercadoria::oeEstrangeiraAdquiridaBrasil;
  v.modBC = TqrmDeterminacaoBaseIcms::dbiValorOperacao;
  v.modBCST = TqrmDeterminacaoBaseIcmsST::dbisMargemValorAgregado;
  v.motDesICMS = TqrmMotivoDesoneracaoICMS::mdiOutros;
  v.motDesICMSST = TqrmMotivoDesoneracaoICMS::mdiProdutorAgropecuario;
  v.motRedAdRem = TmotRedAdRem::motOutros;
  v.indDeduzDeson = TIndicadorEx::tieSim;
  v.cBenefRBC = "SP020090";
  return v;
}

std::vector<NamedInvoice> TaxInvoices() {
  std::vector<NamedInvoice> invoices = {
      {"NormalRegime", NormalRegime()},
      {"SimplesNacional", SimplesNacional()},
      {"OtherTaxes", OtherTaxes()},
      {"TaxReform", TaxReform()},
      {"GovernmentPurchase", GovernmentPurchase()},
      {"ConsumerTaxReform", WithPlainIbsCbs(PlainNFCe(0))},
  };
  for (NamedInvoice& invoice : invoices) SumTotals(invoice.nfe);
  return invoices;
}

}  // namespace zelt::test
