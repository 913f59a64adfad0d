/*
 * Checks the XML that an event batch generates and the alerts it collects on the way. The
 * fixture's Write puts one event into a fresh batch, keeps that batch's alerts and returns the
 * XML, from which Detail cuts the part that differs by event type. The events come from
 * SampleEvent, so the expected texts repeat its values. Tests that need several events, an
 * identifier or a file name keep a batch of their own and pass it to Written. An alert does not
 * stop the writing, so text and alerts are checked separately.
 */
#include <gtest/gtest.h>

#include "common/files.h"
#include "common/time_zone.h"
#include "common/xml_text.h"
#include "nfe/events/event_layouts.h"
#include "sample_events.h"
#include "support/tools.h"

namespace zelt::test {
namespace {

using enum TZeltTipoEvento;

class EventWriter : public testing::Test {
 protected:
  // The time zone settings are one global object. The mode chosen here decides the offsets in the
  // expected texts, and the destructor puts the defaults back so that later tests in the same
  // process do not inherit it.
  EventWriter() { ObterTimeZoneConf().SetModoDeteccao(TTimeZoneModoDeteccao::tzQRM); }
  ~EventWriter() override { ObterTimeZoneConf() = {}; }

  // Overwrites alerts on each call, so they must be checked before the next event is written. The
  // batch dies with the call, and with it the identifiers that were filled in.
  std::string Write(const TInfEvento& event) {
    TEventoNFe batch;
    const std::string xml = Written(batch, {event});
    alerts = Join(batch.ListaDeAlertas, "\n");
    return xml;
  }
  // Gives the content of detEvento without its own tags and attributes.
  std::string Detail(const TInfEvento& event) { return ExtrairTagXml(Write(event), "detEvento"); }

  std::string alerts;
};

// Pins the whole document, including the order of the elements. The Id is "ID", the event code
// 110111, the key and the sequence in two digits. The sample leaves the author and the agency
// unset, so the CNPJ and cOrgao 13 have to come out of the key. The justification loses its
// accents: "Desistência" is written "Desistencia".
TEST_F(EventWriter, WritesACancellationByteForByte) {
  const std::string key = SampleKey(13);
  EXPECT_EQ(
      Write(SampleEvent(teCancelamento, key)),
      R"(<?xml version="1.0" encoding="UTF-8"?><envEvento xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.00">)"
      R"(<idLote>0</idLote><evento xmlns="http://www.portalfiscal.inf.br/nfe" versao="1.00"><infEvento Id="ID110111)" +
          key + R"(01"><cOrgao>13</cOrgao><tpAmb>2</tpAmb><CNPJ>11222333000181</CNPJ><chNFe>)" + key +
          "</chNFe><dhEvento>2026-03-10T14:30:05-04:00</dhEvento><tpEvento>110111</tpEvento>"
          R"(<nSeqEvento>1</nSeqEvento><verEvento>1.00</verEvento><detEvento versao="1.00">)"
          "<descEvento>Cancelamento</descEvento><nProt>135260000000001</nProt>"
          "<xJust>Desistencia do comprador a vista</xJust></detEvento></infEvento></evento></envEvento>");
  EXPECT_EQ(alerts, "");
}

// Walks the enumeration by number, so its bound must stay the last enumerator, or types added
// after it go untested. Types without a layout or without a writer are skipped.
TEST_F(EventWriter, EveryDetailMatchesItsPublishedSchema) {
  SKIP_WITHOUT_SCHEMAS();
  int judged = 0;
  for (int i = 0; i <= static_cast<int>(teManifPedTransfCredCBSSucessao); ++i) {
    const EventLayout* layout = FindEventLayout(static_cast<TZeltTipoEvento>(i));
    if (!layout || !layout->write) continue;
    const std::string schema = "e" + std::string(TipoEventoParaCodigo(layout->type)) + "_v1.00.xsd";
    // Compared before looking for the file, so a layout naming the wrong schema fails even when
    // that schema is not in the folder.
    EXPECT_EQ(std::string(SchemaEventoParaTexto(layout->schema)) + "_v1.00.xsd", schema);
    if (!FileExists(SchemasFolder() + schema)) continue;
    // Detail drops the enclosing tag and the namespace that came with it, so both are put back
    // before the validator sees the fragment.
    EXPECT_TRUE(MatchesSchema(R"(<detEvento versao="1.00" xmlns="http://www.portalfiscal.inf.br/nfe">)" +
                                  Detail(SampleEvent(layout->type)) + "</detEvento>",
                              schema))
        << schema;
    ++judged;
  }
  // Keeps the test from passing with nothing judged, since missing schema files are skipped
  // without a failure.
  EXPECT_GE(judged, 19);
}

