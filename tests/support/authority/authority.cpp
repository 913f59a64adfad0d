/*
 * Turns a SOAP request into a SOAP answer: Serve cuts out the document, finds its desk by the root
 * element and lets one Office method write the reply. Over HTTP the path must also name a service
 * of that desk; Answer runs the same code without a path. A planned mishap can replace the
 * processing, follow it or change its result. One mutex guards the office, the plans and the
 * history, because server threads and the test use them at the same time.
 */
#include "support/authority/authority.h"

#include <fmt/core.h>

#include <algorithm>
#include <mutex>

#include "common/compression.h"
#include "common/encoding.h"
#include "common/states.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "support/authority/office.h"

namespace zelt::test {
namespace {

// An envelope in another namespace, such as that of SOAP 1.1, yields no document, and Serve
// answers it with a fault.
constexpr char kSoapNamespace[] = "http://www.w3.org/2003/05/soap-envelope";

struct Desk {
  Service service;
  const char* root;        // of the request
  const char* schema;      // its file's stem
  const char* table_keys;  // the services of the address table that take it
  const char* wsdl;
  const char* result;  // the element around the answer
  std::string (Office::*answer)(Case&);
};

// No root occurs twice, so the first match is the only one. The root ConsCad and the schema stem
// consCad differ in case, so one field cannot serve for both.
constexpr Desk kDesks[] = {
    {Service::kStatus, "consStatServ", "consStatServ", "NfeStatusServico", "NFeStatusServico4", "nfeResultMsg",
     &Office::Status},
    {Service::kAuthorization, "enviNFe", "enviNFe", "NfeAutorizacao NfeRecepcao", "NFeAutorizacao4", "nfeResultMsg",
     &Office::Authorization},
    {Service::kReceipt, "consReciNFe", "consReciNFe", "NfeRetAutorizacao NfeRetRecepcao", "NFeRetAutorizacao4",
     "nfeResultMsg", &Office::Receipt},
    {Service::kSituation, "consSitNFe", "consSitNFe", "NfeConsultaProtocolo", "NFeConsultaProtocolo4", "nfeResultMsg",
     &Office::Situation},
    {Service::kVoiding, "inutNFe", "inutNFe", "NfeInutilizacao", "NFeInutilizacao4", "nfeResultMsg", &Office::Voiding},
    {Service::kRegister, "ConsCad", "consCad", "NfeConsultaCadastro", "CadConsultaCadastro4", "nfeResultMsg",
     &Office::Register},
    {Service::kEvent, "envEvento", "envEvento", "RecepcaoEvento EventoEPEC", "NFeRecepcaoEvento4", "nfeResultMsg",
     &Office::Events},
    {Service::kCsc, "admCscNFCe", "admCscNFCe", "AdministrarCSCNFCe", "CscNFCe", "admCscNFCeResult", &Office::Csc},
    {Service::kDistribution, "distDFeInt", "distDFeInt", "NFeDistribuicaoDFe", "NFeDistribuicaoDFe",
     "nfeDistDFeInteresseResult", &Office::Distribution},
};

// The body goes in as it is, so callers must pass well-formed XML and escape plain text first.
std::string Envelope(std::string_view body) {
  return fmt::format(R"(<?xml version="1.0" encoding="utf-8"?><soap:Envelope xmlns:soap="{}"><soap:Body>{})"
                     "</soap:Body></soap:Envelope>",
                     kSoapNamespace, body);
}

std::string Envelope(const Desk& desk, std::string_view document) {
  return Envelope(
      fmt::format(R"(<{0} xmlns="{1}/wsdl/{2}">{3}</{0}>)", desk.result, kPortalNamespace, desk.wsdl, document));
}

Reply SoapReply(std::string envelope, int status = 200) {
  return {std::move(envelope), status, {"Content-Type: application/soap+xml; charset=utf-8"}};
}

Reply SoapFault(std::string_view reason) {
  return SoapReply(Envelope(fmt::format("<soap:Fault><soap:Code><soap:Value>soap:Sender</soap:Value></soap:Code>"
                                        R"(<soap:Reason><soap:Text xml:lang="en">{}</soap:Text></soap:Reason>)"
                                        "</soap:Fault>",
                                        EscapeXml(reason))),
                   500);
}

// Cut out as bytes, so that the envelope's namespaces stay out of what was signed.
std::string DocumentIn(const std::string& envelope) {
  const Element root = Element::Parse(envelope);
  if (root.Name() != "Envelope" || root.Namespace() != kSoapNamespace) return {};
  // The packed form is Base64 around compressed data; the document is returned unpacked.
  if (const Element packed = root["Body"]["nfeDadosMsgZip"]) return DescomprimirDados(DecodeBase64(packed.Text()));
  // Finds the end of the opening tag, whatever attributes it has. When either tag is missing the
  // condition below fails and the result is empty, which Serve treats as an unknown request.
  const std::size_t start = envelope.find('>', envelope.find("<nfeDadosMsg"));
  const std::size_t end = envelope.rfind("</nfeDadosMsg>");
  return start < end && end != std::string::npos ? envelope.substr(start + 1, end - start - 1) : "";
}

// Compares whole keys: "Evento" is no match for "RecepcaoEvento EventoEPEC".
bool Takes(const Desk& desk, const std::string& table_key) {
  const Strings keys = Split(desk.table_keys, ' ');
  return std::find(keys.begin(), keys.end(), table_key) != keys.end();
}

}  // namespace

Mishap Mishap::Replace(std::string old_text, std::string new_text) {
  // Copies both texts into the function, since the mishap waits in line long after this call has
  // returned.
  return Edit([=](const std::string& envelope) { return ReplaceAll(envelope, old_text, new_text); });
}

class Authority::Implementation {
 public:
  struct Planned {
    std::optional<Service> service;
    Mishap mishap;
    int times;
  };

