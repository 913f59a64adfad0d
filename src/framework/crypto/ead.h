// RSA keys, digests and signatures of files, and the EAD record that closes a signed text file: "EAD" and the
// hexadecimal signature of the MD5 digest of all that comes before it. No key is kept between operations.
#pragma once

#include <functional>

#include "common/strings.h"
#include "framework/crypto/rsa_key.h"
#include "framework/crypto/ssl_types.h"

namespace zelt {

using TZeltEADDgst = TSSLDgst;
using TZeltEADDgstOutput = TSSLHashOutput;
using TZeltEADGetChave = std::function<void(std::string& Chave)>;  // PEM, or the XML of eECFc
using TZeltEADOnProgress = std::function<void(std::int64_t PosByte, std::int64_t TotalSize)>;

struct ParDeChaves {
  std::string ChavePublica;
  std::string ChavePrivada;
};

// A list of lines stands for its ANSI text, with CR LF after every line.
class TZeltEAD {
 public:
  int BufferSize() const { return buffer_size_; }
  void SetBufferSize(int value);

  static std::string OpenSSL_Version();
  static bool OpenSSL_OldVersion();

  static ParDeChaves GerarChaves();
  static ParDeChaves LerChavesPFX(BytesView ADadosPFX, std::string_view Senha);
  static ParDeChaves LerChavesArquivoPFX(const std::string& AArquivoPFX, std::string_view Senha);
  RsaNumbers CalcularModuloeExpoente() const { return CarregarChavePublica().Numbers(); }
  std::string CalcularChavePublica() const { return CarregarChavePrivada().PublicPem(); }

  std::string GerarXMLeECFc(std::string_view NomeSwHouse) const;
  bool GerarXMLeECFc(std::string_view NomeSwHouse, std::string_view Diretorio) const;
  static std::string ConverteXMLeECFcParaOpenSSL(const std::string& ArquivoXML);
  std::string ConverteChavePublicaParaOpenSSH() const { return CarregarChavePublica().OpenSshLine(); }
  static std::string ConverterChavePublicaDeOpenSSH(std::string_view AChavePublicaOpenSSH);

  using Output = TZeltEADDgstOutput;
  Bytes CalcularHash(BytesView content, TZeltEADDgst Digest, Output OutputType = Output::outHexa) const;
  Bytes CalcularHash(const Strings& lines, TZeltEADDgst Digest, Output OutputType = Output::outHexa) const;
  Bytes CalcularHashArquivo(const std::string& NomeArquivo, TZeltEADDgst Digest,
                            Output OutputType = Output::outHexa) const;
  std::string MD5FromFile(const std::string& APathArquivo) const;
  std::string MD5FromString(std::string_view AString) const;  // of its ANSI form

  Bytes CalcularAssinatura(BytesView content, TZeltEADDgst Digest, Output OutputType = Output::outHexa) const;
  Bytes CalcularAssinatura(const Strings& lines, TZeltEADDgst Digest, Output OutputType = Output::outHexa) const;
  Bytes CalcularAssinaturaArquivo(const std::string& NomeArquivo, TZeltEADDgst Digest,
                                  Output OutputType = Output::outHexa) const;
  bool VerificarAssinatura(BytesView content, BytesView Assinatura, TZeltEADDgst Digest) const;
  bool VerificarAssinatura(const Strings& lines, BytesView Assinatura, TZeltEADDgst Digest) const;

  // The signature alone, without "EAD".
  std::string CalcularEAD(BytesView content) const { return CalcularAssinatura(content, TSSLDgst::dgstMD5); }
  std::string CalcularEAD(const Strings& lines) const { return CalcularAssinatura(lines, TSSLDgst::dgstMD5); }
  std::string CalcularEADArquivo(const std::string& NomeArquivo) const;

  // These give the record, with the line ends that follow it; empty when there is none.
  std::string AssinarArquivoComEAD(const std::string& NomeArquivo, bool RemoveEADSeExistir = false) const;
  static std::string LeEAD(BytesView content);
  static std::string LeEADArquivo(const std::string& NomeArquivo);
  static std::string RemoveEAD(Bytes& content);
  static std::string RemoveEADArquivo(const std::string& NomeArquivo);

  // True, or an exception. Without `EAD`, the record is the content's end.
  bool VerificarEAD(BytesView content, std::string_view EAD = {}) const;
  bool VerificarEAD(Strings lines) const;  // the last line is the record
  bool VerificarEADArquivo(const std::string& NomeArquivo) const;

  TZeltEADGetChave OnGetChavePrivada;
  TZeltEADGetChave OnGetChavePublica;
  TZeltEADOnProgress OnProgress;
  std::string ChavePrivadaPadrao;  // PEM; used when the event gives no key

 private:
  static Bytes ReadContent(const std::string& file);
  RsaKey CarregarChavePrivada() const;
  RsaKey CarregarChavePublica() const;
  Bytes DigestOf(BytesView content, TZeltEADDgst digest) const;

  int buffer_size_ = 32768;
};

}  // namespace zelt
