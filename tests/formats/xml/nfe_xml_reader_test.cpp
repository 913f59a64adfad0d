/*
 * Feeds TNFeXmlReader small hand-made documents and checks the TNFe it fills: accepted values,
 * defaults, layouts, encodings and refused input. At nests tags around a value, Invoice puts such
 * groups inside infNFe with a version, and Parse runs the reader on the text. ParseGroups and
 * ParseTaxes shorten this for tests that look at part of an invoice. Exceptions from the reader
 * pass through these helpers, which the tests for bad input rely on.
 */
#include "formats/xml/nfe_xml_reader.h"

#include <gtest/gtest.h>

#include "common/exceptions.h"
#include "common/strings.h"
#include "document/model/nfe.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace zelt {
namespace {

using test::ErrorOf;

// "a/b" and "x" give "<a><b>x</b></a>".
std::string At(std::string_view path, std::string content) {
  // Wrapping starts at the last tag, since a step puts its tag around what is already there. The
  // content goes in unescaped, so calls can be nested, but a literal ampersand must come escaped
  // from the caller.
  const Strings tags = Split(path, '/');
  for (auto tag = tags.rbegin(); tag != tags.rend(); ++tag) content = "<" + *tag + ">" + content + "</" + *tag + ">";
  return content;
}

// The version is pasted in as text, so tests can pass 4,00 or abc. What is given as after follows
// infNFe as its sibling, the place of the supplement and the signature.
std::string Invoice(const std::string& groups, const std::string& version = "4.00", const std::string& after = "") {
  return R"(<NFe xmlns="http://www.portalfiscal.inf.br/nfe"><infNFe Id="NFe35" versao=")" + version + "\">" + groups +
         "</infNFe>" + after + "</NFe>";
}

TNFe Parse(const std::string& xml) {
  TNFe nfe;
  TNFeXmlReader reader(nfe);
  reader.Arquivo = xml;
  EXPECT_TRUE(reader.LerXml());
  return nfe;
}

TNFe ParseGroups(const std::string& groups, const std::string& version = "4.00") {
  return Parse(Invoice(groups, version));
}

TImposto ParseTaxes(const std::string& taxes) { return ParseGroups(At("det/imposto", taxes)).Det[0].Imposto; }

TEST(NFeXmlReader, ReadsTheProtocolTheSupplementAndTheSignature) {
  const std::string protocol =
      At("protNFe/infProt", At("tpAmb", "2") + At("dhRecbto", "2025-03-01T10:20:30+01:00") + At("nProt", "135") +
                                At("cStat", "100") + At("xMotivo", "Autorização"));
  // The CDATA marks are escaped here, so to the XML parser they are plain text. The reader has to
  // take them off itself, leaving the address with a bare ampersand.
  const std::string after = At("infNFeSupl/qrCode", "&lt;![CDATA[http://q?p=1&amp;2]]&gt;") +
                            R"(<ds:Signature xmlns:ds="urn:s">)" + At("ds:SignatureValue", "QUJD") + "</ds:Signature>";
  const TNFe nfe = Parse(At("nfeProc", Invoice("", "4,00", after) + protocol));
  EXPECT_EQ(nfe.infNFe.ID, "NFe35");
  EXPECT_EQ(nfe.infNFe.Versao, 4);
  EXPECT_EQ(nfe.infNFeSupl.qrCode, "http://q?p=1&2");
  EXPECT_EQ(nfe.signature.SignatureValue, "QUJD");
  EXPECT_EQ(nfe.procNFe.tpAmb, TZeltTipoAmbiente::taHomologacao);
  // The offset of +01:00 is not applied: the clock time stays as written.
  EXPECT_EQ(nfe.procNFe.dhRecbto, DateTime(2025, 3, 1, 10, 20, 30));
  EXPECT_EQ(nfe.procNFe.cStat, 100);
  EXPECT_EQ(nfe.procNFe.xMotivo, "Autorização");

  EXPECT_EQ(Parse(At("nfeProc", protocol)).procNFe.nProt, "135");
}

TEST(NFeXmlReader, RefusesWhatIsNotAnInvoiceAndCodesThatMustBeKnown) {
  const std::string unknown = "Valor string inválido para ";
  // The name of the root does not matter: under outro the complaint is about versao, not about an
  // incorrect file. An unknown tpCredPresIBSZFM is refused in layout 2.00 too.
  const std::pair<std::string, std::string> cases[] = {
      {"", "Arquivo xml da Nfe não carregado."},
      {"<NFe/>", "Arquivo xml incorreto."},
      {R"(<NFe><infNFe versao="4.00"/></NFe>)", "Não encontrei o atributo: Id"},
      {R"(<outro><infNFe Id=""/></outro>)", "Não encontrei o atributo: versao"},
      {Invoice(At("ide/indPag", "5")), unknown + "TqrmIndicadorPagamento: 5"},
      {Invoice(At("pag/detPag/indPag", "3")), unknown + "TqrmIndicadorPagamento: 3"},
      {Invoice(At("ide/tpNFDebito", "09")), unknown + "TtpNFDebito: 09"},
      {Invoice(At("ide/gCompraGov/tpOperGov", "3")), unknown + "TtpOperGov: 3"},
      {Invoice(At("det/prod/tpCredPresIBSZFM", "7"), "2.00"), unknown + "TTpCredPresIBSZFM: 7"},
      {Invoice(At("det/imposto/IBSCBS/CST", "999")), unknown + "TCSTIBSCBS: 999"},
      {Invoice(At("agropecuario/guiaTransito/tpGuia", "9")), unknown + "TtpGuia: 9"},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf([&] { Parse(c.first); }), c.second);

  // These raise a conversion error instead of falling back to a default, among them a version in
  // letters, 30 February and month 13.
  for (const std::string& xml : {Invoice("", "abc"), Invoice(At("ide/dhEmi", "2025-02-30T10:00:00")),
                                 Invoice(At("cana/forDia/qtde", "1")), Invoice(At("total/ICMSTot/vNF", "1e30")),
                                 Invoice(At("det/imposto/IBSCBS/gAjusteCompet/competApur", "2026-13"))}) {
    EXPECT_THROW(Parse(xml), EConvertError) << xml;
  }

  TNFe nfe;
  TNFeXmlReader unbound(nfe);
  unbound.NFe = nullptr;
  EXPECT_EQ(ErrorOf([&] { unbound.LerXml(); }), "Destino não informado, informe a classe [TNFe] de destino.");
}

TEST(NFeXmlReader, ConvertsValuesLeniently) {
  const TNFe nfe = ParseGroups(
      At("ide", At("nNF", "3a5") + At("natOp", "\n Devolução ") + At("tpEmis", "x") + At("NFref/refNFP/mod", "04")) +
      At("emit", At("CNPJ", " ") + At("CPF", "123")) + R"(<det nItem="9">)" +
      At("prod", At("qCom", "1.23456") + At("vUnCom", "12.3456789012") + At("vProd", "1.234,56") + At("vDesc", "x") +
                     At("DI/tpViaTransp", "04")) +
      "</det><det/>");
  EXPECT_EQ(nfe.Ide.nNF, 35);
  EXPECT_EQ(nfe.Ide.natOp, "Devolução");
  EXPECT_EQ(nfe.Ide.tpEmis, TZeltTipoEmissao::teNormal);
  EXPECT_EQ(nfe.Ide.NFref[0].RefNFP.modelo, "4");
  EXPECT_EQ(nfe.Emit.CNPJCPF, "123");
  const TProd& prod = nfe.Det[0].Prod;
  // The quantity is rounded to four decimals, 1.23456 to 1.2346, whereas the unit price below
  // keeps its ten.
  EXPECT_EQ(prod.qCom, Amount(1.2346));
  EXPECT_EQ(prod.vUnCom, 12.3456789012);
  // With a comma present, the dot in 1.234,56 separates thousands.
  EXPECT_EQ(prod.vProd, Amount(1234.56));
  EXPECT_EQ(prod.vDesc, 0);
  EXPECT_EQ(prod.DI[0].tpViaTransp, TqrmTipoViaTransp::tvAerea);
  // Items are numbered by position; the nItem of 9 in the text is ignored.
  EXPECT_EQ(prod.nItem, 1);
  EXPECT_EQ(nfe.Det[1].Prod.nItem, 2);
}

TEST(NFeXmlReader, AbsentElementsGiveTheirDefaults) {
  const TNFe nfe = ParseGroups(
      "<ide/><emit><enderEmit/></emit><entrega/><total><ISSQNtot/></total>" +
      At("det", "<prod/>" + At("imposto", "<IPI/><ICMS><ICMS00/></ICMS>" + At("IBSCBS/gAjusteCompet/vIBS", "1,5"))));
  EXPECT_EQ(nfe.Ide.cNF, -2);
  EXPECT_EQ(nfe.Ide.indPag, TqrmIndicadorPagamento::ipNenhum);
  EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
  EXPECT_EQ(nfe.Emit.EnderEmit.xPais, "BRASIL");
  EXPECT_EQ(nfe.Entrega.cPais, 0);
  // A missing dest gives inNaoContribuinte and an empty one inContribuinte, so the reader must
  // keep the two cases apart.
  EXPECT_EQ(nfe.Dest.indIEDest, TindIEDest::inNaoContribuinte);
  EXPECT_EQ(ParseGroups("<dest/>").Dest.indIEDest, TindIEDest::inContribuinte);
  EXPECT_EQ(nfe.Total.ISSQNtot.cRegTrib, TRegTribISSQN::RTISSNenhum);
  EXPECT_EQ(nfe.Det[0].Prod.IndTot, TqrmIndicadorTotal::itNaoSomaTotalNFe);
  const TImposto& taxes = nfe.Det[0].Imposto;
  EXPECT_EQ(taxes.IPI.CST, TqrmCstIpi::ipi53);
  EXPECT_EQ(taxes.ICMS.modBCST, TqrmDeterminacaoBaseIcmsST::dbisNaoInformada);
  EXPECT_TRUE(taxes.IBSCBS.gAjusteCompet.competApur.IsZero());
  EXPECT_EQ(taxes.IBSCBS.gAjusteCompet.vIBS, 1.5);
}

TEST(NFeXmlReader, TheVersionChoosesTheElements) {
  const std::string groups =
      At("ide", At("dEmi", "2010-01-02") + At("hSaiEnt", "08:09:10") + At("dhEmi", "2025-03-01T10:20:30-03:00")) +
      At("det/prod/gCred/pCredPresumido", "1") +
      At("pag", At("vPag", "1") + At("detPag/vPag", "2") + At("vTroco", "5")) + At("pag/vPag", "3");

  const TNFe v2 = ParseGroups(groups, "2.00");
  EXPECT_EQ(v2.Ide.dEmi, DateTime(2010, 1, 2));
  EXPECT_EQ(v2.Ide.hSaiEnt, DateTime(2010, 1, 2, 8, 9, 10).Time());
  EXPECT_TRUE(v2.pag.Empty());

  const TNFe v3 = ParseGroups(groups, "3.10");
  EXPECT_EQ(v3.Ide.dEmi, DateTime(2025, 3, 1, 10, 20, 30));
  EXPECT_TRUE(v3.Det[0].Prod.CredPresumido.Empty());
  // In 3.10 the two pag elements are payments themselves, with 1 and 3; the detPag with 2 and the
  // vTroco of 5 are passed over.
  ASSERT_EQ(v3.pag.Count(), 2);
  EXPECT_EQ(v3.pag[1].vPag, 3);
  EXPECT_EQ(v3.pag.vTroco, 0);

  const TNFe v4 = ParseGroups(groups, "4.00");
  EXPECT_EQ(v4.Det[0].Prod.CredPresumido.Count(), 1);
  // In 4.00 payments come from detPag, so the one with 2 remains and the vPag values placed
  // directly in pag are passed over.
  ASSERT_EQ(v4.pag.Count(), 1);
  EXPECT_EQ(v4.pag[0].vPag, 2);
  EXPECT_EQ(v4.pag.vTroco, 5);
}

TEST(NFeXmlReader, ReadsTheFuelTaxesOfOlderLayouts) {
  const std::string groups =
      At("ICMSComb/vICMSST", "1") + At("ICMSInter/vICMSSTDest", "2") + At("ICMSCons/UFCons", "PR");
  const TComb fuel = ParseGroups(At("det/prod/comb", groups), "1.10").Det[0].Prod.comb;
  EXPECT_EQ(fuel.ICMS.vICMSST, 1);
  EXPECT_EQ(fuel.ICMSInter.vICMSSTDest, 2);
  EXPECT_EQ(fuel.ICMSCons.UFcons, "PR");
}

TEST(NFeXmlReader, TheIcmsGroupTellsTheVariant) {
  using enum TCSTIcms;
  // The same code can mean different variants: 60 is cstRep60 under ICMSST and cst60 under ICMS60.
  // The group ICMS80 gives cstVazio despite its code.
  const struct {
    std::string group, code;
    TCSTIcms cst;
  } cases[] = {{"ICMSPart", "10", cstPart10}, {"ICMSPart", "90", cstPart90}, {"ICMSST", "41", cstRep41},
               {"ICMSST", "60", cstRep60},    {"ICMS60", "60", cst60},       {"ICMS80", "80", cstVazio}};
  for (const auto& c : cases) EXPECT_EQ(ParseTaxes(At("ICMS/" + c.group + "/CST", c.code)).ICMS.CST, c.cst) << c.group;

  // With two groups present one is taken whole: the vBC of ICMS00 must not leak into the result of
  // ICMS90.
  const TICMS both = ParseTaxes(At("ICMS", At("ICMS90/CST", "90") + At("ICMS00/vBC", "7"))).ICMS;
  EXPECT_EQ(both.CST, cst90);
  EXPECT_EQ(both.vBC, 0);
}

TEST(NFeXmlReader, LoadsFilesAndBytesInEitherEncoding) {
  const test::TempFolder folder;
  // The last case declares UTF-8 but holds Latin-1 bytes: E3 followed by o is not valid UTF-8, and
  // the name must still come out right.
  const std::pair<std::string, std::string> cases[] = {
      {"", "São João"},
      {"\xEF\xBB\xBF", "São João"},
      {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n", "S\xE3o Jo\xE3o"},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", "S\xE3o Jo\xE3o"},
  };
  for (const auto& [head, name] : cases) {
    const Bytes bytes = head + Invoice(At("emit/xNome", name));
    const std::string file = folder.Write("nota.xml", bytes);
    for (const bool from_file : {true, false}) {
      TNFe nfe;
      TNFeXmlReader reader(nfe);
      ASSERT_TRUE(from_file ? reader.CarregarArquivo(file) : reader.CarregarBytes(bytes));
      reader.LerXml();
      EXPECT_EQ(nfe.Emit.xNome, "São João") << head << from_file;
      const TZeltXmlNode issuer = reader.Document.Root().Find("infNFe").Find("emit");
      EXPECT_EQ(reader.ObterConteudo<TZeltTipoCampo::tcStr>(issuer.Find("xNome")), "São João");
    }
  }
}

TEST(NFeXmlReader, BrokenOrDeeplyNestedInputIsAnError) {
  // Cuts the text at each length short of the whole. It starts at 1 because an empty text has its
  // own error, checked above, and stops before the full size because that parses.
  const std::string whole = Invoice(At("emit/xNome", "Pão &amp; Cia"));
  for (std::size_t size = 1; size < whole.size(); ++size) {
    EXPECT_THROW(Parse(whole.substr(0, size)), EZeltXmlException) << size;
  }
  // A parser recursing without a limit would run out of stack here.
  EXPECT_THROW(Parse(Invoice(At("emit/xNome", Repeat("<a>", 100'000) + Repeat("</a>", 100'000)))), EZeltXmlException);
}

TEST(NFeXmlReader, TakesTooManyItemsButNotEndlessOnes) {
  EXPECT_EQ(Parse(Invoice(Repeat("<det/>", 991))).Det.Count(), 991);
  EXPECT_THROW(Parse(Invoice(Repeat("<det/>", 20'000))), EZeltNFeException);
}

TEST(NFeXmlReader, EntitiesAreNeitherLoadedNorExpanded) {
  const test::TempFolder folder;
  const std::string file = folder.Write("secret.txt", "segredo");
  // Backslashes of a Windows path become slashes, as the path goes into a system identifier, which
  // is a URI.
  const std::string doctype = "<!DOCTYPE NFe [<!ENTITY file SYSTEM \"" + ReplaceAll(file, "\\", "/") +
                              "\"><!ENTITY big \"" + Repeat("x", 1000) + "\">]>";
  const TNFe nfe = Parse(doctype + Invoice(At("emit", At("xNome", "é&file;") + At("xFant", "é&big;")) +
                                           R"(<infAdic><obsCont xCampo="é&big;"/></infAdic>)"));
  // The é before the reference must stay and the reference itself leaves nothing, in elements and
  // in the attribute.
  EXPECT_EQ(nfe.Emit.xNome, "é");
  EXPECT_EQ(nfe.Emit.xFant, "é");
  EXPECT_EQ(nfe.InfAdic.obsCont[0].xCampo, "é");
}

}  // namespace
}  // namespace zelt
