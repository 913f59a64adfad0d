// WinHTTP is driven asynchronously, because only then may a request be closed while it is under way.
#include "platform/process.h"
#include "platform/win32/http.h"
// After windows.h.
#include <winhttp.h>

#include <condition_variable>
#include <optional>
#include <utility>

#include "platform/handle.h"

namespace zelt::platform {
namespace {

using Internet = Handle<void, WinHttpCloseHandle>;

DWORD ProtocolMask(TSSLType protocol) {
  constexpr DWORD kMasks[] = {2728, 8, 32, 128, 512, 2048, 8192};  // in the order of TSSLType; "all" stops at TLS 1.2
  const auto index = static_cast<std::size_t>(protocol);
  // A value outside the table takes the first mask instead of reading past the end.
  return kMasks[index < std::size(kMasks) ? index : 0];
}

// All that WinHTTP's threads touch. It lives until they report the request closed.
struct Call {
  // The result of one operation. An error of 0 means success, and the count matters only for a
  // read.
  struct Outcome {
    DWORD error = 0;
    DWORD count = 0;
  };

  // Makes the change and wakes the waiters under one lock, so a waiter can't test its condition
  // between the two and miss the wake-up.
  template <class Change>
  void Update(Change change) {
    const std::lock_guard lock(mutex);
    change();
    changed.notify_all();
  }

  std::mutex mutex;
  std::condition_variable changed;
  // Empty while an operation is under way. Await takes the value out again, so the next wait can't
  // mistake an old result for its own.
  std::optional<Outcome> outcome;
  // Stays set once raised, so a later Await with no outcome at hand ends at once.
  bool cancelled = false;
  bool closed = false;
  // A reference to itself, held from Watch until the closing notice. It keeps the texts and the
  // buffer valid for WinHTTP even when the exchange is already gone.
  std::shared_ptr<Call> self;

  // Copies of what is sent, because the caller's request may end before WinHTTP has let go of the
  // memory.
  std::wstring headers;
  Bytes body;
  char buffer[kHttpReadSize];
};

// Runs on WinHTTP's threads. The context is the bare pointer that Watch set, valid because the
// call still holds itself through self.
void CALLBACK OnStatus(HINTERNET, DWORD_PTR context, DWORD status, void* information, DWORD length) {
  Call* call = reinterpret_cast<Call*>(context);
  if (!call) return;
  switch (status) {
    case WINHTTP_CALLBACK_STATUS_SENDREQUEST_COMPLETE:
    case WINHTTP_CALLBACK_STATUS_HEADERS_AVAILABLE:
    // For a finished read the length is the number of bytes read, and 0 marks the end of the body.
    // Send and Receive ignore it for the other two notices.
    case WINHTTP_CALLBACK_STATUS_READ_COMPLETE: return call->Update([&] { call->outcome = {.count = length}; });
    case WINHTTP_CALLBACK_STATUS_REQUEST_ERROR:
      return call->Update([&] { call->outcome = {.error = static_cast<WINHTTP_ASYNC_RESULT*>(information)->dwError}; });
    case WINHTTP_CALLBACK_STATUS_HANDLE_CLOSING: {
      // Taken out of the call first, so that this reference outlasts Update. Once closed is set,
      // the destructor may drop the other one, and the mutex must not vanish while it is still
      // locked here.
      const std::shared_ptr<Call> last = std::move(call->self);
      return call->Update([&] { call->closed = true; });
    }
  }
}

// Takes one request from session to connection to request handle. Each asynchronous step is
// started on the caller's thread, which then blocks in Await until OnStatus or a cancellation
// wakes it.
class WinHttpExchange : WindowsExchange {
 public:
  WinHttpExchange(const HttpRequest& request, Cancellation& cancellation) : WindowsExchange(request, cancellation) {}

