/*
 * Checks that events read from XML, INI and JSON come out the same, without any authority. Each
 * reader fills a TEventoNFe, and ExpectSample writes its event out again and compares the text
 * with that of the sample for the type. Answers and processed events are checked field by field
 * instead, through TRetEventoNFe or the batch. The rest covers gaps, defaults and input that
 * cannot be read.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "common/xml_text.h"
#include "nfe/events/event_answer.h"
#include "sample_events.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

using enum TZeltTipoEvento;

// Everything that is written of an event, accents included.
std::string Text(const TInfEvento& event) {
  // Accents are kept so that a reader that loses or garbles one fails the comparison.
  TEventoNFe batch;
  batch.Opcoes.RetirarAcentos = false;
  return Written(batch, {event});
}

// The types that all three forms carry.
constexpr TZeltTipoEvento kTypes[] = {teCCe,
                                      teCancelamento,
                                      teCancSubst,
                                      teManifDestCiencia,
                                      teManifDestDesconhecimento,
                                      teManifDestOperNaoRealizada,
                                      teEPECNFe,
                                      tePedProrrog1,
                                      tePedProrrog2,
                                      teCanPedProrrog1,
                                      teCanPedProrrog2,
                                      teComprEntregaNFe,
                                      teCancComprEntregaNFe,
                                      teAtorInteressadoNFe,
                                      teInsucessoEntregaNFe,
                                      teCancInsucessoEntregaNFe,
                                      teConcFinanceira,
                                      teCancConcFinanceira};

// The batch's only event is the sample of that type, but for the environment, which no exchange form has.
void ExpectSample(TEventoNFe& batch, TZeltTipoEvento type) {
  // A failed assertion here ends only this helper; the caller's loop goes on with the next type.
  ASSERT_EQ(batch.Evento.Count(), 1);
  batch.Evento[0].InfEvento.tpAmb = TZeltTipoAmbiente::taHomologacao;
  // Comparing what is written leaves out fields that the type doesn't use. That is why one INI or
  // JSON text holding the fields of all types can serve each of them.
  EXPECT_EQ(Text(batch.Evento[0].InfEvento), Text(SampleEvent(type)));
}

TEST(EventXml, ReadsBackWhatWasWritten) {
  const TempFolder folder;
  for (const TZeltTipoEvento type : kTypes) {
    // A fresh batch for each type, because reading XML adds to the events already there.
    TEventoNFe batch;
    EXPECT_TRUE(batch.LerXML(folder.Write("evento.xml", Text(SampleEvent(type)))));
    ExpectSample(batch, type);
  }
}

TEST(EventXml, ReadsEveryKindOfDocument) {
  // Taken out with its tags, so that it can be placed inside the other documents below.
  const std::string event = ExtrairTagXml(Text(SampleEvent(teCCe)), "evento", {.include_tags = true});
  // Holds an escaped character, a recipient given by CPF and a repeated element, which are read
  // back below.
  const std::string answer =
      R"(<retEvento><infEvento Id="ID1"><cStat>135</cStat><xMotivo>Vínculo &amp; registro</xMotivo>)"
      "<CPFDest>52998224725</CPFDest><dhRegEvento>2026-03-10T14:31:00-03:00</dhRegEvento><nProt>9</nProt>"
      "<chNFePend>1</chNFePend><chNFePend>2</chNFePend></infEvento></retEvento>";
  const std::string processed = R"(<procEventoNFe versao="1.00">)" + event + answer + "</procEventoNFe>";
  // In the third row the event is found although it is nested deeper, but the answer at that depth
  // is not counted. In the fourth the empty retEvento between two full ones is passed over, which
  // leaves two.
  const struct {
    std::string xml;
    bool has_event;
    int answers;
  } cases[] = {
      {event, true, 0},
      {processed, true, 1},
      {"<NFeDFe><procEventoNFe>" + processed + "</procEventoNFe></NFeDFe>", true, 0},
      {"<retEnvEvento>" + answer + "<retEvento/>" + answer + "</retEnvEvento>", false, 2},
  };
  for (const auto& row : cases) {
    TRetEventoNFe reader{row.xml};
    EXPECT_TRUE(reader.LerXml());
    // Without an event in the document the type stays at teNaoMapeado.
    EXPECT_EQ(reader.InfEvento.tpEvento, row.has_event ? teCCe : teNaoMapeado) << row.xml;
    EXPECT_EQ(reader.retEvento.Count(), row.answers) << row.xml;
  }

  TEventoNFe batch;
  EXPECT_TRUE(batch.LerXMLFromString(processed));
  const TRetInfEvento& read = batch.Evento[0].RetInfEvento;
  EXPECT_EQ(read.xMotivo, "Vínculo & registro");
  // The recipient's CPF lands in the same field as a CNPJ would.
  EXPECT_EQ(read.CNPJDest, kConsumerCpf);
  EXPECT_EQ(read.dhRegEvento, DateTime(2026, 3, 10, 14, 31));
  EXPECT_EQ(read.chNFePend[1].ChavePend, "2");

  // Empty text, text that isn't XML, and well-formed XML with a thirteenth month all make the read
  // return false and throw nothing.
  for (const std::string& bad :
       {std::string(), std::string("não é XML"), ReplaceAll(processed, "2026-03", "2026-13")}) {
    EXPECT_FALSE(batch.LerXMLFromString(bad));
  }
  // Each read adds an entry, even one that fails: one good and three bad make four.
  EXPECT_EQ(batch.Evento.Count(), 4);
}

TEST(EventXml, PrefixesMayHaveStayedWithTheEnvelope) {
  // The prefix n is used but not declared, as happens when a fragment is cut out of an envelope
  // that held the declaration. Prefixed and plain names are mixed, and both must be found.
  TRetEventoNFe reader{
      "<n:retEnvEvento><n:cStat>128</n:cStat><retEvento><n:infEvento><n:xMotivo>Não vinculado</n:xMotivo>"
      "<n:CPFDest>52998224725</n:CPFDest></n:infEvento></retEvento></n:retEnvEvento>"};
  ASSERT_TRUE(reader.LerXml());
  EXPECT_EQ(reader.cStat, 128);
  EXPECT_EQ(reader.retEvento[0].RetInfEvento.xMotivo, "Não vinculado");
  EXPECT_EQ(reader.retEvento[0].RetInfEvento.CNPJDest, "52998224725");
}

TEST(EventIni, ReadsEveryType) {
  // One text carries the fields of every type, and only the code in tpEvento changes. Numbers come
  // with a decimal comma or point, the CPF has punctuation, and FIM as a quantity closes the list
  // of items, so only the first item counts.
  for (const TZeltTipoEvento type : kTypes) {
    TEventoNFe batch;
    // The arguments are, in order, the key, the type code, the date used for each moment, and the
    // key of a second invoice of model 65.
    batch.LerFromIni(fmt::format(R"([EVENTO]
idLote=123456789012345
[EVENTO001]
chNFe={0}
tpEvento={1}
dhEvento={2}
xCorrecao=Correção do endereço & do <bairro>
nProt=135260000000001
nProtEvento=135260000000001
xJust=Desistência do comprador à vista
chNFeRef={3}
cOrgaoAutor=35
dhEmi={2}
IE=110042490114
vNF=1234,50
vICMS=18
idPedidoCancelado=ID111500{0}01
dhEntrega={2}
nDoc=123456
xNome=José
latGPS=-23.550521
longGPS=-46,633309
hashComprovante=2jmj7l5rSw0yVb/vlWAYkK/YBwk=
dhHashComprovante={2}
tpAutorizacao=1
dhTentativaEntrega={2}
nTentativa=2
tpMotivo=4
xJustMotivo=Portão fechado durante toda a manhã
hashTentativaEntrega=01234567890123456789
UF=AM
[DEST]
DestUF=RJ
DestCNPJCPF=45723174000110
DestIE=12345678
[itemPedido001]
numItem=3
qtdeItem=2.5
[itemPedido002]
qtdeItem=FIM
[autXML01]
CNPJCPF=529.982.247-25
[detPag001]
indPag=0
vPag=10
dPag=10/03/2026
CNPJPag=11222333000181
UFPag=SP
cAut=A1
[detPag002]
indPag=0
xPag=Cartão
vPag=5
dPag=10/03/2026
CNPJReceb=45723174000110
UFReceb=RJ
)",
                                 SampleKey(), TipoEventoParaCodigo(type), "10/03/2026 14:30:05", SampleKey(35, 65, 2)),
                     false);
    // Fifteen digits, so the batch number doesn't fit in 32 bits.
    EXPECT_EQ(batch.idLote, 123456789012345);
    ExpectSample(batch, type);
  }
}

TEST(EventIni, HasDefaultsAndStopsAtTheFirstGap) {
  // EVENTO003 is absent, so reading stops there and EVENTO004 is ignored. The batch number comes
  // from a section named CCE here, not EVENTO.
  const std::string ini =
      "[CCE]\nidLote=5\n[EVENTO001]\nchNFe=1\ntpEvento=110111\n[EVENTO002]\nchNFe=2\ntpEvento=110192\n"
      "[EVENTO004]\nchNFe=4\n";
  TEventoNFe batch;
  batch.LerFromIni(ini, false);
  EXPECT_EQ(batch.idLote, 5);
  // No author is given in either event: type 110111 leaves it at zero, while type 110192 gets 92.
  EXPECT_EQ(batch.Evento[0].InfEvento.detEvento.cOrgaoAutor, 0);
  EXPECT_EQ(batch.Evento[1].InfEvento.detEvento.cOrgaoAutor, 92);
  // With true each event becomes a correction letter, whatever tpEvento says. The count stays at
  // two because this read replaces the earlier events, where reading XML would add to them.
  batch.LerFromIni(ini, true);
  EXPECT_EQ(batch.Evento.Count(), 2);
  EXPECT_EQ(batch.Evento[0].InfEvento.tpEvento, teCCe);
}

TEST(EventJson, ReadsEveryType) {
  // The first entry has no infEvento and must not become an event, or the count of one in
  // ExpectSample would fail. Numbers and strings are mixed, as with idLote in quotes and
  // cOrgaoAutor without.
  const std::string json =
      R"({"envEvento": {"idLote": "7", "evento": [{"versao": "0"}, {"versao": "1.00", "infEvento": {
    "chNFe": "$key", "tpEvento": "$type", "dhEvento": $when, "detEvento": {
      "xCorrecao": "Correção do endereço & do <bairro>", "nProt": "135260000000001", "nProtEvento": "135260000000001",
      "xJust": "Desistência do comprador à vista", "chNFeRef": "$other", "cOrgaoAutor": 35, "verAplic": "1.0",
      "dhEmi": $when, "tpNF": "1", "IE": "110042490114",
      "dest": {"UF": "RJ", "CNPJCPF": "45723174000110", "IE": "12345678", "vNF": 1234.5, "vICMS": 18},
      "itemPedido": [{"numItem": 3, "qtdeItem": 2.5}], "idPedidoCancelado": "ID111500$key01",
      "dhEntrega": $when, "nDoc": "123456", "xNome": "José", "latGPS": -23.550521, "longGPS": -46.633309,
      "hashComprovante": "2jmj7l5rSw0yVb/vlWAYkK/YBwk=", "dhHashComprovante": $when,
      "autXML": {"CNPJCPF": "52998224725"}, "tpAutorizacao": "1",
      "dhTentativaEntrega": $when, "nTentativa": 2, "tpMotivo": "4",
      "xJustMotivo": "Portão fechado durante toda a manhã", "hashTentativaEntrega": "01234567890123456789",
      "detPag": [
        {"indPag": "0", "vPag": 10, "dPag": "2026-03-10", "CNPJPag": "11222333000181", "UFPag": "SP", "cAut": "A1"},
        {"indPag": "0", "xPag": "Cartão", "vPag": 5, "dPag": "2026-03-10", "CNPJReceb": "45723174000110",
         "UFReceb": "RJ"}]}}}]}})";
  // Plain replacement is used because the braces of JSON would clash with a format string. $when
  // brings its own quotes, while $key and $other stand inside quotes that are already in the text.
  std::string filled = ReplaceAll(json, "$when", R"("2026-03-10T14:30:05")");
  filled = ReplaceAll(ReplaceAll(filled, "$key", SampleKey()), "$other", SampleKey(35, 65, 2));
  for (const TZeltTipoEvento type : kTypes) {
    TEventoNFe batch;
    batch.LerFromJSON(ReplaceAll(filled, "$type", TipoEventoParaCodigo(type)));
    EXPECT_EQ(batch.idLote, 7);
    // The version is that of the entry that holds the event, not the "0" of the one before it.
    EXPECT_EQ(batch.Versao, "1.00");
    ExpectSample(batch, type);
  }
}

TEST(EventJson, SaysWhatIsWrong) {
  // Each call gets a new batch and returns the message of the exception. The inputs below get one
  // step further each time: not JSON, not an object, no envEvento (null counts as absent), no
  // evento.
  const auto error = [](const std::string& json) { return ErrorOf([&] { TEventoNFe().LerFromJSON(json); }); };
  EXPECT_EQ(error("não é JSON"), "String JSON informada não é válida");
  EXPECT_EQ(error("[]"), "Objeto JSON incorreto ou inválido");
  EXPECT_EQ(error(R"({"envEvento": null})"), R"(Objeto JSON incorreto. Chave "envEvento" não encontrada)");
  EXPECT_EQ(error(R"({"envEvento": {}})"), R"(Objeto JSON incorreto. Chave "evento" não encontrada)");
}

}  // namespace
}  // namespace zelt::test
