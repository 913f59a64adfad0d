// The INI form of a batch of events.
#include <fmt/core.h>

#include "common/date_text.h"
#include "common/ini_file.h"
#include "common/numbers.h"
#include "common/text.h"
#include "nfe/events/event_batch.h"

namespace zelt {
namespace {

using enum TZeltTipoEvento;

// Fallback of cOrgaoAutor in the two failed-delivery events, where it replaces the plain 0 that
// ReadEvent has stored just before.
constexpr int kSvrsCode = 92;

// A view of one named section. It refers to the parsed INI and does not own it, so a Section must
// not outlive the TMemIniFile that it was made from.
struct Section {
  std::string Text(std::string_view key, std::string_view fallback = {}) const {
    return ini.ReadString(name, key, fallback);
  }
  int Integer(std::string_view key, int fallback = 0) const { return ini.ReadInteger(name, key, fallback); }
  double Decimal(std::string_view key) const { return TextoParaFloatPadrao(Text(key), 0); }
  DateTime Moment(std::string_view key) const { return TextoParaDataHora(Text(key)); }

  const TMemIniFile& ini;
  std::string name;
};

// The sections `stem` + 1, 2, ... up to the first whose `key` holds no digit.
std::vector<Section> NumberedSections(const TMemIniFile& ini, std::string_view stem, int width, std::string_view key) {
  std::vector<Section> sections;
  while (true) {
    // The number is padded with zeros to `width`: "itemPedido" with width 3 begins at
    // itemPedido001, and "autXML" with width 2 at autXML01. It comes from the count so far, so a
    // gap in the numbering ends the list.
    const Section next{ini, fmt::format("{}{:0{}}", stem, sections.size() + 1, width)};
    // The test looks for a digit, not for a value above zero: a quantity of "0" still counts as an
    // entry, while a section that is absent reads as empty text and stops the loop.
    if (FiltrarDigitos(next.Text(key)).empty()) return sections;
    sections.push_back(next);
  }
}

void ReadEpec(const Section& in, TDetEvento& det) {
  det.dhEmi = in.Moment("dhEmi");
  det.tpNF = TextoParaTipoNFe(in.Text("tpNF", "1"));
  det.IE = in.Text("IE");
  // The recipient has a section of its own without an event number, so each EPEC of a batch reads
  // the same DEST.
  const Section dest{in.ini, "DEST"};
  det.dest.UF = dest.Text("DestUF");
  det.dest.CNPJCPF = dest.Text("DestCNPJCPF");
  det.dest.IE = dest.Text("DestIE");
  det.vNF = Amount(in.Decimal("vNF"));
  det.vICMS = Amount(in.Decimal("vICMS"));
  det.vST = Amount(in.Decimal("vST"));
}

void ReadTexts(const Section& in, TDetEvento& det) {
  det.xCorrecao = in.Text("xCorrecao");
  det.SetxCondUso(in.Text("xCondUso"));
  det.nProt = in.Text("nProt");
  det.xJust = in.Text("xJust");
  det.chNFeRef = in.Text("chNFeRef");
  det.nProtEvento = in.Text("nProtEvento");
}

void ReadAuthorKind(const Section& in, TDetEvento& det) { det.tpAutor = TextoParaTipoAutor(in.Text("tpAutor", "1")); }

// Has to run after ReadEvent has read cOrgaoAutor with a fallback of 0, because it reads the same
// key again with another fallback.
void ReadSvrsAuthor(const Section& in, TDetEvento& det) { det.cOrgaoAutor = in.Integer("cOrgaoAutor", kSvrsCode); }

void ReadPosition(const Section& in, TDetEvento& det) {
  det.latGPS = in.Decimal("latGPS");
  det.longGPS = in.Decimal("longGPS");
}

// Uses `in` only to reach the INI. The item sections carry no event number, so extension events of
// one batch share the same items.
void ReadExtension(const Section& in, TDetEvento& det) {
  for (const Section& item : NumberedSections(in.ini, "itemPedido", 3, "qtdeItem")) {
    det.itemPedido.New() = {item.Integer("numItem"), Amount(item.Decimal("qtdeItem"))};
  }
}

void ReadCancelledRequest(const Section& in, TDetEvento& det) { det.idPedidoCancelado = in.Text("idPedidoCancelado"); }

void ReadDelivery(const Section& in, TDetEvento& det) {
  det.dhEntrega = in.Moment("dhEntrega");
  det.nDoc = in.Text("nDoc");
  det.xNome = in.Text("xNome");
  det.hashComprovante = in.Text("hashComprovante");
  det.dhHashComprovante = in.Moment("dhHashComprovante");
}

void ReadActors(const Section& in, TDetEvento& det) {
  det.tpAutorizacao = TextoParaAutorizacao(in.Text("tpAutorizacao"));
  for (const Section& actor : NumberedSections(in.ini, "autXML", 2, "CNPJCPF")) {
    // Punctuation is dropped here: "12.345.678/0001-95" is stored as 12345678000195.
    det.autXML.New().CNPJCPF = FiltrarDigitos(actor.Text("CNPJCPF"));
  }
}

void ReadFailedDelivery(const Section& in, TDetEvento& det) {
  det.dhTentativaEntrega = in.Moment("dhTentativaEntrega");
  det.nTentativa = in.Integer("nTentativa", 1);
  det.tpMotivo = TextoParaTpMotivo(in.Text("tpMotivo", "1"));
  det.xJustMotivo = in.Text("xJustMotivo");
  det.hashTentativaEntrega = in.Text("hashTentativaEntrega");
  det.dhHashTentativaEntrega = in.Moment("dhHashTentativaEntrega");
  det.UF = in.Text("UF");
}

void ReadPayments(const Section& in, TDetEvento& det) {
  // vPag decides how far the list goes, so a payment needs a digit there even if its other keys
  // are filled.
  for (const Section& payment : NumberedSections(in.ini, "detPag", 3, "vPag")) {
    det.detPag.New() = {.indPag = TextoParaIndicadorPagamento(payment.Text("indPag")),
                        .tPag = TextoParaFormaPagamento(payment.Text("tPag", "01")),
                        .xPag = payment.Text("xPag"),
                        .vPag = Amount(payment.Decimal("vPag")),
                        .dPag = payment.Moment("dPag"),
                        .CNPJPag = payment.Text("CNPJPag"),
                        .UFPag = payment.Text("UFPag"),
                        .CNPJIF = payment.Text("CNPJIF"),
                        .tBand = TextoParaBandeiraCartao(payment.Text("tBand")),
                        .cAut = payment.Text("cAut"),
                        .CNPJReceb = payment.Text("CNPJReceb"),
                        .UFReceb = payment.Text("UFReceb")};
  }
}

// Ties a type of event to the readers of its own keys. Slots that a row leaves out are null, and a
// fourth reader for one type needs a larger array.
struct DetailKeys {
  TZeltTipoEvento type;
  void (*groups[3])(const Section& in, TDetEvento& det);
};

// Readers run in the order of their row. A type without a row is still accepted, and gets just the
// keys that ReadEvent reads itself.
constexpr DetailKeys kDetailKeys[] = {
    {teEPECNFe, {ReadAuthorKind, ReadEpec}},
    {tePedProrrog1, {ReadExtension}},
    {tePedProrrog2, {ReadExtension}},
    {teCanPedProrrog1, {ReadCancelledRequest}},
    {teCanPedProrrog2, {ReadCancelledRequest}},
    {teComprEntregaNFe, {ReadAuthorKind, ReadDelivery, ReadPosition}},
    {teCancComprEntregaNFe, {ReadAuthorKind}},
    {teAtorInteressadoNFe, {ReadAuthorKind, ReadActors}},
    {teInsucessoEntregaNFe, {ReadSvrsAuthor, ReadFailedDelivery, ReadPosition}},
    {teCancInsucessoEntregaNFe, {ReadSvrsAuthor}},
    {teConcFinanceira, {ReadPayments}},
};

void ReadEvent(const Section& in, bool correction_letter, TInfEvento& event) {
  event.chNFe = in.Text("chNFe");
  event.SetcOrgao(in.Integer("cOrgao"));
  event.CNPJ = in.Text("CNPJ");
  event.dhEvento = in.Moment("dhEvento");
  // For a correction letter the caller's flag decides, and the tpEvento key is not looked at. The
  // type must be known before the steps below, which choose by it.
  event.tpEvento = correction_letter ? teCCe : TextoParaTipoEventoNFe(in.Text("tpEvento"));
  event.nSeqEvento = in.Integer("nSeqEvento", 1);
  event.versaoEvento = in.Text("versaoEvento", "1.00");

  TDetEvento& det = event.detEvento;
  det.cOrgaoAutor = in.Integer("cOrgaoAutor");
  det.verAplic = in.Text("verAplic", "1.0");
  // The shared texts are read for the other types whether or not they use them, which is why
  // kDetailKeys has no row for a plain cancellation or a correction.
  if (event.tpEvento != teEPECNFe) ReadTexts(in, det);
  for (const DetailKeys& row : kDetailKeys) {
    for (const auto read : row.groups) {
      if (read && row.type == event.tpEvento) read(in, det);
    }
  }
}

}  // namespace

bool TEventoNFe::LerFromIni(const std::string& AIniString, bool CCe) {
  // The section number below is taken from Evento.Count(), so the list has to be empty before the
  // loop starts at EVENTO001.
  Evento.Clear();
  const TMemIniFile ini = CarregarIni(AIniString);
  // The batch number is looked for under EVENTO and then under CCE; text that is no 64-bit integer
  // gives 0.
  idLote = TryStrToInt64(ini.ReadString("EVENTO", "idLote", ini.ReadString("CCE", "idLote"))).value_or(0);
  while (true) {
    const Section section{ini, fmt::format("EVENTO{:03}", Evento.Count() + 1)};
    // Tested before New() is called, so the section that ends the batch leaves no empty event
    // behind. An empty chNFe or the word FIM ends it, and later sections are not read.
    if (IsOneOf(section.Text("chNFe"), "", "FIM")) return true;
    ReadEvent(section, CCe, Evento.New().InfEvento);
  }
}

}  // namespace zelt
