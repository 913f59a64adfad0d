/*
 * Sends events through the component to the test authority and checks what gets registered, stored
 * or refused. Events are built and sent with the helpers of EventClient, and mishaps queued
 * beforehand alter the next answer. The tests then compare the result of each event with the
 * stored files and with what the authority received. They cover routing by type, the pairing of
 * answers with the events of a batch, and answers that must not count as a registration.
 */
#include "client.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "nfe/events/event_layouts.h"

namespace zelt::test {
namespace {

using enum TZeltTipoEvento;
using EventService = EventClient;

TEST_F(EventService, StoresACancellationThatVerifies) {
  // Nearly everything here is compared with a schema, so the whole test is skipped without them.
  SKIP_WITHOUT_SCHEMAS();
  Authorize();
  // The batch number names the file of the request, 42-ped-eve.xml.
  nfe_.WebServices.EnvEvento.idLote = 42;
  ASSERT_TRUE(Send({Event(teCancelamento)}));
  EXPECT_TRUE(authority_.IsCancelled(key));
  EXPECT_TRUE(MatchesSchema(ReadFileBytes(folder_ / "42-ped-eve.xml"), "envEventoCancNFe_v1.00.xsd"));

  EXPECT_EQ(Result().cStat, 135);
  EXPECT_EQ(Result().dhRegEvento, DateTime(2026, 3, 10, 14, 30));
  // Type, key and the sequence as two digits make the name, so another sequence of the same event
  // gets a file of its own.
  EXPECT_EQ(Result().NomeArquivo, folder_ / ("110111" + key + "01-procEventoNFe.xml"));
  const std::string stored = ReadFileBytes(Result().NomeArquivo);
  EXPECT_EQ(stored, Result().XML);
  EXPECT_TRUE(Contains(stored, "Desistência"));
  EXPECT_TRUE(Contains(stored, "<nProt>" + Result().nProt + "</nProt></infEvento></retEvento>"));
  EXPECT_TRUE(MatchesSchema(stored, "procEventoCancNFe_v1.00.xsd"));
  // The signature must still verify after the event was wrapped together with its answer, so the
  // signed part has to be stored unchanged.
  EXPECT_TRUE(XmlsecVerifies(stored, "infEvento"));
}

TEST_F(EventService, EveryTypeIsRegisteredOrRefusedBeforeSending) {
  Authorize();
  // Downwards, so that the cancellation comes last but for the correction letter, which then needs another invoice.
  for (int i = static_cast<int>(teManifPedTransfCredCBSSucessao); i >= 0; --i) {
    const auto type = static_cast<TZeltTipoEvento>(i);
    if (type == teCCe) key = SampleKey(35, 55, 3);
    // This type is sent in GoesToTheAuthorityOfItsType, with a key of model 65.
    if (type == teCancSubst) continue;
    const TInfEvento event = Event(type);
    SCOPED_TRACE(event.TipoEvento());
    // Compared after a refusal, to show that no request left the component.
    const std::size_t sent = authority_.Requests().size();
    const EventLayout* layout = FindEventLayout(type);
    // There are three cases: a layout with a writer is sent, a layout without one is reported as
    // not implemented, and a type without a layout fails for lack of a schema.
    if (layout && layout->write) {
      EXPECT_TRUE(Send({event}));
      // The correction letter uses a key that was not authorized here, and is registered with 136
      // instead of 135.
      EXPECT_EQ(Result().cStat, type == teCCe ? 136 : 135) << Result().xMotivo << authority_.LastRequest().fault;
      continue;
    }
    EXPECT_EQ(ErrorOf([&] { Send({event}); }),
              layout ? "Envio do Evento " + event.TipoEvento() + " não implementado."
                     : "Falha na validação da Mensagem do Evento: Schema do Evento não foi definido");
    EXPECT_EQ(authority_.Requests().size(), sent);
  }
}

TEST_F(EventService, GoesToTheAuthorityOfItsType) {
  using enum TZeltTipoEmissao;
  // The state in the key picks the address, as 41 leads to PR. Contingency moves the cancellation
  // to SVC-AN but leaves the recipient's event at AN. For some types the model decides: teEPECNFe
  // goes to AN for 55 and to SP's own service for 65.
  const struct {
    TZeltTipoEvento type;
    int state, model;
    TZeltTipoEmissao emission;
    std::string target;
  } cases[] = {
      {teCancSubst, 41, 65, teNormal, "/NFCe_PR_H/RecepcaoEvento"},
      {teCancelamento, 35, 55, teSVCAN, "/NFe_SVC-AN_H/RecepcaoEvento"},
      {teManifDestCiencia, 35, 55, teSVCAN, "/NFe_AN_H/RecepcaoEvento"},
      {teEPECNFe, 35, 55, teNormal, "/NFe_AN_H/RecepcaoEvento"},
      {teEPECNFe, 35, 65, teNormal, "/NFCe_SP_H/EventoEPEC"},
      {teConcFinanceira, 35, 55, teNormal, "/NFe_SVRS_H/RecepcaoEvento"},
      {teConcFinanceira, 35, 65, teNormal, "/NFCe_SP_H/RecepcaoEvento"},
      {teInsucessoEntregaNFe, 35, 55, teNormal, "/NFe_SVRS_H/RecepcaoEvento"},
      {teImobilizacaoItem, 35, 55, teNormal, "/NFe_SVRS_H/RecepcaoEvento"},
  };
  for (const auto& row : cases) {
    // Settings outlive a row, so both are set each time.
    settings_.Geral.FormaEmissao = row.emission;
    settings_.Geral.ModeloDF = TextoParaModeloDF(std::to_string(row.model));
    EXPECT_TRUE(Send({SampleEvent(row.type, SampleKey(row.state, row.model))})) << row.target;
    EXPECT_EQ(nfe_.WebServices.EnvEvento.URL, authority_.Url(row.target));
    EXPECT_EQ(nfe_.WebServices.EnvEvento.EventoRetorno.retEvento[0].RetInfEvento.tpEvento, row.type);
  }
}

TEST_F(EventService, EachEventOfABatchGetsItsOwnAnswer) {
  Authorize();
  // Takes the entries out one by one and puts each in front of those already taken, so A, B, C
  // becomes C, B, A. Removing the entry from the envelope is what ends the loop.
  const auto reverse = [](std::string envelope) {
    std::string reversed;
    for (std::string entry; !(entry = ExtrairTagXml(envelope, "retEvento", {.include_tags = true})).empty();) {
      envelope = ReplaceFirst(envelope, entry, "");
      reversed.insert(0, entry);
    }
    return ReplaceFirst(envelope, "</retEnvEvento>", reversed + "</retEnvEvento>");
  };
  // Registers sequence 1 beforehand, so that its repetition in the batch is refused with 573 while
  // the other two pass.
  Send({Event(teCCe, 1)});
  authority_.Next(Mishap::Edit(reverse));
  ASSERT_TRUE(Send({Event(teCCe, 1), Event(teCCe, 2), Event(teCancelamento)}));

  EXPECT_EQ(Result(0).cStat, 573);
  EXPECT_EQ(Result(0).XML, "");
  // Two occurrences, one in the event sent and one in its answer. An answer paired with the wrong
  // event would leave only one.
  EXPECT_EQ(ContarOcorrencias(Result(1).XML, "<nSeqEvento>2</nSeqEvento>"), 2);
  EXPECT_EQ(ContarOcorrencias(Result(2).XML, "<tpEvento>110111</tpEvento>"), 2);
  // One file from the first sending and two from the batch; the refused repetition adds none.
  ASSERT_EQ(StoredEvents().size(), 3u);
  for (const std::string& file : StoredEvents()) EXPECT_TRUE(XmlsecVerifies(ReadFileBytes(file), "infEvento"));
}

// The entries name neither type nor sequence, so they can only be given out in order: the first
// two events take one each and the third is left without an answer.
TEST_F(EventService, AnAnswerMayNameOnlyTheKey) {
  const auto entry = [&](const char* status) {
    return "<retEvento><infEvento><cStat>" + std::string(status) + "</cStat><chNFe>" + key +
           "</chNFe></infEvento></retEvento>";
  };
  authority_.Next(
      Mishap::Document("<retEnvEvento><cStat>128</cStat>" + entry("135") + entry("594") + "</retEnvEvento>"));
  ASSERT_TRUE(Send({Event(teCCe, 1), Event(teCCe, 2), Event(teCCe, 3)}));
  EXPECT_EQ(Result(0).cStat, 135);
  EXPECT_EQ(Result(1).cStat, 594);
  EXPECT_EQ(Result(2).cStat, 0);
}

TEST_F(EventService, ARegistrationWithoutProtocolLeavesTheStoredOne) {
  Send({Event(teCCe)});
  const std::string file = Result().NomeArquivo, proof = Result().XML;
  // The authority refuses the repetition, and only the status is turned into a registration. The
  // entry therefore has no protocol and must not replace the proof on disk.
  authority_.Next(Mishap::Replace("<cStat>573<", "<cStat>135<"));
  Send({Event(teCCe)});
  EXPECT_EQ(Result().cStat, 135);
  EXPECT_EQ(ReadFileBytes(file), proof);
}

TEST_F(EventService, InvalidEventsAreNotSent) {
  SKIP_WITHOUT_SCHEMAS();
  // The justification is too short for the schema. The second event is valid, but one bad event
  // holds back the whole batch.
  TInfEvento unjustified = Event(teManifDestOperNaoRealizada);
  unjustified.detEvento.xJust = "Não";
  EXPECT_TRUE(ErrorOf([&] {
                Send({unjustified, Event(teManifDestCiencia)});
              }).starts_with("Falha na validação dos dados do Evento: "));
  // This error comes from the check of the whole message, not from that of the event's data as
  // above.
  EXPECT_TRUE(ErrorOf([&] { Send({Event(teCCe, 100)}); }).starts_with("Falha na validação da Mensagem do Evento: "));
  // No invoice is authorized in this test, so the list must be empty and not merely unchanged.
  EXPECT_TRUE(authority_.Requests().empty());
  EXPECT_EQ(nfe_.Status(), TStatusZeltNFe::stIdle);
}

TEST_F(EventService, ReportsARefusedBatch) {
  // The ampersand is escaped on its way through the XML and must be plain again in Msg.
  authority_.Next(Mishap::Reject(489, "CNPJ inválido & não cadastrado"));
  EXPECT_FALSE(Send({Event(teCCe)}));
  EXPECT_EQ(nfe_.WebServices.EnvEvento.cStat, 489);
  EXPECT_EQ(nfe_.WebServices.EnvEvento.Msg, "CNPJ inválido & não cadastrado");
}

TEST_F(EventService, NoWrongAnswerRegistersAnEvent) {
  enum Outcome { kThrows, kFalse, kTrue };
  // An exception means that no usable answer came, false that the answer could not be taken as one
  // for the batch, and true that the batch was processed. In all three the event itself must stay
  // unregistered.
  const struct {
    Mishap mishap;
    Outcome outcome;
  } cases[] = {
      {Mishap::Drop(), kThrows},
      {Mishap::Garbage(), kThrows},
      {Mishap::Text("", 503), kThrows},
      {Mishap::Replace("</retEvento>", ""), kFalse},
      {Mishap::Replace("<dhRegEvento>2026-03", "<dhRegEvento>2026-13"), kFalse},
      {Mishap::Replace("retEnvEvento", "outro"), kFalse},
      // The batch was processed, but these say nothing of our event.
      {Mishap::Replace(key, SampleKey(41)), kTrue},
      {Mishap::Replace("<tpEvento>110110", "<tpEvento>110111"), kTrue},
      {Mishap::Replace("<tpEvento>110110", "<tpEvento>123456"), kTrue},
      {Mishap::Replace("<nSeqEvento>", "<nSeqEvento>9"), kTrue},
  };
  // Each row sends a new sequence, because the authority may have registered an event whose answer
  // was then lost or altered, and a repetition would be refused as a duplicate. In the last row 10
  // comes back as 910.
  int sequence = 0;
  for (const auto& row : cases) {
    SCOPED_TRACE(++sequence);
    authority_.Next(row.mishap);
    if (row.outcome == kThrows) {
      EXPECT_THROW(Send({Event(teCCe, sequence)}), EZeltDFeException);
    } else {
      EXPECT_EQ(Send({Event(teCCe, sequence)}), row.outcome == kTrue);
      EXPECT_NE(nfe_.WebServices.EnvEvento.Msg, "");
    }
    // Send starts with a new event, so zero means that no answer was attached to it.
    EXPECT_EQ(Result().cStat, 0);
    EXPECT_TRUE(StoredEvents().empty());
  }
}

}  // namespace
}  // namespace zelt::test
