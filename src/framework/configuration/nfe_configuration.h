// What the NF-e and the NFC-e add to the settings.
#pragma once

#include "document/codes/options.h"
#include "document/codes/versions.h"
#include "framework/configuration/configuration.h"

namespace zelt {

class TGeralConfNFe : public TGeralConf {
 public:
  int ModeloDFCodigo() const;  // 55 or 65

  // The taxpayer's security code for NFC-e QR codes, and its number, kept as six digits.
  const std::string& IdCSC() const { return id_csc_; }
  void SetIdCSC(std::string_view value);
  const std::string& CSC() const { return csc_; }
  void SetCSC(std::string_view value) { csc_ = Trim(value); }

  TqrmModeloDF ModeloDF = TqrmModeloDF::moNFe;
  TqrmVersaoDF VersaoDF = TqrmVersaoDF::ve400;
  TqrmVersaoQrCode VersaoQRCode = TqrmVersaoQrCode::veqr200;
  bool AtualizarXMLCancelado = false;
  bool CamposFatObrigatorios = true;
  TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
  TForcarGeracaoTag ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtNunca;

 protected:
  void Persist(const SettingsSection& family) override;

 private:
  std::string id_csc_, csc_;
};

class TArquivosConfNFe : public TArquivosConf {
 public:
  // Model 0 is the one that the component is set to.
  std::string GetPathNFe(DateTime Data = {}, std::string_view CNPJ = {}, std::string_view IE = {}, int Modelo = 0);
  std::string GetPathInu(std::string_view CNPJ = {}, std::string_view IE = {}, std::string_view AModelo = {});
  std::string GetPathEvento(TZeltTipoEvento tipoEvento, std::string_view CNPJ = {}, std::string_view IE = {},
                            DateTime Data = {});

  bool EmissaoPathNFe = false;  // folders go by the emission date instead of today
  bool SalvarEvento = false;
  bool SalvarApenasNFeProcessadas = false;
  bool NormatizarMunicipios = false;
  std::string PathNFe, PathInu, PathEvento;  // PathSalvar when empty
  std::string PathArquivoMunicipios;

 protected:
  void Persist(const SettingsSection& family) override;
};

class TConfiguracoesNFe : public TConfiguracoes {
 public:
  TConfiguracoesNFe();
  TConfiguracoesNFe& operator=(const TConfiguracoesNFe& source);

  TGeralConfNFe& Geral = static_cast<TGeralConfNFe&>(TConfiguracoes::Geral);
  TArquivosConfNFe& Arquivos = static_cast<TArquivosConfNFe&>(TConfiguracoes::Arquivos);
};

}  // namespace zelt
