/*
 * Serves HTTP on a loopback socket, one request to a connection, with TLS through OpenSSL where
 * the server asks for it. One thread accepts and starts a thread for each connection, which reads
 * the request through a Channel, records it, runs the handler and writes the reply. The records
 * have one mutex and the handler another, so a slow handler does not hold up Requests or
 * WaitForRequests. The destructor stops the accepting thread first, then ends and joins the
 * connections.
 */
#include "support/http_server.h"

#include <fmt/core.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <optional>
#include <thread>

#include "common/url.h"
#include "platform/portable/openssl.h"
#include "support/certificates.h"
#include "support/loopback.h"
#include "support/pem_objects.h"

namespace zelt::test {
namespace {

namespace openssl = platform::openssl;

using TlsContext = Handle<SSL_CTX, SSL_CTX_free>;

// Null for a server without TLS, which Channel and Url take as the sign for plain HTTP.
TlsContext MakeTlsContext(Security security) {
  if (security == Security::kNone) return nullptr;
  TrustTestRoot();
  const TestCertificate own = security == Security::kUnknownRoot ? MakeServerCertificate("localhost", false)
                              : security == Security::kWrongHost ? MakeServerCertificate("outro.example")
                                                                 : ServerCertificate();
  TlsContext context(SSL_CTX_new(TLS_server_method()));
  const openssl::Key key = ReadKey(own.key_pem);
  // The context takes references of its own, so the handles here may go when this returns.
  if (SSL_CTX_use_certificate(context.get(), ReadCertificate(own.certificate_pem).get()) != 1 ||
      SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1) {
    throw std::runtime_error("the server's certificate does not load");
  }
  // With neither a session cache nor tickets, each connection makes a full handshake, and its
  // client certificate is asked for and checked anew.
  SSL_CTX_set_session_cache_mode(context.get(), SSL_SESS_CACHE_OFF);
  SSL_CTX_set_options(context.get(), SSL_OP_NO_TICKET);
  SSL_CTX_set_num_tickets(context.get(), 0);
  if (security == Security::kMutualTls) {
    const openssl::X509Certificate root = ReadCertificate(RootCertificate().certificate_pem);
    // The root is needed twice: the store verifies the client's chain, while the CA list only
    // tells the client which issuers will do. Neither call takes over root.
    X509_STORE_add_cert(SSL_CTX_get_cert_store(context.get()), root.get());
    SSL_CTX_add_client_CA(context.get(), root.get());
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
    // The certificates are dated by the library's clock, which a test may have moved.
    X509_VERIFY_PARAM_set_flags(SSL_CTX_get0_param(context.get()), X509_V_FLAG_NO_CHECK_TIME);
  }
  return context;
}

// A connection, with or without TLS. OpenSSL works on memory, since its own socket writes could raise SIGPIPE.
class Channel {
 public:
  Channel(const Socket& socket, SSL_CTX* context) : socket_(socket), tls_(context ? SSL_new(context) : nullptr) {
    if (!tls_) return;
    // The SSL owns and frees both BIOs. The first holds bytes that came from the socket, the
    // second those that are to go out.
    SSL_set_bio(tls_.get(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
    SSL_set_accept_state(tls_.get());
  }

  // Gives the next piece of plain data, or nothing once the peer has closed or TLS has failed.
  // OpenSSL first works on what it has, and the socket is read only when it wants more.
  Bytes Read() {
    if (!tls_) return socket_.Receive();
    for (char buffer[16384];;) {
      const int count = SSL_read(tls_.get(), buffer, sizeof buffer);
      // Must come before the wait below: a handshake answer left in the memory BIO would keep the
      // client waiting for the server and the server for the client.
      Flush();
      if (count > 0) return Bytes(buffer, count);
      const Bytes raw = SSL_get_error(tls_.get(), count) == SSL_ERROR_WANT_READ ? socket_.Receive() : Bytes();
      if (raw.empty()) return {};
      BIO_write(SSL_get_rbio(tls_.get()), raw.data(), static_cast<int>(raw.size()));
    }
  }

  void WriteLast(BytesView bytes) {
    if (!tls_) return void(socket_.Send(bytes));
    SSL_write(tls_.get(), bytes.data(), static_cast<int>(bytes.size()));
    // Puts the TLS close notice behind the reply, and one Flush sends both. Nothing can be written
    // after it.
    SSL_shutdown(tls_.get());
    Flush();
  }

  // Of use only after the handshake, so ReadRequest asks for it once the head has been read.
  std::string ClientName() const {
    const X509* certificate = tls_ ? SSL_get0_peer_certificate(tls_.get()) : nullptr;
    char name[256] = {};
    if (certificate) X509_NAME_get_text_by_NID(X509_get_subject_name(certificate), NID_commonName, name, sizeof name);
    return name;
  }

 private:
  void Flush() {
    BIO* out = SSL_get_wbio(tls_.get());
    Bytes raw(BIO_ctrl_pending(out), '\0');
    if (BIO_read(out, raw.data(), static_cast<int>(raw.size())) > 0) socket_.Send(raw);
  }

  const Socket& socket_;
  Handle<SSL, SSL_free> tls_;
};

// Gives nothing when the client leaves before the head or the announced body is complete, or when
// the first line is not three words.
std::optional<ReceivedRequest> ReadRequest(Channel& channel) {
  Bytes data;
  const auto read_more = [&] {
    const Bytes piece = channel.Read();
    data += piece;
    return !piece.empty();
  };
  while (!Contains(data, "\r\n\r\n")) {
    if (!read_more()) return std::nullopt;
  }
  const std::size_t body_start = data.find("\r\n\r\n") + 4;
  // Of the four bytes that end the head, the first CRLF closes the last header and is kept; the
  // second is the blank line and is cut.
  const Strings lines = SplitLines(data.substr(0, body_start - 2));
  const Strings words = Split(lines.at(0), ' ');
  if (words.size() != 3) return std::nullopt;
  ReceivedRequest request = {words[0], words[1], {lines.begin() + 1, lines.end()}, {}, channel.ClientName()};
  // Without a Content-Length no more is read, and the body is whatever came along with the head.
  while (data.size() < body_start + StrToIntDef(request.Header("Content-Length"), 0)) {
    if (!read_more()) return std::nullopt;
  }
  request.body = data.substr(body_start);
  return request;
}

Bytes ReplyText(const Reply& reply) {
  Strings headers = reply.headers;
  if (FindHeader(headers, "Content-Length").empty())
    headers.push_back(fmt::format("Content-Length: {}", reply.body.size()));
  // Connection: close holds because Serve reads a single request and then ends the connection.
  return fmt::format("HTTP/1.1 {} {}\r\n{}Connection: close\r\n\r\n{}", reply.status,
                     reply.status < 300 ? "OK" : "Not OK", JoinLines(headers), reply.body);
}

}  // namespace

class HttpServer::Implementation {
 public:
  Implementation(Handler handler, Security security) : tls(MakeTlsContext(security)), handler_(std::move(handler)) {}

