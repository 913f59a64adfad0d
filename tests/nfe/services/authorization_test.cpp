/*
 * Sends invoices to a test authority and checks what comes back: the state of the invoices in
 * memory, the files on disk and the requests the authority received. The protocols arrive in one
 * of two ways, in the answer to the batch itself or in the answer to a later poll by receipt
 * number, and many tests run through both. Mishaps and delays are queued on authority_ before the
 * call they affect, so the order of those lines matters. batch_ and poll_ refer to services inside
 * nfe_ and keep their state from one send to the next. Loops over cases therefore clear
 * NotasFiscais first and give fresh numbers where the authority would otherwise see a duplicate.
 */
#include "common/exceptions.h"
#include "common/xml_text.h"
#include "nfe/services/authorization_service.h"
#include "nfe/services/receipt_service.h"
#include "support/authority/issuer.h"
#include "support/errors.h"
#include "support/tools.h"
#include "support/xml_signature.h"

namespace zelt::test {
namespace {

using namespace std::chrono_literals;

class Authorization : public IssuerTest {
 protected:
  // The batch number is fixed at 7, which is why the tests can write out names such as
  // 7-env-lot.xml and the text <idLote>7 in full.
  bool Send(bool synchronous, bool zipped = false) { return nfe_.Enviar(7, false, synchronous, zipped); }
  // The bool from Send is dropped, so a send that merely returns false does not count as an error
  // here. A test that must tell the two apart compares the text with "(no exception)".
  std::string SendError(bool synchronous) {
    return ErrorOf<EZeltDFeException>([&] { Send(synchronous); });
  }
  // The mishap strikes the answer that carries the protocols.
  void SpoilOutcome(bool synchronous, Mishap mishap) {
    authority_.Next(synchronous ? Service::kAuthorization : Service::kReceipt, std::move(mishap));
  }
  std::string FileOf(const NotaFiscal& invoice) const { return Stored(invoice.NumID() + "-nfe.xml"); }

  // Ties three places together: the invoice in memory, the authority's own record and the stored
  // file. The file must equal XMLOriginal byte for byte, and its signature is checked after the
  // protocol has been joined to it, so a change to the signed part while joining would show. The
  // version picks the schema: "3.10" leads to procNFe_v3.10.xsd.
  void ExpectAuthorizedAndStored(const NotaFiscal& invoice, const std::string& version = "4.00") {
    EXPECT_TRUE(invoice.Confirmada());
    EXPECT_EQ(invoice.NFe.procNFe.nProt, authority_.ProtocolOf(invoice.NumID()));
    const std::string stored = FileOf(invoice);
    EXPECT_EQ(stored, invoice.XMLOriginal());
    EXPECT_EQ(ExtrairTagXml(stored, "nProt"), invoice.NFe.procNFe.nProt);
    EXPECT_TRUE(XmlsecVerifies(stored));
    // Without a schemas folder this one check is left out and the ones above still count.
    if (!SchemasFolder().empty()) {
      EXPECT_TRUE(MatchesSchema(stored, "procNFe_v" + version + ".xsd"));
    }
  }

