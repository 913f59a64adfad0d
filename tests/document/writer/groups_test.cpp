// When the groups outside the taxes are written, and what they alert about. Each case changes a plain NF-e.
#include <gtest/gtest.h>

#include "common/ibge.h"
#include "common/municipalities.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "document/writer/nfe_xml_writer.h"
#include "support/http_server.h"
#include "support/invoices/invoices.h"
#include "support/tools.h"

namespace zelt::test {
namespace {

using Change = void (*)(TNFe&);

// Adds only what is lacking to reach the count, so entries a plain invoice already has are
// included in it. A list that is already longer is left alone.
void Grow(auto& list, int count) {
  while (list.Count() < count) list.New();
}

// Many expected texts join the end of one element to the start of another. Finding the end of dest
// directly before det, for example, proves that nothing was written between them, which a search
// for a single tag could not show.
TEST(Groups, FollowTheirConditions) {
  struct Case {
    Change change;
    std::string_view present;
    // The default is a text that no invoice here contains, so a case that gives no second text
    // passes that half of the check.
    std::string_view absent = "(nothing)";
  };
  // Several cases sit on either side of a boundary. A missing GTIN is written as SEM GTIN for an
  // emission on 2 December 2018, but stays empty one minute before that day begins. A buyer
  // registration of one blank gives an empty IE element in model 55 and none in model 65. Country
  // 639 brings an empty idEstrangeiro, while country 0 brings the foreign address without it. The
  // test text replaces a product description by item number, so an NFC-e whose first item is
  // numbered 3 keeps its own.
  const Case cases[] = {
      {[](TNFe& n) { n.Ide.modelo = 65, n.Ide.dSaiEnt = n.Ide.dEmi; }, "<dest>", "<dhSaiEnt>"},
      {[](TNFe& n) { n.Ide.xJust = "Sem rede"; }, "</dhCont><xJust>Sem rede</xJust>"},
      {[](TNFe& n) { n.Ide.tpNFDebito = TtpNFDebito{1}; }, "</finNFe><indFinal>"},
      {[](TNFe& n) { n.Ide.NFref.New() = {.refNFe = "35 26.0", .refNFeSig = "1"}; },
       "<NFref><refNFe>35260</refNFe></NFref>"},
      {[](TNFe& n) { n.Ide.NFref.New().RefECF = {.nECF = "7", .nCOO = "8"}; }, "<nECF>007</nECF><nCOO>000008</nCOO>"},
      {[](TNFe& n) { n.Emit.IE = "110.042", n.Emit.CNAE = "4711302"; }, "<IE>110042</IE><CRT>"},
      {[](TNFe& n) { n.Emit.IE = "", n.Emit.EnderEmit.cPais = 639; }, "<IE></IE>", ">639<"},
      {[](TNFe&) {}, "<xNome>NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL</xNome>", "NOTA FISCAL"},
      {[](TNFe& n) { n.Ide.tpAmb = TZeltTipoAmbiente::taProducao; }, "<xNome>Confeitaria Conceição Ltda</xNome>"},
      {[](TNFe& n) { n = PlainNFCe(), n.Dest.CNPJCPF = "529.982.247-25"; }, "<dest><CPF>52998224725</CPF>",
       "<enderDest>"},
      {[](TNFe& n) { n.Dest.EnderDest.cPais = 639; }, "<dest><idEstrangeiro></idEstrangeiro>", "Campinas"},
      {[](TNFe& n) { n.Dest.EnderDest.cPais = 0; }, "<cMun>9999999</cMun><xMun>EXTERIOR</xMun><UF>EX</UF>", "<idEst"},
      {[](TNFe& n) { n.Dest.indIEDest = TindIEDest::inIsento; }, "<indIEDest>2</indIEDest></dest>"},
      {[](TNFe& n) { n.Dest.IE = " "; }, "</indIEDest><IE></IE>"},
      {[](TNFe& n) { n.Dest.IE = " ", n.Ide.modelo = 65; }, "</indIEDest></dest>"},
      {[](TNFe& n) { n.infNFe.Versao = 2, n.Dest.IE = "", n.Dest.indIEDest = TindIEDest::inIsento; },
       "</enderDest><IE></IE>"},
      {[](TNFe& n) { n.Retirada = {.xNome = "Depósito", .xLgr = " "}; }, "</dest><det "},
      {[](TNFe& n) { n.Det[0].Prod.cEAN = " ", n.Ide.dEmi = DateTime(2018, 12, 2); }, "<cEAN>SEM GTIN</cEAN>"},
      {[](TNFe& n) { n.Det[0].Prod.cEAN = "", n.Ide.dEmi = DateTime(2018, 12, 1, 23, 59); }, "<cEAN></cEAN>"},
      {[](TNFe& n) { n = PlainNFCe(2), n.Det[0].Prod.nItem = 3; }, "Açúcar orgânico 1", "NOTA FISCAL"},
      {[](TNFe& n) { n.Det[0].Prod.CNPJFab = kBuyerCnpj; }, "</NCM><CFOP>"},
      {[](TNFe& n) { n.Det[0].Prod.DI.New(); }, "<vAFRMM>0.00</vAFRMM>"},
      {[](TNFe& n) { n.Det[0].Prod.DI.New().tpViaTransp = TqrmTipoViaTransp::tvAerea; }, "<DI>", "<vAFRMM>"},
      {[](TNFe& n) { n.Det[0].Prod.detExport.New(); }, "<detExport></detExport>"},
      {[](TNFe& n) { n.Det[0].Prod.comb = {.cProdANP = 210203001, .pGLP = 100}; },
       "<pGLP>100.00</pGLP><pGNn>0.0000</pGNn>", "<encerrante>"},
      {[](TNFe& n) { n.infNFe.Versao = 1.1, n.Det[0].Prod.comb = {.cProdANP = 1, .ICMSCons = {.vICMSSTCons = 1}}; },
       "</ICMSComb><ICMSCons>", "<indTot>"},
      {[](TNFe& n) { n.Total.ISSQNtot.dCompet = n.Ide.dEmi; }, "</ICMSTot></total>"},
      {[](TNFe& n) { n.Transp.Transporta.IE = " ISENTO "; }, "<transporta><IE>ISENTO</IE></transporta>"},
      {[](TNFe& n) { n.Transp.retTransp.cMunFG = kSaoPauloCity; }, "<retTransp><vServ>0.00</vServ>"},
      {[](TNFe& n) { n.Cobr.Fat.nFat = "1"; }, "<nFat>1</nFat><vOrig>0.00</vOrig><vDesc>0.00</vDesc><vLiq>0.00</vLiq>"},
      {[](TNFe& n) { n.Cobr.Dup.New(); }, "<cobr><dup><nDup></nDup><dVenc></dVenc>"},
      {[](TNFe& n) { n.pag.Clear(); }, "<pag></pag>"},
      {[](TNFe& n) { n.pag[0].cAut = "1", n.pag[0].UFPag = "SP"; }, "<CNPJPag></CNPJPag><UFPag>SP</UFPag></detPag>"},
      {[](TNFe& n) { n.infNFe.Versao = 3.1, n.infIntermed.CNPJ = n.infRespTec.CNPJ = kBuyerCnpj; },
       "</transp><infAdic>", "<infRespTec>"},
      {[](TNFe& n) { n.infNFe.Versao = 3.1, n.Ide.modelo = 65, n.pag.New(), n.pag.vTroco = 1; },
       "</vPag></pag><pag><tPag>", "<vTroco>"},
      {[](TNFe& n) { n.agropecuario.defensivo.New(), n.agropecuario.guiaTransito.tpGuia = TtpGuia::tpgGTA; },
       "<defensivo>", "<guiaTransito>"},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh invoice, because some changes replace the whole object and the
    // rest must not add up.
    TNFe nfe = PlainNFe();
    c.change(nfe);
    const std::string xml = WriteInvoice(nfe).xml;
    // Both halves are joined in one expectation so that a failure prints the whole document once.
    EXPECT_TRUE(Contains(xml, c.present) && !Contains(xml, c.absent)) << c.present << "\n" << xml;
  }
}

TEST(Groups, FollowTheOptions) {
  TNFe nfe = PlainNFe();
  nfe.Cobr.Fat.nFat = "1";
  // The last digit is off by one from a registration that passes, 110042490114, so the number
  // looks plausible but fails its check digit.
  nfe.Emit.IE = nfe.Dest.IE = nfe.Transp.Transporta.IE = "110042490115";
  nfe.Transp.Transporta.UF = "SP";
  nfe.Dest.ISUF = "101234105";
  // With the default options the wrong registrations raise no alert at all; the four below come
  // from ValidarInscricoes alone.
  EXPECT_EQ(WriteInvoice(nfe).alerts, Strings{});

  TNFeXmlWriter writer(nfe);
  writer.Opcoes.AjustarTagNro = writer.Opcoes.ValidarInscricoes = true;
  // With this off, the zero amounts that otherwise follow nFat are left out, and the fat group
  // holds just its number.
  writer.Opcoes.CamposFatObrigatorios = false;
  // Reducing the format to the identifier makes the list comparable as a whole: one entry for each
  // of the four bad registrations, in the order in which the groups are written.
  writer.Opcoes.FormatoAlerta = "%ID%";
  writer.GerarXml();
  EXPECT_EQ(writer.ListaDeAlertas, (Strings{"C17", "E17", "E18", "X07"}));
  EXPECT_TRUE(Contains(writer.Document.Xml(), "<nro>025</nro>"));
  EXPECT_EQ(ExtrairTagXml(writer.Document.Xml(), "fat"), "<nFat>1</nFat>");
}

TEST(Groups, LookUpWhatAnAddressLacks) {
  // Answers in place of the public IBGE service. A request ending in /estados/ gets the list of
  // states, and any other gets the one city, whatever was asked for.
  const HttpServer server([](const ReceivedRequest& request) -> Reply {
    const Strings json = {"Content-Type: application/json; charset=utf-8"};
    if (request.target.ends_with("/estados/")) return {R"([{"id":35,"sigla":"SP"}])", 200, json};
    return {R"([{"id":3552205,"nome":"Sorocaba","microrregiao":{"mesorregiao":{"UF":{"id":35,"sigla":"SP"}}}}])", 200,
            json};
  });
  // This must come before GerarXml, which makes the lookups; otherwise they would go to the
  // address set earlier.
  ObterIBGE().BaseURL = server.Url("");
  // A new folder keeps a municipality list stored by another run from answering instead of the
  // server.
  const TempFolder cache;
  TNFe nfe = PlainNFe();
  // The two addresses lack opposite parts: the issuer has a city name without a code, and the
  // buyer a code without name or state. Both must end as the same three elements, hence the count
  // of 2 at the end.
  nfe.Emit.EnderEmit.cMun = 0;
  nfe.Emit.EnderEmit.xMun = "Sorocaba";
  nfe.Dest.EnderDest.cMun = 3552205;
  nfe.Dest.EnderDest.xMun = nfe.Dest.EnderDest.UF = "";

  TNFeXmlWriter writer(nfe);
  writer.Opcoes.NormatizarMunicipios = true;
  writer.Opcoes.PathArquivoMunicipios = cache.Path();
  writer.GerarXml();
  EXPECT_EQ(ContarOcorrencias(writer.Document.Xml(), "<cMun>3552205</cMun><xMun>Sorocaba</xMun><UF>SP</UF>"), 2);
}

TEST(Groups, GiveABadValueItsAlertAndAWellFormedDocument) {
  // Each change spoils one value. The texts hold the alert from its identifier up to, but not
  // including, the final full stop.
  const std::pair<Change, std::string> cases[] = {
      {[](TNFe& n) { n.Emit.xNome = ""; }, "C03/xNome(Razão social ou Nome) - Nenhum valor informado"},
      {[](TNFe& n) { n.Det[0].Prod.uCom = "<maçãs>"; },
       "I09/uCom(Unidade Comercial) - Tamanho maior que o máximo permitido [<maçãs>]"},
      {[](TNFe& n) { n.Ide.cMunFG = 3550309; }, "B12/cMunFG(Código do Município FG) - Conteúdo inválido"},
      {[](TNFe& n) { n.Ide.NFref.New().RefNF = {35, "2613", kIssuerCnpj, 1, 1, 1}; },
       "B16/AAMM(Ano e Mês) - Periodo inválido"},
      {[](TNFe& n) { n.Dest.CNPJCPF = "52998224726"; }, "E03/CPF(CPF) - Conteúdo inválido"},
      {[](TNFe& n) { n.Dest.EnderDest.UF = "sp"; }, "E12/UF(Sigla da UF) - Conteúdo inválido"},
      {[](TNFe& n) { n.Dest.EnderDest.cPais = -1; }, "E14/cPais(Código do País) - Conteúdo inválido"},
      {[](TNFe& n) { n.Det[0].Prod.cEANTrib = "7891234567890"; },
       "I12/cEANTrib(Código de Barra do Item Tributação) - Código GTIN inválido."},
      {[](TNFe& n) { n.Det[0].Prod.NVE.New(); },
       "I05a/NVE(Nomenclatura de Valor Aduaneiro e Estatística) - Conteúdo inválido"},
      {[](TNFe& n) { n.Det[0].Prod.comb = {.cProdANP = 1, .descANP = "Óleo", .UFcons = "XX"}; },
       "L120/UFcons(Sigla da UF de consumo) - Conteúdo inválido"},
      {[](TNFe& n) {
         // A single blank counts as no value, so this raises the missing-value alert although the
         // text is not empty.
         n.InfAdic.obsCont.New() = {" ", "x"};
       },
       "ZO5/xCampo(Identificação do Campo) - Nenhum valor informado"},
      {[](TNFe& n) {
         // The limit is counted in characters. Twenty accented letters take 40 bytes in UTF-8 and
         // pass, so only the entry with 21 raises an alert.
         n.InfAdic.obsFisco.New() = {Repeat("é", 20), "x"}, n.InfAdic.obsFisco.New() = {Repeat("é", 21), "x"};
       },
       "ZO8/xCampo(Identificação do Campo) - Tamanho maior que o máximo permitido"},
  };
  for (const auto& [change, alert] : cases) {
    TNFe nfe = PlainNFe();
    change(nfe);
    const WrittenInvoice written = WriteInvoice(nfe);
    // The whole list is compared, so a second alert caused by the same value would fail too. The
    // level placeholder stays in the text as it is.
    EXPECT_EQ(written.alerts, Strings{"TAG:%TAGNIVEL% ID:" + alert + "."});
    // xmllint reads the document from standard input and exits with 0 only if it parses, which the
    // brackets in the unit of measure would prevent if they were left unescaped.
    EXPECT_EQ(RunTool({"xmllint", "--noout", "-"}, written.xml).exit_code, 0) << alert;
  }
}

TEST(Groups, AlertAboutALongListAndWriteItWhole) {
  struct Case {
    void (*grow)(TNFe&, int);
    int limit;
    // The tag is what gets counted in the XML, and the row is how the alert names the list; the
    // two need not match, as detPag and pag show.
    std::string tag, row;
  };
  const Case cases[] = {
      {[](TNFe& n, int count) { Grow(n.Det, count); }, 990, "det", "H02/nItem(Numero do item)"},
      {[](TNFe& n, int count) { Grow(n.autXML, count); }, 10, "autXML", "G50/autXML()"},
      {[](TNFe& n, int count) { Grow(n.Det[0].Prod.med, count); }, 1, "med", "K01/med(Numero do item)"},
      {[](TNFe& n, int count) { Grow(n.Transp.Reboque, count); }, 5, "reboque", "X22/reboque(Reboque)"},
      {[](TNFe& n, int count) { Grow(n.Cobr.Dup, count); }, 120, "dup", "Y07/dup(Numero do item)"},
      {[](TNFe& n, int count) { Grow(n.pag, count); }, 100, "detPag", "YA01/pag()"},
      {[](TNFe& n, int count) { Grow(n.cana.fordia, count); }, 31, "forDia",
       "ZC04/forDia(Grupo de Fornecimento diário de cana)"},
  };
  for (const Case& c : cases) {
    // Both sides of the limit are tried: 990 items raise nothing, and 991 raise one alert.
    for (const int excess : {0, 1}) {
      TNFe nfe = PlainNFe();
      c.grow(nfe, c.limit + excess);
      const WrittenInvoice written = WriteInvoice(nfe);
      const std::string alert =
          c.row + " - Número de ocorrências maior que o máximo permitido - Máximo " + std::to_string(c.limit) + ".";
      // The excess doubles as the expected number of alerts, 0 or 1. Counting this one text leaves
      // room for other alerts that the blank new entries cause.
      EXPECT_EQ(ContarOcorrencias(JoinLines(written.alerts), alert), excess) << alert;
      // An alert does not cut the list. Closing tags are counted because an opening one may carry
      // attributes, as det does with nItem.
      EXPECT_EQ(ContarOcorrencias(written.xml, "</" + c.tag + ">"), c.limit + excess) << c.tag;
    }
  }
}

}  // namespace
}  // namespace zelt::test
