/*
 * Turns RSA keys to and from PEM, PFX, hexadecimal numbers, an XML fragment and an OpenSSH line,
 * and signs or verifies digests with them. Each factory ends in the one private constructor, which
 * takes ownership of the raw OpenSSL key and throws when it is null, so no factory returns an
 * empty object. The XML and OpenSSH readers reduce their input to a modulus and an exponent and go
 * through FromNumbers, which builds a public key only.
 */
#include "framework/crypto/rsa_key.h"

#include <openssl/core_names.h>
#include <openssl/param_build.h>
#include <openssl/pem.h>

#include "common/bits.h"
#include "common/encoding.h"
#include "common/strings.h"
#include "common/xml_text.h"
#include "framework/crypto/digests.h"
#include "platform/failure.h"
#include "platform/portable/openssl.h"

namespace zelt {
namespace {

using namespace platform::openssl;
using Number = Handle<BIGNUM, BN_free>;

constexpr char kUnreadableKey[] = "Erro ao ler a Chave";
constexpr std::string_view kSshKind = "ssh-rsa";

// Without it, OpenSSL would ask for an encrypted key's password on the host's terminal.
int NoPassword(char*, int, int, void*) { return -1; }

std::string TidyPem(std::string_view pem) { return ReplaceAll(TrimView(pem), kCrLf, "\n"); }

// BN_hex2bn stops at the first character that is not a hexadecimal digit and returns how many it
// read, a minus sign included, so "10G1" gives 2 against a size of 4 and is refused. The caller
// must rule out an empty string, which would pass the count with no number allocated for the sign
// test.
Number ParseNumber(const std::string& hex, const char* error) {
  BIGNUM* parsed = nullptr;
  const auto digits = static_cast<std::size_t>(BN_hex2bn(&parsed, hex.c_str()));
  Number number(parsed);
  if (digits != hex.size() || BN_is_negative(parsed)) throw EZeltEADException(error);
  return number;
}

std::string HexParameter(EVP_PKEY* key, const char* name) {
  BIGNUM* value = nullptr;
  if (!EVP_PKEY_get_bn_param(key, name, &value)) throw EZeltEADException("Erro ao ler chave Publica RSA");
  const Number number(value);
  // BN_print writes no leading zero, so the exponent 65537 comes out as "10001", with an odd
  // number of digits.
  return Written([&](BIO* out) { return BN_print(out, number.get()); });
}

// Two digits make one byte, so an odd count is padded: "10001" becomes "010001", the bytes 01 00
// 01.
Bytes BytesOf(const std::string& hex) { return HexParaBytes(hex.size() % 2 == 0 ? hex : '0' + hex); }

Bytes SshField(BytesView bytes) { return InteiroParaBytesBE(bytes.size(), 4).append(bytes); }

BytesView TakeSshField(BytesView& rest) {
  const auto size = static_cast<std::uint32_t>(BytesParaInteiro(Slice(rest, 0, 4)));
  const BytesView field = Slice(rest, 4, size);
  // A field cut short empties the rest as well, so the calls that follow find nothing instead of
  // reading from a wrong offset.
  if (field.size() != size) return rest = {};
  rest = Slice(rest, 4 + field.size());
  return field;
}

}  // namespace

RsaKey::RsaKey(EVP_PKEY* key, const char* error_when_null) : key_(key, EVP_PKEY_free) {
  if (!key) throw EZeltEADException(error_when_null);
}

RsaKey RsaKey::Generate(std::size_t bits) {
  const OwnContext own;
  return {EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", bits), "Erro ao gerar par de Chaves RSA"};
}

RsaKey RsaKey::FromPrivatePem(std::string_view pem) {
  const OwnContext own;
  return {PEM_read_bio_PrivateKey(Reader(TidyPem(pem)).get(), nullptr, NoPassword, nullptr), kUnreadableKey};
}

RsaKey RsaKey::FromPublicPem(std::string_view pem) {
  const OwnContext own;
  return {PEM_read_bio_PUBKEY(Reader(TidyPem(pem)).get(), nullptr, NoPassword, nullptr), kUnreadableKey};
}

RsaKey RsaKey::FromPfx(BytesView pfx, std::string_view password) {
  constexpr char kNotOpened[] = "Erro ao interpretar PFX";
  try {
    return {ReadPfx(pfx, password).key.release(), kNotOpened};
  } catch (const platform::Failure& failure) {
    throw EZeltEADException(failure.step == platform::certificate_step::kReadPfx ? "Erro ao ler PFX" : kNotOpened);
  }
}

RsaKey RsaKey::FromNumbers(const RsaNumbers& numbers) {
  if (numbers.Modulo.empty()) throw EZeltEADException("Erro: Modulo não informada");
  if (numbers.Expoente.empty()) throw EZeltEADException("Erro: Expoente não informado");
  const OwnContext own;
  const Number exponent = ParseNumber(numbers.Expoente, "Erro: Expoente inválido");
  const Number modulus = ParseNumber(numbers.Modulo, "Erro: Modulo inválido");

  // The builder keeps pointers to the numbers, not copies, so both must live until
  // OSSL_PARAM_BLD_to_param has run. A push or an init that fails leaves key null, and the
  // constructor reports it.
  const Handle<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
  const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* key = nullptr;
  if (builder && OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) &&
      OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()) &&
      EVP_PKEY_fromdata_init(context.get()) > 0) {
    const Handle<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
    EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_PUBLIC_KEY, parameters.get());
  }
  return {key, "Erro ao atribuir Chave lida"};
}

