// Which tax groups an item gets, what they hold and what they alert about. Each case changes a plain NF-e.
#include <gtest/gtest.h>

#include <cmath>

#include "common/text.h"
#include "document/writer/nfe_xml_writer.h"
#include "support/invoices/tax_invoices.h"

namespace zelt::test {
namespace {

using enum TCSTIcms;
using enum TCSOSNIcms;
using enum TForcarGeracaoTag;

struct Sale {
  TNFe nfe = PlainNFe();
  TNFeXmlWriter writer{nfe};
  TNFeXmlWriterOptions& options = writer.Opcoes;
  TIde& ide = nfe.Ide;
  double& version = nfe.infNFe.Versao;
  TDetCollectionItem& item = nfe.Det[0];
  TImposto& tax = item.Imposto;
  TICMS& icms = tax.ICMS;
  TIBSCBS& reform = tax.IBSCBS;

  void Icms(TCSTIcms cst, TICMS values = {}) { (icms = values).CST = cst; }
  void Simples(TCSOSNIcms csosn, TICMS values = {}) { (icms = values).CSOSN = csosn, nfe.Emit.CRT = TqrmCRT::crtMEI; }
  void Reform(TCSTIBSCBS cst) { reform.CST = cst, reform.cClassTrib = "000001"; }
};

using Change = void (*)(Sale&);

// "PIS(PISNT(CST=07))"
std::string Outline(TZeltXmlNode element) {
  Strings children;
  for (const TZeltXmlNode child : element.Childrens()) {
    if (child.NodeType() == TZeltXmlNodeType::ntElement) children.push_back(Outline(child));
  }
  return std::string(element.Name()) + (children.empty() ? "=" + element.Content() : "(" + Join(children, " ") + ")");
}

struct Case {
  Change change;
  std::string_view present;
  std::string_view absent = "(nothing)";
};

void Check(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    Sale sale;
    c.change(sale);
    sale.writer.GerarXml();
    const std::string outline = Outline(sale.writer.Document.Root());
    EXPECT_TRUE(Contains(outline, c.present) && !Contains(outline, c.absent))
        << c.present << ", without " << c.absent << ", in " << ExtrairEntreMarcas(outline, "imposto", " transp", true);
  }
}

TEST(Taxes, AnItemGetsTheGroupsOfItsKind) {
  Check({
      {[](Sale& s) { s.ide.finNFe = TqrmFinalidadeNFe::fnCredito, s.tax.vTotTrib = 1; }, "imposto(vTotTrib=1.00)"},
      {[](Sale& s) { s.tax.ISSQN.cListServ = "14.01", s.tax.II.vII = 1; }, "imposto(ISSQN(", " II("},
      {[](Sale& s) { s.tax.ISSQN.cListServ = "1401", s.version = 3; }, "imposto(ICMS(", "ISSQN("},
      {[](Sale& s) { s.tax.ISSQN = {.cListServ = "1401", .cSitTrib = TqrmISSQNcSitTrib{1}}, s.version = 2; },
       "cListServ=1401 cSitTrib=N)"},
      {[](Sale& s) { s.tax.ICMSUFDest = {.vBCUFDest = 5, .pICMSInterPart = -1}; }, "imposto(", "ICMSUFDest("},
      {[](Sale& s) { s.tax.ICMSUFDest.pICMSInterPart = 40, s.version = 3.1; }, "pICMSInter=0.00 pICMSInterPart=40.0000",
       "vBCFCPUFDest"},
      {[](Sale& s) { s.item.Prod.CFOP = "3102"; }, "II(vBC=0.00 vDespAdu=0.00 vII=0.00 vIOF=0.00)", "IPI("},
      {[](Sale& s) { s.tax.IPI = {.clEnq = "A", .CST = TqrmCstIpi::ipi53}; }, "IPI(cEnq=999 IPINT(CST=53))"},
      {[](Sale& s) { s.tax.IPI = {.clEnq = "A", .vIPI = 1}, s.version = 3.1; },
       "IPI(clEnq=A cEnq=999 IPITrib(CST=00 vBC="},
      {[](Sale& s) { s.tax.IPI.CST = TqrmCstIpi::ipi53, s.options.GerarTagIPIparaNaoTributado = false; }, "PIS(",
       "IPI("},
      {[](Sale& s) { s.tax.IPI.vIPI = 1, s.ide.modelo = 65; }, "PIS(", "IPI("},
      {[](Sale& s) { s.tax.PIS = {}; }, "PIS(PISAliq(CST=01 vBC=0.00 pPIS=0.0000 vPIS=0.00))"},
      {[](Sale& s) { s.tax.PIS = {}, s.tax.COFINS = {TCSTCofins::cof07}, s.ide.modelo = 65; },
       "COFINS(COFINSNT(CST=07))", "PIS("},
      {[](Sale& s) { s.tax.PIS = {TCSTPis::pis99}, s.tax.COFINS = {TCSTCofins::cof98}, s.ide.modelo = 65; },
       "PISOutr(CST=99 vBC=", "COFINS("},
      {[](Sale& s) { s.tax.PIS.CST = TCSTPis::pis99, s.tax.PIS.qBCProd = 2; },
       "PISOutr(CST=99 qBCProd=2.0000 vAliqProd="},
      {[](Sale& s) { s.tax.PISST.vPIS = 1; }, "PIS(", "PISST"},
      {[](Sale& s) { s.tax.PISST = {.vBc = 1, .indSomaPISST = TIndSomaPISST{2}}, s.version = 3.1; }, "PISST(",
       "indSoma"},
  });
}

TEST(Taxes, IcmsFollowsTheSituationAndTheLayout) {
  Check({
      {[](Sale& s) { s.Simples(csosn101), s.icms.CST = cst61; }, "ICMS61(orig=0 CST=61 qBCMonoRet=0.0000 "},
      {[](Sale& s) { s.Simples(csosn300, {TOrigemMercadoria::oeVazio}); }, "ICMSSN102(CSOSN=300)"},
      {[](Sale& s) { s.Simples(csosn900, {.pICMSST = 1, .vCredICMSSN = 1}); }, "ICMSSN900(orig=0 CSOSN=900)"},
      {[](Sale& s) { s.Simples(csosnVazio); }, "ICMSSN(orig=0 CSOSN=)"},
      {[](Sale& s) { s.Icms(cstICMSOutraUF, FilledIcms()); }, "ICMS(ICMS(orig=2 CST=90))"},
      {[](Sale& s) { s.Icms(cst80, FilledIcms()); }, "ICMS80(orig=2 CST=80)"},
      {[](Sale& s) { s.version = 3; }, "vBC=12.00 pICMS=18.00 vICMS=2.16)"},
      {[](Sale& s) { s.Icms(cst10, {.pRedBC = 5}); }, "vBC=0.00 pICMS=", "UFST"},
      {[](Sale& s) { s.Icms(cst10, {.pRedBC = 5, .UFST = "SP"}); },
       "ICMS10(orig=0 CST=10 modBC=0 vBC=0.00 pRedBC=5.00 "},
      {[](Sale& s) { s.Icms(cstPart10); }, "pBCOp=0.0000 UFST=)"},
      {[](Sale& s) { s.Icms(cst15, {.pRedAdRem = 5}); }, "vICMSMonoReten=0.00)"},
      {[](Sale& s) { s.Icms(cst20, FilledIcms()), s.version = 3; }, "vICMS=0.41)"},
      {[](Sale& s) { s.Icms(cst70, FilledIcms()), s.version = 3; }, "vICMSDeson=1.61 motDesICMS=9)", "FCP"},
      {[](Sale& s) { s.Icms(cst41, FilledIcms()), s.version = 2; }, "ICMS40(orig=2 CST=41 vICMS=0.41 motDesICMS=9)"},
      {[](Sale& s) { s.Icms(cst51, {.pDif = 5}); }, "CST=51 modBC=0 pDif=5.0000)"},
      {[](Sale& s) { s.Icms(cst51), s.ide.cUF = 41; },
       "pRedBC=0.0000 vBC=0.00 pICMS=0.0000 vICMSOp=0.00 pDif=0.0000 vICMSDif=0.00 vICMS=0.00)"},
      {[](Sale& s) { s.Icms(cst60, FilledIcms()), s.version = 1.1; }, "CST=60 vBCST=0.71 vICMSST=0.91)"},
      {[](Sale& s) { s.Icms(cst90, {.pMVAST = 3, .pICMSST = 1, .vFCP = 2}); },
       "CST=90 vFCP=2.00 modBCST=0 pMVAST=3.00 "},
      {[](Sale& s) { s.Icms(cstRep60), s.version = 3.1; },
       "ICMS60(orig=0 CST=60 vBCSTRet=0.00 vICMSSTRet=0.00 vBCSTDest="},
      {[](Sale& s) { s.Icms(cstRep60, {.vFCPSTRet = 1}); },
       "ICMSST(orig=0 CST=60 vBCSTRet=0.00 vICMSSTRet=0.00 vFCPSTRet=1.00 "},
  });
}

TEST(Taxes, OptionsForceTheRetainedAndEffectiveIcms) {
  Check({
      {[](Sale& s) { s.Icms(cst60), s.options.ForcarGerarTagRejeicao938 = fgtSomenteProducao; }, "CST=60)"},
      {[](Sale& s) { s.Icms(cst60), s.options.ForcarGerarTagRejeicao938 = fgtSempre; },
       "CST=60 vBCSTRet=0.00 pST=0.0000 vICMSSubstituto=0.00 vICMSSTRet=0.00)"},
      {[](Sale& s) { s.Icms(cst60), s.options.ForcarGerarTagRejeicao906 = fgtSempre; }, "CST=60)"},
      {[](Sale& s) {
         s.Icms(cst60), s.options.ForcarGerarTagRejeicao906 = fgtSomenteHomologacao,
                        s.ide.indFinal = TqrmConsumidorFinal::cfConsumidorFinal;
       },
       "CST=60 pRedBCEfet=0.0000 vBCEfet=0.00 pICMSEfet=0.0000 vICMSEfet=0.00)"},
  });
}

TEST(Taxes, ReformGroupsFollowTheirConditions) {
  using enum TCSTIBSCBS;
  Check({
      {[](Sale& s) { s.Reform(cst000); },
       "gIBSCBS(vBC=0.00 gIBSUF(pIBSUF=0.0000 vIBSUF=0.00) gIBSMun(pIBSMun=0.0000 vIBSMun=0.00) vIBS=0.00 "
       "gCBS(pCBS=0.0000 vCBS=0.00))"},
      {[](Sale& s) { s.Reform(cst010), s.nfe.Total.IBSCBSTot.gIBS.gIBSUFTot.vIBSUF = 1; }, "IBSCBSTot(vBCIBSCBS=0.00)",
       "gIBSCBS"},
      {[](Sale& s) { s.Reform(cst000), s.writer.GerarXml(), s.reform.cClassTrib = ""; }, "imposto(", "IBSCBS"},
      {[](Sale& s) { s.Reform(cst515); }, "gIBSCBS("},
      {[](Sale& s) { s.Reform(cst515), s.ide.modelo = 65, s.reform.indDoacao = TIndicadorEx::tieNao; },
       "cClassTrib=000001 indDoacao=0)"},
      {[](Sale& s) {
         s.Reform(cst000), s.ide.gCompraGov = {TtpEnteGov{1}, 0, TtpOperGov{1}};
       },
       "gRed(pRedAliq=0.0000 pAliqEfet=0.0000) vCBS=0.00) gTribCompraGov("},
      {[](Sale& s) { s.Reform(cst000), s.ide.gCompraGov = {TtpEnteGov{1}}; }, "gIBSCBS(", "CompraGov"},
      {[](Sale& s) { s.Reform(cst620), s.reform.gIBSCBSMono.gMonoPadrao.qBCMono = 1; }, "gIBSCBSMono(vTotIBSMonoItem="},
      {[](Sale& s) { s.Reform(cst811), s.reform.gAjusteCompet.competApur = DateTime(2026, 1, 15); },
       "competApur=2026-01 "},
      {[](Sale& s) {
         s.Reform(cst410), s.reform.gCredPresOper = {0, TcCredPres::cp02, {1, 7, 5}, {0, 7}},
                           s.reform.gCredPresIBSZFM.tpCredPresIBSZFM = TTpCredPresIBSZFM{1};
       },
       "cCredPres=02 gIBSCredPres(pCredPres=1.0000 vCredPresCondSus=5.00)))", "ZFM"},
      {[](Sale& s) { s.tax.ISel = {.CSTIS = TCSTIS::cstis000, .cClassTribIS = "000001", .pISEspec = 1}; },
       "IS(CSTIS=000 cClassTribIS=000001)", "ISTot"},
  });
}

TEST(Taxes, AlertWithoutStopping) {
  const std::pair<Change, std::string> cases[] = {
      {[](Sale& s) { s.Icms(cstVazio); }, "N12/CST(Código da situação tributária) - Nenhum valor informado"},
      {[](Sale& s) { s.tax.IPI = {.vBC = 1, .qUnid = 1}; },
       "O07/IPITrib(IPI Tributável) - As TAG <vBC> e <pIPI> não podem ser informadas em conjunto com as TAG <qUnid> e "
       "<vUnid>"},
      {[](Sale& s) { s.tax.COFINS.CST = TCSTCofins::cof99, s.tax.COFINS.qBCProd = 1; },
       "S05/COFINSOutr(Grupo PIS outras operações) - As TAG <vBC> e <pCOFINS> não podem ser informadas em conjunto com "
       "as TAG <qBCProd> e <vAliqProd>"},
      {[](Sale& s) { s.tax.ISSQN = {.cMunFG = 9950308, .cListServ = "99.99"}; },
       "U05/cMunFG(Código do Município FG) - Conteúdo inválido"},
      {[](Sale& s) {
         s.tax.ISSQN = {.cMunFG = kSaoPauloCity, .cListServ = "99.99"}, s.options.ValidarListaServicos = true;
       },
       "U06/cListServ(Lista Prestação de Serviços) - Conteúdo inválido"},
      {[](Sale& s) {
         s.item.obsFisco = {Repeat("é", 21), "x"}, s.item.obsCont = {Repeat("é", 20), "x"};
       },
       "VA06/xCampo(Identificação do Campo) - Tamanho maior que o máximo permitido"},
      {[](Sale& s) {
         for (int i = 0; i < 5; ++i) s.item.Prod.CredPresumido.New() = {"SP020010"};
       },
       "I05g/gCred(Quantidade de Documento Fiscal) - Número de ocorrências maior que o máximo permitido - Máximo 4"},
      {[](Sale& s) {
         for (int i = 0; i < 100; ++i) s.ide.gPagAntecipado.New() = {Repeat("1", 44)};
       },
       "BB02/refNFe(Chave de acesso das NF-e referenciadas) - Número de ocorrências maior que o máximo permitido - "
       "Máximo 99"},
      {[](Sale& s) { s.Reform(TCSTIBSCBS::cst811); }, "UB112/competApur() - Nenhum valor informado"},
      {[](Sale& s) { s.item.DFeReferenciado = {"35260211222333000181550010000000991481516231"}; },
       "VB02/chaveAcesso(Chave de acesso do DF-e referenciado) - Conteúdo inválido"},
      // A group whose only value is no number is still written, for its field to say so.
      {[](Sale& s) { s.Reform(TCSTIBSCBS::cst000), s.reform.gIBSCBS.gIBSUF.gRed.pRedAliq = NAN; },
       "UB27/pRedAliq(Percentual da redução de alíquota) - Conteúdo inválido"},
      {[](Sale& s) { s.tax.ISel = {.CSTIS = TCSTIS::cstis000, .cClassTribIS = "000001", .vIS = NAN}; },
       "UB11/vIS(Valor do Imposto Seletivo) - Conteúdo inválido"},
      {[](Sale& s) { s.Reform(TCSTIBSCBS::cst000), s.nfe.Total.IBSCBSTot.gIBS.vIBS = -INFINITY; },
       "W48/vIBS(Valor da IBS) - Conteúdo inválido"},
  };
  for (const auto& [change, alert] : cases) {
    Sale sale;
    change(sale);
    sale.writer.GerarXml();
    EXPECT_EQ(sale.writer.ListaDeAlertas, Strings{"TAG:%TAGNIVEL% ID:" + alert + "."});
  }
}

}  // namespace
}  // namespace zelt::test
