/*
 * Fetches the documents that the authority distributes to a taxpayer and checks how they are
 * unpacked, read into fields and stored. Documents are queued by Distribute or arise from issuing
 * and cancelling an invoice, then Fetch asks for those after a given NSU. The answer lists them in
 * docZip, while ListaArqs holds the paths of their files. Several tests fetch again from a later
 * NSU, so what an earlier fetch left on disk is part of the check.
 */
#include <fmt/core.h>

#include "common/xml_text.h"
#include "nfe/services/distribution_service.h"
#include "nfe/services/taxpayer_fixture.h"
#include "support/invoices/invoices.h"
#include "support/xml_signature.h"

namespace zelt::test {
namespace {

// Just the key varies. The name holds path characters and an accent to test folder names, and the
// date is 23:00 on 31 December at -03:00, which would fall in January if it were turned into UTC.
std::string Summary(std::string_view key) {
  return fmt::format(
      "<resNFe><chNFe>{}</chNFe><CPF>52998224725</CPF><xNome>../José</xNome><dhEmi>2025-12-31T23:00:00-03:00</dhEmi>"
      "<vNF>10.50</vNF><cSitNFe>3</cSitNFe></resNFe>",
      key);
}

class Distribution : public TaxpayerTest {
 protected:
  bool Fetch(const std::string& after = {}) { return nfe_.DistribuicaoDFePorUltNSU(35, "45.723.174/0001-10", after); }

