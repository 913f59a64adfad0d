/*
 * Wraps a libcurl easy handle for the callers that share it. Building a CurlTransfer starts
 * libcurl once for the process, makes the handle and turns on certificate checks before the caller
 * sets options of its own. After a transfer, ErrorCode and ErrorText turn libcurl's result into an
 * http_error number and a message. Both read state left in the same handle, so they must be called
 * while it still lives.
 */
#include "platform/portable/curl.h"

#include <openssl/crypto.h>
#include <openssl/x509_vfy.h>

#include "platform/http.h"

namespace zelt::platform {
namespace {

// A result missing here becomes kInternal in ErrorCode.
constexpr std::pair<CURLcode, int> kErrorCodes[] = {
    {CURLE_OPERATION_TIMEDOUT, http_error::kTimeOut},
    {CURLE_URL_MALFORMAT, http_error::kInvalidUrl},
    {CURLE_COULDNT_RESOLVE_HOST, http_error::kNameNotResolved},
    {CURLE_COULDNT_RESOLVE_PROXY, http_error::kNameNotResolved},
    {CURLE_COULDNT_CONNECT, http_error::kCannotConnect},
    {CURLE_GOT_NOTHING, http_error::kConnectionAborted},
    {CURLE_PARTIAL_FILE, http_error::kConnectionAborted},
    {CURLE_SEND_ERROR, http_error::kConnectionReset},
    {CURLE_RECV_ERROR, http_error::kConnectionReset},
    {CURLE_WEIRD_SERVER_REPLY, http_error::kInvalidResponse},
    {CURLE_UNSUPPORTED_PROTOCOL, http_error::kInvalidResponse},
    {CURLE_SSL_CONNECT_ERROR, http_error::kSecureChannel},
    {CURLE_SSL_CACERT_BADFILE, http_error::kSecureChannel},
    {CURLE_USE_SSL_FAILED, http_error::kSecureChannel},
    {CURLE_PEER_FAILED_VERIFICATION, http_error::kBadServerCertificate},
    {CURLE_SSL_CERTPROBLEM, http_error::kPrivateKeyDenied},
};

// The chain did not lead to a root that OpenSSL knows. Other verdicts, such as an expired
// certificate, stay kBadServerCertificate.
bool IsUnknownRoot(long verdict) {
  return verdict == X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT || verdict == X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY ||
         verdict == X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT || verdict == X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN ||
         verdict == X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE;
}

CURL* NewHandle() {
  // Never undone: the host may be using libcurl too, and nothing may be torn down while the library unloads.
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  // The result of the start is kept, so after a failed one each later call throws as well.
  CURL* handle = started == CURLE_OK ? curl_easy_init() : nullptr;
  if (!handle) throw HttpFailure(HttpStep::OpenSession, http_error::kInternal, "libcurl did not start");
  return handle;
}

// libcurl reads the minimum from the low 16 bits and the maximum from the high ones: TLS 1.2 is 6,
// which gives 6 + 393216 = 393222.
long Only(long version) { return version | version << 16; }  // the lowest and the highest

}  // namespace

CurlTransfer::CurlTransfer() : handle_(NewHandle()) {
  // libcurl keeps this address and writes to it during calls, which is one reason why the object
  // cannot be copied.
  Set(CURLOPT_ERRORBUFFER, error_);
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_SSL_VERIFYPEER, 1L);
  Set(CURLOPT_SSL_VERIFYHOST, 2L);
  UseSystemRoots(*this);
}

bool CurlTransfer::SetProtocol(TSSLType protocol) {
  switch (protocol) {
    case TSSLType::LT_TLSv1: return Set(CURLOPT_SSLVERSION, Only(CURL_SSLVERSION_TLSv1_0));
    case TSSLType::LT_TLSv1_1: return Set(CURLOPT_SSLVERSION, Only(CURL_SSLVERSION_TLSv1_1));
    case TSSLType::LT_TLSv1_2: return Set(CURLOPT_SSLVERSION, Only(CURL_SSLVERSION_TLSv1_2));
    case TSSLType::LT_TLSv1_3: return Set(CURLOPT_SSLVERSION, Only(CURL_SSLVERSION_TLSv1_3));
    // SSL 2 and 3 give false. Other values give true and leave the range of versions to libcurl.
    default: return TlsLibrarySupports(protocol);
  }
}

long CurlTransfer::Number(CURLINFO info) const {
  long value = 0;
  curl_easy_getinfo(get(), info, &value);
  return value;
}

// The buffer holds the detailed message, if libcurl wrote one; otherwise its general text for the
// code is used.
std::string CurlTransfer::ErrorText(CURLcode result) const { return error_[0] ? error_ : curl_easy_strerror(result); }

int CurlTransfer::ErrorCode(CURLcode result) const {
  // libcurl has one code for a refused certificate, so OpenSSL's own verdict tells an unknown root
  // from the rest.
  if (result == CURLE_PEER_FAILED_VERIFICATION && IsUnknownRoot(Number(CURLINFO_SSL_VERIFYRESULT))) {
    return http_error::kUnknownRoot;
  }
  for (const auto& [native, code] : kErrorCodes) {
    if (native == result) return code;
  }
  return http_error::kInternal;
}

std::string TlsLibraryVersion() { return OpenSSL_version(OPENSSL_VERSION); }

bool TlsLibrarySupports(TSSLType protocol) { return protocol != TSSLType::LT_SSLv2 && protocol != TSSLType::LT_SSLv3; }

}  // namespace zelt::platform
