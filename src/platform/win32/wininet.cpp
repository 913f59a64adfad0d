/*
 * Carries out one HTTP request with WinINet's blocking calls, and reads the proxy set for the
 * system. An exchange opens session, connection and request, each from the one before, then sends
 * and reads until a read brings no bytes. The request handle is shared with whoever cancels, so it
 * is swapped out atomically before it is closed. The proxy lookup at the end needs no exchange and
 * asks for the global options through a null handle.
 */
#include "platform/win32/http.h"
// After windows.h.
#include <wininet.h>

#include <atomic>

#include "platform/handle.h"

namespace zelt::platform {
namespace {

// The option is set on the session handle itself, so it has to come before the close.
void CloseSession(HINTERNET session) {
  InternetSetOptionW(session, INTERNET_OPTION_END_BROWSER_SESSION, nullptr, 0);
  InternetCloseHandle(session);
}

class WinInetExchange : WindowsExchange {
 public:
  WinInetExchange(const HttpRequest& request, Cancellation& cancellation) : WindowsExchange(request, cancellation) {}
  // The request handle is a plain value that doesn't close itself. It goes here, before the
  // members for connection and session close theirs.
  ~WinInetExchange() { CloseRequest(); }

  // The listener is added only once there is a request handle to close, and it ends with Run,
  // before the object does.
  HttpResponse Run() {
    OpenSession();
    OpenRequest();
    // Closing the handle is WinINet's way to make a blocked call return.
    const Cancellation::Listener listener(cancellation_, [this] { CloseRequest(); });
    Send();
    Receive();
    return progress_.Finish();
  }

 private:
  void CloseRequest() {
    // Whoever swaps first gets the handle and the other gets null. After a cancellation the
    // listener has closed it, so the destructor finds null and doesn't close it twice.
    if (const HINTERNET handle = handle_.exchange(nullptr)) InternetCloseHandle(handle);
  }

  void SetTimeOuts(HINTERNET handle) {
    DWORD limit = request_.timeout_ms;
    // Zero or less keeps WinINet's own limits.
    if (request_.timeout_ms <= 0) return;
    for (const DWORD option :
         {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT}) {
      Check(InternetSetOptionW(handle, option, &limit, sizeof limit));
    }
  }

  void OpenSession() {
    progress_.Begin(HttpStep::OpenSession);
    // A proxy given in the request is used by name; without one, WinINet takes the system's
    // configuration.
    const bool named = !request_.proxy.host.empty();
    const std::wstring agent = Widen(request_.user_agent);
    const std::wstring proxy = Widen(request_.proxy.HostAndPort());
    session_.reset(Check(InternetOpenW(agent.c_str(), named ? INTERNET_OPEN_TYPE_PROXY : INTERNET_OPEN_TYPE_PRECONFIG,
                                       named ? proxy.c_str() : nullptr, nullptr, 0)));
    progress_.Begin(HttpStep::SetTimeOut);
    SetTimeOuts(session_.get());
  }

  void OpenRequest() {
    const HttpAddress& address = request_.address;
    progress_.Begin(HttpStep::OpenConnection);
    const std::wstring host = Widen(address.BracketedHost());
    connection_.reset(Check(InternetConnectW(session_.get(), host.c_str(), static_cast<INTERNET_PORT>(address.port),
                                             nullptr, nullptr, INTERNET_SERVICE_HTTP, 0, 0)));

    progress_.Begin(HttpStep::OpenRequest);
    // A secure request also stays out of the cache and keeps its connection open. A plain one gets
    // only the flag against redirects.
    constexpr DWORD kSecure = INTERNET_FLAG_NO_CACHE_WRITE | INTERNET_FLAG_KEEP_CONNECTION | INTERNET_FLAG_SECURE;
    const std::wstring method = Widen(request_.method);
    const std::wstring target = Widen(address.target);
    handle_ = Check(HttpOpenRequestW(connection_.get(), method.c_str(), target.c_str(), nullptr, nullptr, nullptr,
                                     INTERNET_FLAG_NO_AUTO_REDIRECT | (address.secure ? kSecure : 0), 0));
    SetTimeOuts(handle_);  // Wine's requests do not inherit the session's

    SetCertificate(InternetSetOptionW, handle_, INTERNET_OPTION_CLIENT_CERT_CONTEXT);
    progress_.Begin(HttpStep::SetSecurityFlags);  // left as they are, with every check of the server in force
    SetProxyUser(InternetSetOptionW, handle_, INTERNET_OPTION_PROXY_USERNAME, INTERNET_OPTION_PROXY_PASSWORD);
  }

