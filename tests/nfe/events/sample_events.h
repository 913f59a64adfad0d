// One event of any type, with everything that its detail needs.
#pragma once

#include "common/access_key.h"
#include "nfe/events/event_batch.h"
#include "support/invoices/invoices.h"

namespace zelt::test {

// The writer's tests spell this number out in their expected XML, so changing it here means
// changing it there.
inline constexpr char kSampleProtocol[] = "135260000000001";

// The date and the other numbers are fixed, so equal arguments give an equal key and a test can
// rebuild the expected one instead of storing it. The issuer must already be padded to 14 digits
// if it is a CPF.
inline std::string SampleKey(int state = 35, int model = 55, int series = 1, std::string_view issuer = kIssuerCnpj) {
  return MontarChaveAcesso(state, issuer, series, DateTime(2026, 3, 10), 7, 1, 84736251, model);
}

// Fills the fields of many event types at once; the writer picks those that its type needs. CNPJ
// stays unset, so the author has to be found in the key.
inline TInfEvento SampleEvent(TZeltTipoEvento type, const std::string& key = SampleKey()) {
  using enum TZeltTipoEvento;
  const DateTime moment(2026, 3, 10, 14, 30, 5);
  TInfEvento event;
  event.tpEvento = type;
  event.tpAmb = TZeltTipoAmbiente::taHomologacao;
  event.chNFe = key;
  event.dhEvento = moment;
  event.nSeqEvento = 1;

  TDetEvento& det = event.detEvento;
  // Accents, an ampersand and angle brackets are there on purpose, to exercise both the removal of
  // accents and the escaping.
  det.xCorrecao = "Correção do endereço & do <bairro>";
  det.SetxCondUso("");
  det.nProt = det.nProtEvento = kSampleProtocol;
  det.xJust = "Desistência do comprador à vista";
  det.chNFeRef = SampleKey(35, 65, 2);
  det.tpEventoAut = "112110";
  det.cOrgaoAutor = 35;
  // Compares positions in the enumeration, so moving enumerators changes which types get this
  // author. Earlier types keep the default.
  if (type > teDestItemConsPessoal) det.tpAutor = TqrmTipoAutor::taEmpresaDestinataria;
  det.verAplic = "1.0";
  det.dhEmi = det.dhEntrega = det.dhHashComprovante = det.dhTentativaEntrega = moment;
  det.tpNF = TTipoNFe::tnSaida;
  det.IE = "110042490114";
  det.dest = {.UF = "RJ", .CNPJCPF = kBuyerCnpj, .IE = "12345678"};
  det.vNF = Amount(1234.5);
  det.vICMS = 18;
  det.itemPedido.New() = {3, Amount(2.5)};
  // Built like an event's own identifier: "ID", a code, the key and the sequence 01.
  det.idPedidoCancelado = "ID111500" + key + "01";
  det.nDoc = "123456";
  det.xNome = "José";
  det.latGPS = -23.550521;
  det.longGPS = -46.633309;
  det.hashComprovante = "2jmj7l5rSw0yVb/vlWAYkK/YBwk=";
  det.hashTentativaEntrega = "01234567890123456789";
  det.nTentativa = 2;
  det.tpMotivo = TtpMotivo::tmOutro;
  det.xJustMotivo = "Portão fechado durante toda a manhã";
  det.UF = "AM";
  det.autXML.New().CNPJCPF = kConsumerCpf;
  det.tpAutorizacao = TAutorizacao::taPermite;
  // The two payments fill different optional fields, payer in one and receiver in the other, so
  // both branches get written.
  det.detPag.New() = {.vPag = 10, .dPag = moment, .CNPJPag = kIssuerCnpj, .UFPag = "SP", .cAut = "A1"};
  det.detPag.New() = {.xPag = "Cartão", .vPag = 5, .dPag = moment, .CNPJReceb = kBuyerCnpj, .UFReceb = "RJ"};
  det.gCredPres.New() = {1, 100, {TcCredPres::cp01, 12.5, 12.5}, {TcCredPres::cpNenhum, 1, 1}};
  det.gConsumo.New() = {{1, 0.1, 0.9, {3, "PÇ"}}, {key, 2}};
  det.gPerecimento.New() = {2, 0.1, 0.9, {1.5, "KG"}};
  det.gImobilizacao.New() = {3, 0.1, 0.9, {1, "UN"}};
  det.gConsumoComb.New() = {4, 0.1, 0.9, {40.125, "L"}};
  det.gCredito.New() = {5, 0.1, 0.9};
  return event;
}

// Appends to what the batch already holds, so a caller may fill it first and pass no events.
// Identifiers and alerts stay in the batch for the caller to inspect.
inline std::string Written(TEventoNFe& batch, std::initializer_list<TInfEvento> events = {}) {
  batch.Versao = "1.00";
  for (const TInfEvento& event : events) batch.Evento.New().InfEvento = event;
  batch.GerarXml();
  return batch.XmlEnvio;
}

}  // namespace zelt::test