RsaKey RsaKey::FromEcfXml(std::string_view xml) {
  return FromNumbers({Trim(ConteudoTagXml(xml, "modulo")), Trim(ConteudoTagXml(xml, "expoente_publico"))});
}

RsaKey RsaKey::FromOpenSsh(std::string_view line) {
  // Without a blank, find gives npos and adding 1 wraps to 0, so a bare base64 text is read whole.
  // What follows the second blank, the key's comment, is dropped below.
  const std::string_view after_kind = line.substr(line.find(' ') + 1);
  const Bytes fields = DecodeBase64(after_kind.substr(0, after_kind.find(' ')));
  BytesView rest = fields;
  if (TakeSshField(rest) != kSshKind) throw EZeltEADException("Conteudo de chave Publica de OpenSSH inválido");
  // The exponent comes first in the line but second in RsaNumbers, and a braced list is evaluated
  // from left to right, so it has to be taken beforehand.
  const std::string exponent = BytesParaHex(TakeSshField(rest));
  return FromNumbers({BytesParaHex(TakeSshField(rest)), exponent});
}

std::string RsaKey::PrivatePem() const {
  const OwnContext own;
  return Written([&](BIO* out) {
    return PEM_write_bio_PrivateKey_traditional(out, key_.get(), nullptr, nullptr, 0, nullptr, nullptr);
  });
}

std::string RsaKey::PublicPem() const {
  const OwnContext own;
  return Written([&](BIO* out) { return PEM_write_bio_PUBKEY(out, key_.get()); });
}

RsaNumbers RsaKey::Numbers() const {
  const OwnContext own;
  return {HexParameter(key_.get(), OSSL_PKEY_PARAM_RSA_N), HexParameter(key_.get(), OSSL_PKEY_PARAM_RSA_E)};
}

std::string RsaKey::OpenSshLine() const {
  const RsaNumbers numbers = Numbers();
  // SSH integers are signed, so the zero byte keeps a modulus whose top bit is set from reading as
  // negative; a 2048-bit one then takes 257 bytes.
  const Bytes fields =
      SshField(kSshKind) + SshField(BytesOf(numbers.Expoente)) + SshField('\0' + BytesOf(numbers.Modulo));
  return std::string(kSshKind) + ' ' + EncodeBase64(fields);
}

Bytes RsaKey::Sign(TSSLDgst algorithm, BytesView digest) const {
  try {
    return SignDigest(key_.get(), AlgorithmOf(algorithm), digest);
  } catch (const platform::Failure& failure) {
    throw EZeltEADException("Erro ao assinar com a Chave Privada: " + failure.text);
  }
}

bool RsaKey::Verify(TSSLDgst algorithm, BytesView digest, BytesView signature) const {
  return VerifyDigest(key_.get(), AlgorithmOf(algorithm), digest, signature);
}

Bytes RsaKey::Recover(BytesView signature) const {
  const OwnContext own;
  const KeyContext context(EVP_PKEY_CTX_new_from_pkey(nullptr, key_.get(), nullptr));
  // Without padding the result is as long as the modulus, 256 bytes for a 2048-bit key.
  Bytes block(EVP_PKEY_get_size(key_.get()), '\0');
  std::size_t size = block.size();
  const bool done = context && EVP_PKEY_verify_recover_init(context.get()) > 0 &&
                    EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_NO_PADDING) > 0 &&
                    EVP_PKEY_verify_recover(context.get(), Out(block), &size, In(signature), signature.size()) > 0;
  block.resize(done ? size : 0);
  return block;
}

}  // namespace zelt
