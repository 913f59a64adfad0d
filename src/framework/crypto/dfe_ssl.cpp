/*
 * Signs, sends, hashes and manages the certificate by passing the work to three back ends, for
 * certificates, HTTP and XML signatures. The certificate's sources and password are kept here;
 * changing one unloads the certificate, and the next operation that needs it loads it again.
 * Loading may itself use HTTPGet, so it is done before a request begins. A send runs either
 * directly under a lock or on its own thread, and a thread that misses its time-out is kept aside
 * until it is done.
 */
#include "framework/crypto/dfe_ssl.h"

#include <algorithm>

#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/files.h"
#include "common/text.h"
#include "common/validator.h"
#include "common/xml_text.h"
#include "framework/crypto/capicom.h"
#include "framework/crypto/digests.h"
#include "framework/crypto/openssl_crypt.h"
#include "framework/crypto/send_thread.h"
#include "framework/crypto/xml_sign_libxml2.h"
#include "framework/crypto/xml_sign_msxml.h"

namespace zelt {
namespace {

constexpr std::string_view kSoapMimeType = "application/soap+xml; charset=utf-8";
// What a send thread gets beyond the whole seconds of the time-out.
constexpr platform::Milliseconds kThreadGrace(50);

// A kind without a class of its own gets the base class, whose operations throw, so crypt_ is not
// null even for cryNone.
std::unique_ptr<TDFeSSLCryptClass> NewCryptBackEnd(TSSLCryptLib kind, TDFeSSL& ssl) {
  if (kind == TSSLCryptLib::cryOpenSSL) return std::make_unique<TDFeOpenSSL>(ssl);
  if (kind == TSSLCryptLib::cryCapicom) return std::make_unique<TDFeCapicom>(ssl);
  if (kind == TSSLCryptLib::cryWinCrypt) return std::make_unique<TDFeWinCrypt>(ssl);
  return std::make_unique<TDFeSSLCryptClass>(ssl);
}

std::unique_ptr<TDFeSSLXmlSignClass> NewXmlSignBackEnd(TSSLXmlSignLib kind, TDFeSSL& ssl) {
  if (kind == TSSLXmlSignLib::xsXmlSec) {
    throw EZeltDFeException("Suporte a \"xsXmlSec\" foi desativado por compilação DFE_SEM_OPENSSL ou DFE_SEM_XMLSEC");
  }
  if (kind == TSSLXmlSignLib::xsMsXml) return std::make_unique<TDFeSSLXmlSignMsXml>(ssl);
  if (kind == TSSLXmlSignLib::xsMsXmlCapicom) return std::make_unique<TDFeSSLXmlSignMsXmlCapicom>(ssl);
  if (kind == TSSLXmlSignLib::xsLibXml2) return std::make_unique<TDFeSSLXmlSignLibXml2>(ssl);
  return std::make_unique<TDFeSSLXmlSignClass>(ssl);
}

// The authorities spell their schemas' names in more than one way, which only Windows forgives.
std::string ExistingSchema(const std::string& file) {
  if (file.empty()) throw EZeltDFeException("Arquivo de Schema não especificado");
  if (FileExists(file)) return file;
  for (const std::string& other : ListarArquivos(file)) {
    if (SameText(ExtractFileName(other), ExtractFileName(file)) && FileExists(other)) return other;
  }
  throw EZeltDFeException("Arquivo \r\n" + file + "\r\nNão encontrado");
}

void RequireContent(BytesView data) {
  if (data.empty()) throw EZeltDFeException("Stream vazio");
}

}  // namespace

TDFeSSL::TDFeSSL() { Clear(); }

TDFeSSL::~TDFeSSL() = default;

void TDFeSSL::Clear() {
  // Only the settings part of the object is replaced by defaults; the fields declared in TDFeSSL
  // itself are reset one by one below.
  static_cast<SslSettings&>(*this) = {};
  // Cleared directly and not through ChangeSource, which asks crypt_ for its state: the
  // constructor runs this before crypt_ exists. A certificate still loaded goes away with the old
  // back end.
  for (std::string* text : {&arquivo_pfx_, &dados_pfx_, &url_pfx_, &numero_serie_}) text->clear();
  senha_ = {};
  crypt_ = NewCryptBackEnd(crypt_lib_ = TSSLCryptLib::cryNone, *this);
  xml_sign_ = NewXmlSignBackEnd(xml_sign_lib_ = TSSLXmlSignLib::xsNone, *this);
  http_lib_ = TSSLHttpLib::httpNone;
  http_ = NewHttpBackEnd();
}

void TDFeSSL::SetSSLCryptLib(TSSLCryptLib value) {
  if (value == crypt_lib_) return;
  // The new back end starts without a certificate, but the sources stay here, so the next
  // operation that needs one loads it again. Choosing the same kind keeps the loaded certificate.
  crypt_ = NewCryptBackEnd(value, *this);
  crypt_lib_ = value;
}

void TDFeSSL::SetSSLHttpLib(TSSLHttpLib value) {
  if (value == http_lib_) return;
  // Set before the call, because NewHttpBackEnd reads http_lib_ to choose the class.
  http_lib_ = value;
  http_ = NewHttpBackEnd();
}

void TDFeSSL::SetSSLXmlSignLib(TSSLXmlSignLib value) {
  if (value == xml_sign_lib_) return;
  // Built before any field changes: when the kind is refused with an exception, the old back end
  // and its kind stay in place together.
  xml_sign_ = NewXmlSignBackEnd(value, *this);
  xml_sign_lib_ = value;
}

// The value arrives as a copy, so it may come from one of the strings cleared here. An empty value
// excludes nothing: emptying URLPFX, for example, leaves ArquivoPFX as it is.
void TDFeSSL::ChangeSource(std::string& source, std::string value, std::initializer_list<std::string*> excluded) {
  source = std::move(value);
  if (!source.empty()) {
    for (std::string* other : excluded) other->clear();
  }
  if (CertificadoLido()) DescarregarCertificado();
}

void TDFeSSL::SetArquivoPFX(std::string_view value) {
  if (value != arquivo_pfx_) ChangeSource(arquivo_pfx_, std::string(value), {&numero_serie_, &dados_pfx_});
}

void TDFeSSL::SetDadosPFX(BytesView value) {
  if (value != dados_pfx_) ChangeSource(dados_pfx_, Bytes(value), {&arquivo_pfx_, &url_pfx_, &numero_serie_});
}

void TDFeSSL::SetURLPFX(std::string_view value) {
  if (value != url_pfx_) ChangeSource(url_pfx_, std::string(value), {&numero_serie_, &dados_pfx_});
}

void TDFeSSL::SetNumeroSerie(std::string_view value) {
  if (value == numero_serie_) return;
  // Stored without spaces and in upper case, so "12 ab 3f" becomes "12AB3F".
  ChangeSource(numero_serie_, Trim(UpperCase(RemoverTexto(" ", value))), {&arquivo_pfx_, &dados_pfx_, &url_pfx_});
}

void TDFeSSL::SetSenha(std::string_view value) {
  if (senha_.Change(value) && CertificadoLido()) DescarregarCertificado();
}

std::string TDFeSSL::Assinar(std::string_view ConteudoXML, std::string_view docElement, std::string_view infElement,
                             const SignatureOptions& options) {
  if (AntesDeAssinar) {
    // The handler works on a copy. If it changes the text, that text is returned as it is, with
    // neither the back end's signature nor the repair of the declaration; if not, signing goes on
    // as usual.
    std::string offered(ConteudoXML);
    AntesDeAssinar(offered, docElement, infElement, options);
    if (offered != ConteudoXML) return offered;
  }
  std::string xml = xml_sign_->Assinar(ConteudoXML, docElement, infElement, options);
  if (!XmlDeclaraUTF8(ConteudoXML)) return xml;

  // The signed text must open with the caller's own XML declaration. If the back end dropped it,
  // it is put in front; if it was written differently, the first occurrence is replaced; if it is
  // the same, nothing changes.
  const std::string wanted = ObterDeclaracaoXml(ConteudoXML);
  const std::string present = ObterDeclaracaoXml(xml);
  if (wanted.empty() || present == wanted) return xml;
  return present.empty() ? wanted + xml : ReplaceFirst(xml, present, wanted);
}

XmlVerdict TDFeSSL::Validar(std::string_view ConteudoXML, const std::string& ArqSchema) {
  return xml_sign_->Validar(ConteudoXML, ExistingSchema(ArqSchema));
}

XmlVerdict TDFeSSL::VerificarAssinatura(std::string_view ConteudoXML, std::string_view infElement,
                                        const SignatureOptions& options) {
  return xml_sign_->VerificarAssinatura(ConteudoXML, infElement, options);
}

HttpSettings TDFeSSL::CurrentHttpSettings() {
  HttpSettings settings{{ProxyHost, ProxyPort, ProxyUser, ProxyPass}, SSLType, TimeOut};
  if (UseCertificateHTTP) {
    CarregarCertificadoSeNecessario();
    // WinINet and WinHTTP take the certificate as the system's cryptography holds it; other
    // libraries get the back end's own handle.
    const bool native = IsOneOf(http_lib_, TSSLHttpLib::httpWinINet, TSSLHttpLib::httpWinHttp);
    settings.certificate = native ? crypt_->CertContextWinApi() : crypt_->Certificado();
  }
  return settings;
}

std::unique_ptr<TDFeSSLHttpClass> TDFeSSL::NewHttpBackEnd() {
  // The settings are read from this object at each call of the function, so a changed proxy or
  // time-out needs no new back end. Capturing this is sound because the facade cannot be copied
  // and owns the back end.
  return CreateHttpBackEnd(http_lib_, [this] { return CurrentHttpSettings(); });
}

TDFeSSLHttpClass& TDFeSSL::ReadyHttp() {
  // Loading may download the certificate through this same back end, so it cannot wait until a request is under way.
  if (UseCertificateHTTP && http_lib_ != TSSLHttpLib::httpNone) CarregarCertificadoSeNecessario();
  return *http_;
}

std::string TDFeSSL::Enviar(std::string_view ConteudoXML, std::string_view AURL, std::string_view ASoapAction,
                            std::string_view AMimeType, std::string_view AAuthorizationHeader,
                            bool AValidateReturnCode) {
  if (UseCertificateHTTP) CarregarCertificadoSeNecessario();
  if (AMimeType.empty()) AMimeType = kSoapMimeType;
  // Sends that timed out earlier and have ended since are released here; those still running
  // remain owned.
  std::erase_if(abandoned_sends_, [](const auto& send) { return send->Done(); });
  if (TimeOutPorThread) return SendOnThread(ConteudoXML, AURL, ASoapAction, AMimeType);

  // The same mutex is handed to each send thread, including one that was abandoned and is still
  // running.
  const std::lock_guard guard(send_lock_);
  return http_->Enviar(ConteudoXML, AURL, ASoapAction, AMimeType, AAuthorizationHeader, AValidateReturnCode);
}

std::string TDFeSSL::SendOnThread(std::string_view body, std::string_view url, std::string_view soap_action,
                                  std::string_view mime_type) {
  // The thread gets a copy of the settings, since the caller may change them after it has stopped waiting.
  auto send = std::make_unique<TDFeSendThread>(
      send_lock_, CreateHttpBackEnd(http_lib_, [settings = CurrentHttpSettings()] { return settings; }),
      TDFeSendThread::Request{std::string(body), std::string(url), std::string(soap_action), std::string(mime_type)});

  TDFeSendThread::Outcome outcome;
  // The time-out is cut to whole seconds before the grace is added: 5000 and 5999 both wait 5.05
  // seconds, while 999, zero or a negative value waits only 50 milliseconds.
  if (send->Done(std::chrono::seconds(std::max(TimeOut, 0) / 1000) + kThreadGrace)) {
    outcome = send->TakeOutcome();
  } else {
    send->Abort();
    // Kept and not destroyed, since destroying it would join the thread and make the caller wait
    // after all. The outcome stays empty, which leads to the time-out exception below.
    abandoned_sends_.push_back(std::move(send));
  }
  if (!outcome.ExceptMessage.empty()) throw EZeltDFeException("Erro na thread de envio: " + outcome.ExceptMessage);
  if (outcome.Response.empty()) throw EZeltDFeException("Timeout - Não foi possível obter a resposta do servidor");
  return std::move(outcome.Response);
}

void TDFeSSL::HTTPMethod(std::string_view AMethod, std::string_view AURL) { ReadyHttp().HTTPMethod(AMethod, AURL); }

Bytes TDFeSSL::HTTPGet(std::string_view AURL) { return Fetch("GET", std::string(AURL), {}); }

Bytes TDFeSSL::HTTPPost(BytesView ADataToSend, std::string_view AURL) {
  return Fetch("POST", std::string(AURL), Bytes(ADataToSend));
}

// The HTTP status is not examined here; a caller that cares asks HTTPResultCode() afterwards, as
// the certificate download does.
Bytes TDFeSSL::Fetch(std::string_view method, const std::string& url, Bytes body) {
  TDFeSSLHttpClass& http = ReadyHttp();
  http.Clear();
  http.DataReq = std::move(body);
  http.HTTPMethod(method, url);
  return http.DataResp;
}

Bytes TDFeSSL::CalcHash(BytesView data, TSSLDgst Digest, TSSLHashOutput ModoSaida, bool Assina) {
  // Empty input is an error and not the digest of nothing, so the overloads for lines and files
  // also throw when they have no content.
  RequireContent(data);
  return FormatHash(crypt_->CalcHash(data, Digest, Assina), ModoSaida);
}

Bytes TDFeSSL::CalcHash(const Strings& lines, TSSLDgst Digest, TSSLHashOutput ModoSaida, bool Assina) {
  return CalcHash(TextoParaAnsi(JoinLines(lines)), Digest, ModoSaida, Assina);
}

Bytes TDFeSSL::CalcHashArquivo(const std::string& NomeArquivo, TSSLDgst Digest, TSSLHashOutput ModoSaida, bool Assina) {
  return CalcHash(ReadFileBytes(NomeArquivo), Digest, ModoSaida, Assina);
}

bool TDFeSSL::ValidarHash(BytesView data, TSSLDgst Digest, BytesView Hash, bool Assinado) {
  RequireContent(data);
  if (Hash.empty()) throw EZeltDFeException("Hash vazio");
  return crypt_->ValidarHash(data, Digest, Hash, Assinado);
}

bool TDFeSSL::ValidarHash(const Strings& lines, TSSLDgst Digest, BytesView Hash, bool Assinado) {
  return ValidarHash(TextoParaAnsi(JoinLines(lines)), Digest, Hash, Assinado);
}

Bytes TDFeSSL::CalcHMAC(BytesView data, BytesView AKey, TSSLDgst Digest) {
  constexpr std::size_t kBlockSize = 64;  // even for SHA-512, whose standard block is twice that
  // The inner digest must enter the outer one as raw bytes; the default output would feed it in as
  // hexadecimal text.
  const auto hash = [&](BytesView bytes) { return CalcHash(bytes, Digest, TSSLHashOutput::outBinary); };
  Bytes key = AKey.size() > kBlockSize ? hash(AKey) : Bytes(AKey);
  // Shorter keys are filled with zero bytes: a 20-byte key gets 44 of them, and a 70-byte key
  // under SHA-256 is first hashed to 32 bytes and then gets 32.
  key.resize(kBlockSize);
  const auto pad = [&](char mask) {
    Bytes block = key;
    for (char& byte : block) byte ^= mask;
    return block;
  };
  // The key block masked with 0x36 goes before the data, and the one masked with 0x5C before that
  // digest. As 64 bytes always come first, empty data does not raise the empty-input error here.
  return hash(pad(0x5C) + hash(pad(0x36).append(data)));
}

std::string TDFeSSL::SelecionarCertificado() {
  std::string serial = crypt_->SelecionarCertificado();
  // An empty serial number is returned without loading anything.
  if (!serial.empty()) CarregarCertificadoSeNecessario();
  return serial;
}

bool TDFeSSL::CarregarCertificadoPublico(std::string_view DadosX509Base64) {
  const std::string text(DadosX509Base64);  // it may be part of the record that unloading clears
  DescarregarCertificado();
  // An empty text gives false, but the previous certificate has already been unloaded by then.
  return !text.empty() && crypt_->CarregarCertificadoPublico(text);
}

platform::CertificatePtr TDFeSSL::CertContextWinApi() {
  CarregarCertificadoSeNecessario();
  return crypt_->CertContextWinApi();
}

void TDFeSSL::ValidarCNPJCertificado(std::string_view CNPJDocumento) {
  constexpr std::size_t kRootDigits = 8;
  const std::string document = FiltrarDigitos(CNPJDocumento);
  // Leaves before CertCNPJ(), so a document with a CPF, which has 11 digits, does not cause the
  // certificate to be loaded.
  if (document.size() != kCnpjLength) return;
  const std::string certificate = FiltrarDigitos(CertCNPJ());
  if (certificate.size() != kCnpjLength) return;

  // Only the document's check digits are tested, and a wrong one throws even when both roots are
  // equal.
  if (const std::string fault = ConferirCNPJ(document); !fault.empty()) {
    throw EZeltDFeException("Erro CNPJ Documento: " + fault);
  }
  // The first eight digits name the company and the rest its branch, so 12345678000195 and
  // 12345678000276 match on 12345678.
  if (Slice(document, 0, kRootDigits) != Slice(certificate, 0, kRootDigits)) {
    throw EZeltDFeException("O CNPJ do Documento é diferente do CNPJ do Certificado Digital");
  }
}

}  // namespace zelt
