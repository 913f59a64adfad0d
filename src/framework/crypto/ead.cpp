/*
 * Gets RSA keys from events, PFX data or XML, and hashes, signs and verifies content with them.
 * The overloads for files and lists of lines turn their input into bytes and pass it to the
 * overload that takes a BytesView, where DigestOf does the hashing. Signing and verifying fetch
 * the key first, through OnGetChavePrivada or OnGetChavePublica, so these must be set beforehand
 * unless ChavePrivadaPadrao serves for signing. A missing key, a missing file or a failed digest
 * is reported as EZeltEADException.
 */
#include "framework/crypto/ead.h"

#include <algorithm>

#include "common/encoding.h"
#include "common/files.h"
#include "common/xml_text.h"
#include "framework/crypto/digests.h"
#include "platform/failure.h"
#include "platform/portable/openssl.h"

namespace zelt {
namespace {

namespace openssl = platform::openssl;

Bytes TextOf(const Strings& lines) { return TextoParaAnsi(JoinLines(lines)); }

// An event that is not set and one that leaves its argument alone both give an empty string, which
// the callers take as "no key". Calling an empty std::function would throw.
std::string Ask(const TZeltEADGetChave& event) {
  std::string key;
  if (event) event(key);
  return key;
}

// The tag alone decides: text with "<modulo>" is read as the eECFc XML, and anything else goes to
// the PEM reader that the caller chose for a private or a public key.
RsaKey ReadKey(std::string_view text, RsaKey (*from_pem)(std::string_view)) {
  return Contains(text, "<modulo>") ? RsaKey::FromEcfXml(text) : from_pem(text);
}

ParDeChaves PairOf(const RsaKey& key) { return {key.PublicPem(), key.PrivatePem()}; }

}  // namespace

// The lower limit keeps the loop in DigestOf moving: with a size of 0 each block would be empty
// and the position would never advance. A negative size would turn into a huge one when used as a
// length.
void TZeltEAD::SetBufferSize(int value) { buffer_size_ = std::max(value, 1024); }

std::string TZeltEAD::OpenSSL_Version() { return OpenSslVersionText(); }
bool TZeltEAD::OpenSSL_OldVersion() { return OpenSslIsOld(); }

// Loads the whole file into memory, so OnProgress later counts the bytes hashed, not the bytes
// read from disk.
Bytes TZeltEAD::ReadContent(const std::string& file) {
  if (IsBlank(file)) throw EZeltEADException("Nome do arquivo não informado!");
  if (!FileExists(file)) throw EZeltEADException("Arquivo: " + file + " não encontrado!");
  return ReadFileBytes(file);
}

// The event goes first and ChavePrivadaPadrao is only the fallback. The public key has no such
// fallback.
RsaKey TZeltEAD::CarregarChavePrivada() const {
  std::string text = Ask(OnGetChavePrivada);
  if (text.empty()) text = ChavePrivadaPadrao;
  if (text.empty()) throw EZeltEADException("Chave RSA Privada não especificada no evento: \"OnGetChavePrivada\"");
  return ReadKey(text, RsaKey::FromPrivatePem);
}

RsaKey TZeltEAD::CarregarChavePublica() const {
  const std::string text = Ask(OnGetChavePublica);
  if (text.empty()) throw EZeltEADException("Chave RSA Publica não especificada no evento: \"OnGetChavePublica\"");
  return ReadKey(text, RsaKey::FromPublicPem);
}

ParDeChaves TZeltEAD::GerarChaves() { return PairOf(RsaKey::Generate(1024)); }  // the size that the record holds

ParDeChaves TZeltEAD::LerChavesPFX(BytesView ADadosPFX, std::string_view Senha) {
  return PairOf(RsaKey::FromPfx(ADadosPFX, Senha));
}

ParDeChaves TZeltEAD::LerChavesArquivoPFX(const std::string& AArquivoPFX, std::string_view Senha) {
  return LerChavesPFX(ReadContent(AArquivoPFX), Senha);
}

// The modulus and exponent come from the public key, so OnGetChavePublica must supply one even
// though nothing is signed here.
std::string TZeltEAD::GerarXMLeECFc(std::string_view NomeSwHouse) const {
  const RsaNumbers numbers = CalcularModuloeExpoente();
  return JoinLines({
      R"(<?xml version="1.0"?>)",
      "",
      "<empresa_desenvolvedora>",
      "  <nome>" + EscapeXml(NomeSwHouse) + "</nome>",
      "  <chave>",
      "    <modulo>" + numbers.Modulo + "</modulo>",
      "    <expoente_publico>" + numbers.Expoente + "</expoente_publico>",
      "  </chave>",
      "</empresa_desenvolvedora>",
  });
}

// The name becomes part of a path, so it is checked before the key is asked for or a file is
// written. The explicit length 4 keeps the NUL in the set of refused characters; without it the
// literal would end just before the NUL. Failures come as exceptions, so the result is true
// whenever there is one.
bool TZeltEAD::GerarXMLeECFc(std::string_view NomeSwHouse, std::string_view Diretorio) const {
  // On Windows a colon names a drive or a stream.
  if (NomeSwHouse.find_first_of(std::string_view("/\\:\0", 4)) != NomeSwHouse.npos) {
    throw EZeltEADException("Nome da Software House não pode conter separador de caminho");
  }
  EscreverArquivo(CaminhoComBarra(Diretorio).append(NomeSwHouse) + ".xml", GerarXMLeECFc(NomeSwHouse),
                  {.line_break = true});
  return true;
}

std::string TZeltEAD::ConverteXMLeECFcParaOpenSSL(const std::string& ArquivoXML) {
  return RsaKey::FromEcfXml(ReadContent(ArquivoXML)).PublicPem();
}

std::string TZeltEAD::ConverterChavePublicaDeOpenSSH(std::string_view AChavePublicaOpenSSH) {
  return RsaKey::FromOpenSsh(AChavePublicaOpenSSH).PublicPem();
}

// Hashes the content block by block so that OnProgress can follow it. With the default buffer,
// 70000 bytes are reported at 0, 32768, 65536 and 70000; empty content is reported once, at 0.
Bytes TZeltEAD::DigestOf(BytesView content, TZeltEADDgst digest) const {
  openssl::Method method;
  try {
    method = openssl::FetchDigest(AlgorithmOf(digest));
  } catch (const platform::Failure&) {
    throw EZeltEADException(UnknownDigestText(digest));
  }
  const Handle<EVP_MD_CTX, EVP_MD_CTX_free> context(EVP_MD_CTX_new());
  // From here on `sound` carries the first failure: it stops the loop and keeps EVP_DigestFinal_ex
  // from running on a context that is null or was not set up.
  bool sound = context && EVP_DigestInit_ex(context.get(), method.get(), nullptr);

  const auto report = [&](std::size_t position) {
    if (OnProgress) OnProgress(static_cast<std::int64_t>(position), static_cast<std::int64_t>(content.size()));
  };
  report(0);
  for (std::size_t position = 0; sound && position < content.size();) {
    // substr cuts the last block to what is left, so the position ends exactly at content.size().
    const BytesView block = content.substr(position, buffer_size_);
    sound = EVP_DigestUpdate(context.get(), block.data(), block.size());
    report(position += block.size());
  }
  Bytes result(EVP_MD_get_size(method.get()), '\0');
  if (!sound || !EVP_DigestFinal_ex(context.get(), Out(result), nullptr)) {
    throw EZeltEADException(UnknownDigestText(digest));
  }
  return result;
}

Bytes TZeltEAD::CalcularHash(BytesView content, TZeltEADDgst Digest, Output OutputType) const {
  return FormatHash(DigestOf(content, Digest), OutputType);
}

Bytes TZeltEAD::CalcularHash(const Strings& lines, TZeltEADDgst Digest, Output OutputType) const {
  return CalcularHash(TextOf(lines), Digest, OutputType);
}

Bytes TZeltEAD::CalcularHashArquivo(const std::string& NomeArquivo, TZeltEADDgst Digest, Output OutputType) const {
  return CalcularHash(ReadContent(NomeArquivo), Digest, OutputType);
}

std::string TZeltEAD::MD5FromFile(const std::string& APathArquivo) const {
  return CalcularHashArquivo(APathArquivo, TSSLDgst::dgstMD5);
}

// Hashes the ANSI bytes of the text, whereas MD5FromFile takes the bytes of the file as they are.
std::string TZeltEAD::MD5FromString(std::string_view AString) const {
  return CalcularHash(TextoParaAnsi(AString), TSSLDgst::dgstMD5);
}

// The key is loaded before the hashing, so a missing key fails at once and not after a long run of
// progress events.
Bytes TZeltEAD::CalcularAssinatura(BytesView content, TZeltEADDgst Digest, Output OutputType) const {
  const RsaKey key = CarregarChavePrivada();
  return FormatHash(key.Sign(Digest, DigestOf(content, Digest)), OutputType);
}

Bytes TZeltEAD::CalcularAssinatura(const Strings& lines, TZeltEADDgst Digest, Output OutputType) const {
  return CalcularAssinatura(TextOf(lines), Digest, OutputType);
}

Bytes TZeltEAD::CalcularAssinaturaArquivo(const std::string& NomeArquivo, TZeltEADDgst Digest,
                                          Output OutputType) const {
  return CalcularAssinatura(ReadContent(NomeArquivo), Digest, OutputType);
}

// `Assinatura` is taken as raw bytes. A signature that CalcularAssinatura gave in its default
// hexadecimal form has to be decoded first, as VerificarEAD does.
bool TZeltEAD::VerificarAssinatura(BytesView content, BytesView Assinatura, TZeltEADDgst Digest) const {
  const RsaKey key = CarregarChavePublica();
  return key.Verify(Digest, DigestOf(content, Digest), Assinatura);
}

bool TZeltEAD::VerificarAssinatura(const Strings& lines, BytesView Assinatura, TZeltEADDgst Digest) const {
  return VerificarAssinatura(TextOf(lines), Assinatura, Digest);
}

}  // namespace zelt
