/*
 * Plays the host against the library and the test authority, and compares what the library returns
 * with the request the authority received and the XML on disk. Returned texts are lists of fields
 * that FieldsOf splits, so the number of fields is often asserted before one is read by its index.
 * The till, with its library and authority, outlives a single test, so a test starts an invoice of
 * its own and puts back what it moves in the till's folder. authority.Next arms a mishap for a
 * request still to come, and therefore stands before the call it is meant for.
 */
#include "common/date_text.h"
#include "common/encoding.h"
#include "common/files.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "host_fixture.h"
#include "platform/unicode.h"
#include "support/host/null_calls.h"
#include "support/invoices/invoices.h"
#include "support/tools.h"
#include "support/xml_signature.h"

namespace zelt::test {
namespace {

// The text has an accent, so it goes through HostText before it reaches the library.
constexpr char kReason[] = "Cliente desistiu da compra no balcão";

// What a host gets by converting an XML field to 8 bits.
Bytes XmlOf(const std::string& field) { return TextoParaAnsi(field); }

// The fields of GetRetorno are read by position: 0 is the status, 2 the protocol, 3 a date and 4
// the key, which also leads to the stored file.
TEST_F(Host, IssuesAndStoresBothModels) {
  const struct {
    int model;
    // The flags are 32 bits wide, and 0x7F00 has a low byte of zero under bits that are set. It
    // must count as false: the checks below expect indSinc 1 and no zipped body for it.
    int32_t asynchronous, compressed;
  } cases[] = {{65, 0, 0}, {55, 0x7F00, 0x7F00}, {55, 1, 1}, {65, 1, 0}};
  for (const auto& [model, asynchronous, compressed] : cases) {
    SCOPED_TRACE(testing::Message() << model << " " << asynchronous);
    NewSale(model, 3);
    ASSERT_TRUE(api.Gerar() && api.Assinar() && api.Enviar(7, asynchronous, compressed)) << LastError();

    const Strings outcome = FieldsOf(api.GetRetorno());
    ASSERT_EQ(outcome.size(), 6u);
    const std::string& key = outcome[4];
    EXPECT_EQ(outcome[0], "100");
    EXPECT_EQ(outcome[2], authority.ProtocolOf(key));
    EXPECT_TRUE(TryStrToDateTime(outcome[3])) << outcome[3];

    const AuthorityRequest request = authority.Requests(Service::kAuthorization).back();
    EXPECT_TRUE(Contains(request.http.client_name, kIssuerCnpj));
    EXPECT_EQ(request.section, model == 65 ? "NFCe_SP_H" : "NFe_SP_H");
    EXPECT_EQ(ExtrairTagXml(request.document, "idLote"), "7");
    // Model 65 goes out synchronously even when asked otherwise: the case {65, 1, 0} still expects
    // 1, while {55, 1, 1} expects 0.
    EXPECT_EQ(ExtrairTagXml(request.document, "indSinc"), model == 55 && asynchronous == 1 ? "0" : "1");
    EXPECT_EQ(Contains(request.http.body, "nfeDadosMsgZip"), compressed == 1);

    // The file and the text in memory must both carry the signature and the protocol, since a host
    // may keep either one.
    for (const Bytes& xml : {ReadFileBytes(StoredFile(key)), XmlOf(TextOf(api.GetXML()))}) {
      EXPECT_TRUE(XmlsecVerifies(xml));
      EXPECT_EQ(ExtrairTagXml(xml, "nProt"), outcome[2]);
      EXPECT_EQ(ExtrairTagXml(xml, "vNF"), "42.00");
      EXPECT_EQ(Contains(xml, "<qrCode>"), model == 65);
    }
  }
}

TEST_F(Host, ReportsARejectionAndKeepsItsMessage) {
  NewSale(65);
  authority.Next(Mishap::RejectItem(778, "Rejeição: NCM inexistente"));
  EXPECT_FALSE(api.Enviar(1, false, false));
  const std::string error = LastError();
  EXPECT_TRUE(Contains(error, "Rejeição: NCM inexistente")) << error;
  EXPECT_EQ(FieldsOf(api.GetRetorno())[2], "");  // no protocol

  // A later success does not clear the message, so GetUltimoErro alone cannot tell a host whether
  // the last call worked.
  Issue(65);
  EXPECT_EQ(LastError(), error);
}

TEST_F(Host, KeepsTheKeyBetweenSalesUntilTheSerialNumberChanges) {
  Issue(65);
#ifndef _WIN32
  const std::string pfx = till.folder / "certificado.pfx";
  // Issue has already made the library load the key. With the certificate file out of the way,
  // signing can only work with the key kept from that sale.
  platform::RenameFile(pfx, pfx + ".fora");
  NewSale(65);
  // This is an EXPECT and not an ASSERT, so that the file is put back for later tests even when
  // signing fails.
  EXPECT_TRUE(api.Assinar()) << LastError();
  platform::RenameFile(pfx + ".fora", pfx);
#endif
  // The new serial number must make the library drop the key it holds. If it kept the key, Assinar
  // would succeed with the wrong certificate.
  ASSERT_TRUE(api.Inicializar("0BAD", "SP", "", 2, 2, "1", kTestCsc, 0));
  FillSale(api);
  EXPECT_FALSE(api.Assinar());
  EXPECT_TRUE(Contains(LastError(), "0BAD")) << LastError();
}

TEST_F(Host, AsksForTheStatus) {
  till.StartInvoice();
  const Strings status = FieldsOf(api.StatusServico());
  ASSERT_EQ(status.size(), 3u);
  EXPECT_EQ(status[0], "107");

  authority.Next(Mishap::Reject(108, "Serviço paralisado"));
  EXPECT_EQ(TextOf(api.StatusServico()), "108|Serviço paralisado|");
  // An answer that cannot be read still gives a status field, and its value is 0.
  authority.Next(Mishap::Garbage());
  EXPECT_EQ(FieldsOf(api.StatusServico())[0], "0");
}

TEST_F(Host, QueriesCorrectsAndCancels) {
  const auto [key, protocol] = Issue(55);
  const Strings found = FieldsOf(api.ConsultarNFe(key.c_str()));
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[0] + " " + found[1], "100 " + protocol);
  const Bytes xml = XmlOf(found[3]);
  EXPECT_TRUE(XmlsecVerifies(xml));

