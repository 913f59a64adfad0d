// What the back ends and the file signer share about digests.
#pragma once

#include "framework/crypto/ssl_types.h"
#include "platform/certificate.h"

namespace zelt {

platform::DigestAlgorithm AlgorithmOf(TSSLDgst digest);
std::string DigestValueName(TSSLDgst digest);    // "dgstSHA1"
std::string UnknownDigestText(TSSLDgst digest);  // for a digest that OpenSSL lacks

Bytes FormatHash(BytesView raw, TSSLHashOutput output);

std::string OpenSslVersionText();
bool OpenSslIsOld();  // before 1.1.0

}  // namespace zelt
