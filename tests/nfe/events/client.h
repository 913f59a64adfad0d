// A component that talks to the test authority and stores its events.
#pragma once

#include <gtest/gtest.h>

#include "common/files.h"
#include "nfe/nfe_component.h"
#include "nfe/services/event_service.h"
#include "nfe/services/situation_service.h"
#include "sample_events.h"
#include "support/authority/client_settings.h"
#include "support/errors.h"
#include "support/fake_clock.h"
#include "support/tools.h"
#include "support/xml_signature.h"

namespace zelt::test {

class EventClient : public testing::Test {
 protected:
  EventClient() {
    UseAuthority(settings, authority, folder.Path());
    settings.Arquivos.SalvarEvento = true;
    settings.Geral.RetirarAcentos = false;
  }

  // Leaves the invoice loaded.
  NotaFiscal& Authorize() {
    NotaFiscal& invoice = nfe.NotasFiscais.Add();
    invoice.NFe = PlainNFe();
    nfe.Enviar(1, false, true);
    key = invoice.NumID();
    return invoice;
  }

  TInfEvento Event(TZeltTipoEvento type, int sequence = 1) {
    TInfEvento event = SampleEvent(type, key);
    event.nSeqEvento = sequence;
    if (type == TZeltTipoEvento::teCancelamento) event.detEvento.nProt = authority.ProtocolOf(key);
    return event;
  }

  bool Send(std::initializer_list<TInfEvento> events) {
    nfe.EventoNFe.Evento.Clear();
    for (const TInfEvento& event : events) nfe.EventoNFe.Evento.New().InfEvento = event;
    return nfe.WebServices.EnvEvento.Executar();
  }

  const TRetInfEvento& Result(int event = 0) const { return nfe.EventoNFe.Evento[event].RetInfEvento; }
  Strings StoredEvents() const { return ListarArquivos(folder / "*-procEventoNFe.xml", true, OrdemArquivos::Nome); }

  FakeClock clock;
  TempFolder folder;
  Authority authority;
  TZeltNFe nfe;
  TConfiguracoesNFe& settings = nfe.Configuracoes;
  std::string key = SampleKey();
};

}  // namespace zelt::test
