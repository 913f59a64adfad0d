// The exports that set the component up, and those that read what the last calls left.
#include "api/conversions.h"
#include "api/guard.h"
#include "api/state.h"
#include "common/date_text.h"
#include "common/files.h"
#include "nfe/nfe_component.h"
#include "platform/file_system.h"
#include "platform/process.h"

using namespace zelt;
using namespace zelt::api;

namespace {

// The message is not marked as handled, so the component still throws its errors.
void OnGerarLog(const std::string& message, bool& handled) {
  UltimoLog() = message;
  handled = false;
}

void SetUpServices(TWebServicesConf& services) {
  services.SetTimeOut(15000);
  services.AguardarConsultaRet = 0;
  services.AjustaAguardaConsultaRet = true;
  services.SetIntervaloTentativas(1000);
  services.SetTentativas(5);
}

void SetUpFolders(TArquivosConfNFe& files) {
  const std::string base = CaminhoComBarra(platform::CurrentFolder());
  const auto below = [&](const char* folder, const char* subfolder) {
    return base + folder + platform::kPathSeparator + subfolder + platform::kPathSeparator;
  };
  files.Salvar = true;
  files.PathNFe = below("NFe", "Autorizados");
  files.PathInu = below("NFe", "Inutilizados");
  files.PathEvento = below("NFe", "Eventos");
  files.SetPathSalvar(below("NFe", "Docs"));
  files.SetPathSchemas(below("Schemas", "NFe"));
  files.SepararPorCNPJ = true;
  files.SetSepararPorMes(true);
  files.SepararPorModelo = true;
}

void SetUpBackEnds(TZeltNFe& component) {
  TGeralConf& general = component.Configuracoes.Geral;
  // Going through another preset makes new back ends, so the certificate is looked up again for each invoice: a smart
  // card may have been taken out and put back. A key in software stays loaded, as loading costs many signatures.
  if (component.SSL.DadosCertificado().Tipo != TSSLTipoCertificado::tpcA1) general.SetSSLLib(TSSLLib::libCapicom);
  general.SetSSLLib(TSSLLib::libCustom);
  general.SetSSLCryptLib(TSSLCryptLib::cryWinCrypt);
  general.SetSSLHttpLib(TSSLHttpLib::httpWinHttp);
  general.SetSSLXmlSignLib(TSSLXmlSignLib::xsMsXml);
  component.SSL.SSLType = TSSLType::LT_TLSv1_2;
}

}  // namespace

bool DURVO_CALL Inicializar(const char* numeroSerieCertificado, const char* UF, const char*, int32_t tpAmb,
                            int32_t versaoQRCode, const char* idCSC, const char* CSC, int32_t) {
  return Succeeds([&] {
    UltimoLog().clear();
    TZeltNFe& component = OpenComponent();
    component.OnGerarLog = OnGerarLog;

    TConfiguracoesNFe& settings = component.Configuracoes;
    settings.Certificados.SetNumeroSerie(Text(numeroSerieCertificado));
    settings.WebServices.SetUF(Text(UF));
    settings.WebServices.Ambiente = TextoParaTipoAmbiente(std::to_string(tpAmb));
    settings.Geral.VersaoDF = TqrmVersaoDF::ve400;
    settings.Geral.FormaEmissao = TZeltTipoEmissao::teNormal;
    settings.Geral.SetIdCSC(Text(idCSC));
    settings.Geral.SetCSC(Text(CSC));
    settings.Geral.VersaoQRCode = TextoParaVersaoQrCode(std::to_string(versaoQRCode));
    SetUpServices(settings.WebServices);
    SetUpFolders(settings.Arquivos);
    SetUpBackEnds(component);
    StartInvoice();
  });
}

DurvoText DURVO_CALL InformarParametro(const char* nome, const char* valor) {
  return Answer(kMessageAlone, [&]() -> std::string {
    TConfiguracoesNFe& settings = NFeGlobal().Configuracoes;
    if (const std::string name = Text(nome); name == "SenhaCertificado") {
      settings.Certificados.SetSenha(Text(valor));
    } else if (name == "ValidarDigest") {
      settings.Geral.ValidarDigest = Text(valor) == "1";
    } else {
      return kUnknownParameter;
    }
    return kOk;
  });
}

DurvoText DURVO_CALL GetUltimoErro() {
  return Answer(kMessageAlone, [] { return UltimoErro(); });
}

DurvoText DURVO_CALL GetRetorno() {
  return Answer(kMessageAlone, [] {
    if (!NotaFiscalAtual()) return "-1|Nenhuma NF ativa||||" + UltimoLog();
    const TNFe& nfe = CurrentModel();
    const TProcNFe& protocol = nfe.procNFe;
    return Join({std::to_string(protocol.cStat), protocol.xMotivo, protocol.nProt, DateTimeToStr(protocol.dhRecbto),
                 std::string(Slice(nfe.infNFe.ID, 3)), UltimoLog()},
                "|");
  });
}

bool DURVO_CALL TesteString(int32_t numero) {
  return Succeeds([&] { platform::ShowMessage(std::to_string(numero)); });
}
