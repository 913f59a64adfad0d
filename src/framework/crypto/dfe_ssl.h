// The security facade: everything of a component that needs keys, certificates or the network, done by three
// exchangeable back ends. It is used from one thread at a time, and its failures are EZeltDFeException.
#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "common/strings.h"
#include "framework/crypto/crypt_class.h"
#include "framework/crypto/password.h"
#include "framework/crypto/xml_sign_class.h"
#include "framework/http/http_class.h"

namespace zelt {

class TDFeSendThread;

// A handler that changes the text has signed it itself.
using TDFeSSLAntesDeAssinar = std::function<void(std::string& ConteudoXML, std::string_view docElement,
                                                 std::string_view infElement, const SignatureOptions& options)>;

// The facade's plain settings.
struct SslSettings {
  TSSLType SSLType = TSSLType::LT_TLSv1_2;
  TSSLDgst SSLDgst = TSSLDgst::dgstSHA1;
  TSSLStoreLocation StoreLocation = TSSLStoreLocation::slCurrentUser;
  std::string StoreName = "My";
  std::string ProxyHost, ProxyPort, ProxyUser, ProxyPass;
  int TimeOut = 5000;  // milliseconds
  bool TimeOutPorThread = false;
  std::string NameSpaceURI;
  bool UseCertificateHTTP = true;
  TDFeSSLAntesDeAssinar AntesDeAssinar;
};

class TDFeSSL : public SslSettings {
 public:
  TDFeSSL();
  TDFeSSL(const TDFeSSL&) = delete;
  TDFeSSL& operator=(const TDFeSSL&) = delete;
  ~TDFeSSL();

  void Clear();

  TSSLCryptLib SSLCryptLib() const { return crypt_lib_; }
  void SetSSLCryptLib(TSSLCryptLib value);
  TSSLHttpLib SSLHttpLib() const { return http_lib_; }
  void SetSSLHttpLib(TSSLHttpLib value);
  TSSLXmlSignLib SSLXmlSignLib() const { return xml_sign_lib_; }
  void SetSSLXmlSignLib(TSSLXmlSignLib value);

  TDFeSSLCryptClass& SSLCryptClass() const { return *crypt_; }
  TDFeSSLHttpClass& SSLHttpClass() const { return *http_; }
  TDFeSSLXmlSignClass& SSLXmlSignClass() const { return *xml_sign_; }

  // The certificate's sources exclude each other, except that ArquivoPFX is the local copy of URLPFX. A change of a
  // source or of the password unloads the certificate.
  const std::string& ArquivoPFX() const { return arquivo_pfx_; }
  void SetArquivoPFX(std::string_view value);
  const Bytes& DadosPFX() const { return dados_pfx_; }
  void SetDadosPFX(BytesView value);
  const std::string& URLPFX() const { return url_pfx_; }
  void SetURLPFX(std::string_view value);
  const std::string& NumeroSerie() const { return numero_serie_; }
  void SetNumeroSerie(std::string_view value);
  std::string Senha() const { return senha_.Plain(); }  // also a smart card's PIN
  void SetSenha(std::string_view value);

  std::string Assinar(std::string_view ConteudoXML, std::string_view docElement, std::string_view infElement,
                      const SignatureOptions& options = {});
  XmlVerdict Validar(std::string_view ConteudoXML, const std::string& ArqSchema);
  XmlVerdict VerificarAssinatura(std::string_view ConteudoXML, std::string_view infElement,
                                 const SignatureOptions& options = {});

  std::string Enviar(std::string_view ConteudoXML, std::string_view AURL, std::string_view ASoapAction,
                     std::string_view AMimeType = {}, std::string_view AAuthorizationHeader = {},
                     bool AValidateReturnCode = true);
  void HTTPMethod(std::string_view AMethod, std::string_view AURL);
  Bytes HTTPGet(std::string_view AURL);
  Bytes HTTPPost(BytesView ADataToSend, std::string_view AURL);
  int HTTPResultCode() const { return http_->HTTPResultCode(); }
  int InternalErrorCode() const { return http_->InternalErrorCode(); }  // platform::IsTimeOut tells a time-out

