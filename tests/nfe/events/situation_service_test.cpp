/*
 * Asks a simulated authority for the situation of an invoice and checks what the answer does to
 * the loaded invoice and to its files. The fixture authorizes an invoice, remembers the bytes of
 * its file and loads it again, so the tests can compare against those bytes. Good answers may add
 * a protocol or a cancellation around the signed part; altered ones must leave everything as it
 * was. Mishaps are handed to the authority just before the query whose answer they change.
 */
#include "client.h"
#include "common/xml_text.h"

namespace zelt::test {
namespace {

using enum TZeltTipoEvento;

// Cuts out the signed invoice with its own tags, leaving out the protocol and the wrapper around
// them.
std::string InvoiceIn(std::string_view xml) { return ExtrairTagXml(xml, "NFe", {.include_tags = true}); }

class Situation : public EventClient {
 protected:
  // An authorized invoice, loaded again from its file by a component that would now write it differently.
  void SetUp() override {
    file = Authorize().NomeArq;
    authorized = ReadFileBytes(file);
    // Set only after the authorization: text rebuilt from the fields would now lose its accents
    // and no longer match the signature. Equal bytes therefore prove that the original text was
    // kept.
    settings_.Geral.RetirarAcentos = true;
    Load(file);
    query.SetNFeChave(key);
  }

  // Clears first, so that index 0 is the invoice just loaded.
  void Load(const std::string& path) {
    nfe_.NotasFiscais.Clear();
    nfe_.NotasFiscais.LoadFromFile(path);
  }

