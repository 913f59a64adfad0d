/*
 * Checks the INI text written from an invoice, partly on the raw text and partly by reading it
 * back with TNFeIniReader. The fixture starts from a plain NFC-e whose key is set by generating
 * its XML; a test changes the model and then calls Text, which writes it afresh. Many cases guard
 * what the reader depends on, such as unbroken numbering and one line for each value.
 */
#include "formats/ini/nfe_ini_writer.h"

#include <gtest/gtest.h>

#include "common/exceptions.h"
#include "common/ini_file.h"
#include "formats/ini/nfe_ini_reader.h"
#include "support/errors.h"
#include "support/invoices/invoices.h"

namespace zelt {
namespace {

class IniWriter : public testing::Test {
 protected:
  IniWriter() { test::WriteInvoice(nfe); }  // gives it its key

  std::string Text() const { return TNFeIniWriter(nfe).GravarIni(); }

  static TNFe Read(std::string_view text) {
    TNFe read;
    TNFeIniReader(read).LerIni(text);
    return read;
  }

  // Must stay ahead of the two references below: members are initialized in declaration order, and
  // both bind to its first item.
  TNFe nfe = test::PlainNFCe();
  TProd& product = nfe.Det[0].Prod;
  TImposto& taxes = nfe.Det[0].Imposto;
};

TEST_F(IniWriter, LaysOutTheText) {
  nfe.Ide.dhCont = DateTime(2025, 1, 15);
  nfe.pag.vTroco = Amount(1234.5);
  nfe.procNFe.nProt = "135250000000001";
  nfe.InfAdic.obsCont.New().xCampo = "Observação";
  nfe.Transp.Vol.New().Lacres.New().nLacre = "L1";
  nfe.autXML.New().CNPJCPF = test::kConsumerCpf;
  const std::string text = Text();

  EXPECT_TRUE(text.starts_with("[infNFe]\r\nID=" + nfe.infNFe.ID + "\r\nVersao=4\r\n[Identificacao]\r\ncUF=35\r\n"));
  EXPECT_TRUE(text.ends_with("\r\nxMotivo=\r\n"));
  EXPECT_FALSE(Contains(text, "\r\n\r\n"));
  // A date at midnight is written without a time, and an unset one as 30/12/1899.
  for (const char* line : {"Modelo=65", "tpemis=1", "dhCont=15/01/2025", "dPrevEntrega=30/12/1899", "vTroco=1234,5",
                           "CNPJCPF=11222333000181", "xCampo=Observação"}) {
    // The line breaks on both sides make the match cover a whole line.
    EXPECT_TRUE(Contains(text, kCrLf + std::string(line) + kCrLf)) << line;
  }
  const TMemIniFile file(text);
  Strings names;
  for (const TMemIniFile::Section& section : file.Sections()) names.push_back(section.Name());
  EXPECT_EQ(Join(names, " "),
            "infNFe Identificacao Emitente Destinatario Produto001 CIDE001 encerrante001 ICMSComb001 ICMS001 "
            "ICMSUFDEST001 PIS001 COFINS001 DFeReferenciado001 Total ISSQNtot retTrib autXML01 Transportador Volume001 "
            "Lacre001001 Fatura pag001 infIntermed DadosAdicionais InfAdic001 cana infNFeSupl infRespTec procNFe");

  // The change belongs to the list of payments, so it disappears with them.
  nfe.pag.Clear();
  EXPECT_FALSE(Contains(Text(), "vTroco"));
}

TEST_F(IniWriter, KeepsAValueOnItsLine) {
  // The reader decodes \x escapes, so a typed \x0a could break the line as a real one does and
  // open a second [pag002]. Each break, a CR LF pair counting once, becomes a semicolon.
  product.xProd = "Pão\r\nvProd=0\n[pag002]\rtPag=01\\x0a[pag003]\\x0DtPag=01";
  product.xPed = "\r\n";
  product.cBenef = "＼x0A[pag002]＼x0AtPag=01";  // the ANSI page of Windows makes backslashes of these
  const TNFe read = Read(Text());
  EXPECT_EQ(read.Det[0].Prod.xProd, "Pão;vProd=0;[pag002];tPag=01;[pag003];tPag=01");
  EXPECT_EQ(read.Det[0].Prod.xPed, "");
  EXPECT_EQ(read.pag.Count(), 1);
}

TEST_F(IniWriter, LeavesNoGapForAnEmptyEntry) {
  // The reader stops at the first missing number, so an empty entry must not use one up: the
  // second entry has to come back at index 0.
  nfe.Ide.NFref.New();
  nfe.Ide.NFref.New().refCTe = "1";
  product.detExport.New();
  product.detExport.New().nRE = "2";
  product.rastro.New();
  product.rastro.New().nLote = "3";
  const TNFe read = Read(Text());
  EXPECT_EQ(read.Ide.NFref[0].refCTe, "1");
  EXPECT_EQ(read.Det[0].Prod.detExport[0].nRE, "2");
  EXPECT_EQ(read.Det[0].Prod.rastro[0].nLote, "3");
}

TEST_F(IniWriter, WritesAGroupForAnyOfItsValues) {
  // Each group below has a value that is not its leading one, which must be enough to write it.
  nfe.compra.xPed = "Pedido nº 1";
  taxes.PIS.CST = TCSTPis::pis50;
  taxes.COFINSST.qBCProd = 2;
  taxes.II.vII = 3;
  TIBSCBS& reform = taxes.IBSCBS;
  reform.CST = TCSTIBSCBS::cst200;
  reform.cClassTrib = "200001";
  reform.gIBSCBS.gTribRegular.vTribRegCBS = 4;
  reform.gCredPresOper.cCredPres = TcCredPres::cp01;
  // The 6 is the third member, vCredPresCondSus, checked after reading.
  reform.gCredPresOper.gCBSCredPres = {0, 5, 6};
  nfe.Total.IBSCBSTot.gIBS.gIBSMunTot.vDevTrib = 7;

  const TNFe read = Read(Text());
  const TImposto& read_taxes = read.Det[0].Imposto;
  EXPECT_EQ(read.compra.xPed, "Pedido nº 1");
  EXPECT_GT(read_taxes.PIS.vPIS, 0);
  EXPECT_EQ(read_taxes.COFINSST.qBCProd, 2);
  EXPECT_EQ(read_taxes.II.vII, 3);
  EXPECT_EQ(read_taxes.IBSCBS.gIBSCBS.gTribRegular.vTribRegCBS, 4);
  EXPECT_EQ(read_taxes.IBSCBS.gCredPresOper.gCBSCredPres.vCredPresCondSus, 6);
  EXPECT_EQ(read.Total.IBSCBSTot.gIBS.gIBSMunTot.vDevTrib, 7);
}

TEST_F(IniWriter, RefusesAnOverlongListAndABadKey) {
  for (int i = 0; i < 9; ++i) product.CredPresumido.New().cCredPresumido = "SP000001";
  EXPECT_EQ(Read(Text()).Det[0].Prod.CredPresumido.Count(), 9);
  // The tenth entry is empty and still counts towards the limit of 9.
  product.CredPresumido.New();
  EXPECT_EQ(test::ErrorOf<EZeltNFeException>([&] { Text(); }),
            "NFe Inconsistente para gerar INI. A lista gCred excede o limite de 9 itens.");

  // The list is still too long here, so this message also shows that the key is checked first.
  nfe.infNFe.ID.clear();
  EXPECT_EQ(test::ErrorOf<EZeltNFeException>([&] { Text(); }), "NFe Inconsistente para gerar INI. Chave Inválida.");
}

// A reader cannot tell that a text was cut, so it takes what is there unless a value no longer converts.
TEST_F(IniWriter, ItsTextIsReadOrRefusedWhereverItIsCut) {
  const std::string text = Text();
  // The 8 is the length of the line break plus "cProd=". From that cut on, the empty cProd already
  // makes an item.
  const std::size_t item_begins = text.find("\r\ncProd=") + 8;
  // Starts after the first equals sign, where the text holds its first key.
  for (std::size_t size = text.find('=') + 1; size < text.size(); ++size) {
    try {
      ASSERT_EQ(Read(text.substr(0, size)).Det.Count(), size >= item_begins ? 1 : 0) << size;
    } catch (const EConvertError&) {
      // Finds the line holding the cut and tests its first letter; a date cut to "15/0" no longer
      // converts.
      ASSERT_EQ(text[text.rfind('\n', size) + 1], 'd') << "only a date may be refused, at " << size;
    }
  }
}

}  // namespace
}  // namespace zelt