  void Send() {
    progress_.Begin(HttpStep::SetHeaders);
    // The call is skipped for an empty text, as there is nothing to add.
    if (const std::wstring headers = HeaderText(); !headers.empty()) {
      Check(HttpAddRequestHeadersW(handle_, headers.c_str(), static_cast<DWORD>(headers.size()), HTTP_ADDREQ_FLAG_ADD));
    }
    progress_.Begin(HttpStep::Send);
    const auto size = static_cast<DWORD>(request_.body.size());
    // The body is passed without a copy, since this call returns only when WinINet has finished
    // with it. The cast is there because the parameter isn't const, though the data is only read.
    Check(HttpSendRequestW(handle_, nullptr, 0, size ? const_cast<char*>(request_.body.data()) : nullptr, size));
    progress_.Sent(size);
  }

  void Receive() {
    progress_.Begin(HttpStep::Receive);
    const auto query = [&](DWORD what, void* value, DWORD* size) {
      return HttpQueryInfoW(handle_, what, value, size, nullptr);
    };
    DWORD status = 0, status_size = sizeof status;
    // The number flag delivers the status as a DWORD instead of text.
    query(HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &status_size);
    progress_.TakeHeaders(static_cast<int>(status), QueryText([&](void* text, DWORD* size) {
                            return query(HTTP_QUERY_RAW_HEADERS_CRLF, text, size);
                          }));
    Bytes buffer(kHttpReadSize, '\0');
    // The count starts at 1 only to enter the loop. A successful read of 0 bytes is the end of the
    // body.
    for (DWORD count = 1; count > 0;) {
      progress_.Begin(HttpStep::Read);
      Check(InternetReadFile(handle_, buffer.data(), kHttpReadSize, &count));
      progress_.TakeBody({buffer.data(), count});
    }
    progress_.CheckNotCancelled();  // a closed request can look like the end of the body
  }

  // Declared before the connection, so that it is closed after it.
  Handle<void, CloseSession> session_;
  Handle<void, InternetCloseHandle> connection_;
  // Null before the request is opened and again after a cancellation. A WinINet call that starts
  // after that gets the null handle and fails.
  std::atomic<HINTERNET> handle_ = nullptr;
};

std::string GlobalTextOption(DWORD option) {
  wchar_t text[512] = {};
  // One less than the array holds, so the last zero stays in place and ends the text. A query that
  // fails gives an empty string.
  DWORD size = std::size(text) - 1;
  return InternetQueryOptionW(nullptr, option, text, &size) ? Narrow(text) : std::string();
}

}  // namespace

HttpResponse ExchangeOverWinInet(const HttpRequest& request, Cancellation& cancellation) {
  return WinInetExchange(request, cancellation).Run();
}

HttpProxy InternetProxyList() {
  // The texts come in 8-bit form, in the space behind the structure.
  struct Setting {
    // The first three members are what WinINet fills in, so their order and types must match its
    // proxy structure. The pointers may lead into texts, so they are good only as long as the
    // structure lives.
    DWORD access;
    const char* proxy;
    const char* bypass;
    char texts[16384];
  };
  const auto setting = std::make_unique<Setting>();
  DWORD size = sizeof(Setting);
  // All three must hold: the query worked, the access type is a named proxy, and there is a text.
  // A direct connection therefore gives an empty result.
  const bool named = InternetQueryOptionA(nullptr, INTERNET_OPTION_PROXY, setting.get(), &size) &&
                     setting->access == INTERNET_OPEN_TYPE_PROXY && setting->proxy;
  if (!named) return {};
  // The text is passed on whole, without splitting it into single proxies or host and port.
  return {.host = setting->proxy,
          .user = GlobalTextOption(INTERNET_OPTION_PROXY_USERNAME),
          .password = GlobalTextOption(INTERNET_OPTION_PROXY_PASSWORD)};
}

}  // namespace zelt::platform