  // The base class is built before these members, so nfe_ already exists when the references bind
  // to it.
  TNFeRecepcao& batch_ = nfe_.WebServices.Enviar;
  TNFeRetRecepcao& poll_ = nfe_.WebServices.Retorno;
};

TEST_F(Authorization, AuthorizesOneInvoiceAtOnce) {
  SKIP_WITHOUT_SCHEMAS();
  const NotaFiscal& invoice = Add(PlainNFe(3));
  EXPECT_TRUE(Send(true));
  ExpectAuthorizedAndStored(invoice);
  EXPECT_EQ(batch_.cStat, 100);
  EXPECT_EQ(batch_.Protocolo, invoice.NFe.procNFe.nProt);
  // The list is exact, so a receipt file left by an unwanted poll would fail here too.
  EXPECT_EQ(StoredNames(), (Strings{invoice.NumID() + "-nfe.xml", "7-env-lot.xml", "7-pro-lot.xml"}));
  EXPECT_TRUE(MatchesSchema(Stored("7-env-lot.xml"), "enviNFe_v4.00.xsd"));

  // Stops the test when nothing was sent, since LastRequest below needs a request to return.
  // Exactly one also means that no poll followed.
  ASSERT_EQ(authority_.Requests().size(), 1u);
  const ReceivedRequest request = authority_.LastRequest().http;
  EXPECT_TRUE(request.body.starts_with("<soap12:Envelope "));
  // One unbroken string pins both the values and their order: version, batch number, synchronous
  // flag, then the first invoice with nothing in between.
  EXPECT_TRUE(Contains(request.body, R"(versao="4.00"><idLote>7</idLote><indSinc>1</indSinc><NFe xmlns)"));
  EXPECT_TRUE(log_.back().starts_with("Versão Layout: 4.00 \r\nAmbiente: 2 \r\n"));
}

TEST_F(Authorization, ConsumerInvoiceIsNeverPolledAndMayGoCompressed) {
  const NotaFiscal& invoice = Add(PlainNFCe());
  // The send asks for the asynchronous mode, yet the protocol must come with the first answer: the
  // single request counted below leaves no room for a poll.
  EXPECT_TRUE(Send(false, true));
  ExpectAuthorizedAndStored(invoice);
  EXPECT_TRUE(Contains(FileOf(invoice), "<qrCode>"));
  ASSERT_EQ(authority_.Requests().size(), 1u);
  EXPECT_EQ(authority_.LastRequest().section, "NFCe_SP_H");
  // Compression shows in the action header, which names the LoteZIP operation.
  EXPECT_TRUE(Contains(Join(authority_.LastRequest().http.headers, "\n"), "/NFeAutorizacao4/nfeAutorizacaoLoteZIP"));
  EXPECT_TRUE(authority_.LastRequest().document.starts_with(kXmlDeclaration));
}

TEST_F(Authorization, PollsUntilTheBatchIsProcessedAndListsTheRejected) {
  settings_.WebServices.AguardarConsultaRet = 3000;
  // good is still used after bad has been added, so Add must return references that stay valid
  // while the list grows.
  const NotaFiscal &good = Add(PlainNFe(), 14), &bad = Add(PlainNFe(), 15);
  // The last argument counts from zero, so 1 is the second invoice, number 15. The rejection is
  // queued on the authorization request although its result is seen in the receipt's answer.
  authority_.Next(Service::kAuthorization, Mishap::RejectItem(539, "Rejeição: Duplicidade", 1));
  authority_.StayInProcess(2);
  std::vector<TStatusZeltNFe> statuses;
  nfe_.OnStatusChange = [&] { statuses.push_back(nfe_.Status()); };

  EXPECT_TRUE(Send(false));
  ExpectAuthorizedAndStored(good);
  EXPECT_EQ(bad.cStat(), 539);
  EXPECT_FALSE(Contains(FileOf(bad), "protNFe"));
  EXPECT_EQ(poll_.Msg, "Nota(s) não confirmadas:\r\n15->539-Rejeição: Duplicidade\r\n");
  EXPECT_EQ(poll_.ChaveNFe + poll_.Protocolo, good.NumID() + good.NFe.procNFe.nProt);
  // The 3000 ms set above come first, then one second after each of the two "in process" answers:
  // 3 + 1 + 1 = 5, counted on the test's clock.
  EXPECT_EQ(clock_.Ticks(), 5s);
  using enum TStatusZeltNFe;
  // Three polls make up a single stNFeRetRecepcao phase, and the status returns to idle between
  // sending and polling.
  EXPECT_EQ(statuses, (std::vector{stNFeRecepcao, stIdle, stNFeRetRecepcao, stIdle}));
  // Polling three times leaves one pair of files, because their names come from the receipt
  // number. The reply to the batch is named after the batch, 7.
  EXPECT_EQ(StoredNames("*rec.xml"),
            (Strings{batch_.Recibo + "-ped-rec.xml", batch_.Recibo + "-pro-rec.xml", "7-rec.xml"}));
  if (!SchemasFolder().empty()) {
    EXPECT_TRUE(MatchesSchema(Stored(batch_.Recibo + "-ped-rec.xml"), "consReciNFe_v4.00.xsd"));
  }

  // good and bad refer to entries that this removes, so the lines below use again instead.
  nfe_.NotasFiscais.Clear();
  const NotaFiscal& again = Add(PlainNFe(), 14);
  nfe_.NotasFiscais.Assinar();
  TNFeRecibo& question = nfe_.WebServices.Recibo;
  question.Recibo = batch_.Recibo;
  // Asking about a receipt on its own only reports: both protocols are read, but the loaded
  // invoice 14 keeps status 0. An unknown receipt gives false and 106 rather than an exception.
  EXPECT_TRUE(question.Executar());
  EXPECT_EQ(question.NFeRetorno.ProtDFe.Count(), 2);
  EXPECT_EQ(again.cStat(), 0);
  question.Recibo = "351000000000999";
  EXPECT_FALSE(question.Executar());
  EXPECT_EQ(question.cStat, 106);
}

TEST_F(Authorization, AReceiptWithManyProtocolsIsReadWhole) {
  // Twenty thousand protocols about other documents come first; each is read once, and the last one counts.
  constexpr int kOthers = 20000;
  std::string others;
  // Adding 100000 keeps the varying part at six digits, 100000 to 119999, so each key has 28 + 6 +
  // 10 = 44 digits and no two are equal.
  for (int i = 0; i < kOthers; ++i) {
    others += R"(<protNFe versao="4.00"><infProt><tpAmb>2</tpAmb><chNFe>3526031122233300018155001000)" +
              std::to_string(100000 + i) + R"(1000000019</chNFe><nProt>1352600000)" + std::to_string(i) +
              "</nProt><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt></protNFe>";
  }
  authority_.DeferBatches();
  // The lambda holds others by reference and runs during Send, so the string must live until then.
  // Just the first <protNFe is replaced, which puts the real protocol after all the others.
  SpoilOutcome(false, Mishap::Edit([&](std::string envelope) {
                 return ReplaceFirst(envelope, "<protNFe", others + "<protNFe");
               }));
  const NotaFiscal& invoice = Add();
  EXPECT_TRUE(Send(false));
  ExpectAuthorizedAndStored(invoice);
  // The invoice's own protocol is the extra one, at index 20000; the last of the others sits at
  // 19999.
  ASSERT_EQ(poll_.NFeRetorno.ProtDFe.Count(), kOthers + 1);
  EXPECT_EQ(poll_.NFeRetorno.ProtDFe[kOthers - 1].nProt, "1352600000" + std::to_string(kOthers - 1));
}

TEST_F(Authorization, GivesUpPollingButTheReceiptServesLater) {
  settings_.WebServices.SetTentativas(2);
  authority_.DeferBatches();
  authority_.StayInProcess(3);
  const NotaFiscal& invoice = Add();
  // The batch is sent in the synchronous mode, but the authority defers it and so it is polled all
  // the same. Two retries after the first poll make three requests, with a pause of one second
  // between them, 2 s in all. That uses up the three "in process" answers queued above.
  EXPECT_EQ(SendError(true), "Lote em processamento");
  EXPECT_EQ(authority_.Requests(Service::kReceipt).size(), 3u);
  EXPECT_EQ(clock_.Ticks(), 2s);

  // poll_ still holds the receipt number, so it can be run again by itself. A dropped answer must
  // not spoil that: the next run still finds the protocol and confirms the invoice.
  authority_.Next(Mishap::Drop());
  EXPECT_THROW(poll_.Executar(), EZeltDFeException);
  EXPECT_EQ(nfe_.Status(), TStatusZeltNFe::stIdle);
  EXPECT_TRUE(poll_.Executar());
  ExpectAuthorizedAndStored(invoice);
}

TEST_F(Authorization, OlderLayoutsHaveAHeaderAndTheirOwnServices) {
  std::size_t older = 0;
  for (const NamedInvoice& sample : AllGroupsInvoices()) {
    if (sample.nfe.infNFe.Versao >= 4) continue;
    ++older;
    const std::string version(VersaoDFParaTexto(NumeroParaVersaoDF(sample.nfe.infNFe.Versao)));
    nfe_.NotasFiscais.Clear();
    // The layout version serves as the invoice number: 3.10 gives 310 and 2.00 gives 200.
    const NotaFiscal& invoice = Add(sample.nfe, sample.nfe.infNFe.VersionInHundredths());
    EXPECT_TRUE(Send(true));
    ExpectAuthorizedAndStored(invoice, version);
    const std::string sent = authority_.Requests(Service::kAuthorization).back().http.body;
    const std::string service = version == "2.00" ? "NfeRecepcao2" : "NfeAutorizacao";
    EXPECT_TRUE(Contains(sent, service + "\"><cUF>35</cUF><versaoDados>" + version + "</versaoDados></nfeCabecMsg>"));
    // Compares two booleans, so the flag must be absent in layout 2.00 and present in the other
    // older ones.
    EXPECT_EQ(Contains(sent, "indSinc"), version != "2.00");
  }
  // Guards against a loop that skipped every sample and so checked nothing. The next line then
  // requires one authorization request per sample.
  EXPECT_GE(older, 2u);
  EXPECT_EQ(authority_.Requests(Service::kAuthorization).size(), older);
}

TEST_F(Authorization, Layout310IsPolledCompressedAndAmazonasKeepsTheOlderReception) {
  const struct {
    int model, state;
    bool synchronous, zipped;
    const char *action, *receipt_action;
  } cases[] = {{55, 35, false, true, "/wsdl/NfeAutorizacaoLoteZip", "/wsdl/NfeRetAutorizacao"},
               {65, 35, true, false, "/wsdl/NfeAutorizacao", ""},
               {65, 13, true, false, "/wsdl/NfeRecepcao2", ""}};
  for (const auto& one : cases) {
    SCOPED_TRACE(one.action);
    nfe_.NotasFiscais.Clear();
    NotaFiscal& invoice = Add(one.model == 55 ? PlainNFe() : PlainNFCe());
    invoice.NFe.infNFe.Versao = 3.10;
    invoice.NFe.Ide.cUF = one.state;
    if (one.model == 55) invoice.NFe.pag.Clear();
    // poll_ outlives the cases, so the action left by the first, polled case would otherwise still
    // be there when the later ones are compared.
    poll_.SoapAction.clear();
    EXPECT_TRUE(Send(one.synchronous, one.zipped));
    ExpectAuthorizedAndStored(invoice, "3.10");
    EXPECT_TRUE(batch_.SoapAction.ends_with(one.action)) << batch_.SoapAction;
    EXPECT_EQ(ReplaceFirst(poll_.SoapAction, "http://www.portalfiscal.inf.br/nfe", ""), one.receipt_action);
    EXPECT_TRUE(Contains(authority_.LastRequest().http.body, "<versaoDados>3.10</versaoDados></nfeCabecMsg>"));
  }
}

TEST_F(Authorization, ATimeOutConfirmsNothingAndKeepsTheSignedFile) {
  const NotaFiscal& invoice = Add();
  settings_.WebServices.SetTimeOut(500);
  // One stall is for the send and one for the poll below. The failed send brings no receipt, so
  // the poll is given a number by hand.
  authority_.Next(Mishap::Stall(), 2);
  EXPECT_THROW(Send(true), EZeltDFeExceptionTimeOut);
  poll_.Recibo = "351000000000001";
  EXPECT_THROW(poll_.Executar(), EZeltDFeExceptionTimeOut);
  EXPECT_FALSE(invoice.Confirmada());
  // The signed document was stored before the answer was due, so a time-out still leaves a valid
  // file to work from.
  EXPECT_TRUE(XmlsecVerifies(FileOf(invoice)));
  EXPECT_EQ(nfe_.Status(), TStatusZeltNFe::stIdle);
}

TEST_F(Authorization, RefusesWhatCannotBeSent) {
  EXPECT_EQ(SendError(true), "ERRO: Nenhuma NF-e adicionada ao Lote");
  Add().NFe.Ide.tpAmb = TZeltTipoAmbiente::taProducao;
  EXPECT_TRUE(SendError(true).starts_with("Ambiente do XML (tpAmb) é diferente"));
  // With the invoice added above these make 51, one over the limit. The count is reported although
  // the first invoice still has the wrong environment.
  for (int i = 0; i < 50; ++i) Add();
  EXPECT_EQ(SendError(false), "ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: 51");

  nfe_.NotasFiscais.Clear();
  Add(PlainNFe(900));
  EXPECT_TRUE(SendError(true).starts_with("Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: "));

  nfe_.NotasFiscais.Clear();
  for (const int number : {1, 2}) Add(PlainNFCe(), number);
  EXPECT_EQ(SendError(true), "ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) excedido. Quantidade atual: 2");
  // All the refusals above happen before anything reaches the authority.
  EXPECT_TRUE(authority_.Requests().empty());
}

TEST_F(Authorization, NoWrongAnswerIsASuccess) {
  const struct {
    Mishap mishap;
    const char* error;  // a part of it, in both modes
  } cases[] = {
      {Mishap::Reject(656, "Rejeição: Consumo indevido"), "Consumo indevido"},
      {Mishap::Replace("<cStat>100<", "<cStat>302<"), ""},
      {Mishap::Drop(), ""},
      {Mishap::Text("Erro interno", 500), ""},
      {Mishap::Garbage(), "Erro ao obter resposta do webservice."},
      {Mishap::Document("<outra><cStat>100</cStat></outra>"), ""},
      {Mishap::Document("<retEnviNFe><cStat>104</cStat></retEnviNFe>"), ""},
      {Mishap::Document("<retEnviNFe><cStat>103</cStat></retEnviNFe>"), ""},
      {Mishap::Replace("</protNFe>", ""), ""},
      {Mishap::Replace("<digVal>", "<digVal>A"), " não confere."},
      {Mishap::Replace("<chNFe>35", "<chNFe>33"), ""},
      {Mishap::Replace("nProt>", "outro>"), ""},
  };
  // Serves as the trace label and as the invoice number: 1 to 12 for the synchronous cases, 13 to
  // 24 for the polled ones. The authority rejects an invoice that it has already authorized, so
  // reusing a number could hide the error under test behind a duplicate.
  int number = 0;
  for (const bool synchronous : {true, false}) {
    for (const auto& one : cases) {
      SCOPED_TRACE(++number);
      nfe_.NotasFiscais.Clear();
      const NotaFiscal& invoice = Add(PlainNFe(), number);
      SpoilOutcome(synchronous, one.mishap);
      const std::string error = SendError(synchronous);
      // Fails both when nothing was thrown and when the exception had no text.
      EXPECT_FALSE(IsOneOf(error, "", "(no exception)"));
      // A digest mismatch is exempt because that answer keeps its status of 100. In the other
      // cases neither service may be left showing success.
      EXPECT_TRUE(Contains(error, "DigestValue") || (batch_.cStat != 100 && poll_.cStat != 100));
      EXPECT_TRUE(Contains(error, one.error)) << error;
      EXPECT_FALSE(invoice.Confirmada());
      EXPECT_FALSE(Contains(invoice.XMLOriginal() + FileOf(invoice), "protNFe"));
      EXPECT_EQ(nfe_.Status(), TStatusZeltNFe::stIdle);
    }
  }
}

TEST_F(Authorization, OddButTrueAnswersGiveASoundDocument) {
  // Sends the result as escaped text instead of elements. The ampersand is then escaped twice,
  // &amp;amp;, and needs two rounds of decoding to become a plain & in the message.
  const auto escape_whole = [](const std::string& envelope) {
    const std::string answer = ExtrairTagXml(envelope, "nfeResultMsg");
    return ReplaceAll(envelope, answer, EscapeXml(ReplaceAll(answer, "o uso", "o uso &amp; mais")));
  };
  // Declares a prefix on the root and moves the protocol element into it, opening and closing tags
  // alike.
  const auto prefix_protocol = [](const std::string& envelope) {
    const std::string declared = ReplaceAll(envelope, "<retEnviNFe ", R"(<retEnviNFe xmlns:n="urn:n" )");
    return ReplaceAll(ReplaceAll(declared, "protNFe", "n:protNFe"), "o uso", "o uso &amp; mais");
  };
  int number = 0;
  for (const bool synchronous : {true, false}) {
    // The prefix case relies on the root <retEnviNFe, which belongs to the batch answer, so
    // polling gets a bare, unescaped & in its place.
    for (const Mishap& mishap :
         {Mishap::Replace("o uso", "o uso &amp; mais"), Mishap::Edit(escape_whole),
          synchronous ? Mishap::Edit(prefix_protocol) : Mishap::Replace("o uso", "o uso & mais")}) {
      SCOPED_TRACE(++number);
      nfe_.NotasFiscais.Clear();
      const NotaFiscal& invoice = Add(PlainNFe(), number);
      SpoilOutcome(synchronous, mishap);
      Send(synchronous);
      EXPECT_EQ(invoice.Msg(), "Autorizado o uso & mais da NF-e");
      ExpectAuthorizedAndStored(invoice);
    }
  }
}

TEST_F(Authorization, ASecondAttemptLeavesTheAuthorizedFileAlone) {
  const NotaFiscal& first = Issue();
  // Both values are copied here because first refers to an entry that the loop clears away.
  const std::string name = first.NumID() + "-nfe.xml", authorized = Stored(name);
  for (const bool synchronous : {true, false}) {
    nfe_.NotasFiscais.Clear();
    NotaFiscal& again = Add(PlainNFe(2));
    again.GerarXML();
    // The first pass reaches the file through the default name and the second through an explicit
    // one; neither may overwrite it.
    if (!synchronous) again.NomeArq = name;  // a bare name means the storage folder
    EXPECT_TRUE(Contains(SendError(synchronous), "Duplicidade"));
    EXPECT_EQ(Stored(name), authorized);
  }
}

TEST_F(Authorization, ALoadedDocumentIsStoredOverItsFileAndUnderItsKey) {
  const TempFolder outbox;
  const std::string file = outbox.Write("pendente.xml", Add().GerarXML());
  nfe_.NotasFiscais.Clear();
  nfe_.NotasFiscais.LoadFromFile(file);
  Send(true);
  ExpectAuthorizedAndStored(nfe_.NotasFiscais[0]);
  // The document goes to two places: under its key in the storage folder, checked above, and back
  // over the file it was loaded from.
  EXPECT_EQ(ReadFileBytes(file), nfe_.NotasFiscais[0].XMLOriginal());
}

TEST_F(Authorization, ProtocolsSurviveAFailureToStore) {
  // Keeps unprocessed invoices from being written, so the failure to store strikes after the
  // answer has arrived.
  settings_.Arquivos.SalvarApenasNFeProcessadas = true;
  int number = 0;
  for (const bool synchronous : {true, false}) {
    for (const bool answers_too : {false, true}) {
      SCOPED_TRACE(number);
      nfe_.NotasFiscais.Clear();
      // Two invoices when polling, so that the second must be confirmed as well even though
      // storing fails.
      for (int i = synchronous ? 1 : 2; i > 0; --i) Add(PlainNFe(), ++number);
      // Must be set again in each case, since the previous one left the path pointing at a plain
      // file.
      settings_.Arquivos.SetPathSalvar(folder_.Path());
      settings_.Geral.Salvar = answers_too;
      const std::string not_a_folder = folder_.Write("arquivo", "x");
      // Returns the answer unchanged and is used for its timing: the path turns bad once the
      // authority answers, after the request has gone out and before the protocols are handled.
      SpoilOutcome(synchronous, Mishap::Edit([&](const std::string& envelope) {
                     settings_.Arquivos.SetPathSalvar(not_a_folder);
                     return envelope;
                   }));
      EXPECT_THROW(Send(synchronous), std::runtime_error);

      for (const NotaFiscal& invoice : nfe_.NotasFiscais) {
        EXPECT_TRUE(invoice.Confirmada());
        EXPECT_EQ(ExtrairTagXml(invoice.XMLOriginal(), "nProt"), authority_.ProtocolOf(invoice.NumID()));
      }
      EXPECT_EQ(synchronous ? batch_.Protocolo : poll_.Protocolo, nfe_.NotasFiscais[0].NFe.procNFe.nProt);
    }
  }
}

TEST_F(Authorization, AReceiptCannotChooseTheFolderOrBreakTheRequest) {
  Add();
  // The receipt becomes ../<a351 and so on. The request must carry it escaped again, and the file
  // name must drop ../< so that the file lands in the storage folder as a351...-ped-rec.xml.
  authority_.Next(Service::kAuthorization, Mishap::Replace("<nRec>", "<nRec>../&lt;a"));
  EXPECT_THROW(Send(false), EZeltDFeException);
  EXPECT_TRUE(Contains(authority_.Requests(Service::kReceipt).at(0).document, "<nRec>../&lt;a351"));
  EXPECT_EQ(StoredNames("a351*-ped-rec.xml").size(), 1u);
}

TEST_F(Authorization, AnErrorThatTheLogTakesDoesNotThrow) {
  log_takes_errors_ = true;
  EXPECT_FALSE(Send(true));
  const NotaFiscal& invoice = Add();
  authority_.Next(Mishap::RejectItem(778, "Rejeição: NCM inexistente"));
  // In this mode a rejected invoice still gives true, so the result must be read from cStat or
  // Confirmada.
  EXPECT_TRUE(Send(true));
  EXPECT_EQ(log_.back(), "ERRO: Rejeição: NCM inexistente");
  EXPECT_EQ(batch_.cStat, 778);
  EXPECT_FALSE(invoice.Confirmada());
  EXPECT_TRUE(
      Contains(Join(log_, ""), "Status Código: 778 \r\nStatus Descrição: Rejeição: NCM inexistente \r\nUF: SP"));
}

}  // namespace
}  // namespace zelt::test
