// The less usual ways to the authority: layouts before 4.00, the fiscal integrator, and a line that stays silent.
#include <fmt/core.h>

#include "client.h"
#include "common/encoding.h"
#include "common/text.h"
#include "nfe/services/register_service.h"
#include "nfe/services/voiding_service.h"
#include "support/fake_integrator.h"

namespace zelt::test {
namespace {

using enum TZeltTipoEvento;

// Gives short names to four services of one component, with the voiding and taxpayer requests
// already filled in. The references are bound before the constructor body runs, so the body can
// use them.
class Channels : public EventClient {
 protected:
  Channels() {
    voiding.CNPJ = kTestCnpj;
    voiding.Modelo = 55;
    voiding.Ano = 26;
    // First and last are equal, so a single number is voided.
    voiding.NumeroInicial = voiding.NumeroFinal = 900;
    voiding.SetJustificativa("Falha na numeração do caixa");
    taxpayers.SetCNPJ(kTestCnpj);
  }

  // Makes the event service and the query ready for the invoice of `key`.
  void Prepare(TZeltTipoEvento type) {
    // `key` must be set before this call, and for a cancellation its invoice must already be
    // authorized, because Event asks the authority for the protocol.
    query.SetNFeChave(key);
    nfe_.EventoNFe.Evento.Clear();
    nfe_.EventoNFe.Evento.New().InfEvento = Event(type);
  }

