// Where the issuer's certificate comes from.
#pragma once

#include "framework/configuration/branch.h"
#include "framework/crypto/password.h"

namespace zelt {

// A change reaches the security facade at once. All four sources are kept here; only there do they exclude each other.
class TCertificadosConf : public ConfigurationBranch {
 public:
  TCertificadosConf& operator=(const TCertificadosConf& source);

  const std::string& URLPFX() const { return url_pfx_; }
  void SetURLPFX(std::string_view value);
  const std::string& ArquivoPFX() const { return arquivo_pfx_; }
  void SetArquivoPFX(std::string_view value);
  const Bytes& DadosPFX() const { return dados_pfx_; }
  void SetDadosPFX(BytesView value);
  const std::string& NumeroSerie() const { return numero_serie_; }
  void SetNumeroSerie(std::string_view value);
  std::string Senha() const { return senha_.Plain(); }
  void SetSenha(std::string_view value);

  bool VerificarValidade = true;

 protected:
  void Persist(const SettingsSection& family) override;

 private:
  void Forward(std::string& own, std::string_view value, void (TDFeSSL::*set)(std::string_view));

  std::string url_pfx_, arquivo_pfx_, numero_serie_;
  Bytes dados_pfx_;
  Password senha_;
};

}  // namespace zelt
