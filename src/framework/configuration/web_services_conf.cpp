/*
 * Holds the settings for calling the web services and loads the table of their addresses. Proxy,
 * timeout and SSL type setters go through Forward, which keeps the local value and the facade's
 * copy equal; copying and loading use the same setters. The address table comes from an external
 * file if that has content, otherwise from the built-in resource.
 */
#include "framework/configuration/web_services_conf.h"

#include <resources/enderecos_ini.h>

#include "common/files.h"
#include "common/states.h"
#include "framework/configuration/settings_section.h"
#include "framework/dfe.h"

namespace zelt {
namespace {

// An unchanged value returns early and is not sent to the facade again. Without a facade the value
// is only stored. T and Value are separate so that a string member can take a string_view; the
// facade is given the member, which already has the right type.
template <class T, class Value>
void Forward(T& own, Value value, TDFeSSL* facade, T SslSettings::*setting) {
  if (own == value) return;
  own = value;
  if (facade) facade->*setting = own;
}

}  // namespace

void WebServiceOptions::SetUF(std::string_view value) {
  // UFParaCodigoUF gives 0 for an unknown state, so a bad value leaves the previous one in place
  // and UFCodigo keeps a state to work with.
  if (UFParaCodigoUF(value) != 0) uf_ = value;
}

int WebServiceOptions::UFCodigo() const { return UFParaCodigoUF(uf_); }

// The number comes from the official text code, not from the enumerator's ordinal, which is what
// the settings file stores.
int WebServiceOptions::AmbienteCodigo() const { return StrToInt(TipoAmbienteParaTexto(Ambiente)); }

// The options without a facade counterpart, Params and ResourceName among them, are copied in one
// go. The rest pass through the setters, so only values that differ are sent to this object's own
// facade.
TWebServicesConf& TWebServicesConf::operator=(const TWebServicesConf& source) {
  WebServiceOptions::operator=(source);
  SetProxyHost(source.proxy_host_);
  SetProxyPort(source.proxy_port_);
  SetProxyUser(source.proxy_user_);
  SetProxyPass(source.proxy_pass_);
  SetSSLType(source.ssl_type_);
  SetTimeOut(source.time_out_);
  SetTimeOutPorThread(source.time_out_por_thread_);
  return *this;
}

void TWebServicesConf::SetProxyHost(std::string_view value) {
  Forward(proxy_host_, value, Facade(), &SslSettings::ProxyHost);
}
void TWebServicesConf::SetProxyPort(std::string_view value) {
  Forward(proxy_port_, value, Facade(), &SslSettings::ProxyPort);
}
void TWebServicesConf::SetProxyUser(std::string_view value) {
  Forward(proxy_user_, value, Facade(), &SslSettings::ProxyUser);
}
void TWebServicesConf::SetProxyPass(std::string_view value) {
  Forward(proxy_pass_, value, Facade(), &SslSettings::ProxyPass);
}
void TWebServicesConf::SetTimeOut(int value) { Forward(time_out_, value, Facade(), &SslSettings::TimeOut); }
void TWebServicesConf::SetSSLType(TSSLType value) { Forward(ssl_type_, value, Facade(), &SslSettings::SSLType); }

void TWebServicesConf::SetTimeOutPorThread(bool value) {
  Forward(time_out_por_thread_, value, Facade(), &SslSettings::TimeOutPorThread);
}

void TWebServicesConf::LerParams() {
  const std::string external = LerParamsDeArquivo();
  // An external file that exists but is empty also leads to the built-in table. The resource is
  // not consulted when the file has text, so a ResourceName without a built-in table works as long
  // as such a file is present.
  Params = SplitLines(external.empty() ? LerParamsDeRecurso() : external);
}

std::string TWebServicesConf::LerParamsDeArquivo() const {
  // Without an owner there is no file name to look for. Otherwise IniServicos gives the configured
  // file or, by default, ResourceName with .ini in the application's folder.
  const std::string file = Owner() ? Trim(Owner()->Configuracoes.Arquivos.IniServicos()) : "";
  return FileExists(file) ? ReadFileText(file) : "";
}

std::string_view TWebServicesConf::LerParamsDeRecurso() const {
  // Only one table is built in. The default ResourceName, ZeltServicos, does not match it and
  // throws, so a configuration has to set the name before it relies on this table.
  if (!SameText(ResourceName, "ZeltNFeServicos")) throw std::runtime_error("Resource " + ResourceName + " not found");
  return resources::enderecos_ini;
}

// Keys are spread over three sections: the family's own, DFe and Proxy. Params and ResourceName
// are not stored.
void TWebServicesConf::Persist(const SettingsSection& family) {
  const SettingsSection dfe = family.Named("DFe");
  dfe.Text("UF", UF(), [&](auto value) { SetUF(value); });
  dfe.Choice("TimeZone.Modo", TimeZoneConf.ModoDeteccao(), TTimeZoneModoDeteccao::tzManual,
             [&](auto value) { TimeZoneConf.SetModoDeteccao(value); });
  dfe.Text("TimeZone.Str", TimeZoneConf.TimeZoneStr(), [&](auto value) { TimeZoneConf.SetTimeZoneStr(value); });

  const SettingsSection proxy = family.Named("Proxy");
  proxy.Text("Servidor", proxy_host_, [&](auto value) { SetProxyHost(value); });
  proxy.Text("Porta", proxy_port_, [&](auto value) { SetProxyPort(value); });
  proxy.Text("Usuario", proxy_user_, [&](auto value) { SetProxyUser(value); });
  // The password goes through Secret, so the file holds it encrypted, or empty when there is no
  // key.
  proxy.Secret("Senha", proxy_pass_, [&](auto value) { SetProxyPass(value); });

  family.Choice("Ambiente", Ambiente, TZeltTipoAmbiente::taHomologacao);
  family.Flag("SalvarWS", Salvar);
  family.Number("Timeout", time_out_, [&](auto value) { SetTimeOut(value); });
  family.Flag("TimeoutPorThread", time_out_por_thread_, [&](auto value) { SetTimeOutPorThread(value); });
  family.Flag("Visualizar", Visualizar);
  family.Flag("AjustaAguardaConsultaRet", AjustaAguardaConsultaRet);
  family.Number("AguardarConsultaRet", AguardarConsultaRet);
  // Reading passes through the setters' limits: a stored interval of 200 becomes 1000, and 0
  // attempts become 5. AguardarConsultaRet has no such limit and is taken as stored.
  family.Number("IntervaloTentativas", IntervaloTentativas(), [&](auto value) { SetIntervaloTentativas(value); });
  family.Number("Tentativas", Tentativas(), [&](auto value) { SetTentativas(value); });
  family.Choice("SSLType", ssl_type_, TSSLType::LT_SSHv2, [&](auto value) { SetSSLType(value); });
  family.Text("QuebradeLinha", QuebradeLinha);
}

}  // namespace zelt