  TNFeConsulta& query = nfe_.WebServices.Consulta;
  std::string file, authorized;
};

// Removes the protocol from two places: a file under a name of its own, which is the one loaded,
// and the file under the usual name. One query must restore both to the authorized bytes.
TEST_F(Situation, RecoversALostProtocol) {
  SKIP_WITHOUT_SCHEMAS();
  const std::string own_file = folder_.Write("só assinada.xml", InvoiceIn(authorized));
  folder_.Write(ExtractFileName(file), InvoiceIn(authorized));
  Load(own_file);
  ASSERT_TRUE(query.Executar());
  EXPECT_TRUE(MatchesSchema(authority_.LastRequest().document, "consSitNFe_v4.00.xsd"));
  EXPECT_EQ(query.Protocolo, authority_.ProtocolOf(key));
  EXPECT_TRUE(nfe_.NotasFiscais[0].Confirmada());

  EXPECT_EQ(ReadFileBytes(own_file), authorized);
  EXPECT_EQ(ReadFileBytes(file), authorized);
  EXPECT_TRUE(MatchesSchema(authorized, "procNFe_v4.00.xsd"));
  EXPECT_TRUE(XmlsecVerifies(authorized));
}

// The query reports two protocols: Protocolo becomes that of the cancellation, while protNFe keeps
// the authorization's. Result(1) belongs to the cancellation, the second event sent.
TEST_F(Situation, ACancellationReplacesTheProtocolOnlyWhenAskedAndNeverTheSignedBytes) {
  SKIP_WITHOUT_SCHEMAS();
  Send({Event(teCCe), Event(teCancelamento)});
  ASSERT_TRUE(query.Executar());
  EXPECT_EQ(query.Protocolo, Result(1).nProt);
  EXPECT_EQ(query.protNFe.nProt, authority_.ProtocolOf(key));
  EXPECT_EQ(query.procEventoNFe.Count(), 2);
  EXPECT_EQ(ReadFileBytes(file), authorized);

  const std::string with_events = ReadFileBytes(folder_ / (key + "-NFeDFe.xml"));
  EXPECT_EQ(with_events, query.RetNFeDFe);
  EXPECT_TRUE(XmlsecVerifies(with_events));
  TRetEventoNFe reader{with_events};
  EXPECT_TRUE(reader.LerXml());
  EXPECT_EQ(reader.InfEvento.tpEvento, teCCe);

  // With this setting the same query rewrites the file: the protocol part now says 101 and carries
  // the cancellation's number, while the NFe element keeps its bytes and its signature still
  // verifies.
  settings_.Geral.AtualizarXMLCancelado = true;
  ASSERT_TRUE(query.Executar());
  EXPECT_TRUE(nfe_.NotasFiscais[0].Cancelada());
  const std::string cancelled = ReadFileBytes(file);
  EXPECT_EQ(InvoiceIn(cancelled), InvoiceIn(authorized));
  EXPECT_EQ(ExtrairTagXml(cancelled, "cStat"), "101");
  EXPECT_EQ(ExtrairTagXml(cancelled, "nProt"), Result(1).nProt);
  EXPECT_TRUE(MatchesSchema(cancelled, "procNFe_v4.00.xsd"));
  EXPECT_TRUE(XmlsecVerifies(cancelled));
}

TEST_F(Situation, ExtractsEvents) {
  SKIP_WITHOUT_SCHEMAS();
  // Off while sending, so that the files found later can only come from the query.
  settings_.Arquivos.SalvarEvento = false;
  Send({Event(teCCe), Event(teCancelamento)});
  settings_.Arquivos.SalvarEvento = true;
  // Stray text before the closing tag must not hinder the extraction of the events.
  authority_.Next(Mishap::Replace("</retConsSitNFe>", "resto</retConsSitNFe>"));
  nfe_.Consultar(key, true);

  const Strings stored = {folder_ / ("110110" + key + "01-procEventoNFe.xml"),
                          folder_ / ("110111" + key + "01-procEventoNFe.xml")};
  ASSERT_EQ(StoredEvents(), stored);
  const std::string letter = ReadFileBytes(stored[0]);
  EXPECT_TRUE(MatchesSchema(letter, "procEventoNFe_v1.00.xsd"));
  EXPECT_TRUE(XmlsecVerifies(letter, "infEvento"));

  // A changed word inside the signed letter breaks its signature, and the copy stored before must
  // survive.
  authority_.Next(Mishap::Replace("bairro", "adulterado"));
  nfe_.Consultar(key, true);
  EXPECT_EQ(ReadFileBytes(stored[0]), letter);

  // The identifier becomes part of a file name. The dots, the slash and the backslash are dropped,
  // so "../x\y" ends up as "xy" in the same folder.
  authority_.Next(Mishap::Replace("ID110110" + key + "01", "ID../x\\y"));
  nfe_.Consultar(key, true);
  EXPECT_TRUE(FileExists(folder_ / "xy-procEventoNFe.xml"));
}

// The query succeeds, but the invoice in memory has lost its signature, so it must not be written
// over the signed file.
TEST_F(Situation, AnUnsignedCopyDoesNotReplaceTheStoredInvoice) {
  nfe_.NotasFiscais.Clear();
  nfe_.NotasFiscais.LoadFromString(
      ReplaceFirst(InvoiceIn(authorized), ExtrairTagXml(authorized, "Signature", {true}), ""));
  EXPECT_TRUE(query.Executar());
  EXPECT_EQ(ReadFileBytes(file), authorized);
}

TEST_F(Situation, ADocumentWithoutTextStillLearnsItsProtocol) {
  nfe_.NotasFiscais.Clear();
  NotaFiscal& invoice = Add();
  // With no XML to read the key from, the ID is what ties this invoice to the answer.
  invoice.NFe.infNFe.ID = "NFe" + key;
  ASSERT_TRUE(query.Executar());
  EXPECT_EQ(invoice.NFe.procNFe.nProt, authority_.ProtocolOf(key));
  EXPECT_EQ(ReadFileBytes(file), authorized);
}

TEST_F(Situation, AsksTheStateOfTheKey) {
  EXPECT_EQ(ErrorOf([&] { query.SetNFeChave("35 26"); }), "Chave \"35 26\" inválida.");
  // A key in groups is accepted too. Its first two digits, 41, and its model, 65, choose the
  // service, here the one for PR.
  query.SetNFeChave(AgruparChaveAcesso(SampleKey(41, 65)));
  EXPECT_FALSE(query.Executar());
  EXPECT_EQ(query.cStat, 217);
  EXPECT_TRUE(Contains(query.Msg, "não consta"));
  EXPECT_EQ(authority_.LastRequest().section, "NFCe_PR_H");
}

// Each row spoils the answer in one way: transport, syntax, date, key, digest, status or a missing
// element. The query may return false or throw, and both count as failure.
TEST_F(Situation, NoWrongAnswerSucceedsOrTouchesTheStoredInvoice) {
  const auto without = [](const char* tag) {
    return Mishap::Edit([tag](std::string xml) { return ReplaceFirst(xml, ExtrairTagXml(xml, tag, {true}), ""); });
  };
  const std::string other = SampleKey(41);
  const Mishap cases[] = {
      Mishap::Drop(),
      Mishap::Garbage(),
      Mishap::Text("", 500),
      Mishap::Reject(656, "Consumo indevido"),
      Mishap::Replace("</protNFe>", ""),
      Mishap::Replace("<dhRecbto>2026-03", "<dhRecbto>2026-13"),
      Mishap::Replace(key, other),
      Mishap::Replace(key + "</chNFe><dhRecbto>", other + "</chNFe><dhRecbto>"),
      Mishap::Replace("<digVal>", "<digVal>A"),
      Mishap::Replace("</digVal><cStat>100", "</digVal><cStat>302"),
      without("protNFe"),
      without("infProt"),
      without("nProt"),
  };
  // Turned on so that rewriting the file is permitted, and unchanged bytes are not merely the
  // effect of the setting.
  settings_.Geral.AtualizarXMLCancelado = true;
  for (const Mishap& mishap : cases) {
    // The reference points into the array, so the difference is the row's index, shown when a
    // check fails.
    SCOPED_TRACE(&mishap - cases);
    authority_.Next(mishap);
    bool succeeded = false;
    ErrorOf<EZeltDFeException>([&] { succeeded = query.Executar(); });
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(nfe_.NotasFiscais[0].XMLOriginal(), authorized);
    EXPECT_EQ(ReadFileBytes(file), authorized);
  }
}

}  // namespace
}  // namespace zelt::test
