#include "common/ibge.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <atomic>

#include "common/compression.h"
#include "common/files.h"
#include "common/states.h"
#include "support/errors.h"
#include "support/fake_clock.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

constexpr char kParana[] =
    R"({"id":4125506,"nome":"São José dos Pinhais","microrregiao":{"mesorregiao":{"UF":{"id":41,"sigla":"PR"}}}})";
constexpr char kSaoPaulo[] =
    R"({"id":3550308,"nome":"São Paulo","microrregiao":{"mesorregiao":{"UF":{"id":35,"sigla":"SP"}}}},
       {"id":3549904,"nome":"São José dos Campos","microrregiao":null,
        "regiao-imediata":{"regiao-intermediaria":{"UF":{"id":35,"sigla":"SP"}}}})";

Reply Service(const ReceivedRequest& request) {
  const std::string& path = request.target;
  Strings items;
  if (path == "/api/v1/localidades/estados/") {
    for (const State& state : States()) {
      items.push_back(
          fmt::format(R"({{"id":{},"sigla":"{}","nome":"Estado","regiao":{{"sigla":"R","nome":"Região"}}}})",
                      state.code, state.uf));
    }
    return {ComprimirGzip('[' + Join(items, ",") + ']')};
  }
  if (path == "/api/v1/localidades/municipios") items = {kParana, kSaoPaulo};
  if (path == "/api/v1/localidades/estados/35/municipios") items = {kSaoPaulo};
  if (path == "/api/v1/localidades/estados/31/municipios") {
    for (int i = 0; i < 26; ++i) {
      items.push_back(fmt::format(R"({{"id":{},"nome":"M","microrregiao":{{"mesorregiao":{{"UF":{{"id":31}}}}}}}})",
                                  3100004 + 10 * i));
    }
  }
  if (path.starts_with("/api/v1/pesquisas/indicadores/29167|29171/resultados/")) {
    items = {
        R"({"id":29167,"res":[{"localidade":"310000","res":{"2021":"1","2022":"1521.11"}},{"localidade":"999999"}]})",
        R"({"id":29171,"res":[{"localidade":"310025","res":{"2022":"11451999.7"}}]})"};
  }
  if (path.starts_with("/api/v1/pesquisas/indicadores/48980|48985/resultados/")) {
    items = {R"({"id":48985,"res":[{"localidade":"31","res":{"2022":"20539989"}}]})"};
  }
  return {'[' + Join(items, ",") + ']'};
}

std::string Names(const TZeltIBGECidades& cities) {
  std::string text;
  for (const TZeltIBGECidade& city : cities) text += city.Municipio + '/' + city.UF + ';';
  return text;
}

class Ibge : public testing::Test {
 protected:
  TZeltIBGE Connect() const {
    TZeltIBGE ibge;
    ibge.BaseURL = server_.Url("");
    ibge.SetCacheArquivo(folder_ / "cache.txt");
    return ibge;
  }

  std::atomic<bool> down_ = false;
  const TempFolder folder_;
  const HttpServer server_{[this](const ReceivedRequest& request) {
                             return down_ ? Reply{"", 503} : Service(request);
                           },
                           Security::kTls};
  TZeltIBGE ibge_ = Connect();
};

TEST_F(Ibge, FindsMunicipalities) {
  EXPECT_EQ(ibge_.BuscarPorCodigo(3550308), 1);
  EXPECT_EQ(Names(ibge_.Cidades), "São Paulo/SP;");
  EXPECT_EQ(ibge_.BuscarPorCodigo(3599999), 0);
  EXPECT_EQ(ibge_.BuscarPorUF(" sp "), 2);
  EXPECT_EQ(server_.Requests().size(), 2u);

  ibge_.BuscarPorNome("São José");
  EXPECT_EQ(Names(ibge_.Cidades), "São José dos Campos/SP;São José dos Pinhais/PR;");
  EXPECT_EQ(ibge_.BuscarPorNome("São José", "", true), 0);
  EXPECT_EQ(ibge_.BuscarPorNome("SAO JOSE", "PR"), 0);
  ibge_.SetIgnorarCaixaEAcentos(true);
  ibge_.BuscarPorNome("SAO JOSE", "PR");
  EXPECT_EQ(Names(ibge_.Cidades), "São José dos Pinhais/PR;");

  EXPECT_EQ(ErrorOf([&] { ibge_.BuscarPorCodigo(9900000); }), "Código da UF: 99 inválido");
  EXPECT_EQ(ErrorOf([&] { ibge_.BuscarPorNome("x", " XX"); }), "UF  XX não encontrada");
}

TEST_F(Ibge, KeepsAnAnsiCacheUntilItExpires) {
  ibge_.ObterCidades("SP");
  const Bytes cache = ReadFileBytes(ibge_.CacheArquivo());
  EXPECT_EQ(cache,
            "35|SP|Estado|R|Regi\xE3o|0|0\r\n3549904|S\xE3o Jos\xE9 dos Campos|35|SP|0|0\r\n3550308|S\xE3o "
            "Paulo|35|SP|0|0\r\n");

  folder_.Write("cache.txt", cache + "linha|estragada\r\n");
  TZeltIBGE later = Connect();
  later.CacheDiasValidade = 2;
  later.BuscarPorCodigo(3550308);
  EXPECT_EQ(Names(later.Cidades), "São Paulo/SP;");
  EXPECT_EQ(server_.Requests().back().target, "/api/v1/localidades/estados/");

  const FakeClock clock(DateTime::Now() + std::chrono::days(4));
  later.CarregarCache();
  EXPECT_FALSE(FileExists(later.CacheArquivo()));
}

TEST_F(Ibge, AFailedRequestLeavesTheListsAsTheyWere) {
  ibge_.ObterCidades(35);
  TZeltIBGE later = Connect();
  down_ = true;
  EXPECT_THROW(ibge_.ObterCidades(), EZeltHTTPError);
  EXPECT_EQ(ibge_.BuscarPorcUF(35), 2);
  EXPECT_THROW(later.ObterUFs(), EZeltHTTPError);
  down_ = false;
  EXPECT_EQ(later.BuscarPorcUF(35), 2);
}

TEST_F(Ibge, FetchesStatisticsInBatches) {
  int saves = 0;
  ibge_.ObterCidades(31);
  ibge_.OnGravarCache = [&](Strings&, bool&) { ++saves; };
  ibge_.ObterEstatisticasCidadesUF("MG");
  EXPECT_TRUE(server_.Requests().back().target.ends_with("/resultados/3100254|"));
  EXPECT_EQ(saves, 1);
  ibge_.ObterEstatisticasUF();

  const Strings lines = ibge_.SalvarCidades();
  EXPECT_EQ(lines.front(), "31|MG|Estado|R|Região|0|20539989");
  EXPECT_EQ(lines.at(1), "3100004|M|31||1521.11|0");
  EXPECT_EQ(lines.back(), "3100254|M|31||0|11451999");
}

}  // namespace
}  // namespace zelt::test
