#include "client.h"
#include "common/xml_text.h"

namespace zelt::test {
namespace {

using enum TZeltTipoEvento;

std::string InvoiceIn(std::string_view xml) { return ExtrairTagXml(xml, "NFe", {.include_tags = true}); }

class Situation : public EventClient {
 protected:
  // An authorized invoice, loaded again from its file by a component that would now write it differently.
  void SetUp() override {
    file = Authorize().NomeArq;
    authorized = ReadFileBytes(file);
    settings.Geral.RetirarAcentos = true;
    Load(file);
    query.SetNFeChave(key);
  }

  void Load(const std::string& path) {
    nfe.NotasFiscais.Clear();
    nfe.NotasFiscais.LoadFromFile(path);
  }

  TNFeConsulta& query = nfe.WebServices.Consulta;
  std::string file, authorized;
};

TEST_F(Situation, RecoversALostProtocol) {
  SKIP_WITHOUT_SCHEMAS();
  const std::string own_file = folder.Write("só assinada.xml", InvoiceIn(authorized));
  folder.Write(ExtractFileName(file), InvoiceIn(authorized));
  Load(own_file);
  ASSERT_TRUE(query.Executar());
  EXPECT_TRUE(MatchesSchema(authority.LastRequest().document, "consSitNFe_v4.00.xsd"));
  EXPECT_EQ(query.Protocolo, authority.ProtocolOf(key));
  EXPECT_TRUE(nfe.NotasFiscais[0].Confirmada());

  EXPECT_EQ(ReadFileBytes(own_file), authorized);
  EXPECT_EQ(ReadFileBytes(file), authorized);
  EXPECT_TRUE(MatchesSchema(authorized, "procNFe_v4.00.xsd"));
  EXPECT_TRUE(XmlsecVerifies(authorized));
}

TEST_F(Situation, ACancellationReplacesTheProtocolOnlyWhenAskedAndNeverTheSignedBytes) {
  SKIP_WITHOUT_SCHEMAS();
  Send({Event(teCCe), Event(teCancelamento)});
  ASSERT_TRUE(query.Executar());
  EXPECT_EQ(query.Protocolo, Result(1).nProt);
  EXPECT_EQ(query.protNFe.nProt, authority.ProtocolOf(key));
  EXPECT_EQ(query.procEventoNFe.Count(), 2);
  EXPECT_EQ(ReadFileBytes(file), authorized);

  const std::string with_events = ReadFileBytes(folder / (key + "-NFeDFe.xml"));
  EXPECT_EQ(with_events, query.RetNFeDFe);
  EXPECT_TRUE(XmlsecVerifies(with_events));
  TRetEventoNFe reader{with_events};
  EXPECT_TRUE(reader.LerXml());
  EXPECT_EQ(reader.InfEvento.tpEvento, teCCe);

  settings.Geral.AtualizarXMLCancelado = true;
  ASSERT_TRUE(query.Executar());
  EXPECT_TRUE(nfe.NotasFiscais[0].Cancelada());
  const std::string cancelled = ReadFileBytes(file);
  EXPECT_EQ(InvoiceIn(cancelled), InvoiceIn(authorized));
  EXPECT_EQ(ExtrairTagXml(cancelled, "cStat"), "101");
  EXPECT_EQ(ExtrairTagXml(cancelled, "nProt"), Result(1).nProt);
  EXPECT_TRUE(MatchesSchema(cancelled, "procNFe_v4.00.xsd"));
  EXPECT_TRUE(XmlsecVerifies(cancelled));
}

TEST_F(Situation, ExtractsEvents) {
  SKIP_WITHOUT_SCHEMAS();
  settings.Arquivos.SalvarEvento = false;
  Send({Event(teCCe), Event(teCancelamento)});
  settings.Arquivos.SalvarEvento = true;
  authority.Next(Mishap::Replace("</retConsSitNFe>", "resto</retConsSitNFe>"));
  nfe.Consultar(key, true);

  const Strings stored = {folder / ("110110" + key + "01-procEventoNFe.xml"),
                          folder / ("110111" + key + "01-procEventoNFe.xml")};
  ASSERT_EQ(StoredEvents(), stored);
  const std::string letter = ReadFileBytes(stored[0]);
  EXPECT_TRUE(MatchesSchema(letter, "procEventoNFe_v1.00.xsd"));
  EXPECT_TRUE(XmlsecVerifies(letter, "infEvento"));

  authority.Next(Mishap::Replace("bairro", "adulterado"));
  nfe.Consultar(key, true);
  EXPECT_EQ(ReadFileBytes(stored[0]), letter);

  authority.Next(Mishap::Replace("ID110110" + key + "01", "ID../x\\y"));
  nfe.Consultar(key, true);
  EXPECT_TRUE(FileExists(folder / "xy-procEventoNFe.xml"));
}

TEST_F(Situation, AnUnsignedCopyDoesNotReplaceTheStoredInvoice) {
  nfe.NotasFiscais.Clear();
  nfe.NotasFiscais.LoadFromString(
      ReplaceFirst(InvoiceIn(authorized), ExtrairTagXml(authorized, "Signature", {true}), ""));
  EXPECT_TRUE(query.Executar());
  EXPECT_EQ(ReadFileBytes(file), authorized);
}

TEST_F(Situation, AsksTheStateOfTheKey) {
  EXPECT_EQ(ErrorOf([&] { query.SetNFeChave("35 26"); }), "Chave \"35 26\" inválida.");
  query.SetNFeChave(AgruparChaveAcesso(SampleKey(41, 65)));
  EXPECT_FALSE(query.Executar());
  EXPECT_EQ(query.cStat, 217);
  EXPECT_TRUE(Contains(query.Msg, "não consta"));
  EXPECT_EQ(authority.LastRequest().section, "NFCe_PR_H");
}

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
  settings.Geral.AtualizarXMLCancelado = true;
  for (const Mishap& mishap : cases) {
    SCOPED_TRACE(&mishap - cases);
    authority.Next(mishap);
    bool succeeded = false;
    ErrorOf<EZeltDFeException>([&] { succeeded = query.Executar(); });
    EXPECT_FALSE(succeeded);
    EXPECT_EQ(nfe.NotasFiscais[0].XMLOriginal(), authorized);
    EXPECT_EQ(ReadFileBytes(file), authorized);
  }
}

}  // namespace
}  // namespace zelt::test