  TNFeConsulta& query = nfe_.WebServices.Consulta;
  TNFeEnvEvento& events = nfe_.WebServices.EnvEvento;
  TNFeInutilizacao& voiding = nfe_.WebServices.Inutilizacao;
  TNFeConsultaCadastro& taxpayers = nfe_.WebServices.ConsultaCadastro;
};

TEST_F(Channels, Layout310HasItsOwnNamesAndAHeader) {
  // State 41 differs from both states configured below, which shows where the header takes its
  // state from: the query from the key (41), the voiding from the configured state (35 or 29), the
  // taxpayer query from its own UF (51).
  key = SampleKey(41);
  Prepare(teCCe);
  taxpayers.UF = "MT";
  settings_.Geral.VersaoDF = TqrmVersaoDF::ve310;
  // `operation` is what follows the service name in the SOAP action: for BA the voiding ends in
  // NfeInutilizacao/NfeInutilizacao. The configured 3.10 reaches the query and the voiding, while
  // the taxpayer query keeps 2.00 and the events 1.00.
  const struct {
    TNFeWebService& service;
    const char *state, *name, *operation, *result;
    int header_state;
    const char* version;
    int status;
  } cases[] = {
      {query, "SP", "NfeConsulta2", "", "nfeConsultaNF2Result", 41, "3.10", 217},
      {query, "BA", "NfeConsulta", "", "NfeConsultaNFResult", 41, "3.10", 217},
      {voiding, "SP", "NfeInutilizacao2", "", "nfeInutilizacaoNF2Result", 35, "3.10", 102},
      {voiding, "BA", "NfeInutilizacao", "/NfeInutilizacao", "nfeInutilizacaoNFResult", 29, "3.10", 102},
      {taxpayers, "SP", "CadConsultaCadastro2", "", "consultaCadastro2Result", 51, "2.00", 111},
      {events, "SP", "RecepcaoEvento", "", "nfeRecepcaoEventoResult", 35, "1.00", 128},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    settings_.WebServices.SetUF(row.state);
    // The authority wraps its answer in nfeResultMsg; renaming that element makes the component
    // find the result under the old layout's name.
    authority_.Next(Mishap::Replace("nfeResultMsg", row.result));
    row.service.Executar();
    // The status is compared and not the return value, since a key that was never issued is
    // answered with 217.
    EXPECT_EQ(row.service.cStat, row.status) << row.service.Msg << authority_.LastRequest().fault;

    const std::string name = std::string("http://www.portalfiscal.inf.br/nfe/wsdl/") + row.name;
    EXPECT_EQ(row.service.SoapAction, name + row.operation);
    const std::string envelope = authority_.LastRequest().http.body;
    // The expected text runs from the header into the body, so it also fixes their order and the
    // namespace they share.
    EXPECT_TRUE(
        Contains(envelope, fmt::format(R"(<nfeCabecMsg xmlns="{0}"><cUF>{1}</cUF><versaoDados>{2}</versaoDados>)"
                                       R"(</nfeCabecMsg></soap12:Header><soap12:Body><nfeDadosMsg xmlns="{0}">)",
                                       name, row.header_state, row.version)))
        << envelope;
  }
}

TEST_F(Channels, TheIntegratorGetsEachServicesMethodAndParameters) {
  // The invoice is authorized first, so that the query finds it and the cancellation has a
  // protocol to quote.
  const NotaFiscal& invoice = Issue(PlainNFCe(2));
  key = invoice.NumID();
  Prepare(teCancelamento);
  voiding.Modelo = 65;

  const auto client = std::make_shared<TZeltIntegrador>();
  FakeIntegrator program(*client);
  // Stands in for the integrator: it unpacks the envelope from the parameter `dados`, lets the
  // test authority answer it, and returns the answer in Base64 as the seventh field of the reply,
  // between bars.
  program.serve = [&](const Bytes& command) {
    const Bytes envelope = DecodeBase64(ExtrairEntreMarcas(command, "<Nome>dados</Nome><Valor>", "</Valor>"));
    return FakeIntegrator::Answer(
        command, "<retorno>1|06000|Enviado|||0|" + EncodeBase64(authority_.Answer(envelope)) + "|</retorno>");
  };
  nfe_.Integrador = client;
  // Reads from the latest command, so its result changes with each service that runs.
  const auto parameter = [&](const std::string& name) {
    return ExtrairEntreMarcas(program.taken.back().text, "<Nome>" + name + "</Nome><Valor>", "</Valor>");
  };

  // The cancellation comes last: the query needs the invoice still authorized, and the checks
  // after the loop read the parameters of the final command.
  const std::pair<TNFeWebService*, std::string> cases[] = {{&query, "HNfeConsulta2Soap12"},
                                                           {&voiding, "HNfeInutilizacao2Soap12"},
                                                           {&taxpayers, "HCadConsultaCadastro2Soap12"},
                                                           {&events, "HRecepcaoEvento"}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.second);
    ASSERT_TRUE(row.first->Executar()) << row.first->Msg;
    EXPECT_TRUE(Contains(program.taken.back().text, R"(<Componente Nome="NFCE"><Metodo Nome=")" + row.second + '"'));
    EXPECT_EQ(parameter("versaoDados") + " " + parameter("cUF"), "4.00 35");
  }
  EXPECT_TRUE(authority_.IsCancelled(key));
  EXPECT_EQ(parameter("NumeroNFCe"), key);
  // The digits of 2026-03-10T14:30:00-03:00 are 202603101430000300; the first 14 keep date and
  // time and drop the offset.
  EXPECT_EQ(parameter("DataHoraNFCeGerado"),
            FiltrarDigitos(ExtrairTagXml(invoice.XMLOriginal(), "dhEmi")).substr(0, 14));
  EXPECT_EQ(parameter("ValorNFCe"), ExtrairTagXml(invoice.XMLOriginal(), "vNF"));

  // A correction letter travels with the event's own version and without the invoice's data,
  // unlike the cancellation above.
  Prepare(teCCe);
  events.Executar();
  EXPECT_EQ(parameter("versaoDados"), "1.00");
  EXPECT_FALSE(Contains(program.taken.back().text, "NumeroNFCe"));
}

TEST_F(Channels, SilenceIsATimeOutThatLeavesNoResult) {
  Prepare(teCCe);
  // A short limit, so that the two stalled requests don't hold up the test.
  settings_.WebServices.SetTimeOut(500);
  for (TNFeWebService* service : std::initializer_list<TNFeWebService*>{&query, &events}) {
    // A mishap serves one request, so each service needs its own.
    authority_.Next(Mishap::Stall());
    EXPECT_THROW(service->Executar(), EZeltDFeExceptionTimeOut);
    EXPECT_EQ(service->cStat, 0);
    // The component must be idle again even though the call ended in an exception, or it would
    // look busy to its next user.
    EXPECT_EQ(nfe_.Status(), TStatusZeltNFe::stIdle);
  }
  EXPECT_TRUE(StoredEvents().empty());
}

}  // namespace
}  // namespace zelt::test