  // This query separates its fields with *|* where the others use a single bar, so the separator
  // is passed to FieldsOf.
  const Strings by_xml = FieldsOf(api.ConsultarXMLNFe(xml.c_str()), "*|*");
  ASSERT_EQ(by_xml.size(), 4u);
  EXPECT_EQ(by_xml[0] + " " + by_xml[1], "100 " + protocol);
  // Querying by XML leaves no invoice in hand, so GetXML has nothing to give and a setter such as
  // InfoAdc is refused.
  EXPECT_EQ(TextOf(api.GetXML()), "Nenhuma NF ativa.");
  EXPECT_FALSE(api.InfoAdc("", ""));

  const HostText now(HostNow()), correction("O endereço de entrega é Praça da Sé, 200");
  // A sequence number that is not a number is refused with the offending text in quotes. The same
  // call with 2 then goes through, and 2 is what the event's XML must show.
  EXPECT_TRUE(TextOf(api.CartaCorrecao(xml.c_str(), key.c_str(), "", "x", now, correction)).starts_with("ER|'x'"));
  const Strings letter = FieldsOf(api.CartaCorrecao(xml.c_str(), key.c_str(), "", "2", now, correction));
  ASSERT_EQ(letter.size(), 6u) << Join(letter, "|");
  EXPECT_EQ(letter[0] + " " + letter[1] + " " + letter[3], "OK 128 135");
  EXPECT_EQ(ExtrairTagXml(XmlOf(letter[5]), "nSeqEvento"), "2");
  EXPECT_TRUE(XmlsecVerifies(XmlOf(letter[5]), "infEvento"));

  // key is a structured binding, which not every compiler lets a lambda capture directly, so the
  // capture makes a copy under the same name.
  const auto cancel = [&, key = key](const std::string& number) {
    return FieldsOf(api.CancelarNFe(key.c_str(), kIssuerCnpj, now, HostText(kReason), number.c_str(), 0));
  };
  // A protocol that is not the invoice's is refused by the authority, and the invoice must stay
  // valid, or the cancellation that follows could not succeed.
  EXPECT_EQ(cancel("135000000000000").at(3), "222");
  const Strings cancelled = cancel(protocol);
  ASSERT_EQ(cancelled.size(), 7u) << Join(cancelled, "|");
  EXPECT_EQ(cancelled[3], "135");
  EXPECT_TRUE(Contains(cancelled[6], "<nProt>" + cancelled[5] + "</nProt>"));
  EXPECT_TRUE(authority.IsCancelled(key));

