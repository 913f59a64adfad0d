/*
 * Maps each TSSLDgst value to its setting name and platform algorithm through one table, and
 * formats finished hashes as text. Lookups go through RowOf, so a number outside the table ends in
 * an exception, not in a wrong algorithm.
 */
#include "framework/crypto/digests.h"

#include "common/encoding.h"
#include "common/exceptions.h"
#include "platform/portable/openssl.h"

namespace zelt {
namespace {

using enum platform::DigestAlgorithm;

struct DigestRow {
  const char* name;
  platform::DigestAlgorithm algorithm;
};

// In the order of TSSLDgst.
constexpr DigestRow kDigests[] = {
    {"dgstMD2", kMd2},  {"dgstMD4", kMd4},   {"dgstMD5", kMd5},       {"dgstRMD160", kRipemd160},
    {"dgstSHA", kSha0}, {"dgstSHA1", kSha1}, {"dgstSHA256", kSha256}, {"dgstSHA512", kSha512},
};

// A setting read from a file can hold any number.
const DigestRow& RowOf(TSSLDgst digest) {
  // A negative number wraps to a huge index here, so the single comparison below covers both ends
  // of the table.
  const auto index = static_cast<std::size_t>(digest);
  if (index >= std::size(kDigests)) throw EZeltDFeException("Digest " + std::to_string(index) + " não suportado");
  return kDigests[index];
}

}  // namespace

platform::DigestAlgorithm AlgorithmOf(TSSLDgst digest) { return RowOf(digest).algorithm; }

std::string DigestValueName(TSSLDgst digest) { return RowOf(digest).name; }

std::string UnknownDigestText(TSSLDgst digest) {
  return std::string("Erro ao carregar Digest: ") + platform::openssl::DigestName(AlgorithmOf(digest));
}

// Any output other than outHexa and outBase64 gives a copy of the raw bytes.
Bytes FormatHash(BytesView raw, TSSLHashOutput output) {
  if (output == TSSLHashOutput::outHexa) return BytesParaHex(raw);
  return output == TSSLHashOutput::outBase64 ? EncodeBase64(raw) : Bytes(raw);
}

std::string OpenSslVersionText() { return OpenSSL_version(OPENSSL_VERSION); }

// Asks the library in use at run time, not the headers. For example, 1.0.2 reports 0x1000200f,
// which is below the limit, and 3.0 reports 0x30000000, which is above it.
bool OpenSslIsOld() { return OpenSSL_version_num() < 0x10100000; }

}  // namespace zelt