  explicit Implementation(const AuthorityOptions& options) : office(options), options_(options) {
    if (!options.listen) return;
    // The server starts last, when the members that Serve uses exist. Its own recording is
    // stopped; the history is kept in requests.
    server.emplace([this](const ReceivedRequest& http) { return Serve(http); }, Security::kMutualTls);
    server->StopRecording();
  }

  Reply Serve(const ReceivedRequest& http) {
    AuthorityRequest request{.document = DocumentIn(http.body), .http = http};
    const Element root = Element::Parse(request.document);
    // This and the path check use only local data and the constant table, so they need no lock.
    const Desk* desk =
        std::find_if(std::begin(kDesks), std::end(kDesks), [&](const Desk& one) { return root.Name() == one.root; });
    if (desk == std::end(kDesks)) return SoapFault("not a SOAP 1.2 envelope with a well-formed, known request");
    request.service = desk->service;
    if (!http.target.empty()) {
      // "/NFe_SP_H/NfeAutorizacao" splits into an empty part, the section and the service, hence
      // three.
      const Strings path = Split(http.target, '/');
      if (path.size() != 3 || !Takes(*desk, path[2])) return SoapFault(http.target + " takes no " + root.Name());
      request.section = path[1];
    }

    // Held until the answer is ready, so requests are processed one at a time, and an Edit runs
    // under it too.
    const std::lock_guard lock(mutex);
    // Taken only now, so a request refused above uses up no mishap.
    Case current{root, TakeMishap(desk->service)};
    const Mishap& mishap = current.mishap;
    // A document or reply of the test's own skips the office, unless process_first asks for the
    // work to be done before the reply is lost.
    if (!mishap.document && (!mishap.reply || mishap.process_first)) {
      // A planned rejection takes precedence and skips the checks. The office is called even so,
      // and writes the answer around the verdict.
      current.rejection = mishap.rejection ? mishap.rejection : Screen(*desk, request, current);
      request.answer = (office.*desk->answer)(current);
      request.fault = current.fault;
    }
    // Must be built before the request is moved into the history, as it reads its answer.
    const std::string envelope = Envelope(*desk, mishap.document.value_or(request.answer));
    if (options_.keep_history) requests.push_back(std::move(request));
    return mishap.reply ? *mishap.reply : SoapReply(mishap.edit ? mishap.edit(envelope) : envelope);
  }

  std::recursive_mutex mutex;  // an Edit may ask questions
  Office office;
  std::vector<Planned> planned;
  std::vector<AuthorityRequest> requests;

 private:
  Mishap TakeMishap(Service service) {
    for (Planned& plan : planned) {
      // Used-up plans stay in the list and are passed over. A plan without a service matches any.
      // Two rejections for any service, then a stall for kStatus: status requests get the
      // rejections first.
      if (plan.times <= 0 || plan.service.value_or(service) != service) continue;
      --plan.times;
      return plan.mishap;
    }
    return {};
  }

  // What is checked of every request, before its service sees it.
  std::optional<Verdict> Screen(const Desk& desk, const AuthorityRequest& request, Case& current) const {
    if (!options_.check_requests) return {};
    // For enviNFe with versao 4.00 this gives enviNFe_v4.00.xsd.
    const std::string schema = fmt::format("{}_v{}.xsd", desk.schema, current.root.Attribute("versao"));
    if (current.Fails(current.root.SchemaFault(schema))) {
      return Verdict{desk.service == Service::kAuthorization ? 225 : 215, "Rejeição: Falha no Schema XML"};
    }
    const std::string environment = ExtrairEntreMarcas(request.document, "<tpAmb>", "</tpAmb>");
    // Environment 1 sent to a section ending in _H is refused, and so is any other sent to _P.
    // Answer leaves the section empty, so it passes.
    if (!environment.empty() && request.section.ends_with(environment == "1" ? "_H" : "_P")) {
      return Verdict{252, "Rejeição: Ambiente informado diverge do Ambiente de recebimento"};
    }
    return {};
  }

