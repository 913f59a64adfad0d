// The exports that send an event about an invoice, or void unused numbers.
#include "api/code_tables.h"
#include "api/conversions.h"
#include "api/guard.h"
#include "api/state.h"
#include "common/date_text.h"
#include "nfe/events/event_batch.h"
#include "nfe/nfe_component.h"
#include "nfe/services/event_service.h"
#include "nfe/services/voiding_service.h"

using namespace zelt;
using namespace zelt::api;

namespace {

// The only event of a new batch.
TInfEvento& NewEvent(const char* chave, const char* CNPJ, const char* dhEvento) {
  // The batch belongs to the global component and outlives the call. Clearing it drops the event
  // of the previous call, even one that failed halfway, so it is not sent again.
  TInfEventoCollection& batch = NFeGlobal().EventoNFe.Evento;
  batch.Clear();
  TInfEvento& event = batch.New().InfEvento;
  event.chNFe = Text(chave);
  event.CNPJ = Text(CNPJ);
  // An unreadable date throws here, before SendEvent is reached, so nothing goes out.
  event.dhEvento = Moment(NAMED(dhEvento));
  return event;
}

enum class Protocol { kLeftOut, kGiven };

// Takes no event: it sends whatever NewEvent put in the component's batch, so the caller has to
// finish filling that event first.
std::string SendEvent(int batch_number, Protocol protocol) {
  TZeltNFe& component = NFeGlobal();
  component.EnviarEvento(batch_number);
  const TNFeEnvEvento& service = component.WebServices.EnvEvento;
  // Index 0 is enough because NewEvent leaves a single event in the batch.
  const TRetInfEvento& answer = service.EventoRetorno.retEvento[0].RetInfEvento;

  // Two verdicts follow each other, first the batch's status and reason, then the event's own.
  // Hosts split the text by position: with the protocol there are seven fields, without it six,
  // and the XML is last in both.
  Strings fields = {kOk, std::to_string(service.cStat), service.xMotivo, std::to_string(answer.cStat), answer.xMotivo};
  if (protocol == Protocol::kGiven) fields.push_back(answer.nProt);
  fields.push_back(XmlField(answer.XML));
  return Join(fields, "|");
}

}  // namespace

DurvoText DURVO_CALL CancelarNFe(const char* chave, const char* CNPJ, const char* dhEvento, const char* xJust,
                                 const char* nProt, int32_t) {
  // No guard is needed, as EventoNFe has its own. The null sequence number leaves the event with
  // the one it was created with, and the unnamed last parameter is ignored.
  return EventoNFe(chave, CNPJ, dhEvento, xJust, nProt, "teCancelamento", nullptr);
}

DurvoText DURVO_CALL CartaCorrecao(const char* xml, const char* chave, const char* CNPJ, const char* nSeqEvento,
                                   const char* dhEvento, const char* xCorrecao) {
  return Answer(kErrorForm, [&] {
    ClearInvoices();
    // The XML is decoded as UTF-8, while the other texts are in the host's encoding; reading it
    // with Text would garble accented letters.
    NFeGlobal().NotasFiscais.LoadFromString(XmlText(xml));
    TInfEvento& event = NewEvent(chave, CNPJ, dhEvento);
    event.tpEvento = TZeltTipoEvento::teCCe;
    // Converted unconditionally, whereas EventoNFe lets the host leave the number out.
    event.nSeqEvento = Integer(nSeqEvento);
    event.detEvento.xCorrecao = Text(xCorrecao);
    return SendEvent(0, Protocol::kLeftOut);
  });
}

DurvoText DURVO_CALL EventoNFe(const char* chave, const char* CNPJ, const char* dhEvento, const char* xJust,
                               const char* nProt, const char* tpEvento, const char* nSeqEvento) {
  return Answer(kErrorForm, [&] {
    ClearInvoices();
    TInfEvento& event = NewEvent(chave, CNPJ, dhEvento);
    event.tpEvento = LerTipoEvento(Text(tpEvento));
    event.detEvento.xJust = Text(xJust);
    event.detEvento.nProt = Text(nProt);
    // Null and empty both come out of Text as empty, and the event then keeps its initial sequence
    // number.
    if (!Text(nSeqEvento).empty()) event.nSeqEvento = Integer(nSeqEvento);
    return SendEvent(1, Protocol::kGiven);
  });
}

DurvoText DURVO_CALL InutilizarNumeracao(const char* CNPJ, const char* ano, const char* serie, const char* mod,
                                         const char* nNFIni, const char* nNFFin, const char* xJust) {
  // The two bars after the message keep empty fields in place for the host: a failure reads
  // "ER|message||", which splits into four.
  return Answer({"ER|", "||"}, [&] {
    ClearInvoices();
    TZeltNFe& component = NFeGlobal();
    TGeralConfNFe& settings = component.Configuracoes.Geral;
    // Only the exact text "65" selects NFC-e. The choice is written to the shared settings and
    // stays there after the call, as does the version forced below.
    settings.ModeloDF = Text(mod) == "65" ? TqrmModeloDF::moNFCe : TqrmModeloDF::moNFe;
    if (settings.ModeloDF == TqrmModeloDF::moNFCe) settings.VersaoDF = TqrmVersaoDF::ve400;

    TNFeInutilizacao& service = component.WebServices.Inutilizacao;
    // Has to come before the request: the handler below takes a non-zero cStat as this call's
    // answer, and one left from an earlier call would hide a local failure.
    service.Clear();
    try {
      component.WebServices.Inutiliza(Text(CNPJ), Text(xJust), Integer(ano), Integer(mod), Integer(serie),
                                      Integer(nNFIni), Integer(nNFFin));
    } catch (const std::exception&) {
      // A number that Integer cannot convert also throws inside this block; no answer exists then,
      // so it goes on to the guard and becomes an "ER|" text.
      if (service.cStat == 0) throw;  // otherwise the authority answered, and the host reads its verdict
    }
    return Join({kOk, std::to_string(service.cStat), service.xMotivo, service.Protocolo,
                 XmlField(service.XML_ProcInutNFe), service.NomeArquivo, DateTimeToStr(service.dhRecbto)},
                "|");
  });
}
