// What HTTP and SMTP share of libcurl. For src/platform/ only.
#pragma once

#include <curl/curl.h>

#include <string>

#include "platform/handle.h"
#include "platform/ssl_type.h"

namespace zelt::platform {

// A transfer that checks the server's chain and host name, and raises no signal in the host.
class CurlTransfer {
 public:
  CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  CURL* get() const { return handle_.get(); }

  template <class Value>
  bool Set(CURLoption option, Value value) {
    return curl_easy_setopt(get(), option, value) == CURLE_OK;
  }
  bool SetProtocol(TSSLType protocol);

  long Number(CURLINFO info) const;
  std::string ErrorText(CURLcode result) const;
  int ErrorCode(CURLcode result) const;  // one of http_error

 private:
  char error_[CURL_ERROR_SIZE] = {};
  Handle<CURL, curl_easy_cleanup> handle_;
};

// Each system says where its trusted roots are.
void UseSystemRoots(CurlTransfer& transfer);

}  // namespace zelt::platform
