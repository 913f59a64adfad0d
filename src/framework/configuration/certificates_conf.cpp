#include "framework/configuration/certificates_conf.h"

#include "common/encoding.h"
#include "common/text.h"
#include "framework/configuration/settings_section.h"
#include "framework/crypto/dfe_ssl.h"

namespace zelt {

TCertificadosConf& TCertificadosConf::operator=(const TCertificadosConf& source) {
  SetDadosPFX(source.dados_pfx_);
  SetSenha(source.Senha());
  SetNumeroSerie(source.numero_serie_);
  SetArquivoPFX(source.arquivo_pfx_);
  SetURLPFX(source.url_pfx_);
  VerificarValidade = source.VerificarValidade;
  return *this;
}

void TCertificadosConf::Forward(std::string& own, std::string_view value, void (TDFeSSL::*set)(std::string_view)) {
  if (own == value) return;
  own = value;
  if (Facade()) (Facade()->*set)(own);
}

void TCertificadosConf::SetURLPFX(std::string_view value) { Forward(url_pfx_, value, &TDFeSSL::SetURLPFX); }
void TCertificadosConf::SetArquivoPFX(std::string_view value) { Forward(arquivo_pfx_, value, &TDFeSSL::SetArquivoPFX); }
void TCertificadosConf::SetDadosPFX(BytesView value) { Forward(dados_pfx_, value, &TDFeSSL::SetDadosPFX); }

void TCertificadosConf::SetNumeroSerie(std::string_view value) {
  if (value == numero_serie_) return;
  numero_serie_ = Trim(UpperCase(RemoverTexto(" ", value)));
  if (Facade()) Facade()->SetNumeroSerie(numero_serie_);
}

void TCertificadosConf::SetSenha(std::string_view value) {
  if (senha_.Change(value) && Facade()) Facade()->SetSenha(value);
}

void TCertificadosConf::Persist(const SettingsSection& family) {
  const SettingsSection dfe = family.Named("DFe");
  dfe.Text("URLPFX", url_pfx_, [&](auto value) { SetURLPFX(value); });
  dfe.Text("ArquivoPFX", arquivo_pfx_, [&](auto value) { SetArquivoPFX(value); });
  dfe.Text("DadosPFX", EncodeBase64(dados_pfx_), [&](auto value) { SetDadosPFX(DecodeBase64(value)); });
  dfe.Secret("Senha", Senha(), [&](auto value) { SetSenha(value); });
  dfe.Text("NumeroSerie", numero_serie_, [&](auto value) { SetNumeroSerie(value); });
  dfe.Flag("VerificarValidade", VerificarValidade);
}

}  // namespace zelt