  const AuthorityOptions options_;

 public:
  std::optional<HttpServer> server;  // last, so that its threads end first
};

Authority::Authority(AuthorityOptions options) : implementation_(std::make_unique<Implementation>(options)) {}

// Defined here because the unique_ptr needs the complete Implementation to delete it.
Authority::~Authority() = default;

std::string Authority::Url(std::string_view target) const {
  const std::optional<HttpServer>& server = implementation_->server;
  // Without a server the address is still well-formed, so the table can be built.
  return server ? server->Url(target) : fmt::format("https://localhost:1{}", target);
}

Strings Authority::AddressTable() const {
  Strings authorities = {"AN", "SVAN", "SVRS", "SVC-AN", "SVC-RS"};
  for (const State& state : States()) authorities.emplace_back(state.uf);

  // Ends with a slash, so a line reads base, section, slash and key: the path that Serve takes
  // apart.
  const std::string base = Url();
  Strings lines;
  const auto add_section = [&](const std::string& section) {
    lines.push_back('[' + section + ']');
    for (const Desk& desk : kDesks) {
      for (const std::string& key : Split(desk.table_keys, ' ')) {
        lines.push_back(fmt::format("{0}={1}{2}/{0}", key, base, section));
      }
    }
    lines.push_back("URL-QRCode=" + base + "qrcode");
    lines.push_back("URL-ConsultaNFCe=" + base + "consulta");
  };
  for (const std::string& authority : authorities) {
    // Two models and two environments give four sections for each authority, such as NFe_AN_P.
    for (const char* model : {"NFe", "NFCe"}) {
      for (const char environment : {'P', 'H'}) add_section(fmt::format("{}_{}_{}", model, authority, environment));
    }
  }
  return lines;
}

std::string Authority::Answer(std::string_view envelope) {
  // The empty target makes Serve skip the path check.
  return implementation_->Serve({.body = Bytes(envelope)}).body;
}

void Authority::Next(Mishap mishap, int times) {
  const std::lock_guard lock(implementation_->mutex);
  implementation_->planned.push_back({std::nullopt, std::move(mishap), times});
}

void Authority::Next(Service service, Mishap mishap, int times) {
  const std::lock_guard lock(implementation_->mutex);
  implementation_->planned.push_back({service, std::move(mishap), times});
}

void Authority::StayInProcess(int polls) {
  const std::lock_guard lock(implementation_->mutex);
  // Replaces the number left from an earlier call; it does not add to it.
  implementation_->office.polls_in_process = polls;
}

void Authority::DeferBatches() {
  const std::lock_guard lock(implementation_->mutex);
  implementation_->office.defer_batches = true;
}

void Authority::Distribute(std::string_view schema, std::string_view xml, std::int64_t nsu) {
  const std::lock_guard lock(implementation_->mutex);
  implementation_->office.Distribute(schema, xml, nsu);
}

std::vector<AuthorityRequest> Authority::Requests() const {
  const std::lock_guard lock(implementation_->mutex);
  // A copy, so the caller can go through it while the server adds more.
  return implementation_->requests;
}

std::vector<AuthorityRequest> Authority::Requests(Service service) const {
  // The lock is held only for the copy; the filter works on that.
  std::vector<AuthorityRequest> requests = Requests();
  std::erase_if(requests, [&](const AuthorityRequest& request) { return request.service != service; });
  return requests;
}

AuthorityRequest Authority::LastRequest() const {
  const std::lock_guard lock(implementation_->mutex);
  // This also happens after requests were served, if keep_history is off.
  if (implementation_->requests.empty()) throw std::runtime_error("the authority has received no request");
  return implementation_->requests.back();
}

std::string Authority::ProtocolOf(std::string_view key) const {
  const std::lock_guard lock(implementation_->mutex);
  // The pointer leads into the office's data, so it is used only under the lock, and the caller
  // gets a string of its own.
  const Office::Invoice* invoice = implementation_->office.FindInvoice(key);
  return invoice ? invoice->nProt : "";
}

bool Authority::IsCancelled(std::string_view key) const {
  const std::lock_guard lock(implementation_->mutex);
  const Office::Invoice* invoice = implementation_->office.FindInvoice(key);
  // An unknown key counts as not cancelled.
  return invoice && invoice->cancelled;
}

}  // namespace zelt::test
