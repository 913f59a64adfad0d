/*
 * Builds the envEvento request from the events of a batch and names the files that go with it.
 * GerarXml gives each event its identifier and then calls WriteEvent, which writes the common
 * fields and leaves the rest to the writer that the event type's layout names. Checks on the data
 * are attached to the fields and do not stop the writing. The text in XmlEnvio is made last, from
 * the finished document.
 */
#include "nfe/events/event_batch.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/access_key.h"
#include "common/text.h"
#include "common/time_zone.h"
#include "common/xml_text.h"
#include "nfe/events/detail_writers.h"

namespace zelt {
namespace {

using enum TZeltTipoCampo;
using enum TZeltTipoEvento;

// "ID" takes 2 characters, the type 6, the key 44 and the sequence 2, which makes 54. It is a
// minimum, because sequence 100 gives 55.
constexpr std::size_t kIdLength = 54;

struct FileName {
  TZeltTipoEvento type;
  // Says what goes before the suffix: the batch's number or the key of its first event.
  enum { kBatch, kKey } prefix;
  const char* suffix;
};

constexpr FileName kFileNames[] = {
    {teCCe, FileName::kBatch, "-cce.xml"},
    {teCancelamento, FileName::kBatch, "-can-eve.xml"},
    {teCancSubst, FileName::kBatch, "-can-eve.xml"},
    {teManifDestConfirmacao, FileName::kBatch, "-man-des.xml"},
    {teManifDestCiencia, FileName::kBatch, "-man-des.xml"},
    {teManifDestDesconhecimento, FileName::kBatch, "-man-des.xml"},
    {teManifDestOperNaoRealizada, FileName::kBatch, "-man-des.xml"},
    {teEPECNFe, FileName::kKey, "-ped-epec.xml"},
    {tePedProrrog1, FileName::kKey, "-ped-prorr.xml"},
    {tePedProrrog2, FileName::kKey, "-ped-prorr.xml"},
    {teCanPedProrrog1, FileName::kKey, "-can-prorr.xml"},
    {teCanPedProrrog2, FileName::kKey, "-can-prorr.xml"},
    {teComprEntregaNFe, FileName::kKey, "-comp-entr.xml"},
    {teCancComprEntregaNFe, FileName::kKey, "-can-entr.xml"},
    {teAtorInteressadoNFe, FileName::kKey, "-ator-inter.xml"},
};

// Returns digits only, and their count matters: WriteTaxId writes 14 digits as a CNPJ and any
// other count as a CPF.
std::string AuthorOf(const TInfEvento& event) {
  std::string author = FiltrarDigitos(event.CNPJ);
  if (author.empty()) author = DocumentoDaChave(event.chNFe);

  // These series belong to people, whose CPF the key pads to the length of a CNPJ.
  const int series = SerieDaChave(event.chNFe);
  // Relies on the four manifestation types being contiguous in the enum, with these two at the
  // ends. The recipient sends them, so the key's series says nothing about their author.
  const bool by_recipient = event.tpEvento >= teManifDestConfirmacao && event.tpEvento <= teManifDestOperNaoRealizada;
  const bool padded_cpf =
      series >= 910 && series <= 969 && !by_recipient && author == Slice(FiltrarDigitos(event.chNFe), 6, 14);
  // A CPF has 11 digits and fills 14 places with three leading zeros, so 00012345678901 becomes
  // 12345678901. The comparison with the key keeps an author other than the issuer unchanged.
  return padded_cpf ? author.substr(3) : author;
}

void WriteIdentification(XmlGroup out, const TInfEvento& event, std::string_view version) {
  out.Field("HP08", "cOrgao", tcInt, 1, 2, 1, event.cOrgao());
  out.Field("HP09", "tpAmb", tcStr, 1, 1, 1, TipoAmbienteParaTexto(event.tpAmb), "Identificação do Ambiente");
  event_writing::WriteTaxId(out, "HP10", "HP11", AuthorOf(event));
  out.Field("HP12", "chNFe", tcStr, 44, 44, 1, event.chNFe, "Chave do DFe");
  out.About("HP12", "chNFe").Check(ChaveAcessoCorreta(event.chNFe), "Chave de NF-e inválida");
  // The offset from UTC follows the receiving authority's code, the same one written in cOrgao.
  out.Field("HP13", "dhEvento", tcStr, 1, 50, 1, DataHoraComFusoCodigoUF(event.cOrgao(), event.dhEvento));
  out.Field("HP14", "tpEvento", tcInt, 6, 6, 1, event.TipoEvento());
  // The identifier writes it as zeros when it is negative.
  out.Field("HP15", "nSeqEvento", tcInt, 1, 2, 1, event.nSeqEvento).Check(event.nSeqEvento >= 0);
  out.Field("HP16", "verEvento", tcStr, 1, 4, 1, version);
}

void WriteEvent(TEventoNFe& batch, XmlGroup out, const TInfEvento& event) {
  const XmlGroup info = out.Child("infEvento").Attribute("Id", event.id);
  WriteIdentification(info, event, batch.Versao);

  // A type without a layout keeps its identification and gets no detEvento.
  const EventLayout* layout = FindEventLayout(event.tpEvento);
  if (!layout) return;
  // Must come before the description and the details are written. The option belongs to the batch,
  // so it stays off for the events after this one.
  if (layout->keeps_accents) batch.Opcoes.RetirarAcentos = false;
  // A layout without a writer takes back the infEvento written above, leaving the evento element
  // without it.
  if (!layout->write) return out.Node().Remove(info.Node());

  const XmlGroup detail = info.Child("detEvento").Attribute("versao", batch.Versao);
  detail.Field(layout->description_id, "descEvento", tcStr, 4, 60, 1, event.DescEvento());
  layout->write(detail, event);
}

}  // namespace

bool TEventoNFe::GerarXml() {
  const XmlGroup root = StartDocument("envEvento", kNFeNamespace).Attribute("versao", Versao);
  root.Field("#1", "idLote", tcInt64, 1, 15, 1, idLote, "Numero do Lote");

  for (TInfEventoCollectionItem& item : Evento) {
    // A reference, so the new identifier stays in the caller's list; it must be set before
    // WriteEvent copies it to the Id attribute.
    TInfEvento& event = item.InfEvento;
    // At least two digits, never a sign: a sequence past 99 keeps its digits, and the field reports both.
    event.id =
        fmt::format("ID{}{}{:02}", event.TipoEvento(), FiltrarDigitos(event.chNFe), std::max(event.nSeqEvento, 0));
    root.About("HP07", "ID").Check(event.id.size() >= kIdLength, "ID de Evento inválido");

    // Each event is signed on its own, so it declares the namespace again.
    const XmlGroup element = root.Child("evento").Attribute("versao", Versao);
    element.Node().SetNamespace(kNFeNamespace);
    WriteEvent(*this, element, event);
    // An empty URI means that the event has not been signed. The signature goes after infEvento,
    // as its sibling.
    if (!item.signature.URI.empty()) element.AppendChild(GerarSignature(item.signature));
  }
  // Counted after the loop, so events beyond the limit are still written and the excess is
  // reported.
  root.About("#1", "evento").Limit(Evento.Count(), kMaxEvents);

  // Line breaks are removed from the whole text, including any inside field values.
  XmlEnvio = kXmlDeclaration + TrocarQuebrasDeLinha(Document.Xml(), "");
  return true;
}

// For batch number 7, teCCe gives "7-cce.xml". The types named by key need at least one event in
// the list, and the first one supplies the key even if the batch has more.
std::string TEventoNFe::ObterNomeArquivo(TZeltTipoEvento tpEvento) const {
  for (const FileName& name : kFileNames) {
    if (name.type != tpEvento) continue;
    return (name.prefix == FileName::kKey ? Evento[0].InfEvento.chNFe : std::to_string(idLote)) + name.suffix;
  }
  throw EventoException("Obter nome do arquivo de Evento não Implementado!");
}

}  // namespace zelt
