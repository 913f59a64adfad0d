// The HTTP back ends of the security facade, which creates them through CreateHttpBackEnd.
#pragma once

#include "framework/http/http_class.h"
#include "framework/http/win_req_resp.h"

namespace zelt {

// Over WinINet for httpWinINet, otherwise over WinHTTP. The only one that follows redirects.
class TDFeHttpWinHttp : public TDFeSSLHttpClass {
 public:
  TDFeHttpWinHttp(TSSLHttpLib kind, HttpSettingsSource settings);

 private:
  void Transmit() override;

  TZeltWinReqResp engine_;
};

// What the two back ends over libcurl share.
class CurlBackEnd : public TDFeSSLHttpClass {
 public:
  using TDFeSSLHttpClass::TDFeSSLHttpClass;

 protected:
  // Adds the address, the settings, the SOAP action, the caller's headers and the body. Throws platform::HttpFailure.
  void Exchange(platform::HttpRequest request, const HttpSettings& settings);
};

// Reports Windows Sockets codes, such as 10060 for a time-out.
class TDFeHttpOpenSSL : public CurlBackEnd {
 public:
  using CurlBackEnd::CurlBackEnd;

 private:
  void Transmit() override;
};

// The SOAP transport. It leaves the TLS version to the two ends.
class TDFeHttpIndy : public CurlBackEnd {
 public:
  using CurlBackEnd::CurlBackEnd;

 private:
  void Transmit() override;
};

}  // namespace zelt