  // Closing the request brings on the closing notice, so it comes before the wait. Without a
  // callback in place no notice would come, and there is nothing to wait for.
  ~WinHttpExchange() {
    handle_.reset();
    if (!watched_) return;
    std::unique_lock lock(call_->mutex);
    // The wait is limited to half a second so that a slow close can't hold up the caller. The call
    // itself outlives this object through self.
    if (call_->changed.wait_for(lock, std::chrono::milliseconds(500), [&] { return call_->closed; })) return;
    // The last notice is still to come, so the code that takes it must stay loaded.
    lock.unlock();
    StayLoaded();
  }

  HttpResponse Run() {
    // Only raises the flag and wakes Await; the handle is closed later by the destructor. As a
    // local of Run, the listener is gone before the members it uses.
    const Cancellation::Listener listener(cancellation_, [this] { call_->Update([&] { call_->cancelled = true; }); });
    OpenSession();
    OpenRequest();
    Send();
    Receive();
    return progress_.Finish();
  }

 private:
  void SetNumber(HINTERNET handle, DWORD option, DWORD value) {
    Check(WinHttpSetOption(handle, option, &value, sizeof value));
  }

  void OpenSession() {
    progress_.Begin(HttpStep::OpenSession);
    // A proxy given in the request replaces the default setting, and only then is localhost
    // exempted from it.
    const bool named = !request_.proxy.host.empty();
    const std::wstring agent = Widen(request_.user_agent);
    const std::wstring proxy = Widen(request_.proxy.HostAndPort());
    session_.reset(
        Check(WinHttpOpen(agent.c_str(), named ? WINHTTP_ACCESS_TYPE_NAMED_PROXY : WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                          named ? proxy.c_str() : nullptr, named ? L"localhost" : nullptr, WINHTTP_FLAG_ASYNC)));
    progress_.Begin(HttpStep::SetTimeOut);
    // Zero or less keeps WinHTTP's own limits. Otherwise each phase gets the full time: with 5000,
    // resolving may take five seconds and connecting another five. The wait for the response has
    // an option of its own.
    if (const int limit = request_.timeout_ms; limit > 0) {
      Check(WinHttpSetTimeouts(session_.get(), limit, limit, limit, limit));
      SetNumber(session_.get(), WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, limit);
    }
    progress_.Begin(HttpStep::SetProtocol);
    if (request_.address.secure)
      SetNumber(session_.get(), WINHTTP_OPTION_SECURE_PROTOCOLS, ProtocolMask(request_.protocol));
  }

  void OpenRequest() {
    const HttpAddress& address = request_.address;
    progress_.Begin(HttpStep::OpenConnection);
    const std::wstring host = Widen(address.BracketedHost());
    connection_.reset(Check(WinHttpConnect(session_.get(), host.c_str(), static_cast<INTERNET_PORT>(address.port), 0)));

    progress_.Begin(HttpStep::OpenRequest);
    const std::wstring method = Widen(request_.method);
    const std::wstring target = Widen(address.target);
    handle_.reset(Check(WinHttpOpenRequest(connection_.get(), method.c_str(), target.c_str(), nullptr, nullptr, nullptr,
                                           address.secure ? WINHTTP_FLAG_SECURE : 0)));
    // A redirect comes back to the caller as an ordinary response.
    SetNumber(handle_.get(), WINHTTP_OPTION_DISABLE_FEATURE, WINHTTP_DISABLE_REDIRECTS);
    Watch();

    SetCertificate(WinHttpSetOption, handle_.get(), WINHTTP_OPTION_CLIENT_CERT_CONTEXT);
    progress_.Begin(HttpStep::SetSecurityFlags);  // left as they are, with every check of the server in force
    SetProxyUser(WinHttpSetOption, handle_.get(), WINHTTP_OPTION_PROXY_USERNAME, WINHTTP_OPTION_PROXY_PASSWORD);
  }

