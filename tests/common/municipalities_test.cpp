#include "common/municipalities.h"

#include <gtest/gtest.h>

#include "common/exceptions.h"
#include "common/files.h"
#include "common/ibge.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace zelt {
namespace {

TEST(Municipalities, AreLookedUpWithACacheInTheGivenFolder) {
  const test::HttpServer server([](const test::ReceivedRequest& request) -> test::Reply {
    const Strings json = {"Content-Type: application/json; charset=utf-8"};
    if (request.target.ends_with("/estados/")) return {R"([{"id":35,"sigla":"SP"},{"id":33,"sigla":"RJ"}])", 200, json};
    if (!Contains(request.target, "/35/")) return {"", 503};
    return {R"([{"id":3550308,"nome":"São Paulo","microrregiao":{"mesorregiao":{"UF":{"id":35,"sigla":"SP"}}}}])", 200,
            json};
  });
  const test::TempFolder folder;
  ObterIBGE().BaseURL = server.Url("");

  const MunicipalityName found = ObterMunicipioPorCodigo(3550308, folder.Path());
  EXPECT_EQ(found.name + "/" + found.uf, "São Paulo/SP");
  EXPECT_TRUE(FileExists(folder / "ZeltIBGE.txt"));
  EXPECT_EQ(ObterCodigoMunicipio("São", "SP", folder.Path()), 3550308);
  EXPECT_EQ(ObterCodigoMunicipio("Santos", "SP", folder.Path()), 0);

  EXPECT_EQ(ObterMunicipioPorCodigo(9999999, folder.Path(), true).name, "");
  EXPECT_EQ(ObterMunicipioPorCodigo(3304557, folder.Path()).name, "");
  EXPECT_THROW(ObterMunicipioPorCodigo(3304557, folder.Path(), true), EZeltDFeException);
}

}  // namespace
}  // namespace zelt
