// Which authority is called, and how.
#pragma once

#include "common/strings.h"
#include "common/time_zone.h"
#include "document/codes/identification.h"
#include "framework/configuration/branch.h"
#include "platform/bytes.h"
#include "platform/ssl_type.h"

namespace zelt {

struct WebServiceOptions {
  const std::string& UF() const { return uf_; }
  void SetUF(std::string_view value);  // anything but a state's abbreviation is ignored
  int UFCodigo() const;
  int AmbienteCodigo() const;

  // How a batch's receipt is polled. Times are in milliseconds.
  int Tentativas() const { return tentativas_; }
  void SetTentativas(int value) { tentativas_ = value > 0 ? value : 5; }
  int IntervaloTentativas() const { return intervalo_tentativas_; }
  void SetIntervaloTentativas(int value) { intervalo_tentativas_ = value > 1000 ? value : 1000; }
  int AguardarConsultaRet = 0;
  bool AjustaAguardaConsultaRet = false;

  TZeltTipoAmbiente Ambiente = TZeltTipoAmbiente::taHomologacao;
  bool Visualizar = false;  // log lines that no handler takes are shown to the user
  bool Salvar = false;      // SOAP envelopes
  std::string QuebradeLinha = "|";
  TTimeZoneConf TimeZoneConf;

  Strings Params;  // the address table's text; read at the first lookup when empty
  std::string ResourceName = "ZeltServicos";

 private:
  std::string uf_ = "SP";
  int tentativas_ = 5;
  int intervalo_tentativas_ = 1000;
};

class TWebServicesConf : public ConfigurationBranch, public WebServiceOptions {
 public:
  TWebServicesConf& operator=(const TWebServicesConf& source);

  // A change of these reaches the security facade at once.
  const std::string& ProxyHost() const { return proxy_host_; }
  void SetProxyHost(std::string_view value);
  const std::string& ProxyPort() const { return proxy_port_; }
  void SetProxyPort(std::string_view value);
  const std::string& ProxyUser() const { return proxy_user_; }
  void SetProxyUser(std::string_view value);
  const std::string& ProxyPass() const { return proxy_pass_; }
  void SetProxyPass(std::string_view value);
  int TimeOut() const { return time_out_; }
  void SetTimeOut(int value);
  bool TimeOutPorThread() const { return time_out_por_thread_; }
  void SetTimeOutPorThread(bool value);
  TSSLType SSLType() const { return ssl_type_; }
  void SetSSLType(TSSLType value);

  // Fills Params from the file IniServicos when there is one, otherwise from the built-in table.
  void LerParams();
  std::string LerParamsDeArquivo() const;
  std::string_view LerParamsDeRecurso() const;

 protected:
  void Persist(const SettingsSection& family) override;

 private:
  std::string proxy_host_, proxy_port_, proxy_user_, proxy_pass_;
  int time_out_ = 5000;
  bool time_out_por_thread_ = false;
  TSSLType ssl_type_ = TSSLType::LT_TLSv1_2;
};

}  // namespace zelt
