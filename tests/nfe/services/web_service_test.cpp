// The steps that all services share, seen through the status query.
#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/text.h"
#include "framework/integrator/integrator.h"
#include "nfe/services/authorization_service.h"
#include "nfe/services/free_form_service.h"
#include "nfe/services/status_service.h"
#include "support/authority/issuer.h"
#include "support/errors.h"

namespace zelt::test {
namespace {

using namespace std::chrono_literals;

// Runs the status query as the simplest service. Its reference reads the component's own object,
// so what one call leaves behind is visible after the next.
class WebService : public IssuerTest {
 protected:
  // Runs the query and returns the message of the exception it is expected to throw.
  std::string Error() {
    return ErrorOf<EZeltDFeException>([&] { status_.Executar(); });
  }

  TNFeStatusServico& status_ = nfe_.WebServices.StatusServico;
};

TEST_F(WebService, AsksTheStatusOverMutualTls) {
  settings_.WebServices.Salvar = settings_.WebServices.AjustaAguardaConsultaRet = true;
  EXPECT_TRUE(status_.Executar());
  EXPECT_EQ(status_.cStat, 107);
  EXPECT_EQ(status_.dhRecbto, DateTime::Now());
  EXPECT_EQ(settings_.WebServices.AguardarConsultaRet, 1000);

  const AuthorityRequest request = authority_.LastRequest();
  // The body is compared as text, so a change in attribute order, spacing or namespaces fails here
  // even if the XML means the same.
  EXPECT_EQ(request.http.body,
            R"(<?xml version="1.0" encoding="UTF-8"?><soap12:Envelope )"
            R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema" )"
            R"(xmlns:soap12="http://www.w3.org/2003/05/soap-envelope"><soap12:Body>)"
            R"(<nfeDadosMsg xmlns="http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4">)"
            R"(<consStatServ xmlns="http://www.portalfiscal.inf.br/nfe" versao="4.00"><tpAmb>2</tpAmb><cUF>35</cUF>)"
            R"(<xServ>STATUS</xServ></consStatServ></nfeDadosMsg></soap12:Body></soap12:Envelope>)");
  // The names start with the fake clock's time. Request and answer are each stored twice, with the
  // SOAP envelope and without it.
  EXPECT_EQ(StoredNames(), (Strings{"20260310143000-ped-sta-soap.xml", "20260310143000-ped-sta.xml",
                                    "20260310143000-sta-soap.xml", "20260310143000-sta.xml"}));
  EXPECT_EQ(log_.front(), "Inicio TNFeStatusServico");

  authority_.Next(Mishap::Reject(108, "Serviço paralisado"));
  EXPECT_FALSE(status_.Executar());
  // The status query ends its message with a line break, unlike the taxpayer services, whose Msg
  // is the bare reason.
  EXPECT_EQ(status_.Msg, "Serviço paralisado\r\n");
}

TEST_F(WebService, AddressAndNamesFollowTheSettings) {
  // Version 3.10 in Bahia, state 29, uses an older action name and sends the state and version in
  // a SOAP header.
  settings_.Geral.VersaoDF = TqrmVersaoDF::ve310;
  settings_.WebServices.SetUF("BA");
  EXPECT_TRUE(status_.Executar());
  EXPECT_TRUE(status_.SoapAction.ends_with("/wsdl/NfeStatusServico/NfeStatusServicoNF"));
  EXPECT_TRUE(Contains(status_.EnvelopeSoap, "<cUF>29</cUF><versaoDados>3.10</versaoDados></nfeCabecMsg>"));

  // Contingency changes both the address and the action, although state and version stay as they
  // were.
  settings_.Geral.FormaEmissao = TZeltTipoEmissao::teSVCAN;
  EXPECT_TRUE(status_.Executar());
  EXPECT_TRUE(status_.SoapAction.ends_with("/wsdl/NfeStatusServico2"));
  EXPECT_EQ(authority_.LastRequest().section, "NFe_SVC-AN_H");
}

TEST_F(WebService, TheErrorHandlerMayRetryOrTakeAFailure) {
  int retries = 2;
  // The counter allows two retries in total. Two 503 answers use them up and the third attempt
  // succeeds. The next 503 finds the counter at 0 and is not retried, but as the handler has taken
  // the failure, the error is the one for a missing answer.
  nfe_.OnTransmitError = [&](int http_code, int, auto&, auto&, auto&, bool& retry, bool& handled) {
    EXPECT_EQ(http_code, 503);
    retry = retries-- > 0;
    handled = true;
  };
  authority_.Next(Mishap::Text("Ocupado", 503), 2);
  EXPECT_TRUE(status_.Executar());
  authority_.Next(Mishap::Text("Ocupado", 503));
  EXPECT_EQ(Error(), "Erro ao obter resposta do webservice.");
  EXPECT_EQ(status_.cStat, 0);

  // With this flag the failure goes to the log and Executar returns false, where it would
  // otherwise throw. The logged text includes the raw answer.
  log_takes_errors_ = true;
  authority_.Next(Mishap::Text("<a>sem envelope</a>"));
  EXPECT_FALSE(status_.Executar());
  EXPECT_EQ(log_.back(), "ERRO: Erro ao obter resposta do webservice.\r\n<a>sem envelope</a>");
}

TEST_F(WebService, ATimeOutIsNeverRetried) {
  settings_.WebServices.SetTimeOut(500);
  // Each reports it in a numbering of its own.
  for (const TSSLHttpLib http : {TSSLHttpLib::httpWinHttp, TSSLHttpLib::httpOpenSSL, TSSLHttpLib::httpIndy}) {
    SCOPED_TRACE(static_cast<int>(http));
    settings_.Geral.SetSSLHttpLib(http);
    int asked = 0;
    // The handler asks for a retry on its first two calls, so a count of 1 proves that the request
    // was ignored and not merely absent.
    nfe_.OnTransmitError = [&](int, int, auto&, auto&, auto&, bool& retry, bool&) { retry = ++asked < 3; };
    authority_.Next(Mishap::Stall());
    EXPECT_EQ(ErrorOf<EZeltDFeExceptionTimeOut>([&] { status_.Executar(); }), "Connection Time Out");
    EXPECT_EQ(asked, 1);
    // The component must return to idle after the exception, or it would look busy to the host.
    EXPECT_EQ(nfe_.Status(), TStatusZeltNFe::stIdle);
  }
}

TEST_F(WebService, ATimedSendIsNotJudgedByTheCodesOfAnEarlierDirectOne) {
  settings_.WebServices.SetTimeOut(500);
  // This direct send leaves the codes of a time-out behind. The threaded send below must not pick
  // them up when its connection is dropped.
  authority_.Next(Mishap::Stall());
  EXPECT_THROW(status_.Executar(), EZeltDFeExceptionTimeOut);

  settings_.WebServices.SetTimeOutPorThread(true);
  settings_.WebServices.SetTimeOut(10'000);  // the drop comes first, however slow the machine
  std::vector<std::pair<int, int>> codes;
  nfe_.OnTransmitError = [&](int http_code, int internal_code, auto&, auto&, auto&, bool&, bool&) {
    codes.emplace_back(http_code, internal_code);
  };
  authority_.Next(Mishap::Drop());
  const std::string error = Error();
  EXPECT_TRUE(error.starts_with("Erro na thread de envio: ")) << error;
  // The handler sees zeros for the drop, not the codes of the earlier stall.
  EXPECT_EQ(codes, (std::vector{std::pair(0, 0)}));
}

TEST_F(WebService, AnExpiredCertificateIsNotUsed) {
  // The clock stands at 10/03/2026, so two days past the end gives 08/03/2026. The check comes
  // before anything is sent.
  settings_.Certificados.SetDadosPFX(MakeClientCertificate({.days_left = -2}).Pfx());
  EXPECT_EQ(Error(), "Data de Validade do Certificado já expirou: 08/03/2026");
  EXPECT_TRUE(authority_.Requests().empty());
}

TEST_F(WebService, TheHostMayCarryTheRequest) {
  settings_.WebServices.Params = {"[NFe_SP_H]", "NfeStatusServico=https://nfe.svrs.rs.gov.br/status"};
  std::string time = "15:20";
  int code = 0;
  // The host replaces the transport: it fills in the answer and the codes itself. The captured
  // time and code let the steps below change its behaviour without a new handler.
  nfe_.OnTransmit = [&](auto& envelope, auto&, auto&, auto&, std::string& answer, int&, int& internal_code) {
    answer = ReplaceAll(authority_.Answer(envelope), "T14:30", "T" + time);
    internal_code = code;
  };
  EXPECT_TRUE(status_.Executar());
  // The clock shows 14:30. An answer 50 minutes ahead is kept as it is, while one 51 minutes ahead
  // is moved back an hour, from 15:21 to 14:21.
  EXPECT_EQ(status_.dhRecbto, DateTime(2026, 3, 10, 15, 20));
  time = "15:21";  // taken for the server's summer time
  EXPECT_TRUE(status_.Executar());
  EXPECT_EQ(status_.dhRecbto, DateTime(2026, 3, 10, 14, 21));

  // An internal code other than zero counts as a failure even though the answer is complete.
  code = 1;
  EXPECT_EQ(Error(), "Erro ao Transmitir");
  // An exception from the host's handler is wrapped in the service's message, with its own text at
  // the end.
  nfe_.OnTransmit = [](auto&&...) { throw std::runtime_error("sem rede"); };
  EXPECT_EQ(Error(), "WebService Consulta Status serviço:\r\n- Inativo ou Inoperante tente novamente.\r\nsem rede");
}

TEST_F(WebService, AnAnswerPastTheSizeLimitIsRefused) {
  constexpr std::size_t kLimit = 64 << 20;
  std::size_t size = kLimit;
  nfe_.OnTransmit = [&](auto& envelope, auto&, auto&, auto&, std::string& answer, int&, int&) {
    answer = authority_.Answer(envelope);
    // Trailing spaces bring the answer to the wanted size without changing the document. Exactly
    // 64 MB, 67,108,864 bytes, is accepted and one byte more is refused.
    answer.resize(size, ' ');
  };
  EXPECT_TRUE(status_.Executar());
  size = kLimit + 1;
  EXPECT_EQ(Error(), "Resposta do webservice excede o tamanho máximo de 64 MB");
  // The refused text is dropped, not kept in memory.
  EXPECT_TRUE(status_.RetornoWS.empty());
}

TEST_F(WebService, OnlyTheConsumerInvoiceGoesThroughTheIntegrator) {
  const TempFolder input, output;
  const auto integrator = std::make_shared<TZeltIntegrador>();
  integrator->SetPastaInput(input.Path());
  integrator->SetPastaOutput(output.Path());
  std::string lines;
  // The hook encodes the envelope of the service this points to, so it has to be changed before
  // another service goes through the integrator.
  const TDFeWebService* running = &nfe_.WebServices.Enviar;
  // The session number is asked for once the envelope exists and before the answer file is read,
  // which makes this the place to write that file. Its identifier must match session 42.
  integrator->OnGetNumeroSessao = [&](int& session) {
    session = 42;
    const std::string answer = EncodeBase64(authority_.Answer(running->EnvelopeSoap));
    output.Write("resposta.xml", "<Integrador><Identificador><Valor>42</Valor></Identificador><Resposta><retorno>" +
                                     TextoOuPadrao(lines, "42|0|Sucesso||||" + answer + "|") +
                                     "</retorno></Resposta></Integrador>");
  };
  nfe_.Integrador = integrator;

  EXPECT_TRUE(status_.Executar());
  // The query still goes straight to the authority, although an integrator is set.
  EXPECT_EQ(authority_.LastRequest().section, "NFe_SP_H");
  EXPECT_TRUE(status_.UsaIntegrador());

  const NotaFiscal& invoice = Issue(PlainNFCe());
  EXPECT_TRUE(invoice.Confirmada());
  // The section is empty because the hook called the authority's Answer itself, without a request
  // over the network.
  EXPECT_EQ(authority_.LastRequest().section, "");
  EXPECT_EQ(integrator->NomeComponente + "." + integrator->NomeMetodo, "NFCE.HNfeAutorizacaoLote12");
  EXPECT_EQ(integrator->Parametros, (Strings{"numeroSessao=42", "versaoDados=4.00", "cUF=35",
                                             "NumeroNFCe=" + invoice.NumID(), "DataHoraNFCeGerado=20260310143000",
                                             "ValorNFCe=12.00", "dados=" + EncodeBase64(running->EnvelopeSoap)}));

  // After the consumer invoice the status query takes the integrator's way too. Filled lines
  // replace the default answer.
  running = &status_;
  // The second field is the result code, 0 in the default answer. With 9 the third field becomes
  // the error, and a line without these fields is invalid.
  lines = "42|9|Serviço fora do ar|";
  EXPECT_EQ(Error(), "Serviço fora do ar");
  lines = "42";
  EXPECT_EQ(Error(), "Resposta do Integrador inválida");
}

// The status query runs first to supply a valid document and address. The action is left out at
// first to show that it is required.
TEST_F(WebService, FreeFormServiceGivesTheAnswersBody) {
  ASSERT_TRUE(status_.Executar());
  TNFeEnvioWebService& service = nfe_.WebServices.EnvioWebService;
  service.XMLEnvio = status_.DadosMsg;
  service.URLEnvio = status_.URL;
  EXPECT_EQ(ErrorOf([&] { service.Executar(); }), "Servico não definido para: TNFeEnvioWebService");
  service.SoapAction = status_.Servico;
  EXPECT_TRUE(service.Executar());
  EXPECT_EQ(service.Versao, "4.00");
  // The caller gets the content of the SOAP body, without the envelope around it.
  EXPECT_TRUE(service.RetWS.starts_with("<nfeResultMsg "));

  authority_.Next(Mishap::Drop());
  EXPECT_THROW(service.Executar(), EZeltDFeException);
}

}  // namespace
}  // namespace zelt::test
