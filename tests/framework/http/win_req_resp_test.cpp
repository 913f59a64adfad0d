/*
 * Drives the request engine directly, once with each of the two Windows engines, to check
 * redirects, the trace log and the naming of a failed step. A test fills in URL, headers, Proxy or
 * LogFile and calls Execute, which returns the body and leaves the last address in URL. The
 * fixture owns the cancellation object that the engine is built with.
 */
#include "framework/http/win_req_resp.h"

#include <gtest/gtest.h>

#include "common/files.h"
#include "support/errors.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

class Engine : public testing::TestWithParam<platform::HttpEngine> {
 protected:
  // Declared before engine_, which is built with it and therefore has to be destroyed first.
  platform::Cancellation cancellation_;
  TZeltWinReqResp engine_{GetParam(), cancellation_};
};

TEST_P(Engine, FollowsRedirectsWithoutTheBodyOrTheCallersHeaders) {
  const HttpServer server(
      [](const ReceivedRequest& request) -> Reply {
        // "c" is relative to /a/b and so gives /a/c. The next step has a lower-case header name
        // and an address without a scheme, which keeps https.
        if (request.target == "/a/b") return {"antes", 307, {"Location: c"}};
        if (request.target == "/a/c") return {"antes", 303, {"location: //" + request.Header("Host") + "/fim"}};
        return {"depois"};
      },
      Security::kTls);
  engine_.URL = server.Url("/a/b");
  engine_.HeaderReq.AddHeader("Authorization", "Bearer x");
  EXPECT_EQ(engine_.Execute("ação"), "depois");
  EXPECT_EQ(engine_.URL, server.Url("/fim"));

  Strings seen;
  for (const ReceivedRequest& r : server.Requests())
    seen.push_back(r.method + r.target + r.body + r.Header("Authorization"));
  // The 307 keeps the POST but drops body and Authorization, and the 303 then turns it into a GET.
  EXPECT_EQ(seen, (Strings{"POST/a/baçãoBearer x", "POST/a/c", "GET/fim"}));
}

TEST_P(Engine, GivesTheEleventhRedirectAsTheAnswer) {
  const HttpServer server([](const ReceivedRequest&) { return Reply{"volte", 302, {"Location: /"}}; });
  engine_.URL = server.Url();
  EXPECT_EQ(engine_.Execute(), "volte");
  EXPECT_EQ(engine_.HttpResultCode(), 302);
  // Ten redirects are followed after the first request, which makes 11 requests, and the last 302
  // is handed over as it came.
  EXPECT_EQ(server.Requests().size(), 11u);
}

TEST_P(Engine, LogsItsStepsButNoSecret) {
  const HttpServer server([](const ReceivedRequest&) { return Reply{"olá"}; });
  const TempFolder folder;
  engine_.LogFile = folder / "trace.log";
  engine_.URL = server.Url();
  engine_.Proxy = {.user = "ana", .password = "segredo"};
  engine_.HeaderReq.AddHeader("Authorization", "Bearer segredo");
  engine_.Execute("ação");

  const Bytes log = ReadFileBytes(engine_.LogFile);
  // Sizes are in bytes of UTF-8: "ação" has 6 and "olá" has 4.
  for (const char* line :
       {" - OpenRequest, Method: POST, URI: /, UseSSL: False\r\n", " -   SetProxyUser, User: ana\r\n",
        "  SendData: 6 bytes\r\nação", "  BytesRead: 0\r\n", "  Response Data: 4 bytes\r\nolá"}) {
    EXPECT_TRUE(Contains(log, line)) << line << log;
  }
  EXPECT_FALSE(Contains(log, "segredo"));
  EXPECT_EQ(server.Requests().at(0).Header("Authorization"), "Bearer segredo");
}

TEST_P(Engine, NamesTheStepThatFailed) {
  engine_.URL = "127.0.0.1:" + std::to_string(ClosedPort());
  // Each call runs Execute again, so the second use below meets the interrupted cancellation.
  const auto error = [&] { return ErrorOf<EZeltWinReqResp>([&] { engine_.Execute(); }); };
  EXPECT_TRUE(error().starts_with("Falha Enviando a Requisição. Erro: 12029 - ")) << error();
  cancellation_.Interrupt();
  EXPECT_EQ(error(), "Conexão foi abortada");
}

INSTANTIATE_TEST_SUITE_P(Http, Engine, testing::Values(platform::HttpEngine::kWinHttp, platform::HttpEngine::kWinInet));

}  // namespace
}  // namespace zelt::test
