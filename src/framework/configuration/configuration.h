// The settings of a document component, in five branches.
#pragma once

#include <memory>

#include "framework/configuration/certificates_conf.h"
#include "framework/configuration/files_conf.h"
#include "framework/configuration/general_conf.h"
#include "framework/configuration/web_services_conf.h"

namespace zelt {

class TMemIniFile;
struct TZeltXmlWriterOptions;

// The software house's security code.
class TRespTecConf : public ConfigurationBranch {
 public:
  int IdCSRT = 0;
  std::string CSRT;

 protected:
  void Persist(const SettingsSection& family) override;
};

class TConfiguracoes {
  // A document family brings its own kinds of these two.
  const std::unique_ptr<TGeralConf> geral_;
  const std::unique_ptr<TArquivosConf> arquivos_;

 public:
  explicit TConfiguracoes(std::string_view SessaoIni = {},
                          std::unique_ptr<TGeralConf> geral = std::make_unique<TGeralConf>(),
                          std::unique_ptr<TArquivosConf> arquivos = std::make_unique<TArquivosConf>());
  TConfiguracoes(const TConfiguracoes&) = delete;
  TConfiguracoes& operator=(const TConfiguracoes& source);
  virtual ~TConfiguracoes() = default;

  // Secrets are written encrypted under ChaveCryptINI, and not at all without it.
  void GravarIni(TMemIniFile& AIni);
  void LerIni(const TMemIniFile& AIni);

  // The settings that every XML writer follows.
  void CopyWriterOptions(TZeltXmlWriterOptions& options) const;

  // Takes the address table from a file.
  void LerParams(const std::string& NomeArqParams);

  TGeralConf& Geral = *geral_;
  TWebServicesConf WebServices;
  TCertificadosConf Certificados;
  TArquivosConf& Arquivos = *arquivos_;
  TRespTecConf RespTec;

  const std::string SessaoIni;
  Bytes ChaveCryptINI;

 private:
  friend class TZeltDFe;

  void AttachTo(TZeltDFe& owner);
  std::array<ConfigurationBranch*, 5> Branches() { return {&Geral, &WebServices, &Certificados, &Arquivos, &RespTec}; }
};

}  // namespace zelt