  // The digest, or with `Assina` its signature by the certificate's key. Lines are hashed as ANSI text with CR LF.
  Bytes CalcHash(BytesView data, TSSLDgst Digest, TSSLHashOutput ModoSaida = TSSLHashOutput::outHexa,
                 bool Assina = false);
  Bytes CalcHash(const Strings& lines, TSSLDgst Digest, TSSLHashOutput ModoSaida = TSSLHashOutput::outHexa,
                 bool Assina = false);
  Bytes CalcHashArquivo(const std::string& NomeArquivo, TSSLDgst Digest,
                        TSSLHashOutput ModoSaida = TSSLHashOutput::outHexa, bool Assina = false);
  bool ValidarHash(BytesView data, TSSLDgst Digest, BytesView Hash, bool Assinado = false);
  bool ValidarHash(const Strings& lines, TSSLDgst Digest, BytesView Hash, bool Assinado = false);
  Bytes CalcHMAC(BytesView data, BytesView AKey, TSSLDgst Digest);

  void CarregarCertificado() { crypt_->CarregarCertificado(); }
  void CarregarCertificadoSeNecessario() { crypt_->CarregarCertificadoSeNecessario(); }
  void DescarregarCertificado() { crypt_->DescarregarCertificado(); }
  void LerCertificadosStore() { crypt_->LerCertificadosStore(); }
  std::string SelecionarCertificado();
  bool CarregarCertificadoPublico(std::string_view DadosX509Base64);
  // Throws unless both numbers have the same root; anything but two CNPJs passes.
  void ValidarCNPJCertificado(std::string_view CNPJDocumento);

  bool CertificadoLido() const { return crypt_->CertificadoLido(); }
  TDadosCertificado& DadosCertificado() const { return crypt_->DadosCertificado; }
  TListaCertificados& ListaCertificados() const { return crypt_->ListaCertificados; }

  // These load the certificate when needed.
  platform::CertificatePtr CertContextWinApi();
  std::string CertNumeroSerie() { return crypt_->GarantirDadosCertificado().NumeroSerie; }
  DateTime CertDataVenc() { return crypt_->GarantirDadosCertificado().DataVenc; }
  std::string CertCertificadora() { return crypt_->GarantirDadosCertificado().Certificadora; }
  std::string CertIssuerName() { return crypt_->GarantirDadosCertificado().IssuerName(); }
  std::string CertSubjectName() { return crypt_->GarantirDadosCertificado().SubjectName(); }
  std::string CertRazaoSocial() { return crypt_->GarantirDadosCertificado().RazaoSocial; }
  std::string CertCNPJ() { return crypt_->GarantirDadosCertificado().CNPJ; }
  TSSLTipoCertificado CertTipo() { return crypt_->GarantirDadosCertificado().Tipo; }

 private:
  void ChangeSource(std::string& source, std::string value, std::initializer_list<std::string*> excluded);
  HttpSettings CurrentHttpSettings();
  std::unique_ptr<TDFeSSLHttpClass> NewHttpBackEnd();
  TDFeSSLHttpClass& ReadyHttp();
  Bytes Fetch(std::string_view method, const std::string& url, Bytes body);
  std::string SendOnThread(std::string_view body, std::string_view url, std::string_view soap_action,
                           std::string_view mime_type);

  TSSLCryptLib crypt_lib_ = TSSLCryptLib::cryNone;
  TSSLHttpLib http_lib_ = TSSLHttpLib::httpNone;
  TSSLXmlSignLib xml_sign_lib_ = TSSLXmlSignLib::xsNone;
  std::string arquivo_pfx_, url_pfx_, numero_serie_;
  Bytes dados_pfx_;
  Password senha_;

  std::unique_ptr<TDFeSSLCryptClass> crypt_;
  std::unique_ptr<TDFeSSLHttpClass> http_;
  std::unique_ptr<TDFeSSLXmlSignClass> xml_sign_;

  std::mutex send_lock_;
  std::vector<std::unique_ptr<TDFeSendThread>> abandoned_sends_;  // last, so that they are joined first
};

}  // namespace zelt