  // No invoice is in hand after an event.
  const Strings after = FieldsOf(api.ConsultarNFe(key.c_str()));
  // The query still returns four fields. The status is now 101, and the last field, which held the
  // XML in the first query, is empty.
  ASSERT_EQ(after.size(), 4u) << Join(after, "|");
  EXPECT_EQ(after[0] + "|" + after[3], "101|");
}

TEST_F(Host, SendsAnEventByItsName) {
  const std::string key = Issue(55).key;
  const auto send = [&](const char* name) {
    return FieldsOf(api.EventoNFe(key.c_str(), kIssuerCnpj, HostText(HostNow()), "", nullptr, name, ""));
  };
  // The correction letter has a call of its own, and its name is refused here with the argument
  // and the value in the message.
  EXPECT_EQ(send("teCCe"), (Strings{"ER", R"(Valor inválido para o argumento tpEvento: "teCCe")"}));
  EXPECT_EQ(send("teManifDestCiencia").at(3), "135");
  // The last request belongs to the second send, so this shows the name turned into the code
  // 210210, with 1 as the sequence number.
  const std::string request = authority.LastRequest().document;
  EXPECT_EQ(ExtrairTagXml(request, "tpEvento") + " " + ExtrairTagXml(request, "nSeqEvento"), "210210 1");
}

TEST_F(Host, VoidsAndSaysOkOnlyWhenTheAuthorityAnswered) {
  till.StartInvoice();
  // The range always ends at 20, so the first number decides how far two calls overlap.
  const auto void_range = [&](const char* first, const char* reason = kReason) {
    return FieldsOf(api.InutilizarNumeracao(kIssuerCnpj, "2026", "9", "65", first, "20", HostText(reason)));
  };
  const Strings voided = void_range("10");
  ASSERT_EQ(voided.size(), 7u) << Join(voided, "|");
  EXPECT_EQ(voided[0] + " " + voided[1], "OK 102");
  EXPECT_EQ(ReadFileBytes(voided[5]), XmlOf(voided[4]));
  EXPECT_EQ(authority.LastRequest().section, "NFCe_SP_H");

  authority.Next(Mishap::Garbage());
  // A braced list is evaluated from left to right. The first two calls must fail without a
  // request, for the word in place of a number and for the short reason, so that the garbage is
  // still waiting for the third.
  for (const Strings& failed : {void_range("dez"), void_range("15", "curta"), void_range("15")}) {
    EXPECT_EQ(failed.front(), "ER") << Join(failed, "|");
    EXPECT_TRUE(Join(failed, "|").ends_with("||"));
  }
  // The range 15 to 20 lies within 10 to 20, voided above, so the authority refuses it. The first
  // field is OK all the same, because it tells that an answer came and not that it was favourable.
  const Strings refused = void_range("15");
  EXPECT_EQ(refused[0] + " " + refused[1], "OK 256");
}

TEST_F(Host, FetchesDistributedDocuments) {
  const std::string key = Issue(55).key;
  const Strings fetched = FieldsOf(api.DistribuicaoDFe("35", kIssuerCnpj, "0", ""));
  ASSERT_EQ(fetched.size(), 4u) << Join(fetched, "|");
  EXPECT_EQ(fetched[0], "138");

  const int count = StrToInt(fetched[3]);
  Strings summary;
  // The authority may also hand over invoices of earlier tests, so the loop looks for the key. If
  // it is missing, the last summary read fails the comparison below.
  for (int i = 0; i < count && (summary.empty() || summary[0] != key); ++i) summary = FieldsOf(api.RetornarDadosDFe(i));
  ASSERT_EQ(summary.size(), 9u);
  EXPECT_TRUE(EhNumero(summary[5]));
  // A date that cannot be read is replaced by the current moment, which is practically never
  // midnight, so it fails the check too.
  EXPECT_TRUE(TryStrToDateTime(summary[6]).value_or(DateTime::Now()).Time().IsZero()) << summary[6];
  // Fields 5 and 6 change from run to run. They were checked by their form and are taken out,
  // which leaves seven fields to compare as fixed text.
  summary.erase(summary.begin() + 5, summary.begin() + 7);
  EXPECT_EQ(Join(summary, "|"), key + "|" + kIssuerCnpj + "|Armazem Sao Joao Ltda|110042490114|1|12|1");
  // Indexes run from 0 to count - 1, so count is the first one out of range and gives a single
  // field.
  EXPECT_EQ(FieldsOf(api.RetornarDadosDFe(count)).size(), 1u);

  // Asking again from the position returned by the first query finds nothing new.
  EXPECT_TRUE(TextOf(api.DistribuicaoDFe("35", kIssuerCnpj, fetched[2].c_str(), "")).ends_with("|0"));
}

TEST_F(Host, HandsXmlOverByteForByte) {
  // "Á" and "Í" end in bytes that Windows-1252 leaves out.
  const std::string verdict = "Autorizado: ÁGUA, Í, ç e €";
  NewSale(55);
  authority.Next(Mishap::Edit([&](const std::string& answer) {
    // ReplaceFirst searches for a text and not for a tag, so the message is read from inside
    // infProt, to avoid changing one that stands elsewhere in the answer.
    return ReplaceFirst(answer, ExtrairTagXml(ExtrairTagXml(answer, "infProt"), "xMotivo"), verdict);
  }));
  ASSERT_TRUE(api.Enviar(1, false, false)) << LastError();
  const Strings outcome = FieldsOf(api.GetRetorno());
  EXPECT_EQ(outcome[1], verdict);

  authority.Next(Mishap::Reject(656, "Consumo indevido"));  // leaves the invoice as it is
  const std::string field = FieldsOf(api.ConsultarNFe(outcome[4].c_str())).at(3);
  const Bytes stored = ReadFileBytes(StoredFile(outcome[4]));
  EXPECT_TRUE(Contains(stored, verdict));
  // The field holds one UTF-16 unit for each stored byte. "Á" is C3 81 in UTF-8, so it takes two
  // units here, and 81 must survive although the code page gives it no character.
  EXPECT_EQ(ToUtf16(field).size(), stored.size());
  EXPECT_EQ(XmlOf(field), stored);
}

TEST_F(Host, SignsXmlGivenInUtf8OrAnsi) {
  NewSale(55);
  const std::string xml = ReplaceFirst(XmlOf(TextOf(api.GetXML())), "Acucar organico", "Açúcar orgânico");
  // If the replacement had found nothing, the text would still be ASCII, both encodings would be
  // equal and the loop would prove nothing.
  ASSERT_FALSE(IsAscii(xml));
  for (const Bytes& given : {xml, TextoParaAnsi(xml)}) {
    const Bytes signed_xml = XmlOf(TextOf(api.AssinarXML(given.c_str())));
    EXPECT_TRUE(XmlsecVerifies(signed_xml));
    // The accents are gone after signing, in both encodings, so the signature has to cover the
    // plain text.
    EXPECT_TRUE(Contains(signed_xml, "Acucar organico 1")) << signed_xml;
  }
}

TEST_F(Host, SurvivesNullPointersAfterInicializar) {
  for (const auto& [name, call] : NullCalls(api)) {
    if (name == "ImprimirDANFE") continue;  // it takes no pointer, and would use the machine's printer
    // A call may use up or spoil the invoice in hand, so each one gets a fresh sale.
    NewSale(65);
    EXPECT_FALSE(call().starts_with("OK|")) << name;
  }
}

#if defined(__i386__) || defined(__x86_64__)
struct FloatingPointMode {
  static FloatingPointMode Current() {
    FloatingPointMode mode;
    asm volatile("fnstcw %0; stmxcsr %1" : "=m"(mode.x87), "=m"(mode.sse));
    return mode;
  }
  // Pending x87 exceptions are cleared first, because loading a control word that unmasks them
  // would make a following x87 instruction trap.
  void Set() const { asm volatile("fnclex; fldcw %0; ldmxcsr %1" : : "m"(x87), "m"(sse)); }
  // The SSE register also holds sticky exception flags, so equality demands that the library
  // leaves those as it found them, not just the rounding and the masks.
  bool operator==(const FloatingPointMode&) const = default;

