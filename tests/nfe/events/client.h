// A component that talks to the test authority and stores its events.
#pragma once

#include "nfe/services/event_service.h"
#include "nfe/services/situation_service.h"
#include "sample_events.h"
#include "support/authority/issuer.h"
#include "support/errors.h"
#include "support/tools.h"
#include "support/xml_signature.h"

namespace zelt::test {

// Adds events to the issuer fixture. A test sets `key`, through Authorize or by hand, builds
// events with Event, passes them to Send and reads the answers with Result.
class EventClient : public IssuerTest {
 protected:
  EventClient() { settings_.Arquivos.SalvarEvento = true; }

  // Leaves the invoice loaded.
  NotaFiscal& Authorize() {
    NotaFiscal& invoice = Issue();
    key = invoice.NumID();
    return invoice;
  }

  // The protocol is looked up at this moment, so an invoice must be authorized before its
  // cancellation is built.
  TInfEvento Event(TZeltTipoEvento type, int sequence = 1) {
    TInfEvento event = SampleEvent(type, key);
    event.nSeqEvento = sequence;
    if (type == TZeltTipoEvento::teCancelamento) event.detEvento.nProt = authority_.ProtocolOf(key);
    return event;
  }

  // Drops the events of the previous call, and their results with them. The return value speaks of
  // the batch; look at Result for each event.
  bool Send(std::initializer_list<TInfEvento> events) {
    nfe_.EventoNFe.Evento.Clear();
    for (const TInfEvento& event : events) nfe_.EventoNFe.Evento.New().InfEvento = event;
    return nfe_.WebServices.EnvEvento.Executar();
  }

  const TRetInfEvento& Result(int event = 0) const { return nfe_.EventoNFe.Evento[event].RetInfEvento; }
  // Sorted by name, so the order doesn't follow that of sending.
  Strings StoredEvents() const { return ListarArquivos(folder_ / "*-procEventoNFe.xml", true, FileOrder::kName); }

  std::string key = SampleKey();
};

}  // namespace zelt::test
