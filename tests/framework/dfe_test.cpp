/*
 * Tests how TZeltDFe finds service addresses and schema files and how it stores documents.
 * Component is the smallest usable subclass, with the NFe configuration and one service tied to a
 * schema. The address tests first use the built-in table and then a file that takes its place;
 * both there and in the schema folder, a lookup falls back to the highest version not above the
 * wanted one.
 */
#include "framework/dfe.h"

#include <gtest/gtest.h>

#include "common/files.h"
#include "common/states.h"
#include "common/xml_text.h"
#include "framework/configuration/nfe_configuration.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace zelt {
namespace {

using enum TZeltTipoAmbiente;
using test::ErrorOf;

struct Component : TZeltDFe {
  Component() : TZeltDFe(std::make_unique<TConfiguracoesNFe>()) {}
  // For ComSchema the version comes from the schema file named doc, so that result can differ from
  // the version in the address key.
  std::string SchemaDoServico(std::string_view service) const override { return service == "ComSchema" ? "doc" : ""; }
};

TEST(AddressTable, EveryStateFindsItsAuthorizationAndQrCodeAddresses) {
  Component component;
  for (const State& state : States()) {
    for (const auto environment : {taProducao, taHomologacao}) {
      for (const char* model : {"NFe", "NFCe"}) {
        EXPECT_TRUE(
            component.LerURLDeParams(model, state.uf, environment, "NfeAutorizacao", 4).starts_with("https://"));
      }
      EXPECT_TRUE(component.LerURLDeParams("NFCe", state.uf, environment, "URL-QRCode", 2).starts_with("http"));
    }
  }
}

TEST(AddressTable, AFileReplacesItAndVersionsFallBack) {
  const test::TempFolder folder;
  folder.Write("doc_v3.00.xsd", "x");
  Component component;
  component.Configuracoes.Arquivos.SetPathSchemas(folder.Path());
  component.Configuracoes.Arquivos.SetIniServicos(
      folder.Write("t.ini",
                   "[NFe_SP_H]\nUsar=NFe_SV_H\nQR=sem versão\n"
                   "[NFe_SV_H]\nSoapAction=Ações\nS_3.10=a\nS_4.0=b\nS_5.00=c\nComSchema_4.00=d\n[Ações]\nS_4.00=ação\n"
                   "[NFe_RS_H]\nUsar=NFe_SC_H\n[NFe_SC_H]\nUsar=NFe_RS_H"));
  const auto find = [&](const char* uf, const char* service, double version) {
    const ServiceAddress address = component.LerServicoDeParams("NFe", uf, taHomologacao, service, version);
    return address.URL + '|' + FormatarVersaoSchema(address.Versao) + '|' + address.SoapAction;
  };
  // Of versions 3.10, 4.0 and 5.00, the highest not above 4.1 is 4.0. The service name is matched
  // without regard to case.
  EXPECT_EQ(find("SP", "s", 4.1), "b|4.00|ação");
  // A key without a version answers for the version asked for.
  EXPECT_EQ(find("SP", "QR", 2), "sem versão|2.00|");
  // The address is filed under 4.00, but the highest doc schema is 3.00, and that is the version
  // returned.
  EXPECT_EQ(find("SP", "ComSchema", 4), "d|3.00|");
  // Version 2.5 lies below the lowest entry. The message names the section reached by the
  // redirection, not the one asked for.
  EXPECT_EQ(ErrorOf([&] { find("SP", "S", 2.5); }),
            R"(URL para o serviço "S" não encontrada na sessão "NFe_SV_H" no arquivo "ZeltNFeServicos")");
  EXPECT_EQ(ErrorOf([&] { find("RS", "S", 4); }),
            R"(Redirecionamento circular detectado: Sessão "NFe_RS_H" no arquivo "ZeltNFeServicos")");
  EXPECT_EQ(ErrorOf([&] { find("AC", "S", 4); }), R"(Sessão "NFe_AC_H", não encontrada no arquivo "ZeltNFeServicos")");
}

TEST(SchemaFolder, TakesTheHighestVersionNotAboveTheWantedOne) {
  const test::TempFolder folder;
  SchemaFolder schemas;
  EXPECT_EQ(ErrorOf([&] { schemas.Find(folder.Path(), "nfe", 4); }),
            "Nenhum arquivo de Schema encontrado na pasta: \r\n" + folder.Path());
  // Written after the failed search, so the same SchemaFolder must look at the folder again.
  for (const char* name : {"nfe_v3.10.xsd", "nfe_v4.00.xsd"}) folder.Write(name, "x");
  EXPECT_EQ(schemas.Find(folder.Path(), "NFe", 3.1).path, folder / "nfe_v3.10.xsd");
  EXPECT_EQ(schemas.Find(folder.Path(), "nfe", 4.1).version, 4);
  // With schemas present but none old enough, the result is an empty path and not an error.
  EXPECT_EQ(schemas.Find(folder.Path(), "nfe", 3).path, "");
}

TEST(Component, StoresWithOneDeclarationAndReportsFailuresThroughTheLog) {
  const test::TempFolder folder;
  Component component;
  component.Configuracoes.Arquivos.SetPathSalvar(folder / "docs");
  ASSERT_TRUE(component.Gravar("a.xml", "<?xml version=\"1.0\"?><a>é<-><-></a>"));
  EXPECT_EQ(ReadFileBytes(folder / "docs/a.xml"), kXmlDeclaration + std::string("<a>é</a>"));

  // Uses a file as the parent folder, so storing has to fail.
  const auto store_below_a_file = [&] { return component.Gravar("b.xml", "<b/>", folder / "docs/a.xml"); };
  EXPECT_TRUE(ErrorOf(store_below_a_file).starts_with("Erro ao salvar.\r\nNão foi possível"));

  std::string logged;
  // Once the handler marks the line as handled, the failure comes back as false instead of an
  // exception.
  component.OnGerarLog = [&](const std::string& line, bool& handled) { logged = line, handled = true; };
  EXPECT_FALSE(store_below_a_file());
  EXPECT_TRUE(logged.starts_with("ERRO: Erro ao salvar."));
}

}  // namespace
}  // namespace zelt
