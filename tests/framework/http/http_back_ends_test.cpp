/*
 * Runs the same tests against each of four HTTP back ends, so that their handling of TLS, status
 * codes, size limits, errors, cancelling and proxies stays alike, and spells out in the
 * expectations where they differ. The fixture creates the back end for its parameter and gives it
 * a callback that returns settings_, so a test changes settings_ and then calls Post or PostError.
 * A local HttpServer plays the peer, answers through a function and records the requests for later
 * inspection. The last two tests create their back end directly, as each concerns a single one.
 */
#include <gtest/gtest.h>

#include <future>

#include "common/encoding.h"
#include "common/exceptions.h"
#include "framework/http/http_class.h"
#include "platform/certificate.h"
#include "platform/process.h"
#include "support/certificates.h"
#include "support/errors.h"
#include "support/http_server.h"

namespace zelt::test {
namespace {

using enum TSSLHttpLib;

constexpr char kSoapType[] = "application/soap+xml; charset=utf-8";

Reply Echo(const ReceivedRequest& request) { return {request.body, 200, {"X-Resposta: sim"}}; }
Reply Silence(const ReceivedRequest&) { return Reply::Stall(); }

class BackEnd : public testing::TestWithParam<TSSLHttpLib> {
 protected:
  bool IsWindowsAdapter() const { return IsOneOf(GetParam(), httpWinHttp, httpWinINet); }

  bool IsUnderWine(TSSLHttpLib kind) const { return platform::kIsWindows && GetParam() == kind; }

  void UseCertificateOf(platform::CertificateProvider& provider) {
    settings_.certificate = provider.ImportPfx(ClientCertificate().Pfx("senha"), "senha");
  }

  Bytes Post(const std::string& url, BytesView body = "<ação/>") {
    return http_->Enviar(body, url, "urn:acao", kSoapType);
  }
  // Gives the message of the exception as text, so that one call can cover both the failure and
  // its wording.
  std::string PostError(const std::string& url) {
    return ErrorOf<EZeltDFeException>([&] { Post(url); });
  }