  ~Implementation() {
    // Set before the knock, so that the accepting thread finds it when it wakes. Once that thread
    // is joined, nothing else changes connections_, and the loop needs no lock.
    stopping_ = true;
    listener.Knock();
    acceptor_.join();
    for (Connection& connection : connections_) {
      // Ends a Receive that is still waiting, as in a stalled reply, so that the thread can finish
      // and be joined.
      connection.socket.Shutdown();
      connection.thread.join();
    }
  }

  const TlsContext tls;
  const Socket listener = Socket::Listen();
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<ReceivedRequest> requests;
  std::atomic<bool> recording = true;

 private:
  struct Connection {
    explicit Connection(Socket peer) : socket(std::move(peer)) {}

    Socket socket;
    std::thread thread;
    std::atomic<bool> done = false;
  };

  void AcceptAll() {
    while (!stopping_) {
      Socket peer = listener.Accept();
      // Joins and drops the connections that have finished, so they do not pile up. Since done is
      // the last thing a thread sets, the join hardly waits.
      connections_.remove_if([](Connection& old) { return old.done && (old.thread.join(), true); });
      if (!peer || stopping_) continue;
      Connection& connection = connections_.emplace_back(std::move(peer));
      connection.thread = std::thread([this, &connection] {
        Serve(connection.socket);
        connection.socket.Shutdown();
        OPENSSL_thread_stop();  // on Windows nothing else frees what OpenSSL keeps for a thread
        connection.done = true;
      });
    }
  }

  void Serve(const Socket& socket) {
    Channel channel(socket, tls.get());
    const std::optional<ReceivedRequest> request = ReadRequest(channel);
    if (!request) return;
    const Reply reply = Answer(*request);
    if (reply.action == Reply::Action::kAnswer) channel.WriteLast(ReplyText(reply));
    // Reads and discards until the client leaves or the destructor shuts the socket down. A kDrop
    // reply matches neither this line nor the one above, so the connection just closes.
    while (reply.action == Reply::Action::kStall && !socket.Receive().empty()) {
    }
  }

  // Records the request before the handler runs, so WaitForRequests may return while the reply is
  // still being made.
  Reply Answer(const ReceivedRequest& request) {
    {
      const std::lock_guard lock(mutex);
      if (recording) requests.push_back(request);
      arrived.notify_all();
    }
    const std::lock_guard one_at_a_time(handler_mutex_);
    try {
      return handler_(request);
    } catch (const std::exception& error) {
      return {error.what(), 500};
    }
  }

  const Handler handler_;
  std::mutex handler_mutex_;
  // A list, because each thread holds a reference to its Connection, which must not move when
  // others come and go.
  std::list<Connection> connections_;
  std::atomic<bool> stopping_ = false;
  // Declared last: the thread starts at once and uses members above, which must be built by then.
  std::thread acceptor_{[this] { AcceptAll(); }};
};

std::string ReceivedRequest::Header(std::string_view name) const { return FindHeader(headers, name); }

HttpServer::HttpServer(Handler handler, Security security)
    : implementation_(std::make_unique<Implementation>(std::move(handler), security)) {}

HttpServer::~HttpServer() = default;

int HttpServer::Port() const { return implementation_->listener.Port(); }

std::string HttpServer::Url(std::string_view target) const {
  return fmt::format("{}:{}{}", implementation_->tls ? "https://localhost" : "http://127.0.0.1", Port(), target);
}

std::vector<ReceivedRequest> HttpServer::Requests() const {
  const std::lock_guard lock(implementation_->mutex);
  return implementation_->requests;
}

bool HttpServer::WaitForRequests(std::size_t count) const {
  std::unique_lock lock(implementation_->mutex);
  return implementation_->arrived.wait_for(lock, std::chrono::seconds(20),
                                           [&] { return implementation_->requests.size() >= count; });
}

void HttpServer::StopRecording() { implementation_->recording = false; }

// The listening socket is a temporary that closes as this returns, which leaves its port without a
// listener.
int ClosedPort() { return Socket::Listen().Port(); }

}  // namespace zelt::test
