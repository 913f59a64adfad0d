/*
 * Checks that settings reach the SSL facade of the component that holds them, whether copied or
 * loaded from INI text, that bad values are replaced, and that folders follow the switches.
 * ChangeSettings and ExpectChangedSettings are a pair: the first fills a configuration, the second
 * looks for the results in a component, so a value changed in one must be changed in the other.
 */
#include <gtest/gtest.h>

#include "common/files.h"
#include "framework/configuration/nfe_configuration.h"
#include "framework/dfe.h"
#include "support/temp_folder.h"

namespace zelt {
namespace {

struct Component : TZeltDFe {
  Component() : TZeltDFe(std::make_unique<TConfiguracoesNFe>()) {}
  std::string GetNomeModeloDFe() const override { return "NFCe"; }
  // The cast holds because the constructor hands the base a TConfiguracoesNFe.
  TConfiguracoesNFe& conf = static_cast<TConfiguracoesNFe&>(Configuracoes);
};

// The text secrets share the word segredo, so one search of the INI text covers them.
void ChangeSettings(TConfiguracoesNFe& conf) {
  conf.Geral.SetSSLLib(TSSLLib::libOpenSSL);
  conf.Geral.ModeloDF = TqrmModeloDF::moNFCe;
  conf.Geral.SetIdCSC("7");
  conf.Geral.SetCSC(" segredo-csc ");
  conf.WebServices.SetUF("RS");
  conf.WebServices.SetTimeOut(1234);
  conf.WebServices.SetProxyPass("segredo-proxy");
  conf.WebServices.TimeZoneConf.SetModoDeteccao(TTimeZoneModoDeteccao::tzManual);
  conf.WebServices.TimeZoneConf.SetTimeZoneStr("-04:00");
  // The length is given because the bytes begin with a zero, which would end a plain C string.
  conf.Certificados.SetDadosPFX(Bytes("\0\xFF", 2));
  conf.Certificados.SetSenha("segredo-ação");
  conf.Arquivos.SetSepararPorDia(true);
  conf.Arquivos.PathInu = "inutilizações";
  conf.RespTec.CSRT = "segredo-csrt";
}

void ExpectChangedSettings(Component& component) {
  const TConfiguracoesNFe& conf = component.conf;
  EXPECT_EQ(conf.Geral.SSLLib(), TSSLLib::libOpenSSL);
  EXPECT_EQ(conf.Geral.ModeloDFCodigo(), 65);
  // The id 7 is filled up to six digits and the CSC loses its outer spaces.
  EXPECT_EQ(conf.Geral.IdCSC() + conf.Geral.CSC(), "000007segredo-csc");
  EXPECT_EQ(conf.WebServices.UFCodigo(), 43);
  EXPECT_EQ(conf.WebServices.TimeZoneConf.TimeZoneStr(), "-04:00");
  EXPECT_TRUE(conf.Arquivos.SepararPorMes());
  EXPECT_EQ(conf.Arquivos.PathInu, "inutilizações");
  EXPECT_EQ(conf.RespTec.CSRT, "segredo-csrt");

  EXPECT_EQ(component.SSL.SSLHttpLib(), TSSLHttpLib::httpOpenSSL);
  EXPECT_EQ(component.SSL.TimeOut, 1234);
  EXPECT_EQ(component.SSL.ProxyPass, "segredo-proxy");
  EXPECT_EQ(component.SSL.DadosPFX(), Bytes("\0\xFF", 2));
  EXPECT_EQ(component.SSL.Senha(), "segredo-ação");
}

TEST(Configuration, ACopyReachesItsOwnFacade) {
  TConfiguracoesNFe source;
  ChangeSettings(source);
  Component target;
  target.conf = source;
  ExpectChangedSettings(target);
}

TEST(Configuration, SecretsGoThroughTheIniOnlyUnderTheirKey) {
  Component source, target;
  ChangeSettings(source.conf);
  source.conf.ChaveCryptINI = target.conf.ChaveCryptINI = "chave";
  TMemIniFile ini;
  source.conf.GravarIni(ini);
  EXPECT_FALSE(Contains(ini.Text(), "segredo"));
  EXPECT_TRUE(ini.ValueExists("NFe", "TagNT2018005"));

  target.conf.LerIni(TMemIniFile(ini.Text()));
  ExpectChangedSettings(target);

  // A wrong key gives empty secrets, not garbled ones or an error.
  target.conf.ChaveCryptINI = "outra";
  target.conf.LerIni(ini);
  EXPECT_EQ(target.SSL.Senha() + target.conf.Geral.CSC(), "");

  source.conf.ChaveCryptINI.clear();
  source.conf.GravarIni(ini);
  // The default of ? tells an entry written empty from a missing one; the encrypted text of the
  // earlier write must be gone too.
  EXPECT_EQ(ini.ReadString("DFe", "Senha", "?"), "");
}

TEST(Configuration, BadValuesAreIgnoredOrCorrected) {
  TConfiguracoesNFe conf;
  conf.LerIni(
      TMemIniFile("[DFe]\nUF=rs\nSSLCryptLib=3\nSSLHttpLib=99\nNumeroSerie=0a 1b\n"
                  "[NFe]\nTentativas=-3\nIntervaloTentativas=5\nFormatoAlerta=abc\nAmbiente=-1"));
  EXPECT_EQ(conf.WebServices.UF(), "SP");
  EXPECT_EQ(conf.Geral.SSLHttpLib(), TSSLHttpLib::httpNone);
  EXPECT_EQ(conf.Geral.SSLLib(), TSSLLib::libCustom);
  EXPECT_EQ(conf.Certificados.NumeroSerie(), "0A1B");
  // Tentativas gets 5 in place of -3; the 5 in the text belongs to the interval, which is raised
  // to 1000.
  EXPECT_EQ(conf.WebServices.Tentativas(), 5);
  EXPECT_EQ(conf.WebServices.IntervaloTentativas(), 1000);
  EXPECT_EQ(conf.WebServices.AmbienteCodigo(), 2);
  EXPECT_TRUE(conf.Geral.FormatoAlerta().starts_with("TAG:"));
}

TEST(Configuration, FoldersFollowTheSwitchesOfTheFirstUse) {
  const test::TempFolder folder;
  Component component;
  TArquivosConfNFe& files = component.conf.Arquivos;
  files.SetPathSalvar(folder.Path());
  // Also checks that asking for a path creates the folder.
  const auto below = [&](const std::string& path) {
    EXPECT_TRUE(DirectoryExists(path));
    return ReplaceAll(path.substr(folder.Path().size()), "\\", "/");
  };
  const DateTime day(2025, 1, 9);
  EXPECT_EQ(below(files.GetPathNFe(day)), "");

  files.SepararPorCNPJ = files.AdicionarLiteral = true;
  files.SetSepararPorMes(true);
  EXPECT_EQ(below(files.GetPathNFe(day, "11.222.333/0001-81")), "11222333000181/202501/NFCe");

  files.SepararPorCNPJ = false;
  files.SepararPorAno = files.DownloadDFe.SepararPorNome = true;
  files.SetSepararPorDia(true);
  // The 1 gets a folder even with SepararPorCNPJ off, and separating by year splits 202501 into
  // 2025 and 01.
  EXPECT_EQ(below(files.GetPathEvento(TZeltTipoEvento::teCCe, "1", "", day)), "1/2025/01/09/Evento/CCe");
  // Dots, the slash, spaces, the ampersand and ã are dropped from the name, so it stays one folder
  // below the base.
  EXPECT_EQ(below(files.GetPathDownload("../Pão & Cia", "1", "", day)), "PoCia/1/2025/01/09/Down");
}

}  // namespace
}  // namespace zelt
