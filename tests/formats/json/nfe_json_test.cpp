/*
 * Checks the JSON reader and writer separately. Reader tests wrap members in the NFe and infNFe
 * objects with Framed, load them into a model and look at the fields, including what a second load
 * does to a model already filled. Writer tests start from a model 55 invoice with one empty item,
 * apply one change and look for a piece of the output. Those pieces often include the closing
 * braces, which also pins down what must not follow.
 */
#include <gtest/gtest.h>

#include <functional>

#include "common/exceptions.h"
#include "common/json.h"
#include "common/strings.h"
#include "document/model/nfe.h"
#include "formats/json/nfe_json_reader.h"
#include "formats/json/nfe_json_writer.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace zelt {
namespace {

std::string Framed(const std::string& members) { return R"({"NFe":{"infNFe":{)" + members + "}}}"; }

// The model is taken by value, so a test can load on top of an earlier result without changing it.
TNFe Read(const std::string& members, TNFe nfe = {}) {
  TNFeJSONReader(nfe).LerJSON(Framed(members));
  return nfe;
}

TEST(JsonReader, TakesLooselyTypedMembersFromAFile) {
  const test::TempFolder folder;
  // Types are mixed on purpose: numbers as strings, strings as numbers, nulls and unknown members.
  // Some names differ just by case, as UFCons and UFcons do.
  const std::string file = folder.Write("nota.json", Framed(R"(
      "Id": "NFe52060433009911002506550120000007800267301615xx", "versao": "3,10", "unknown": [{}],
      "ide": {"natOp": "Devolução", "mod": "65", "nNF": 12.9, "tpAmb": 2, "dhEmi": "2025-03-01T14:05:09.250-03:00",
              "NFref": [{"refNFe": " ", "refCTe": "1", "refECF": {"nECF": "2"}}, null]},
      "emit": {"CNPJ": null, "CPF": "191", "enderEmit": {"xMun": "S\u00e3o Paulo"}}, "retirada": {},
      "det": [{"prod": {"CFOP": 5102, "qCom": "1.5", "comb": {"qMixGN": 2, "UFCons": "RJ", "UFcons": "SP"}},
               "imposto": {"ICMS": {"ICMSPart": {"CST": "90", "vBCEfet": 7, "motRedAdRem": "9"}}, "IPI": {}}}],
      "exporta": {"UFEmbarq": "PR", "UFembarq": "SC"})"));
  TNFe nfe;
  ASSERT_TRUE(TNFeJSONReader(nfe).LerJSON(file));

  // The NFe prefix goes and the key is cut to 44 characters, which drops the xx.
  EXPECT_EQ(nfe.infNFe.ID, "52060433009911002506550120000007800267301615");
  EXPECT_EQ(nfe.infNFe.Versao, 3.1);
  EXPECT_EQ(nfe.Ide.natOp, "Devolução");
  EXPECT_EQ(nfe.Ide.modelo, 65);
  // A fraction is cut off, not rounded: 12.9 gives 12.
  EXPECT_EQ(nfe.Ide.nNF, 12);
  // This member is absent from the text; -2 is what the reader sets then.
  EXPECT_EQ(nfe.Ide.cNF, -2);
  EXPECT_EQ(nfe.Ide.tpAmb, TZeltTipoAmbiente::taHomologacao);
  EXPECT_EQ(nfe.Ide.dEmi, DateTime(2025, 3, 1, 14, 5, 9, 250));
  // The null in the array still adds an entry.
  ASSERT_EQ(nfe.Ide.NFref.Count(), 2);
  // A blank refNFe does not count, so refCTe is taken; once it is, refECF is not read.
  EXPECT_EQ(nfe.Ide.NFref[0].refCTe, "1");
  EXPECT_EQ(nfe.Ide.NFref[0].RefECF.nECF, "");
  EXPECT_EQ(nfe.Emit.CNPJCPF, "191");
  EXPECT_EQ(nfe.Emit.EnderEmit.xMun, "São Paulo");
  // An address without a country gets 1058, but the empty retirada object sets nothing.
  EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
  EXPECT_EQ(nfe.Retirada.cPais, 0);
  EXPECT_EQ(nfe.Dest.indIEDest, TindIEDest::inNaoContribuinte);
  // Both spellings are present, and the one with the capital E wins.
  EXPECT_EQ(nfe.exporta.UFembarq, "PR");

  const TProd& prod = nfe.Det[0].Prod;
  EXPECT_EQ(prod.CFOP, "5102");
  EXPECT_EQ(prod.qCom, Amount(1.5));
  EXPECT_EQ(prod.IndTot, TqrmIndicadorTotal::itNaoSomaTotalNFe);
  EXPECT_EQ(prod.comb.pMixGN, 2);
  // The two spellings fill different fields: UFCons goes to comb and UFcons to ICMSCons.
  EXPECT_EQ(prod.comb.UFcons + prod.comb.ICMSCons.UFcons, "RJSP");

  const TImposto& taxes = nfe.Det[0].Imposto;
  // The name of the enclosing object matters: code 90 inside ICMSPart gives cstPart90, not the
  // plain cst90.
  EXPECT_EQ(taxes.ICMS.CST, TCSTIcms::cstPart90);
  EXPECT_EQ(taxes.ICMS.vBCEfet, 7);
  EXPECT_EQ(taxes.ICMS.orig, TOrigemMercadoria::oeVazio);
  EXPECT_EQ(taxes.ICMS.motRedAdRem, TmotRedAdRem::motTranspColetivo);
  // An empty IPI object still selects the untaxed code.
  EXPECT_EQ(taxes.IPI.CST, TqrmCstIpi::ipi53);
}

TEST(JsonReader, AddsToWhatTheModelHolds) {
  const std::string lists = R"("Id":"123456","ide":{"NFref":[{}],"gPagAntecipado":["1"]},"autXML":[{}],"det":[{}],
      "infAdic":{"obsCont":[{}],"procRef":[{}]})";
  const TNFe first = Read(lists + R"(,"emit":{"xNome":"José"},"transp":{"vol":[{}],"transporta":{"UF":"SP"}})");
  // The second load starts from the first result. Some lists are cleared before reading and others
  // grow, so one entry in each text leaves one or two.
  const TNFe nfe = Read(lists + R"(,"transp":{})", first);
  EXPECT_EQ(nfe.infNFe.ID, "123456");
  EXPECT_EQ(nfe.infNFe.Versao, 4.0);
  for (const int appended : {nfe.Ide.gPagAntecipado.Count(), nfe.Det.Count(), nfe.InfAdic.obsCont.Count()})
    EXPECT_EQ(appended, 2);
  for (const int replaced : {nfe.Ide.NFref.Count(), nfe.autXML.Count(), nfe.InfAdic.procRef.Count()})
    EXPECT_EQ(replaced, 1);
  EXPECT_EQ(nfe.Emit.xNome, "José");
  // The empty transp clears the volumes but leaves the carrier, and the absent emit leaves the
  // issuer.
  EXPECT_EQ(nfe.Transp.Transporta.UF, "SP");
  EXPECT_TRUE(nfe.Transp.Vol.Empty());
}

TEST(JsonReader, RefusesBadInput) {
  // A name that matches no file is taken as JSON text and refused as such. In the fifth case nine
  // characters are read, so the missing brace is reported at position 10. The nesting limit of 64
  // must stop the 50,000 brackets before they use up the stack, and 20,001 items exceed the item
  // limit.
  const std::pair<std::string, const char*> cases[] = {
      {"", "String JSON informada não é válida"},
      {"inexistente.json", "String JSON informada não é válida"},
      {R"({"NFe":null})", R"(Objeto JSON incorreto. Chave "NFe" não encontrada)"},
      {R"({"NFe":{}})", R"(Objeto JSON incorreto. Chave "infNFe" não encontrada)"},
      {R"({"NFe":{})", "JSON inválido na posição 10"},
      {"[]", "Tipo de valor JSON inválido: era esperado um objeto"},
      {Framed(R"("det":[1])"), "Tipo de valor JSON inválido: era esperado um objeto"},
      {Framed(R"("det":{})"), "Tipo de valor JSON inválido: era esperado uma lista"},
      {Framed(R"("a":)" + Repeat("[", 50'000) + Repeat("]", 50'000)), "JSON inválido: mais de 64 níveis"},
      {Framed(R"("det":[)" + Repeat("{},", 20'000) + "{}]"), "Quantidade de itens excede o máximo que pode ser lido"},
      {Framed(R"("ide":{"tpNFDebito":99})"), "Valor string inválido para TtpNFDebito: 99"},
      {Framed(R"("det":[{"imposto":{"IBSCBS":{"CST":"999"}}}])"), "Valor string inválido para TCSTIBSCBS: 999"},
  };
  for (const auto& bad : cases) {
    TNFe nfe;
    EXPECT_EQ(test::ErrorOf([&] { TNFeJSONReader(nfe).LerJSON(bad.first); }), bad.second);
  }
  // An amount takes no decimal comma, although versao accepts "3,10". The other two fail on range:
  // an amount too large and a day February does not have.
  EXPECT_THROW(Read(R"("avulsa":{"vDAR":"125,50"})"), EConvertError);
  EXPECT_THROW(Read(R"("avulsa":{"vDAR":1e300})"), EConvertError);
  EXPECT_THROW(Read(R"("ide":{"dhEmi":"2025-02-30"})"), EConvertError);
}

// Each case changes an invoice of one empty item, and gives a piece of the text that must come out.
struct WriterCase {
  // Receives the invoice and the taxes of its single item, so a case can change either.
  std::function<void(TNFe&, TImposto&)> change;
  const char* expected;
};

void ExpectWritten(std::initializer_list<WriterCase> cases) {
  for (const WriterCase& row : cases) {
    TNFe nfe;
    // Set before the change, so a case can still choose another model.
    nfe.Ide.modelo = 55;
    row.change(nfe, nfe.Det.New().Imposto);
    const std::string json = TNFeJSONWriter(nfe).GerarJSON();
    EXPECT_TRUE(Contains(json, row.expected)) << row.expected << "\nis not in\n" << json;
  }
}

// clang-format off
TEST(JsonWriter, WritesEmptyMembersAndLeavesEmptyObjectsOut) {
  // Plain members are written even when empty, while an object with nothing to hold is left out;
  // an empty entry gives [] in NFref but [{}] in autXML. The CST picks the name of the tax object.
  // With a CRT of crtMEI the CSOSN picks it instead, and 300 shares ICMSSN102. Rates without
  // amounts add nothing to ICMSSN900, and CST 010 leaves out gIBSCBS although its base is 1. The
  // date gets .000Z with its clock time unchanged.
  ExpectWritten({
      {[](TNFe& n, TImposto&) { n.infNFe.Versao = 4; },
       R"({"NFe":{"infNFe":{"Id":"","versao":"4","ide":{"cUF":0,"cNF":0,"natOp":"","indPag":"0","mod":55,"serie":0,)"},
      {[](TNFe&, TImposto&) {}, R"("total":{"vNFTot":0},"transp":{"modFrete":"0","vagao":"","balsa":""}}}})"},
      {[](TNFe&, TImposto&) {},
       R"("imposto":{"vTotTrib":0,"IPI":{"CNPJProd":"","cSelo":"","qSelo":0,"cEnq":"","IPITrib":{"CST":"00","vBC":0,)"
       R"("pIPI":0,"vIPI":0}},"PIS":{"PISAliq":{"CST":"01","vBC":0,"pPIS":0,"vPIS":0}},"COFINS":{"COFINSAliq":{)"
       R"("CST":"01","vBC":0,"pCOFINS":0,"vCOFINS":0}}},"infAdProd":""}])"},
      {[](TNFe& n, TImposto&) { n.Ide.dEmi = DateTime(2025, 3, 1, 14, 5, 9); },
       R"("dhEmi":"2025-03-01T14:05:09.000Z","dhSaiEnt":"")"},
      {[](TNFe& n, TImposto&) { n.Ide.NFref.New(); }, R"("NFref":[]})"},
      {[](TNFe& n, TImposto&) { n.autXML.New(); }, R"("autXML":[{}])"},
      {[](TNFe& n, TImposto&) { n.pag.New().vPag = Amount(12.5); },
       R"("pag":{"detPag":[{"indPag":"","tPag":"01","vPag":12.5,"CNPJPag":"","UFPag":""}]})"},
      {[](TNFe&, TImposto& t) { t.PIS.CST = TCSTPis::pis99; }, R"({"PISOutr":{"CST":"99"}})"},
      {[](TNFe&, TImposto& t) { t.ICMS.CST = TCSTIcms::cst00; },
       R"({"ICMS00":{"orig":"0","CST":"00","modBC":"0","vBC":0,"pICMS":0,"vICMS":0}})"},
      {[](TNFe&, TImposto& t) { t.ICMS.CST = TCSTIcms::cstICMSOutraUF; }, R"("ICMS":{"":{"orig":"0","CST":"90"}})"},
      {[](TNFe& n, TImposto& t) { n.Emit.CRT = TqrmCRT::crtMEI, t.ICMS.CSOSN = TCSOSNIcms::csosn300; },
       R"({"ICMSSN102":{"orig":"0","CSOSN":"300"}})"},
      {[](TNFe& n, TImposto& t) { n.Emit.CRT = TqrmCRT::crtMEI, t.ICMS.CSOSN = TCSOSNIcms::csosn900,
                                  t.ICMS.pICMS = t.ICMS.pMVAST = t.ICMSUFDest.pICMSInter = 12; },
       R"({"ICMSSN900":{"orig":"0","CSOSN":"900"}},"IPI":)"},
      {[](TNFe&, TImposto& t) { t.IBSCBS.CST = TCSTIBSCBS::cst010, t.IBSCBS.gIBSCBS.vBC = 1; },
       R"("IBSCBS":{"CST":"010","cClassTrib":""})"},
  });
}

TEST(JsonWriter, LosesNoGroupWhoseLeadingValueIsEmpty) {
  // One value anywhere in a group must bring the group out, with zeros for the members before it:
  // pST = 3 also writes vBCSTRet as 0. The last case needs this through three levels, from gRed up
  // to gIBSCBS. The document number is told apart by its digits, not its length: "529.982.247-25"
  // has 14 characters but 11 digits and is a CPF, while 13 digits give a CNPJ.
  ExpectWritten({
      {[](TNFe& n, TImposto&) { n.Dest.CNPJCPF = "529.982.247-25"; }, R"("dest":{"CPF":"529.982.247-25",)"},
      {[](TNFe& n, TImposto&) { n.Emit.CNPJCPF = "1222333000181"; }, R"("emit":{"CNPJ":"1222333000181",)"},
      {[](TNFe& n, TImposto&) { n.Total.retTrib.vIRRF = 3; }, R"("vIRRF":3)"},
      {[](TNFe& n, TImposto&) { n.Total.ICMSTot.vICMS = 3; }, R"("ICMSTot":{"vBC":0,"vICMS":3,)"},
      {[](TNFe& n, TImposto&) { n.Total.IBSCBSTot.gMono.vIBSMonoRet = 3; }, R"("vIBSMonoRet":3)"},
      {[](TNFe& n, TImposto&) { n.Cobr.Fat.vLiq = 3; }, R"("vLiq":3)"},
      {[](TNFe&, TImposto& t) { t.ICMS.CST = TCSTIcms::cst60, t.ICMS.pST = 3; }, R"("vBCSTRet":0,"pST":3)"},
      {[](TNFe&, TImposto& t) { t.ICMS.CST = TCSTIcms::cst60, t.ICMS.vBCEfet = 3; }, R"("pRedBCEfet":0,"vBCEfet":3)"},
      {[](TNFe&, TImposto& t) { t.ICMS.CST = TCSTIcms::cst90, t.ICMS.vICMS = 3; }, R"("vICMS":3)"},
      {[](TNFe&, TImposto& t) { t.II.vIOF = 3; }, R"("vIOF":3)"},
      {[](TNFe&, TImposto& t) { t.IBSCBS.CST = TCSTIBSCBS::cst515, t.IBSCBS.gIBSCBS.gIBSMun.gRed.pRedAliq = 60; },
       R"("gIBSCBS":{"vBC":0,"gIBSMun":{"pIBSMun":0,"gRed":{"pRedAliq":60,"pAliqEfet":0},"vIBSMun":0}})"},
  });
}

TEST(JsonWriter, WritesTheFreeTradeZoneCreditWhateverTheCst) {
  // Either member is enough to write the credit. In the first case the amount brings it out with
  // an empty type; in the second the type does, since tcpSemCredito is a set value with code 0,
  // and the amount follows as 0.
  ExpectWritten({
      {[](TNFe&, TImposto& t) { t.IBSCBS.CST = TCSTIBSCBS::cst000, t.IBSCBS.gCredPresIBSZFM.vCredPresIBSZFM = 3; },
       R"("gCredPresIBSZFM":{"tpCredPresIBSZFM":"","vCredPresIBSZFM":3})"},
      {[](TNFe& n, TImposto& t) { n.Ide.modelo = 65, t.IBSCBS.CST = TCSTIBSCBS::cst200,
                                  t.IBSCBS.gCredPresIBSZFM.tpCredPresIBSZFM = TTpCredPresIBSZFM::tcpSemCredito; },
       R"("gCredPresIBSZFM":{"tpCredPresIBSZFM":"0","vCredPresIBSZFM":0})"},
  });
}
// clang-format on

}  // namespace
}  // namespace zelt