  void Watch() {
    DWORD_PTR context = reinterpret_cast<DWORD_PTR>(call_.get());
    Check(WinHttpSetOption(handle_.get(), WINHTTP_OPTION_CONTEXT_VALUE, &context, sizeof context));
    constexpr DWORD kNotices = WINHTTP_CALLBACK_FLAG_ALL_COMPLETIONS | WINHTTP_CALLBACK_FLAG_HANDLES;
    // Success returns the previous callback, which is null for a new handle, so only the special
    // invalid value means failure.
    Check(WinHttpSetStatusCallback(handle_.get(), OnStatus, kNotices, 0) != WINHTTP_INVALID_STATUS_CALLBACK);
    // Set only after the callback is in place. Earlier, a failure would leave the call holding
    // itself with no closing notice to release it.
    call_->self = call_;
    watched_ = true;
  }

  // Waits for the operation just started, and gives its byte count.
  DWORD Await(BOOL started) {
    // An operation that could not start is reported here, not waited for.
    Check(started);
    std::unique_lock lock(call_->mutex);
    call_->changed.wait(lock, [&] { return call_->outcome || call_->cancelled; });
    // A result that has arrived wins over a cancellation. If a read finishes just as the user
    // cancels, its bytes are still returned, and the next wait gives kCancelled unless its own
    // result is already there.
    const Call::Outcome outcome =
        std::exchange(call_->outcome, std::nullopt).value_or(Call::Outcome{http_error::kCancelled});
    lock.unlock();
    if (outcome.error != 0) Fail(outcome.error);
    return outcome.count;
  }

  void Send() {
    progress_.Begin(HttpStep::SetHeaders);
    call_->headers = HeaderText();
    // Both copies must be complete before the send, because WinHTTP is handed pointers into them.
    call_->body = request_.body;
    progress_.Begin(HttpStep::Send);
    const auto header_size = static_cast<DWORD>(call_->headers.size());
    const auto size = static_cast<DWORD>(call_->body.size());
    Await(WinHttpSendRequest(handle_.get(), header_size ? call_->headers.c_str() : nullptr, header_size,
                             size ? call_->body.data() : nullptr, size, size,
                             reinterpret_cast<DWORD_PTR>(call_.get())));
    progress_.Sent(size);
  }

  void Receive() {
    progress_.Begin(HttpStep::Receive);
    Await(WinHttpReceiveResponse(handle_.get(), nullptr));
    const auto query = [&](DWORD what, void* value, DWORD* size) {
      return WinHttpQueryHeaders(handle_.get(), what, nullptr, value, size, nullptr);
    };
    DWORD status = 0, status_size = sizeof status;
    query(WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER, &status, &status_size);
    progress_.TakeHeaders(static_cast<int>(status), QueryText([&](void* text, DWORD* size) {
                            return query(WINHTTP_QUERY_RAW_HEADERS_CRLF, text, size);
                          }));
    // The count starts at 1 only to enter the loop. Reads of 900, 100 and 0 bytes make three
    // rounds, the last handing over an empty piece.
    for (DWORD count = 1; count > 0;) {
      progress_.Begin(HttpStep::Read);
      count = Await(WinHttpReadData(handle_.get(), call_->buffer, sizeof call_->buffer, nullptr));
      progress_.TakeBody({call_->buffer, count});
    }
  }

  // Declared first and so destroyed last, after the handles below have closed from request to
  // session.
  const std::shared_ptr<Call> call_ = std::make_shared<Call>();
  bool watched_ = false;
  Internet session_;
  Internet connection_;
  Internet handle_;
};

}  // namespace

// The exchange is a temporary, so its destructor, with the wait for the closing notice, has run
// before the caller gets the response.
HttpResponse ExchangeOverWinHttp(const HttpRequest& request, Cancellation& cancellation) {
  return WinHttpExchange(request, cancellation).Run();
}

std::string BrowserProxyList() {
  WINHTTP_CURRENT_USER_IE_PROXY_CONFIG settings{};
  if (!WinHttpGetIEProxyConfigForCurrentUser(&settings)) return {};
  using Text = Handle<wchar_t, GlobalFree>;
  // The caller must free all three texts, so the two that go unused are held as well.
  const Text script(settings.lpszAutoConfigUrl), proxy(settings.lpszProxy), bypass(settings.lpszProxyBypass);
  return proxy ? Narrow(proxy.get()) : std::string();
}

}  // namespace zelt::platform
