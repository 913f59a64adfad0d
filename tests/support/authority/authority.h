// A stand-in for the tax authorities: every web service, over HTTPS on loopback, with a required client certificate.
//
// It holds each request against the schemas, checks signatures with code of its own, and remembers what it authorized:
//   invoices: 204 when sent again, 539 for another key of the same number, 206 for a voided number;
//   events: 135, or 136 for an unknown key; 573 when repeated; a cancellation needs the key (494) and protocol (222);
//   voidings: 563 when repeated, 256 when overlapping, 241 for a used number;
//   register: knows the test certificate's CNPJ and kTestStateRegistration; 259 for others;
//   CSC: starts with kTestCsc as number 1;
//   distribution: gives anybody the summary and the whole of each invoice and event, then what Distribute added;
//   any request: 215 (225 for a batch, 493 for an event's detail) against the schema, 297 for a bad signature, and
//   252 at the address of the other environment.
// Its time is the library's clock, so a FakeClock must outlive it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "common/strings.h"
#include "support/http_server.h"

namespace zelt::test {

inline constexpr char kTestCsc[] = "0123456789ABCDEF0123456789ABCDEF";
inline constexpr char kTestStateRegistration[] = "110042490114";

enum class Service { kStatus, kAuthorization, kReceipt, kSituation, kVoiding, kRegister, kEvent, kCsc, kDistribution };

struct Verdict {
  int cStat = 0;
  std::string xMotivo;  // plain text: the authority escapes it
};

// What goes wrong with a request.
struct Mishap {
  // The request as a whole.
  static Mishap Reject(int cStat, std::string xMotivo) { return {.rejection = Verdict{cStat, std::move(xMotivo)}}; }
  // One invoice or event of a batch that is processed, counted from 0; by default all of them.
  static Mishap RejectItem(int cStat, std::string xMotivo, std::optional<std::size_t> item = {}) {
    return {.item_rejection = Verdict{cStat, std::move(xMotivo)}, .item = item};
  }
  static Mishap Stall() { return {.reply = Reply::Stall()}; }
  static Mishap Drop() { return {.reply = Reply::Drop()}; }
  static Mishap DropAfterProcessing() { return {.reply = Reply::Drop(), .process_first = true}; }
  static Mishap Garbage() { return Text("<html>\xFF\x01 Servi\xE7o indispon\xEDvel <b"); }
  // The whole body of the HTTP answer.
  static Mishap Text(Bytes body, int status = 200) { return {.reply = Reply{std::move(body), status}}; }
  // An answer document of the test's own, inside the service's envelope.
  static Mishap Document(std::string xml) { return {.document = std::move(xml)}; }
  // The request is processed, and the envelope of its answer is changed on the way.
  static Mishap Edit(std::function<std::string(std::string)> edit) { return {.edit = std::move(edit)}; }
  static Mishap Replace(std::string old_text, std::string new_text);

  std::optional<Verdict> rejection, item_rejection;
  std::optional<std::size_t> item;
  std::optional<Reply> reply;
  bool process_first = false;
  std::optional<std::string> document;
  std::function<std::string(std::string)> edit;
};

struct AuthorityRequest {
  Service service{};
  std::string section;   // of the address table, such as "NFe_SVC-AN_H"; empty without HTTP
  std::string document;  // as it was sent, decompressed
  ReceivedRequest http;  // its body is the envelope
  std::string fault;     // what the schema or the signature check found
  std::string answer;    // the answer document, when the request was processed
};

struct AuthorityOptions {
  bool listen = true;  // without, only Answer works
  bool check_requests = true;
  // Without, neither requests nor documents are kept: memory stays level, and an invoice can be sent again and again.
  bool keep_history = true;
};

class Authority {
 public:
  explicit Authority(AuthorityOptions options = {});
  ~Authority();

  // For WebServices.Params: every section of the address table, pointing here as Url("/<section>/<service>").
  Strings AddressTable() const;
  std::string Url(std::string_view target = "/") const;

  // The answer's envelope, without HTTP. A stall or a drop gives the empty text.
  std::string Answer(std::string_view envelope);

  // Mishaps wait in line, each for the next requests, or for the next ones to its service.
  void Next(Mishap mishap, int times = 1);
  void Next(Service service, Mishap mishap, int times = 1);
  void StayInProcess(int polls);  // the next receipt queries are answered with 105
  void DeferBatches();            // from now on a batch gets a receipt even when it asks for the result at once

  // Adds a document to the distribution, by default under the next NSU. `schema` is like "resNFe_v1.01.xsd".
  void Distribute(std::string_view schema, std::string_view xml, std::int64_t nsu = 0);

  std::vector<AuthorityRequest> Requests() const;  // so far, in order
  std::vector<AuthorityRequest> Requests(Service service) const;
  AuthorityRequest LastRequest() const;  // throws when there is none

  std::string ProtocolOf(std::string_view key) const;  // empty unless the invoice was authorized
  bool IsCancelled(std::string_view key) const;

 private:
  class Implementation;
  std::unique_ptr<Implementation> implementation_;
};

}  // namespace zelt::test
