// The two Windows engines, in files of their own because winhttp.h and wininet.h exclude each other.
#pragma once

#include "platform/certificate.h"
#include "platform/http_engines.h"
#include "platform/win32/wide.h"

namespace zelt::platform {

HttpResponse ExchangeOverWinHttp(const HttpRequest& request, Cancellation& cancellation);
HttpResponse ExchangeOverWinInet(const HttpRequest& request, Cancellation& cancellation);

// The steps that both engines take in the same way.
class WindowsExchange {
 protected:
  WindowsExchange(const HttpRequest& request, Cancellation& cancellation)
      : request_(request), cancellation_(cancellation), progress_(request, cancellation) {}

  [[noreturn]] void Fail(DWORD error) const { progress_.Fail(error, HttpErrorText(error)); }

  template <class Result>
  Result Check(Result result) const {
    if (!result) Fail(GetLastError());
    return result;
  }

  using SetOption = BOOL(WINAPI*)(void* handle, DWORD option, void* value, DWORD size);
  void SetCertificate(SetOption set, void* handle, DWORD option);
  void SetProxyUser(SetOption set, void* handle, DWORD user_option, DWORD password_option);
  std::wstring HeaderText() const;

  // The text that `query(buffer, &bytes)` gives, once it was asked for its size.
  template <class Query>
  std::string QueryText(Query query) const {
    DWORD size = 0;
    if (!query(nullptr, &size) && GetLastError() != ERROR_INSUFFICIENT_BUFFER) Fail(GetLastError());
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    Check(query(text.data(), &size));
    return Narrow(text.c_str());
  }

  const HttpRequest& request_;
  Cancellation& cancellation_;
  HttpProgress progress_;
};

}  // namespace zelt::platform
