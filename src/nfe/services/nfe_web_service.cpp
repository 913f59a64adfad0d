/*
 * Carries the steps of a service call that the NF-e services share. PrepararServico saves the SSL
 * type and the SOAP header and announces the status, and EncerrarServico undoes this, so the two
 * belong together around a call. The address lookups fill the URL, names and version from the
 * component's table, and later steps supply defaults for what is still empty. The SSL settings and
 * the integrator belong to the component, so changes to them reach beyond this object.
 */
#include "nfe/services/nfe_web_service.h"

#include <utility>

#include "common/access_key.h"
#include "common/finally.h"
#include "common/numbers.h"
#include "framework/integrator/integrator.h"
#include "nfe/nfe_component.h"

namespace zelt {
namespace {

void UseAddress(TDFeWebService& service, ServiceAddress address) {
  service.URL = std::move(address.URL);
  service.Servico = std::move(address.Servico);
  service.SoapAction = std::move(address.SoapAction);
  // A version of 4 gives "4.00". Zero leaves the text empty, which makes GerarVersaoDadosSoap look
  // the version up.
  service.VersaoServico = address.Versao > 0 ? FormatFixed(address.Versao, 2) : "";
}

}  // namespace

TNFeWebService::TNFeWebService(TZeltNFe& AOwner, const ServiceTraits& traits)
    : TDFeWebService(AOwner, traits.class_name), owner_(AOwner), config_(AOwner.Configuracoes), traits_(traits) {
  // Derived parts do not exist yet, so an override of Clear cannot run from here; derived fields
  // start from their own initializers.
  TNFeWebService::Clear();
}

void TNFeWebService::Clear() {
  // The base goes first, so that nothing it resets can undo the values set below.
  TDFeWebService::Clear();
  Status = traits_.Status;
  Layout = traits_.Layout;
  ArqEnv = traits_.ArqEnv;
  ArqResp = traits_.ArqResp;
  // Header fields not named here take their defaults, which drops the status and reason of an
  // earlier answer.
  SetHeader({.tpAmb = config_.WebServices.Ambiente, .cUF = config_.WebServices.UFCodigo()});
  owner_.SSL.UseCertificateHTTP = true;
}

void TNFeWebService::PrepararServico() {
  TDFeWebService::PrepararServico();
  saved_ssl_type_ = owner_.SSL.SSLType;
  // Must be saved before the layout 4 branch empties it, or RestoreTransport would have nothing to
  // bring back.
  saved_header_ = HeaderElement;
  owner_.SetStatus(Status);
  if (IsLayout4()) HeaderElement.clear();
}

void TNFeWebService::RestoreTransport() {
  owner_.SSL.SSLType = saved_ssl_type_;
  HeaderElement = saved_header_;
}

void TNFeWebService::EncerrarServico() {
  RestoreTransport();
  owner_.SetStatus(TStatusZeltNFe::stIdle);
}

void TNFeWebService::DefinirURL() {
  // Emptied before the lookup, so that if it throws, no address of an earlier call is left to be
  // used.
  UseAddress(*this, {});
  UseAddress(*this, owner_.LerServicoDeParams(Layout));
}

void TNFeWebService::LookUpAddress(TqrmModeloDF model, std::string_view authority, TZeltTipoAmbiente environment,
                                   double version) {
  UseAddress(*this, {});
  UseAddress(*this, owner_.LerServicoDeParams(ModeloDFParaNome(model), authority, environment,
                                              LayOutParaServico(Layout), version));
}

void TNFeWebService::SetServiceAndAction(std::string_view name, std::string_view operation) {
  // Names that came from the table are dropped, so that both defaults apply.
  Servico.clear();
  SoapAction.clear();
  DefaultServiceAndAction(name, operation);
}

void TNFeWebService::DefaultServiceAndAction(std::string_view name, std::string_view operation) {
  if (Servico.empty()) Servico = PrefixoWSDL().append(name);
  // Comes after Servico is settled, since the action is built on it, even when Servico came from
  // the table and only the action was empty.
  if (SoapAction.empty()) SoapAction = Servico + std::string(operation);
}

bool TNFeWebService::IsBahia310() const {
  const TGeralConfNFe& general = config_.Geral;
  return config_.WebServices.UFCodigo() == 29 && general.ModeloDF == TqrmModeloDF::moNFe &&
         general.VersaoDF == TqrmVersaoDF::ve310 && general.FormaEmissao == TZeltTipoEmissao::teNormal;
}

TqrmModeloDF TNFeWebService::ModeloPelaChave(std::string_view AChave) const {
  // A key whose model code is not a known one falls back to the configured model.
  return FromCode<TqrmModeloDF>(ModeloDaChave(TrimView(AChave))).value_or(config_.Geral.ModeloDF);
}

bool TNFeWebService::ReadAnswer(AnswerReader& answer) {
  answer.XmlRetorno = RetWS;
  // A missing cStat reads as 0, so 0 means that the text parsed but was no answer of the expected
  // kind.
  if (answer.LerXml() && answer.cStat != 0) return true;
  Msg = kNoUsableAnswer;
  return false;
}

std::string TNFeWebService::GerarVersaoDadosSoap() {
  // Asked for only when the address brought no version; the result is kept, so VersaoServico tells
  // what was sent.
  if (VersaoServico.empty()) VersaoServico = owner_.LerVersaoDeParams(Layout);
  return TextElement("versaoDados", VersaoServico);
}

void TNFeWebService::PreencherParamsIntegrador() {
  TDFeWebService::PreencherParamsIntegrador();
  if (const auto integrator = owner_.Integrador.lock()) {
    integrator->NomeComponente = UpperCase(owner_.GetNomeModeloDFe());
  }
}

void TNFeWebService::SetIntegratorMethod(std::string_view method, std::string_view version) const {
  const auto integrator = owner_.Integrador.lock();
  if (!integrator) return;
  SetIntegratorParameter("versaoDados", version.empty() ? VersaoDFParaTexto(config_.Geral.VersaoDF) : version);
  integrator->SetNomeMetodo(method, config_.WebServices.Ambiente == TZeltTipoAmbiente::taHomologacao);
}

// The integrator serves the NFC-e only.
void TNFeWebService::Transmitir() {
  if (config_.Geral.ModeloDF == TqrmModeloDF::moNFCe) return TDFeWebService::Transmitir();
  // With the component's pointer emptied, lock() gives null during the call and the base finds no
  // integrator. Finally puts the pointer back afterwards.
  const auto integrator = std::exchange(owner_.Integrador, {});
  Finally([&] { TDFeWebService::Transmitir(); }, [&] { owner_.Integrador = integrator; });
}

}  // namespace zelt
