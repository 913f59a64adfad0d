#include "platform/win32/http.h"

// After windows.h.
#include <wincrypt.h>

#include "platform/portable/curl.h"

namespace zelt::platform {

HttpResponse ExchangeOnEngine(HttpEngine engine, const HttpRequest& request, Cancellation& cancellation) {
  if (engine == HttpEngine::kWinHttp) return ExchangeOverWinHttp(request, cancellation);
  if (engine == HttpEngine::kWinInet) return ExchangeOverWinInet(request, cancellation);
  return ExchangeOverCurl(request, cancellation, false);
}

void UseSystemRoots(CurlTransfer& transfer) {
  // No path of the build machine may be trusted on the user's.
  transfer.Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
  transfer.Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
  transfer.Set(CURLOPT_SSL_OPTIONS, static_cast<long>(CURLSSLOPT_NATIVE_CA));
}

std::string HttpErrorText(std::int64_t code) {
  constexpr DWORD kFlags = FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                           FORMAT_MESSAGE_MAX_WIDTH_MASK;
  wchar_t text[1024];
  DWORD length = FormatMessageW(kFlags, GetModuleHandleW(L"wininet.dll"), static_cast<DWORD>(code), 0, text,
                                std::size(text), nullptr);
  while (length > 0 && text[length - 1] <= L' ') --length;
  return Narrow({text, length});
}

void WindowsExchange::SetCertificate(SetOption set, void* handle, DWORD option) {
  progress_.Begin(HttpStep::SetCertificate);
  if (!request_.address.secure || !request_.certificate) return;
  const void* context = request_.certificate->NativeContext();
  if (!context) Fail(http_error::kNoPrivateKey);
  Check(set(handle, option, const_cast<void*>(context), sizeof(CERT_CONTEXT)));
}

void WindowsExchange::SetProxyUser(SetOption set, void* handle, DWORD user_option, DWORD password_option) {
  progress_.Begin(HttpStep::SetProxyUser);
  const auto set_text = [&](DWORD option, const std::string& text) {
    std::wstring wide = Widen(text);
    Check(set(handle, option, wide.data(), static_cast<DWORD>(wide.size())));
  };
  if (!HasText(request_.proxy.user)) return;
  set_text(user_option, request_.proxy.user);
  progress_.Begin(HttpStep::SetProxyPassword);
  if (HasText(request_.proxy.password)) set_text(password_option, request_.proxy.password);
}

std::wstring WindowsExchange::HeaderText() const {
  std::string text;
  for (const std::string& line : request_.headers) text += line + "\r\n";
  return Widen(text);
}

}  // namespace zelt::platform