// Compares these details as literal text. The rows show the formatting rules: 10 becomes 10.00,
// attempt 2 becomes 002, coordinates have six decimals and dPag is cut to the date. Optional
// fields that are empty, such as xPag in the first payment, leave no element behind.
TEST_F(EventWriter, WritesTheDetailsThatHaveNoSchemaAtHand) {
  const std::string author = "<cOrgaoAutor>35</cOrgaoAutor><tpAutor>1</tpAutor><verAplic>1.0</verAplic>";
  const std::string carrier = "<cOrgaoAutor>35</cOrgaoAutor><verAplic>1.0</verAplic>";
  const std::string position = "<latGPS>-23.550521</latGPS><longGPS>-46.633309</longGPS>";
  const std::string cancelled = "<nProtEvento>135260000000001</nProtEvento>";
  const struct {
    TZeltTipoEvento type;
    std::string after_description;
  } cases[] = {
      {teCCe, "<xCorrecao>Correcao do endereco &amp; do &lt;bairro&gt;</xCorrecao><xCondUso>" +
                  SampleEvent(teCCe).detEvento.xCondUso() + "</xCondUso>"},
      {teCancSubst, author + "<nProt>135260000000001</nProt><xJust>Desistencia do comprador a vista</xJust><chNFeRef>" +
                        SampleKey(35, 65, 2) + "</chNFeRef>"},
      {teComprEntregaNFe,
       author + "<dhEntrega>2026-03-10T14:30:05-03:00</dhEntrega><nDoc>123456</nDoc><xNome>Jose</xNome>" + position +
           "<hashComprovante>2jmj7l5rSw0yVb/vlWAYkK/YBwk=</hashComprovante>"
           "<dhHashComprovante>2026-03-10T14:30:05-03:00</dhHashComprovante>"},
      {teCancComprEntregaNFe, author + cancelled},
      {teAtorInteressadoNFe,
       author + "<autXML><CPF>52998224725</CPF></autXML><tpAutorizacao>1</tpAutorizacao><xCondUso>O emitente ou "
                "destinatário da NF-e, declara que permite o transportador declarado no campo CNPJ/CPF deste evento a "
                "autorizar os transportadores subcontratados ou redespachados a terem acesso ao download da "
                "NF-e</xCondUso>"},
      // The moment of the hash is not set, so it is left out.
      {teInsucessoEntregaNFe,
       carrier +
           "<dhTentativaEntrega>2026-03-10T14:30:05-04:00</dhTentativaEntrega><nTentativa>002</nTentativa>"
           "<tpMotivo>4</tpMotivo><xJustMotivo>Portao fechado durante toda a manha</xJustMotivo>" +
           position + "<hashTentativaEntrega>01234567890123456789</hashTentativaEntrega>"},
      {teCancInsucessoEntregaNFe, carrier + cancelled},
      {teConcFinanceira,
       "<verAplic>1.0</verAplic><detPag><indPag>0</indPag><tPag>01</tPag><vPag>10.00</vPag><dPag>2026-03-10</dPag>"
       "<CNPJPag>11222333000181</CNPJPag><UFPag>SP</UFPag><cAut>A1</cAut></detPag><detPag><indPag>0</indPag>"
       "<tPag>01</tPag><xPag>Cartao</xPag><vPag>5.00</vPag><dPag>2026-03-10</dPag>"
       "<CNPJReceb>45723174000110</CNPJReceb><UFReceb>RJ</UFReceb></detPag>"},
      {teCancConcFinanceira, "<verAplic>1.0</verAplic>" + cancelled},
  };
  for (const auto& row : cases) {
    const TInfEvento event = SampleEvent(row.type);
    // Detail also refreshes alerts, so this comparison has to come before the check that they are
    // empty.
    EXPECT_EQ(Detail(event), "<descEvento>" + event.DescEvento() + "</descEvento>" + row.after_description);
    EXPECT_EQ(alerts, "") << event.DescEvento();
  }
}

// The totals must come last in the detail, after the closing tag of dest and not within it, for a
// key of model 65.
TEST_F(EventWriter, AConsumersEpecKeepsItsTotalsOutsideTheRecipient) {
  TInfEvento event = SampleEvent(teEPECNFe, SampleKey(35, 65));
  event.detEvento.dest = {.UF = "EX", .idEstrangeiro = "AB12345"};
  EXPECT_TRUE(Detail(event).ends_with(
      "<dest><UF>EX</UF><idEstrangeiro>AB12345</idEstrangeiro></dest><vNF>1234.50</vNF><vICMS>18.00</vICMS>"));
  // The state decides whether there is a recipient at all: with UF empty the dest element
  // disappears, although idEstrangeiro is still filled, and the totals follow the issuer's IE
  // directly.
  event.detEvento.dest.UF.clear();
  EXPECT_TRUE(Detail(event).ends_with("</IE><vNF>1234.50</vNF><vICMS>18.00</vICMS>"));
}

