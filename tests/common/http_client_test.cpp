/*
 * Checks the HTTP client from its address parsing, redirect rules and proxy choice up to real
 * exchanges with a local test server. The Url tests need no connection. The HttpClient tests start
 * an HttpServer with a handler, send a request through TZeltHTTP, then look at the answer, the
 * error text or what the server received.
 */
#include "common/http_client.h"

#include <gtest/gtest.h>

#include "common/compression.h"
#include "common/pem.h"
#include "common/url.h"
#include "support/certificates.h"
#include "support/errors.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

TEST(Url, SplitsAnAddress) {
  // The host header names the port only when it is not the default of the scheme, so https on port
  // 80 shows it. Without a scheme http is assumed, an "@" after the first slash is part of the
  // path, and IPv6 brackets are dropped from the host but kept in the header.
  const std::pair<const char*, const char*> cases[] = {
      {"HTTPS://h", "h 443 / h"},           {"https://h:80/a?b=http://c", "h 80 /a?b=http://c h:80"},
      {"www.h/a@b", "www.h 80 /a@b www.h"}, {"https://ana:s@[::1]:444?x", "::1 444 /?x [::1]:444"},
      {"", "localhost 80 / localhost"},
  };
  for (const auto& [text, expected] : cases) {
    const Url url(text);
    EXPECT_EQ(Join({url.host, std::to_string(url.PortNumber()), url.uri, url.HostHeader()}, " "), expected);
  }
}

TEST(Url, ResolvesRedirects) {
  // A POST turns into a GET except for 307. A relative target replaces what follows the last slash
  // of the path, where the slash in the query does not count. An empty result means no redirect,
  // as for 308 or an empty Location.
  const std::tuple<const char*, int, std::string, const char*> cases[] = {
      {"https://h/a/b", 302, "/novo; x", "GET https://h/novo"},
      {"https://h/a/b?q=/r", 307, "c", "POST https://h/a/c"},
      {"https://h", 303, "c", "GET https://h/c"},
      {"https://h/a", 301, "//outro/b", "GET https://outro/b"},
      {"https://h/a", 302, "/b?de=http://x", "GET https://h/b?de=http://x"},
      {"https://h/a", 302, "http://outro", "GET http://outro"},
      {"https://h/a", 308, "/b", ""},
      {"https://h/a", 302, "", ""},
  };
  for (const auto& [url, status, location, expected] : cases) {
    const auto redirect = FindRedirect(url, "POST", {status, {"Location: " + location}});
    EXPECT_EQ(redirect ? redirect->method + ' ' + redirect->url : "", expected);
  }
}

TEST(Url, PicksTheProxyOfTheScheme) {
  EXPECT_EQ(ProxyFromList("http=px:3128;https=px:3129", "http").HostAndPort(), "px:3128");
  EXPECT_EQ(ProxyFromList("http=px:3128;https=px:3129", "https").HostAndPort(), "px:3129");
  // A port of 0 counts as none.
  EXPECT_EQ(ProxyFromList("px:0", "https").HostAndPort(), "px");
  EXPECT_EQ(ProxyFromList("ftp=px:21", "https").HostAndPort(), "");
}

TEST(HttpClient, BuildsTheAddressAndUnpacksTheAnswer) {
  const HttpServer server([](const ReceivedRequest&) {
    return Reply{ComprimirGzip("ação"), 200, {"content-encoding: gzip", "Content-Type: text/plain; charset=UTF-8"}};
  });
  TZeltHTTP http;
  http.ContentsEncodingCompress = {THttpContentEncodingCompress::ecDeflate, THttpContentEncodingCompress::ecGzip};
  http.URLPathParams = {"versao/", "x y/z"};
  // The pair without a name is dropped, and the %E7 is sent on without being encoded twice.
  http.URLQueryParams.SetAsURL(" ?a=1&=2&b=%E7 ");
  http.HTTPPost(server.Url("/api"), "corpo");

  EXPECT_EQ(http.HTTPResponse(), "ação");
  EXPECT_TRUE(http.RespIsUTF8());
  const ReceivedRequest request = server.Requests().at(0);
  // A slash inside a path parameter is encoded, while the one at the end of "versao/" does not
  // double the separator.
  EXPECT_EQ(request.target + ' ' + request.body, "/api/versao/x%20y%2Fz?a=1&b=%E7 corpo");
  EXPECT_TRUE(Contains(JoinLines(request.headers), "Accept-Encoding:gzip, deflate\r\n"));
}

