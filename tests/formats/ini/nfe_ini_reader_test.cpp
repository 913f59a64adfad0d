/*
 * Checks how an INI text becomes an invoice model: alternative section and key names, defaults,
 * the end of numbered lists, the conditions for reading a group, and refusals. Read builds a
 * reader on a fresh model, sets its three fallback values, runs LerIni and returns the filled
 * model. ReadItem does the same for the first item. Most tests pass a few lines and look at the
 * fields where one rule shows, often with a second value that must lose.
 */
#include "formats/ini/nfe_ini_reader.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "common/exceptions.h"
#include "common/files.h"
#include "document/model/nfe.h"
#include "formats/item_limit.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace zelt {
namespace {

// Lines are separated by " / ".
TNFe Read(std::string_view lines) {
  TNFe nfe;
  TNFeIniReader reader(nfe);
  // These three serve texts that do not name them; FillsInTheDefaults sees them as version 4,
  // taHomologacao and teOffLine.
  reader.VersaoDF = TqrmVersaoDF::ve400;
  reader.Ambiente = 2;
  reader.tpEmis = 9;
  EXPECT_TRUE(reader.LerIni(ReplaceAll(lines, " / ", "\n")));
  return nfe;
}

// The cProd line makes the item exist, so Det[0] is there whatever the added lines hold.
TDetCollectionItem ReadItem(const std::string& lines) { return Read("[det001] / cProd=1 / " + lines).Det[0]; }

TEST(IniReader, TakesTheDescriptiveNames) {
  // In a raw string \xE3 reaches the reader as four characters, and the reader makes ã of it. The
  // amounts mix both styles: in 1.234,56 and 1,234.56 the last separator marks the decimals.
  const TNFe nfe = Read(R"(
; uma venda
[ide]
Codigo = 123
NaturezaOperacao=Venda à vista
Modelo=55
Emissao=15/01/2025 10:30:00-03:00
hSaiEnt=11:45:00
FormaPag=1
[EMIT]
CPF=52998224725
Razao=Padaria S\xE3o João
Numero=7
CidadeCod=3550308
UF=SP
[dest]
NomeRazao=Conceição
[det001]
Codigo=A1
Descricao=Pão de açúcar
Unidade=KG
Quantidade=1,23456
ValorUnitario=1,23456
ValorTotal=1.234,56
[ICMS001]
CSOSN=102
Origem=2
[Total]
ValorNota=1,234.56
[transp]
FretePorConta=9
[dup001]
Numero=001
DataVencimento=20-02-2025
Valor=10
[infAdic]
Complemento=Não há troca; obrigado = até já
)");
  EXPECT_EQ(nfe.Ide.cNF, 123);
  EXPECT_EQ(nfe.Ide.natOp, "Venda à vista");
  EXPECT_EQ(nfe.Ide.modelo, 55);
  EXPECT_EQ(nfe.Ide.dEmi, DateTime(2025, 1, 15, 10, 30));
  // A time without a date falls on 30/12/1899, day zero of Delphi dates.
  EXPECT_EQ(nfe.Ide.hSaiEnt, DateTime(1899, 12, 30, 11, 45));
  EXPECT_EQ(nfe.Ide.indPag, TqrmIndicadorPagamento::ipPrazo);
  // The text gives neither code under [ide]; both are derived from the issuer's address.
  EXPECT_EQ(nfe.Ide.cUF, 35);
  EXPECT_EQ(nfe.Ide.cMunFG, 3550308);
  EXPECT_EQ(nfe.Emit.CNPJCPF, "52998224725");
  EXPECT_EQ(nfe.Emit.xNome, "Padaria São João");
  EXPECT_EQ(nfe.Emit.EnderEmit.nro, "7");
  EXPECT_EQ(nfe.Dest.xNome, "Conceição");
  const TProd& product = nfe.Det[0].Prod;
  EXPECT_EQ(product.xProd, "Pão de açúcar");
  EXPECT_EQ(product.vProd, Amount(1234.56));
  // Without taxable values of its own, the product takes the commercial ones. The quantity is
  // rounded to four decimals, 1.23456 to 1.2346, while the unit price keeps its five.
  EXPECT_EQ(product.uTrib, "KG");
  EXPECT_EQ(product.qTrib, Amount(1.2346));
  EXPECT_EQ(product.vUnTrib, 1.23456);
  const TICMS& icms = nfe.Det[0].Imposto.ICMS;
  EXPECT_EQ(icms.CSOSN, TCSOSNIcms::csosn102);
  EXPECT_EQ(icms.CST, TCSTIcms::cst00);
  EXPECT_EQ(ToCode(icms.orig), "2");
  EXPECT_EQ(nfe.Total.ICMSTot.vNF, Amount(1234.56));
  EXPECT_EQ(nfe.Transp.modFrete, TqrmModalidadeFrete::mfSemFrete);
  EXPECT_EQ(nfe.Cobr.Dup[0].dVenc, DateTime(2025, 2, 20));
  // A semicolon starts a comment at the head of a line, not inside a value, and the first equals
  // sign alone splits key from value.
  EXPECT_EQ(nfe.InfAdic.infCpl, "Não há troca; obrigado = até já");
}

TEST(IniReader, FillsInTheDefaults) {
  TNFe nfe;
  nfe.Emit.EnderEmit.nro = "SEM NUMERO";
  // An empty nro must not wipe the number set beforehand.
  TNFeIniReader(nfe).LerIni("[Emitente]\nnro=");
  EXPECT_EQ(nfe.Emit.EnderEmit.nro, "SEM NUMERO");

  nfe = Read("[guiaTransito] / tpGuia=1");
  EXPECT_EQ(nfe.infNFe.Versao, 4);
  EXPECT_EQ(nfe.Ide.tpAmb, TZeltTipoAmbiente::taHomologacao);
  EXPECT_EQ(nfe.Ide.tpEmis, TZeltTipoEmissao::teOffLine);
  EXPECT_EQ(nfe.Ide.modelo, 65);
  EXPECT_EQ(nfe.Ide.serie, 1);
  EXPECT_EQ(nfe.Ide.tpNF, TTipoNFe::tnSaida);
  EXPECT_EQ(nfe.Ide.verProc, "ZeltNFe");
  EXPECT_EQ(nfe.Total.ISSQNtot.cRegTrib, TRegTribISSQN::RTISSNenhum);
  EXPECT_EQ(nfe.agropecuario.guiaTransito.nGuia, "0");
}

TEST(IniReader, ChoosesBetweenNames) {
  // The first name found wins as a whole section: with [Identificacao] present, [ide] is ignored
  // and serie falls back to 1. For a text, an empty key still wins over its alternative, but an
  // empty cNF gives way to Codigo. Of two equal keys the first counts.
  const TNFe nfe = Read(
      "[ide] / nNF=8 / Serie=3 / [Identificacao] / natOp= / NaturezaOperacao=Doação / cNF= / Codigo=123 / nNF=1 / "
      "nNF=2 / "
      "[Volume001] / qVol=2,5 / Quantidade=3 / [Lacre001001] / nLacre=B / [lacres001001] / nLacre=A / "
      "[autXML001] / CPF=529.982.247-25 / [autXML01] / CNPJ=1 / [autXML02] / CNPJCPF=2");
  EXPECT_EQ(nfe.Ide.natOp, "");
  EXPECT_EQ(nfe.Ide.cNF, 123);
  EXPECT_EQ(nfe.Ide.nNF, 1);
  EXPECT_EQ(nfe.Ide.serie, 1);
  // A present but fractional qVol reads as 0, and Quantidade is not tried.
  EXPECT_EQ(nfe.Transp.Vol[0].qVol, 0);
  EXPECT_EQ(nfe.Transp.Vol[0].Lacres[0].nLacre, "A");
  ASSERT_EQ(nfe.autXML.Count(), 2);
  // Three-digit numbering comes before two-digit for the same position, and the CPF loses its
  // punctuation.
  EXPECT_EQ(nfe.autXML[0].CNPJCPF, "52998224725");
  EXPECT_EQ(nfe.autXML[1].CNPJCPF, "2");
}

TEST(IniReader, EndsListsAtAGapOrAMark) {
  // An empty cProd still makes an item; the missing third section ends the list before det004.
  EXPECT_EQ(Read("[det001] / cProd= / [Produto002] / Codigo=2 / [det004] / cProd=4").Det.Count(), 2);
  EXPECT_EQ(Read("[det001] / cProd=1 / Codigo=FIM").Det.Count(), 0);
  EXPECT_EQ(Read("[Reboque001] / placa= / [Reboque002] / placa=ABC1234").Transp.Reboque.Count(), 0);
  // vol001 has no qVol key and counts, whereas an empty qVol ends the list.
  EXPECT_EQ(Read("[vol001] / Marca=Única / [vol002] / qVol= / [vol003] / qVol=1").Transp.Vol.Count(), 1);

  // An instalment counts without nDup if it has a value or a due date. The third has just an empty
  // nDup, so the fourth is not reached.
  EXPECT_EQ(Read("[Duplicata001] / vDup=5 / [dup002] / DataVencimento=10/05/2026 / [Duplicata003] / nDup= / "
                 "[Duplicata004] / nDup=4")
                .Cobr.Dup.Count(),
            2);
  // FIM ends the list even when the same section carries a value.
  for (const char* end : {"nDup=FIM / [Duplicata002] / nDup=2", "nDup=FIM / vDup=5 / [Duplicata002] / nDup=2"}) {
    EXPECT_EQ(Read("[Duplicata001] / " + std::string(end)).Cobr.Dup.Count(), 0) << end;
  }

  // A vTroco of 0 does not replace the earlier 5, and the section marked FIM is not read for its
  // 9.
  const TNFe paid =
      Read("[pag001] / tPag=01 / vTroco=5 / [pag002] / tPag=03 / vTroco=0 / [pag003] / tPag=FIM / vTroco=9");
  EXPECT_EQ(paid.pag.Count(), 2);
  EXPECT_EQ(paid.pag.vTroco, 5);
}

TEST(IniReader, TellsTheKindOfAReference) {
  const TNFrefCollection references =
      Read(
          "[NFref001] / Tipo=sat / refNFe=1 / [NFref002] / CNPJ=2 / [NFref003] / Tipo=XYZ / refNFe=3 / "
          "[NFref004] / IE=ISENTO / CNPJ=4 / [NFref005] / nECF=5 / ModECF=2D / modelo=2B / [NFref006] / nNF=6")
          .Ide.NFref;
  // Without Tipo, the keys present decide the kind. An unknown Tipo keeps its entry but leaves
  // refNFe unread, and nNF alone identifies nothing, so the sixth section ends the list.
  ASSERT_EQ(references.Count(), 5);
  EXPECT_EQ(references[0].refNFe, "1");
  EXPECT_EQ(references[1].RefNF.CNPJ, "2");
  EXPECT_EQ(references[2].refNFe, "");
  EXPECT_EQ(references[3].RefNFP.CNPJCPF, "4");
  EXPECT_EQ(references[4].RefECF.modelo, TqrmECFModRef::ECFModRef2D);
}

TEST(IniReader, ReadsASectionOnlyWhenItsTestPasses) {
  // A CNPJ alone does not open the place; the street does.
  EXPECT_EQ(Read("[Retirada] / CNPJ=1").Retirada.CNPJCPF, "");
  EXPECT_EQ(Read("[Retirada] / xLgr=Praça / xNome=Depósito").Retirada.xNome, "Depósito");
  EXPECT_EQ(ReadItem("[ICMS001] / CST= / CSOSN= / vBC=1").Imposto.ICMS.vBC, 0);
  EXPECT_EQ(ReadItem("[ICMS001] / CST=41rep").Imposto.ICMS.CST, TCSTIcms::cstRep41);
  // The code must match in full: "1" is not "01", so the group is skipped.
  EXPECT_EQ(ReadItem("[PIS001] / CST=1 / vBC=1").Imposto.PIS.vBC, 0);
  EXPECT_EQ(ReadItem("[PIS001] / CST=07 / ValorBase=1").Imposto.PIS.vBC, 1);
  // A quantity opens the PISST group, but the tax amount alone does not.
  EXPECT_EQ(ReadItem("[PISST001] / Quantidade=2").Imposto.PISST.qBCProd, 2);
  EXPECT_EQ(ReadItem("[PISST001] / vPIS=2").Imposto.PISST.vPIS, 0);
  // ValorBase is found first, and its 0 closes the group although vBC holds 100.
  EXPECT_EQ(ReadItem("[ISSQN001] / ValorBase=0 / vBC=100").Imposto.ISSQN.vBC, 0);
  EXPECT_EQ(ReadItem("[CIDE001] / vCIDE=1").Prod.comb.CIDE.vCIDE, 0);
  EXPECT_EQ(ReadItem("[IBSCBS001] / CST=000 / [gIBSUF001] / pIBSUF=1").Imposto.IBSCBS.gIBSCBS.gIBSUF.pIBSUF, 0);
  // The section's own value overrides the one given on the item.
  EXPECT_EQ(ReadItem("pDevol=1 / [impostoDevol001] / pDevol=2").pDevol, 2);
  EXPECT_EQ(ReadItem("[DI001001] / NumeroDI=9 / [adi001001001] / NumeroAdicao=7").Prod.DI[0].adi[0].nSeqAdi, 1);
}

TEST(IniReader, RefusesWhatItCannotConvert) {
  EXPECT_EQ(test::ErrorOf<EZeltException>([] { Read("[ide] / tpEnteGov=7"); }),
            "Valor string inválido para TtpEnteGov: 7");
  // Where qVol quietly gave 0, these fields raise on text they cannot convert.
  for (const char* lines : {"[ide] / dhEmi=amanhã", "[forDia001] / dia=1,5", "[Total] / vNF=1e300",
                            "[det001] / cProd=1 / [ISSQN001] / vBC=1",
                            "[det001] / cProd=1 / [DI001001] / nDi=1 / [LADI001001001] / nAdicao=x"}) {
    EXPECT_THROW(Read(lines), EConvertError) << lines;
  }
}

TEST(IniReader, RefusesMoreItemsThanItCanHold) {
  // Tests both sides of the limit. The width in {:03} is a minimum, so item 1000 is named det1000.
  for (const int items : {kMaxItemsRead, kMaxItemsRead + 1}) {
    std::string text;
    for (int n = 1; n <= items; ++n) text += fmt::format("[det{:03}]\ncProd={}\n", n, n);
    TNFe nfe;
    if (items > kMaxItemsRead) {
      EXPECT_EQ(test::ErrorOf([&] { TNFeIniReader(nfe).LerIni(text); }),
                "Quantidade de itens excede o máximo que pode ser lido");
    } else {
      TNFeIniReader(nfe).LerIni(text);
      EXPECT_EQ(nfe.Det[items - 1].Prod.cProd, std::to_string(items));
    }
  }
}

TEST(IniReader, TakesAFileName) {
  const test::TempFolder folder;
  const std::string path = folder / "emissão.ini";
  // A path to a missing file gets an error of its own, unlike text that is no INI at all.
  EXPECT_EQ(test::ErrorOf([&] { Read(path); }), "Arquivo: " + path + " não encontrado.");
  // The file holds single-byte ç and ã, which must arrive as UTF-8, while the typed \x41 stays as
  // it is.
  GravarArquivoTexto(path, "[ide]\r\nnatOp=Doa\xE7\xE3o \\x41\r\n");
  EXPECT_EQ(Read(path).Ide.natOp, "Doação \\x41");
  EXPECT_EQ(test::ErrorOf([] { Read("<NFe/>"); }), "String INI informada não é válida.");
}

}  // namespace
}  // namespace zelt