  std::uint16_t x87 = 0;
  std::uint32_t sse = 0;
};

TEST_F(Host, IgnoresAndKeepsTheHostsFloatingPointMode) {
  // Every exception traps, results round up, and the x87 has single precision.
  const FloatingPointMode standard = FloatingPointMode::Current(), hostile = {0x0840, 0x4000};
  const double not_a_number = std::numeric_limits<double>::quiet_NaN();
  Strings documents;
  for (const FloatingPointMode& mode : {standard, hostile}) {
    till.StartInvoice();
    // The date is fixed, since the two documents are compared as whole texts at the end.
    FillSale(api, {.model = 55, .when = "10/03/2026 14:30:00"});
    mode.Set();
    // These values show a wrong rounding mode: at three decimals 1.00049 is 1.000 to the nearest
    // but 1.001 when rounded up.
    const bool worked = api.Volumes(1, "", "", "", 1.00049, 0.1) && api.Assinar();
    const bool took_nan = api.Total(not_a_number);
    const DurvoText xml = api.GetXML();
    const FloatingPointMode after = FloatingPointMode::Current();
    // The standard mode returns before the test's own checks run, because their arithmetic could
    // trap in the hostile one.
    standard.Set();

    documents.push_back(TextOf(xml));
    EXPECT_TRUE(worked && !took_nan);
    EXPECT_EQ(after, mode);
  }
  EXPECT_EQ(documents[0], documents[1]);
}
#endif

}  // namespace
}  // namespace zelt::test