TEST(HttpClient, FollowsElevenRedirectsAndReportsTheLastAnswer) {
  const HttpServer server([](const ReceivedRequest&) { return Reply{Repeat("ç", 3000), 302, {"Location: /de-novo"}}; });
  TZeltHTTP http;
  // The error names the address first asked for, while URL() holds the last one. Of the 3000
  // characters it shows 20 lines of 80, counted as characters, as each "ç" is two bytes.
  EXPECT_EQ(ErrorOf<EZeltHTTPError>([&] { http.HTTPPost(server.Url(), "corpo"); }),
            "Erro HTTP: 302 Not OK\r\nSocket Error: 0 \r\nURL: " + server.Url() + "\r\n\r\nResposta HTTP:\r\n" +
                Repeat(Repeat("ç", 80) + '\n', 20));
  EXPECT_EQ(http.URL(), server.Url("/de-novo"));
  // The first request and eleven redirects; the twelfth answer is reported although it redirects
  // again.
  ASSERT_EQ(server.Requests().size(), 12u);
  EXPECT_EQ(server.Requests().back().method + server.Requests().back().body, "GET");
}

TEST(HttpClient, PresentsEachFormOfCertificateAndLogsNoSecret) {
  const HttpServer server([](const ReceivedRequest& request) { return Reply{request.client_name}; },
                          Security::kMutualTls);
  const TempFolder folder;
  const TestCertificate& client = ClientCertificate();
  const std::function<void(TZeltHTTP&)> forms[] = {
      [&](TZeltHTTP& http) { http.SetArquivoPFX(folder.Write("a1.pfx", client.Pfx())); },
      [&](TZeltHTTP& http) {
        // No such file exists: the certificate data given next takes its place.
        http.SetArquivoCertificado("substituído pelos dados");
        http.SetCertificado(client.der);
        http.SetArquivoChavePrivada(folder.Write("chave.pem", client.key_pem));
      },
      [&](TZeltHTTP& http) {
        http.SetCertificado(client.certificate_pem);
        http.SetChavePrivada(DecodificarPEM(client.key_pem));
      },
  };
  for (const auto& give : forms) {
    TZeltHTTP http;
    std::string log;
    http.NivelLog = 4;
    http.OnQuandoGravarLog = [&](const std::string& line, bool&) { log += line; };
    http.SetSenhaPFX(kPfxPassword);
    http.HTTPSend.Headers = {"Authorization: Bearer segredo"};
    give(http);
    http.HTTPPut(server.Url());
    // The server answers with the name from the client certificate, which proves that it was
    // presented.
    EXPECT_TRUE(http.HTTPResponse().starts_with("PADARIA"));
    // Shows that the log was filled, as the check for secrets would also pass on an empty one.
    EXPECT_TRUE(Contains(log, "Http.Sock.SSL.") && Contains(log, "  Socket Connected")) << log;
    EXPECT_FALSE(Contains(log, kPfxPassword) || Contains(log, "segredo") || Contains(log, "PRIVATE KEY")) << log;
  }
}

TEST(HttpClient, ReportsFailuresBelowHttp) {
  const auto stall = [](const ReceivedRequest&) { return Reply::Stall(); };
  // Announces six bytes but sends four, so the connection ends inside the body.
  const auto cut_short = [](const ReceivedRequest&) { return Reply{"meta", 200, {"Content-Length: 6"}}; };
  const std::tuple<HttpServer::Handler, Security, std::string> cases[] = {
      {stall, Security::kUnknownRoot, "10091"},
      {stall, Security::kWrongHost, "10091"},
      {stall, Security::kNone, "10060"},
      {cut_short, Security::kNone, "10054"},
  };
  for (const auto& [handler, security, code] : cases) {
    const HttpServer server(handler, security);
    TZeltHTTP http;
    // Only the case that waits for the timeout shortens it.
    if (code == "10060") http.TimeOut = 200;
    const std::string error = ErrorOf<EZeltHTTPError>([&] { http.HTTPGet(server.Url()); });
    // The HTTP status is 0 because no complete answer arrived; the socket code tells the failures
    // apart.
    EXPECT_TRUE(error.starts_with("Erro HTTP: 0 \r\nSocket Error: " + code)) << error;
  }
}

}  // namespace
}  // namespace zelt::test
