/*
 * Sends requests from TDFeSSL to a local HTTP server and checks the reply, the reported error and
 * what the server received. Echo answers according to the body, which lets a test choose success,
 * an HTTP error or a stall. PlainHttp covers the send thread and its time limit without TLS;
 * Download has the server hand out the certificate itself and moves the clock to decide when the
 * local copy is renewed.
 */
#include "common/files.h"
#include "facade_fixture.h"
#include "framework/crypto/send_thread.h"
#include "support/fake_clock.h"
#include "support/http_server.h"
#include "support/tools.h"

namespace zelt::test {
namespace {

using enum TSSLHttpLib;

constexpr char kTimeOut[] = "Timeout - Não foi possível obter a resposta do servidor";

// The client name comes first in the reply, so the caller can see which certificate the server was
// shown. Without one the reply starts with the bar.
Reply Echo(const ReceivedRequest& request) {
  if (request.body == "espera") return Reply::Stall();
  return {request.client_name + '|' + request.body, request.body == "falha" ? 500 : 200};
}

TEST(Sending, EveryPairOfBackEndsPresentsTheCertificate) {
  const HttpServer server(Echo, Security::kMutualTls);
  for (const TSSLCryptLib crypt : {TSSLCryptLib::cryOpenSSL, TSSLCryptLib::cryWinCrypt}) {
    for (const TSSLHttpLib http : {httpWinHttp, httpOpenSSL}) {
      TDFeSSL ssl;
      UseCertificate(ssl, crypt);
      ssl.SetSSLHttpLib(http);
      ssl.TimeOut = 60000;
      for (const bool on_thread : {false, true}) {
        ssl.TimeOutPorThread = on_thread;
        EXPECT_EQ(ssl.Enviar("ação", server.Url(), "autorizar"), "PADARIA SÃO JOÃO LTDA:11222333000181|ação");
      }
    }
  }
  EXPECT_EQ(server.Requests().back().Header("Content-Type"), "application/soap+xml; charset=utf-8");
}

class PlainHttp : public testing::Test {
 protected:
  PlainHttp() {
    ssl_.SetSSLHttpLib(httpOpenSSL);
    ssl_.UseCertificateHTTP = false;
    ssl_.TimeOutPorThread = true;
    ssl_.TimeOut = 60000;
  }

  std::string SendError(std::string_view body) {
    return DFeError([&] { ssl_.Enviar(body, server_.Url(), ""); });
  }

  // Declared before ssl_ and so destroyed after it: the server is still there when the facade ends
  // with a stalled send behind it.
  HttpServer server_{Echo};
  TDFeSSL ssl_;
};

TEST_F(PlainHttp, TheThreadReportsItsFailures) {
  EXPECT_EQ(SendError(""), "TDFeSendThread, parâmetros inválidos");
  // Enviar turns status 500 into an error, while HTTPPost below returns the body and leaves the
  // status to HTTPResultCode.
  EXPECT_TRUE(StartsWith(SendError("falha"), "Erro na thread de envio: Erro Interno: 0\r\nErro HTTP: 500"));
  EXPECT_EQ(ssl_.HTTPPost("falha", server_.Url()), "|falha");
  EXPECT_EQ(ssl_.HTTPResultCode(), 500);
}

TEST_F(PlainHttp, AnAbandonedSendLeavesTheFacadeUsable) {
  ssl_.TimeOut = 999;
  EXPECT_EQ(SendError("espera"), kTimeOut);
  // Changes the back end right after a send was given up, which must not disturb the sends that
  // follow.
  ssl_.SetSSLHttpLib(httpIndy);
  ssl_.TimeOut = 60000;
  EXPECT_EQ(ssl_.Enviar("de novo", server_.Url(), ""), "|de novo");
  ssl_.TimeOut = 999;
  EXPECT_EQ(SendError("espera"), kTimeOut);  // and the facade ends right after it
}

TEST_F(PlainHttp, ASendAbortedWhileItWaitsForTheLockNeverPosts) {
  std::mutex lock;
  // Holding the lock keeps the thread from posting until Abort has been called. Without the unlock
  // further down, Done could not succeed.
  std::unique_lock held(lock);
  TDFeSendThread send(lock, CreateHttpBackEnd(httpOpenSSL, [] { return HttpSettings(); }), {"venda", server_.Url()});
  send.Abort();
  held.unlock();
  ASSERT_TRUE(send.Done(std::chrono::minutes(1)));
  EXPECT_NE(send.TakeOutcome().ExceptMessage, "");
  EXPECT_TRUE(server_.Requests().empty());
}

class Download : public testing::Test {
 protected:
  // The local copy is written now, which is `age` days before the library's today.
  void Configure(std::optional<int> days_left, int age) {
    // The old clock goes first, because UtcNow is evaluated before emplace replaces it and could
    // otherwise read the earlier fake time.
    clock_.reset();
    clock_.emplace(DateTime::UtcNow() - std::chrono::hours(3) + std::chrono::days(age));
    if (days_left) folder_.Write("cópia.pfx", local_ = MakeClientCertificate({.days_left = *days_left}).Pfx());
    ssl_.Clear();
    UseCertificate(ssl_, TSSLCryptLib::cryWinCrypt);
    ssl_.SetSSLHttpLib(httpOpenSSL);
    ssl_.SetURLPFX(server_.Url());
    ssl_.SetArquivoPFX(file_);
  }