  // Declared before http_, whose callback reads it: members are destroyed in reverse order, so the
  // settings outlive the back end.
  HttpSettings settings_ = {.TimeOut = 30000};
  // The callback copies the settings at the time of the call, so a change to TimeOut, proxy or
  // certificate after construction still takes effect.
  const std::unique_ptr<TDFeSSLHttpClass> http_ = CreateHttpBackEnd(GetParam(), [this] { return settings_; });
};

TEST_P(BackEnd, PostsOverMutualTlsWithEitherKindOfCertificate) {
  const HttpServer server(Echo, Security::kMutualTls);
  // The prefix fits any internal code that begins with 1, such as 10091 or 12029, since the back
  // ends number the failure differently, but it does rule out 0.
  EXPECT_TRUE(PostError(server.Url()).starts_with("Erro Interno: 1"));
  EXPECT_TRUE(server.Requests().empty());

  if (IsUnderWine(httpWinINet)) {
    // Wine's WinINet has no option for a client certificate. The request must not go out without it.
    UseCertificateOf(platform::SystemCertificates());
    EXPECT_TRUE(PostError(server.Url()).starts_with("Erro Interno: 12009"));
    return;
  }

  // One element takes 9 bytes in UTF-8, so the body has 180,000 bytes and cannot fit into a single
  // TLS record of 16 KB.
  const Bytes body = Repeat("<ação/>", 20000);
  for (auto* provider : {&platform::SystemCertificates(), &platform::OpenSslCertificates()}) {
    // The two Windows back ends are tried with the system's provider alone, the others with both
    // providers.
    if (IsWindowsAdapter() && provider != &platform::SystemCertificates()) continue;
    UseCertificateOf(*provider);
    EXPECT_TRUE(http_->Enviar(body, server.Url("/ws?op=1"), "urn:acao", kSoapType, "Bearer x") == body);
    EXPECT_EQ(http_->HTTPResultCode(), 200);
    EXPECT_EQ(http_->InternalErrorCode(), 0);
    EXPECT_EQ(http_->HeaderResp.GetHeaderValue("X-Resposta"), "sim");

    const ReceivedRequest request = server.Requests().back();
    EXPECT_EQ(request.method + request.target, "POST/ws?op=1");
    EXPECT_TRUE(request.client_name.starts_with("PADARIA SÃO JOÃO"));
    EXPECT_EQ(request.Header("SOAPAction"), "\"urn:acao\"");
    EXPECT_EQ(request.Header("Authorization"), "Bearer x");
    // kSoapType already names a charset and the Windows back ends append theirs, so from them the
    // server sees it twice.
    EXPECT_EQ(request.Header("Content-Type"), std::string(kSoapType) + (IsWindowsAdapter() ? "; charset=utf-8" : ""));
    EXPECT_EQ(request.Header("Host"),
              GetParam() == httpOpenSSL ? "localhost" : "localhost:" + std::to_string(server.Port()));
  }
}

TEST_P(BackEnd, SendsNothingToAServerThatItCannotTrust) {
  for (const Security security : {Security::kUnknownRoot, Security::kWrongHost}) {
    // The connection must fail before a request goes out. The list of recorded requests proves
    // that, while the error code alone would not.
    const HttpServer server(Echo, security);
    const std::string error = PostError(server.Url());
    EXPECT_TRUE(server.Requests().empty());
    // Wine's WinHTTP blames the secure channel for both, and its WinINet may name the revocation check first.
    EXPECT_TRUE(IsOneOf(http_->InternalErrorCode(), 10091, 12038, 12045, 12057, 12157, 12175)) << error;
    EXPECT_NE(FindText(error, IsUnderWine(httpWinHttp) ? "Canal Seguro" : "certifica"), std::string::npos) << error;
  }
}

TEST_P(BackEnd, ReportsTheRealStatusAndTheErrorPage) {
  const HttpServer server([](const ReceivedRequest& request) {
    // The path chooses the status: substr(1) drops the slash, so "/404" is answered with 404.
    return Reply{"página", StrToInt(request.target.substr(1))};
  });
  EXPECT_EQ(Post(server.Url("/202")), "página");
  EXPECT_EQ(PostError(server.Url("/500")),
            "Erro Interno: 0\r\nErro HTTP: 500\r\nURL: " + server.Url("/500") + "\r\n\r\npágina");
  // An empty body goes out as a GET, and false as the last argument returns the page of a failed
  // status instead of raising it, as happened with 500 above.
  EXPECT_EQ(http_->Enviar("", server.Url("/404"), "", "", "", false), "página");
  EXPECT_EQ(http_->HTTPResultCode(), 404);
  EXPECT_EQ(server.Requests().back().method, "GET");
}

TEST_P(BackEnd, StopsAnAnswerAsSoonAsItPassesTheLimit) {
  const HttpServer server([](const ReceivedRequest& request) {
    // The path "/" gets exactly the limit and the others one byte more, which pins the boundary
    // from both sides.
    Reply reply{Bytes(kMaxHttpAnswerSize + (request.target == "/" ? 0 : 1), 'x')};
    // Announcing twice as much and ending short: only a stop on the way tells it apart from a broken answer.
    if (request.target == "/longa") reply.headers = {"Content-Length: " + std::to_string(2 * kMaxHttpAnswerSize)};
    return reply;
  });
  EXPECT_EQ(Post(server.Url()).size(), kMaxHttpAnswerSize);
  for (const char* target : {"/mais", "/longa"}) {
    EXPECT_EQ(PostError(server.Url(target)), "Resposta do webservice excede o tamanho máximo de 64 MB") << target;
    // What had arrived before the stop must not stay behind as if it were an answer.
    EXPECT_TRUE(http_->DataResp.empty());
    EXPECT_TRUE(platform::IsAnswerTooLarge(http_->InternalErrorCode())) << http_->InternalErrorCode();
  }
}

TEST_P(BackEnd, NamesTheTransportError) {
  const bool sockets = GetParam() == httpOpenSSL;
  PostError("http://127.0.0.1:" + std::to_string(ClosedPort()));
  // A refused connection is 10061 from the back end that works on sockets and 12029 from the
  // others.
  EXPECT_EQ(http_->InternalErrorCode(), sockets ? 10061 : 12029);

  const HttpServer dropping([](const ReceivedRequest&) { return Reply::Drop(); });
  PostError(dropping.Url());
  // Wine's WinINet takes that for an empty HTTP/0.9 answer.
  EXPECT_TRUE(http_->InternalErrorCode() != 0 || IsUnderWine(httpWinINet));

  // The TLS handshake succeeds and then no answer comes, so it is the wait for the answer that
  // runs out.
  const HttpServer silent(Silence, Security::kTls);
  settings_.TimeOut = 1000;
  const std::string error = PostError(silent.Url());
  // Wine's engines have codes of their own for it.
  const int time_out = sockets || IsUnderWine(httpWinHttp) ? 10060 : IsUnderWine(httpWinINet) ? 12030 : 12002;
  EXPECT_EQ(http_->InternalErrorCode(), time_out) << error;
  EXPECT_EQ(platform::IsTimeOut(time_out), time_out != 12030);  // which the services then report as one
  // std::size counts the terminating null too, so 14 characters give 15 and the description needs
  // at least 16 bytes, which means some text after the prefix.
  EXPECT_GT(http_->LastErrorDesc().size(), std::size("Erro: 12002 - "));
}

TEST_P(BackEnd, RefusesLineBreaksInTheAddressAndInHeaders) {
  const HttpServer server(Echo);
  // The third value needs its explicit length of 3. Built from the literal alone, it would end at
  // the null and be a plain "a".
  for (const std::string& bad : {std::string("a\r\nX: 1"), std::string("a\nb"), std::string("a\0b", 3)}) {
    EXPECT_THROW(Post(server.Url("/" + bad)), EZeltDFeException);
    EXPECT_THROW(http_->Enviar("x", server.Url(), bad, kSoapType), EZeltDFeException);
    EXPECT_THROW(http_->Enviar("x", server.Url(), "", bad), EZeltDFeException);
    EXPECT_THROW(http_->Enviar("x", server.Url(), "", kSoapType, bad), EZeltDFeException);
  }
  EXPECT_TRUE(server.Requests().empty());
}

TEST_P(BackEnd, AbortarStopsOneRequestAndCancelStopsAll) {
  const HttpServer silent(Silence);
  const HttpServer server(Echo);
  // Wine's WinINet lets a blocked call run to its time-out.
  if (IsUnderWine(httpWinINet)) settings_.TimeOut = 2000;
  // Post blocks until it is aborted, so it runs on a thread of its own while this one calls
  // Abortar.
  auto error = std::async(std::launch::async, [&] { return PostError(silent.Url()); });
  // Without this wait Abortar could come before there is a request to stop.
  ASSERT_TRUE(silent.WaitForRequests(1));
  http_->Abortar();
  // Waits for the other thread to finish, so that the error code is not read while the request may
  // still write it.
  error.get();
  EXPECT_EQ(http_->InternalErrorCode(), GetParam() == httpOpenSSL ? 10053 : 12017);

  // An abort ends just the request under way, so this one passes. After Cancel the next one
  // throws, which leaves "de novo" as the single request that the server saw.
  EXPECT_EQ(Post(server.Url(), "de novo"), "de novo");
  http_->Cancel();
  EXPECT_THROW(Post(server.Url()), EZeltDFeException);
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_P(BackEnd, GoesThroughTheProxyWithItsLogin) {
  // For an http address a client sends its proxy the whole URL as the target, so echoing the
  // target shows that the request came this way. The 407 with its challenge lets a back end send
  // the login either at once or when asked.
  const HttpServer proxy([](const ReceivedRequest& request) {
    if (request.Header("Proxy-Authorization") == "Basic " + EncodeBase64("ana:segredo")) return Reply{request.target};
    return Reply{"", 407, {"Proxy-Authenticate: Basic realm=\"loja\""}};
  });
  settings_.proxy = {"127.0.0.1", std::to_string(proxy.Port()), "ana", "segredo"};
  EXPECT_EQ(Post("http://sefaz.invalid:81/ws"), "http://sefaz.invalid:81/ws");
}

TEST_P(BackEnd, OnlyOpenSslSendsAProxyLoginOfBlanks) {
  // Returns the login that came with the request and never asks for one, so the answer is empty if
  // the back end left it out.
  const HttpServer proxy([](const ReceivedRequest& request) { return Reply{request.Header("Proxy-Authorization")}; });
  for (const auto& [user, password] : {std::pair{"ana", "  "}, {"  ", "segredo"}}) {
    settings_.proxy = {"127.0.0.1", std::to_string(proxy.Port()), user, password};
    // For "ana" and two blanks the full login is the Base64 text of "ana:  ". The comparison must
    // hold for httpOpenSSL and fail for the rest.
    EXPECT_EQ(Post("http://sefaz.invalid:81/ws") == "Basic " + EncodeBase64(std::string(user) + ":" + password),
              GetParam() == httpOpenSSL)
        << "'" << user << "'";
  }
}

INSTANTIATE_TEST_SUITE_P(Http, BackEnd, testing::Values(httpWinINet, httpWinHttp, httpOpenSSL, httpIndy));

TEST(SoapBackEnd, NamesTheProxyLoginOptionThatWasRefused) {
  // libcurl takes no text of more than 8 MB.
  const std::string huge(8'000'001, 'a');
  HttpSettings settings = {.proxy = {"127.0.0.1", "3128", "ana", "segredo"}};
  const auto http = CreateHttpBackEnd(httpIndy, [&] { return settings; });
  for (auto [login, option] :
       {std::pair(&settings.proxy.user, "USERNAME"), std::pair(&settings.proxy.password, "PASSWORD")}) {
    // One field at a time becomes too long while the other keeps its short value, so the message
    // has to name the right option. The back end sees the change because its callback reads
    // settings by reference.
    const std::string kept = std::exchange(*login, huge);
    EXPECT_TRUE(ErrorOf<EZeltDFeException>([&] {
                  http->HTTPMethod("GET", "http://sefaz.invalid/");
                }).starts_with(std::string("Erro ao ajustar INTERNET_OPTION_PROXY_") + option + ": "));
    *login = kept;
  }
}

TEST(OpenSslBackEnd, NamesAProtocolThatItLacks) {
  const auto http = CreateHttpBackEnd(httpOpenSSL, [] { return HttpSettings{.SSLType = TSSLType::LT_SSLv2}; });
  const std::string error = ErrorOf<EZeltDFeException>([&] { http->HTTPMethod("GET", "https://localhost/"); });
  // The middle of the message is left open, so that the test holds for any OpenSSL 3.
  EXPECT_TRUE(error.starts_with("OpenSSL 3") && error.ends_with(", não suporta LT_SSLv2")) << error;
}

}  // namespace
}  // namespace zelt::test