  TDistribuicaoDFe& service_ = nfe_.WebServices.DistribuicaoDFe;
  const TRetDistDFeInt& answer_ = service_.retDistDFeInt;
};

TEST_F(Distribution, StoresAnInvoiceAndItsEventWithTheirSignaturesIntact) {
  // An empty queue is a success with status 137, not an error.
  EXPECT_TRUE(Fetch());
  EXPECT_EQ(answer_.cStat, 137);

  const NotaFiscal& invoice = Issue();
  const std::string key = invoice.NumID();
  nfe_.Cancelamento("Emissão em duplicidade & erro");
  const TempFolder downloads;
  settings_.Arquivos.DownloadDFe.PathDownload = downloads.Path();
  ASSERT_TRUE(Fetch());
  EXPECT_EQ(authority_.LastRequest().section, "NFe_AN_H");
  ExpectValidExchange("distDFeInt_v1.01.xsd", "retDistDFeInt_v1.01.xsd");
  // The invoice and its cancellation give four documents in this order: summary, full invoice,
  // event summary, full event. The event names join the type 110111, the key and the sequence 01.
  const Strings files = {downloads / (key + "-resNFe.xml"), downloads / (key + "-nfe.xml"),
                         downloads / ("110111" + key + "01-resEventoNFe.xml"),
                         downloads / ("110111" + key + "01-procEventoNFe.xml")};
  ASSERT_EQ(service_.ListaArqs, files);
  // Four paths are listed but two files exist, because SalvarEvento is still off and the events
  // are not written.
  EXPECT_EQ(ListarArquivos(downloads / "*.xml").size(), 2);

  // The summary and the full invoice must fill the same fields with equal values.
  for (const int i : {0, 1}) {
    const TresDFe& summary = answer_.docZip[i].resDFe;
    EXPECT_EQ(summary.xNome, ExtrairTagXml(invoice.XMLOriginal(), "xNome"));
    EXPECT_EQ(summary.vNF, invoice.NFe.Total.ICMSTot.vNF);
    EXPECT_EQ(summary.nProt, authority_.ProtocolOf(key));
    EXPECT_EQ(summary.tpNF, TTipoNFe::tnSaida);
  }
  const TprocEvento& event = answer_.docZip[3].procEvento;
  EXPECT_EQ(event.tpEvento, TZeltTipoEvento::teCancelamento);
  EXPECT_TRUE(event.detEvento.xJust.ends_with("duplicidade & erro"));
  EXPECT_EQ(event.RetinfEvento.cStat, 135);
  EXPECT_EQ(event.RetinfEvento.nProt, answer_.docZip[2].resEvento.nProt);

  settings_.Arquivos.SalvarEvento = true;
  // Starts after NSU 2, so just the two events come again and are now written. The invoice checked
  // below is still the file from the first fetch.
  Fetch("2");
  EXPECT_TRUE(XmlsecVerifies(ReadFileBytes(files[1]), "infNFe"));
  EXPECT_TRUE(XmlsecVerifies(ReadFileBytes(files[3]), "infEvento"));
  const char* schemas[] = {"resNFe_v1.01.xsd", "procNFe_v4.00.xsd", "resEvento_v1.01.xsd", "procEventoNFe_v1.00.xsd"};
  for (std::size_t i = 0; i < files.size(); ++i) ExpectValid(ReadFileBytes(files[i]), schemas[i]);

  // State 0 leaves the state element out, so the CPF follows tpAmb directly in the request.
  nfe_.DistribuicaoDFePorChaveNFe(0, kConsumerCpf, key);
  EXPECT_TRUE(Contains(service_.DadosMsg, "</tpAmb><CPF>52998224725</CPF><consChNFe>"));
  EXPECT_EQ(service_.NomeArq, key + "-nfe.xml");
}

TEST_F(Distribution, ABadDocumentCostsNoOther) {
  // Too large for 32 bits. The documents queued after it take the following numbers, up to
  // 3000000005.
  authority_.Distribute("resNFe_v1.01.xsd", Summary("1"), 3'000'000'000);
  authority_.Distribute("resNFe_v1.01.xsd", "<resNFe><chNFe>2");
  authority_.Distribute("resNovo_v1.00.xsd", Summary("3"));
  // Turns the date into 2025-13-45, which does not exist.
  authority_.Distribute("resNFe_v1.01.xsd", ReplaceAll(Summary("4"), "12-31", "13-45"));
  authority_.Distribute("resNFe_v1.01.xsd", Summary("../..\\5"));
  authority_.Distribute("resNFe_v1.01.xsd", Summary("6"));
  // rfind picks the compressed data of the last document, number 5, and the characters put before
  // it spoil that one alone.
  authority_.Next(Mishap::Edit([](std::string text) { return text.insert(text.rfind("H4sI"), "AAAA"); }));
  settings_.Arquivos.DownloadDFe.SepararPorNome = true;
  settings_.Arquivos.EmissaoPathNFe = true;
  settings_.Arquivos.SetSepararPorMes(true);

  ASSERT_TRUE(Fetch("2999999999"));
  EXPECT_TRUE(Contains(service_.DadosMsg, "<ultNSU>000002999999999</ultNSU>"));
  EXPECT_EQ(answer_.ultNSU, "000003000000005");
  ASSERT_EQ(answer_.docZip.Count(), 6);
  // A bad document keeps its place in the list with no XML, and the log names its NSU, so the
  // indexes still match the order of arrival.
  for (const int bad : {1, 2, 3, 5}) {
    EXPECT_EQ(answer_.docZip[bad].XML, "");
    EXPECT_TRUE(Contains(Log(), fmt::format("NSU 00000300000000{}: ", bad))) << bad;
  }
  // "../José" becomes "Jos", and the month is taken from the date as written, December 2025. The
  // key "../..\5" is likewise reduced to 5 in the file name.
  const std::string month = CaminhoComBarra(CaminhoComBarra(folder_ / "Jos") + "202512");
  EXPECT_EQ(ListarArquivos(month + "*", false, FileOrder::kName), (Strings{"1-resNFe.xml", "5-resNFe.xml"}));
  EXPECT_EQ(answer_.docZip[4].resDFe.CNPJCPF, "52998224725");
  EXPECT_EQ(answer_.docZip[4].resDFe.cSitDFe, TSituacaoDFe::snCancelado);

  // Given several criteria, the single NSU decides: 3000000004 is the fifth document, stored under
  // key 5.
  nfe_.DistribuicaoDFe(35, kBuyerCnpj, "1", "3000000004", "ignorada");
  EXPECT_EQ(service_.NomeArq, "5-resNFe.xml");
}

TEST_F(Distribution, UnpacksNeitherAHugeDocumentNorAnEndlessAnswer) {
  settings_.Arquivos.Salvar = false;
  // Shows two limits. The first document unpacks to 5 MiB and is refused by itself, while 3 MiB
  // passes. Of the 22 at 3 MiB, 21 are kept, 63 MiB together, and the last would take the total to
  // 66.
  const std::string large = Summary("1") + std::string(3 << 20, ' ');
  authority_.Distribute("resNFe_v1.01.xsd", large + std::string(2 << 20, ' '));
  for (int i = 0; i < 22; ++i) authority_.Distribute("resNFe_v1.01.xsd", large);
  Fetch();
  ASSERT_EQ(answer_.docZip.Count(), 23);
  for (int i = 0; i < 23; ++i) EXPECT_EQ(answer_.docZip[i].XML.empty(), i == 0 || i == 22) << i;
}

TEST_F(Distribution, NeverReplacesTheIssuersOwnAuthorizedInvoice) {
  const std::string key = Issue().NumID();
  const Bytes own = ReadFileBytes(folder_ / (key + "-nfe.xml"));
  authority_.Distribute("procNFe_v4.00.xsd", R"(<nfeProc><NFe><infNFe Id="NFe)" + key + R"("/></NFe></nfeProc>)");
  Fetch("2");
  // The path is still reported, although the document received under the same key was not written
  // over the file.
  EXPECT_EQ(service_.ListaArqs, Strings{folder_ / (key + "-nfe.xml")});
  EXPECT_EQ(ReadFileBytes(service_.ListaArqs.at(0)), own);
}

TEST_F(Distribution, ReadsAStoredAnswerOfAnotherKind) {
  const std::string key(44, '7');
  authority_.Distribute("procCTe_v4.00.xsd", R"(<cteProc><CTe><infCte Id="CTe)" + key +
                                                 R"("><vPrest><vTPrest>99.90</vTPrest></vPrest></infCte></CTe>)"
                                                 "<protCTe><infProt><cStat>101</cStat></infProt></protCTe></cteProc>");
  authority_.Distribute("procEventoCTe_v4.00.xsd",
                        R"(<procEventoCTe><eventoCTe><infEvento Id="ID123"><detEvento><CTe><modal>02</modal></CTe>)"
                        "<emit><xNome>Aviação</xNome></emit><itensAverbados><qItem>1.2345</qItem></itensAverbados>"
                        "</detEvento></infEvento></eventoCTe></procEventoCTe>");
  Fetch();
  // Fetched as NF-e, the two CT-e documents produce no files. They are written when the stored
  // answer is read again below as "CTe".
  EXPECT_TRUE(service_.ListaArqs.empty());

  TRetDistDFeInt stored(nfe_, "NFe");
  // The name begins with the test clock's time, 14:30:00 on 10 March 2026.
  ASSERT_TRUE(stored.LerXMLFromFile(folder_ / "20260310143000-dist-dfe.xml", "CTe"));
  EXPECT_EQ(StoredNames("*cte.xml"), (Strings{"123-procEventoCTe.xml", key + "-cte.xml"}));
  // For a CT-e the amount comes from vTPrest, and status 101 in its protocol marks it as
  // cancelled.
  EXPECT_EQ(stored.docZip[0].resDFe.vNF, Amount(99.9));
  EXPECT_EQ(stored.docZip[0].resDFe.cSitDFe, TSituacaoDFe::snCancelado);
  const TprocEvento_DetEvento& detail = stored.docZip[1].procEvento.detEvento;
  EXPECT_EQ(detail.CTe.modal, TModal::mdAereo);
  EXPECT_EQ(detail.emit.xNome, "Aviação");
  EXPECT_DOUBLE_EQ(detail.itensAverbados[0].qItem, 1.2345);
}

}  // namespace
}  // namespace zelt::test