  void Serve(Reply reply) {
    // The server calls Answer while the test sets replies, so both take the lock. Answer returns a
    // copy, and the same reply serves later requests.
    const std::lock_guard guard(lock_);
    reply_ = std::move(reply);
  }

  Reply Answer() {
    const std::lock_guard guard(lock_);
    return reply_;
  }

  std::optional<FakeClock> clock_;
  TempFolder folder_;
  const std::string file_ = folder_ / "cópia.pfx";
  Bytes local_;
  std::mutex lock_;
  Reply reply_;
  HttpServer server_{[this](const ReceivedRequest&) { return Answer(); }};
  TDFeSSL ssl_;
};

TEST_F(Download, RenewsTheLocalCopyOnceADayNearItsExpiry) {
  const Bytes renewed = ClientCertificate().Pfx();
  Serve({renewed});
  const struct {
    std::optional<int> days_left;
    int age;
    bool downloads;
  } cases[] = {{std::nullopt, 0, true}, {16, 1, false}, {15, 0, false}, {15, 1, true}};
  for (const auto& [days_left, age, downloads] : cases) {
    Configure(days_left, age);
    const std::size_t before = server_.Requests().size();
    EXPECT_EQ(ssl_.CertNumeroSerie() == ClientCertificate().serial, downloads);
    EXPECT_EQ(server_.Requests().size() - before, downloads ? 1u : 0u);
    EXPECT_EQ(ReadFileBytes(file_), downloads ? renewed : local_);
    EXPECT_TRUE(ssl_.UseCertificateHTTP);
  }
}

TEST_F(Download, ARefusedCertificateLeavesNoTrace) {
  const std::string url = server_.Url();
  const std::pair<Bytes, std::string> cases[] = {
      {"", "Certificado obtido de " + url + " é inválido"},
      {"<html>", "Certificado obtido de " + url + " é inválido"},
      {MakeClientCertificate({.number = "45723174000110"}).Pfx(),
       "CNPJ do Certificado obtido de " + url + " é diferente do CNPJ atual"},
  };
  // Three days left and a copy one day old make a download due. It is not configured again between
  // the cases, so each refusal must leave the facade ready to try once more.
  Configure(3, 1);
  for (const auto& [body, error] : cases) {
    Serve({body});
    EXPECT_EQ(DFeError([&] { ssl_.CertCNPJ(); }), error);
    EXPECT_FALSE(ssl_.CertificadoLido());
    // DadosPFX has to be empty here, while the address and the file name stay set.
    EXPECT_EQ(ssl_.URLPFX() + ssl_.ArquivoPFX() + ssl_.DadosPFX(), url + file_);
  }
  Serve({"", 404});
  EXPECT_EQ(LoadError(ssl_), "Http erro 404, baixando Certificado de " + url);
  EXPECT_EQ(ReadFileBytes(file_), local_);
}

}  // namespace
}  // namespace zelt::test