// The key has 14 places for the issuer, so a CPF of 11 digits is padded with three zeros:
// 00052998224725. An event by the issuer must turn that back into a CPF, whether the number was
// given or taken from the key. For a recipient's event the same 14 digits stay a CNPJ.
TEST_F(EventWriter, OnlyTheIssuersPaddedCpfLosesItsZeros) {
  const std::string padded = std::string("000") + kConsumerCpf;
  const struct {
    TZeltTipoEvento type;
    std::string author, element;
  } cases[] = {
      {teCancelamento, "", "<CPF>52998224725</CPF>"},
      {teCancelamento, padded, "<CPF>52998224725</CPF>"},
      {teManifDestCiencia, padded, "<CNPJ>00052998224725</CNPJ>"},
      {teComprEntregaNFe, "45.723.174/0001-10", "<CNPJ>45723174000110</CNPJ>"},
  };
  for (const auto& row : cases) {
    TInfEvento event = SampleEvent(row.type, SampleKey(35, 55, 920, padded));
    event.CNPJ = row.author;
    EXPECT_TRUE(Contains(Write(event), "</tpAmb>" + row.element)) << row.author;
  }
}

TEST_F(EventWriter, BadDataDrawsAlertsAndIsStillWritten) {
  TInfEvento event = SampleEvent(teCancelamento, "");
  event.detEvento.xJust.clear();
  TEventoNFe batch;
  // One more than the 20 events a batch may hold, to draw the alert about occurrences.
  for (int i = 0; i < 21; ++i) batch.Evento.New().InfEvento = event;
  EXPECT_TRUE(Contains(Written(batch), "<xJust></xJust>"));
  // The last event is index 20, so its identifier shows that generation goes on past the limit.
  // With an empty key only the code 110111 and the sequence 01 remain after "ID".
  EXPECT_EQ(batch.Evento[20].InfEvento.id, "ID11011101");
  alerts = Join(batch.ListaDeAlertas, "\n");
  for (const char* alert : {"HP07/ID() - ID de Evento inválido", "HP11/CPF(CPF) - Conteúdo inválido",
                            "HP12/chNFe() - Chave de NF-e inválida", "HP21/xJust() - Nenhum valor informado",
                            "#1/evento() - Número de ocorrências maior que o máximo permitido - Máximo 20"}) {
    EXPECT_TRUE(Contains(alerts, alert)) << alert;
  }
}

// Two digits are a minimum width: 1 gives 01, while 100 stays 100 and is not cut. A negative
// number gives 00, so no minus sign enters the identifier. The complaint is then made about
// nSeqEvento and not about the identifier.
TEST_F(EventWriter, TheIdentifierHoldsTheSequenceAsDigitsOnly) {
  const struct {
    int sequence;
    const char* suffix;
    const char* alert;  // on nSeqEvento; none on the identifier
  } cases[] = {{1, "01", nullptr},
               {100, "100", "HP15/nSeqEvento() - Tamanho maior que o máximo permitido"},
               {-1, "00", "HP15/nSeqEvento() - Conteúdo inválido"},
               {-42, "00", "HP15/nSeqEvento() - Conteúdo inválido"}};
  for (const auto& row : cases) {
    TInfEvento event = SampleEvent(teCancelamento);
    event.nSeqEvento = row.sequence;
    TEventoNFe batch;
    Written(batch, {event});
    const std::string& id = batch.Evento[0].InfEvento.id;
    EXPECT_EQ(id, "ID110111" + SampleKey() + row.suffix) << row.sequence;
    alerts = Join(batch.ListaDeAlertas, "\n");
    EXPECT_FALSE(Contains(alerts, "HP07")) << row.sequence;
    // A row without an alert demands that HP15 is not mentioned at all; the other rows demand
    // their exact message.
    EXPECT_EQ(row.alert ? Contains(alerts, row.alert) : !Contains(alerts, "HP15"), true) << row.sequence << alerts;
  }
}

// Three degrees of absence: the first type yields no evento content, the second yields an event
// whose infEvento closes right after verEvento, and the third has no description and gets the
// fallback text.
TEST_F(EventWriter, TypesWithoutADetail) {
  EXPECT_EQ(ExtrairTagXml(Write(SampleEvent(teImporALCZFM)), "evento"), "");
  EXPECT_TRUE(Contains(Write(SampleEvent(teVistoriaSuframa)), "</verEvento></infEvento>"));
  EXPECT_EQ(TInfEvento::DescricaoTipoEvento(teGTV), "Não Definido");
}

// The type passed in picks the pattern, not the type of the event in the batch: the same batch is
// named by its lot number 15 for one type and by the key of its event for another. A type without
// a pattern throws.
TEST_F(EventWriter, NamesItsFile) {
  TEventoNFe batch;
  batch.idLote = 15;
  Written(batch, {SampleEvent(teEPECNFe)});
  EXPECT_EQ(batch.ObterNomeArquivo(teCCe), "15-cce.xml");
  EXPECT_EQ(batch.ObterNomeArquivo(teEPECNFe), SampleKey() + "-ped-epec.xml");
  EXPECT_THROW(batch.ObterNomeArquivo(teInsucessoEntregaNFe), EventoException);
}

}  // namespace
}  // namespace zelt::test
