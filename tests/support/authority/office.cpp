/*
 * Plays the tax authority: each service takes a Case, reaches a Verdict and writes the answer as
 * XML text. A rejection already set in the Case comes before any look at the records. Otherwise
 * the Judge methods compare the request with what was accepted earlier, and ProtocolFor,
 * RegistrationFor and JudgeVoiding record what is accepted now, for later requests to find.
 * Without keep_history those three record nothing, so repeats are not noticed. The records have no
 * lock here, so calls must not overlap.
 */
#include "support/authority/office.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/access_key.h"
#include "common/compression.h"
#include "common/date_text.h"
#include "common/encoding.h"
#include "common/states.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "support/certificates.h"

namespace zelt::test {
namespace {

// Ready-made markup, to be joined as it is; Tag would escape it.
constexpr char kApplication[] = "<verAplic>AUTORIDADE-DE-TESTE</verAplic>";
// Stands in wherever a request names no state.
constexpr char kHomeState[] = "35";
constexpr int kDocumentsInOneAnswer = 50;

Verdict Rejection(int code, std::string_view reason) { return {code, "Rejeição: " + std::string(reason)}; }
Verdict BadSignature() { return Rejection(297, "Assinatura difere do calculado"); }
Verdict Authorized() { return {100, "Autorizado o uso da NF-e"}; }
Verdict BatchProcessed() { return {104, "Lote processado"}; }

// Nothing for an empty value.
std::string Tag(std::string_view name, std::string_view value) {
  // The value is escaped, so nested elements must be joined around Tag and never passed through
  // it.
  return value.empty() ? "" : fmt::format("<{0}>{1}</{0}>", name, EscapeXml(value));
}

// Those of the children that the element has.
std::string Echo(const Element& parent, std::initializer_list<const char*> names) {
  // The output follows the order of `names`, not that of the request, so callers list them in the
  // order the answer needs.
  std::string xml;
  for (const char* name : names) xml += Tag(name, parent.Text(name));
  return xml;
}

// Content goes in unescaped and must be finished XML. The namespace is declared here, and the
// elements inside inherit it.
std::string Root(std::string_view name, std::string_view version, std::string_view content) {
  return fmt::format(R"(<{0} xmlns="{1}" versao="{2}">{3}</{0}>)", name, kPortalNamespace, EscapeXml(version), content);
}

std::string Answer(std::string_view name, const Case& request, std::string_view content) {
  return Root(name, request.root.Attribute("versao"), content);
}

std::string Now(std::string_view name) {
  // The clock is moved by three hours to match the fixed offset: 15:00 UTC is written as 12:00
  // with -03:00.
  return Tag(name, DataHoraParaISO(DateTime::UtcNow() - std::chrono::hours(3)) + "-03:00");
}

std::string Outcome(const Verdict& verdict) {
  return Tag("cStat", std::to_string(verdict.cStat)) + Tag("xMotivo", verdict.xMotivo);
}

// How nearly every answer starts. `parent` holds the request's tpAmb.
std::string Origin(const Element& parent) {
  // Anything but 1 becomes 2, also a missing tpAmb, which reads as 0.
  return Tag("tpAmb", parent.Number("tpAmb") == 1 ? "1" : "2") + kApplication;
}

// Accepts a state code, an access key or a receipt, since each begins with the two digits of the
// state.
std::string State(std::string_view code) { return Tag("cUF", TextoOuPadrao(code.substr(0, 2), kHomeState)); }
// Brings its own leading space, so that it can follow the element's name directly and vanish when
// there is no protocol.
std::string IdAttribute(const std::string& protocol) { return protocol.empty() ? "" : " Id=\"ID" + protocol + '"'; }
std::string Nsu(std::int64_t number) { return fmt::format("{:015}", number); }

// The text serves only for comparison. Invoices and voidings echo the same names in the same
// order, so equal values give equal text whichever of the two it came from.
std::string SeriesOf(const Element& numbering, const Element& issuer) {
  return Echo(numbering, {"tpAmb", "cUF", "mod", "serie"}) + Echo(issuer, {"CNPJ", "CPF"});
}

bool IsCancellation(const Element& info) { return IsOneOf(info.Text("tpEvento"), "110111", "110112"); }

std::string EventName(const Element& info) {
  const std::string description = info["detEvento"].Text("descEvento");
  // Keeps the name between 5 and 60 long: "EPEC" becomes "Evento EPEC". Trimming comes after the
  // cut, which may end on a space.
  return Tag("xEvento", description.size() < 5 ? "Evento " + description : Trim(EsquerdaTexto(description, 60)));
}

}  // namespace

bool Case::Fails(const std::string& finding) {
  // Findings accumulate over the request. The client sees only the verdict, while the detail stays
  // in `fault`.
  fault += finding;
  return !finding.empty();
}

std::optional<Verdict> Case::ItemRejection(std::size_t item) const {
  // A mishap without an item applies to every item; with item 1 it applies only to the second, as
  // counting starts at 0.
  return mishap.item.value_or(item) == item ? mishap.item_rejection : std::nullopt;
}

// The serial is shared with the receipts, so protocol numbers are unique but may skip. Serial 7
// gives 135260000000007.
std::string Office::NewProtocolNumber() { return fmt::format("13526{:010}", ++serial_); }

const Office::Invoice* Office::FindInvoice(std::string_view key) const {
  const auto found = invoices_.find(key);
  return found == invoices_.end() ? nullptr : &found->second;
}

std::string Office::Status(Case& request) {
  return Answer("retConsStatServ", request,
                Origin(request.root) + Outcome(request.rejection.value_or(Verdict{107, "Serviço em Operação"})) +
                    State(request.root.Text("cUF")) + Now("dhRecbto") + Tag("tMed", "1"));
}

// The key must be looked up before the number. An invoice sent twice also overlaps its own entry
// in used_, and would get 539 instead of 204.
Verdict Office::JudgeInvoice(Case& request, const Element& invoice, const NumberRange& number) {
  const auto holds_number = [&](const NumberRange& range) { return range.Overlaps(number); };
  if (options_.check_requests && request.Fails(invoice.SignatureFault("infNFe"))) return BadSignature();
  if (FindInvoice(FiltrarDigitos(invoice["infNFe"].Attribute("Id")))) return Rejection(204, "Duplicidade de NF-e");
  if (std::any_of(used_.begin(), used_.end(), holds_number)) {
    return Rejection(539, "Duplicidade de NF-e com diferença na Chave de Acesso");
  }
  if (std::any_of(voided_.begin(), voided_.end(), holds_number)) {
    return Rejection(206, "NF-e já está inutilizada na Base de dados da SEFAZ");
  }
  return Authorized();
}

std::string Office::ProtocolFor(Case& request, const Element& invoice, std::size_t item) {
  const Element info = invoice["infNFe"], ide = info["ide"], issuer = info["emit"];
  const std::string key = FiltrarDigitos(info.Attribute("Id"));
  // A single number is a range of one, so it can be compared with voided spans: 7 overlaps 5 to
  // 10.
  const NumberRange number{SeriesOf(ide, issuer), ide.Number("nNF"), ide.Number("nNF")};
  // The argument of value_or is evaluated in any case, so a faulty signature is noted even when
  // the mishap decides the verdict.
  const Verdict verdict = request.ItemRejection(item).value_or(JudgeInvoice(request, invoice, number));
  // From here on an empty nProt means refused. JudgeInvoice accepts with 100 only; 150 can come
  // from a mishap, and is then recorded like any acceptance.
  const std::string nProt = IsOneOf(verdict.cStat, 100, 150) ? NewProtocolNumber() : "";
  const std::string digest = Tag("digVal", invoice["Signature"]["SignedInfo"]["Reference"].Text("DigestValue"));
  const std::string version = info.Attribute("versao");
  const std::string protocol =
      fmt::format(R"(<protNFe versao="{}"><infProt{}>{}</infProt></protNFe>)", version, IdAttribute(nProt),
                  Origin(ide) + Tag("chNFe", key) + Now("dhRecbto") + Tag("nProt", nProt) + digest + Outcome(verdict));
  // A refused invoice leaves no trace, so its key and number can be sent again.
  if (nProt.empty() || !options_.keep_history) return protocol;

  invoices_[key] = {nProt, protocol};
  used_.push_back(number);
  // The summary goes out without a key, so a query by key finds only the full document below.
  Distribute("resNFe_v1.01.xsd", Root("resNFe", "1.01",
                                      Tag("chNFe", key) + Echo(issuer, {"CNPJ", "CPF", "xNome", "IE"}) +
                                          Echo(ide, {"dhEmi", "tpNF"}) + Echo(info["total"]["ICMSTot"], {"vNF"}) +
                                          digest + Now("dhRecbto") + Tag("nProt", nProt) + Tag("cSitNFe", "1")));
  Distribute("procNFe_v" + version + ".xsd", Root("nfeProc", version, invoice.Canonical() + protocol), 0, key);
  return protocol;
}

std::string Office::Authorization(Case& request) {
  const std::vector<Element> invoices = request.root.Children("NFe");
  const Element ide = request.root["NFe"]["infNFe"]["ide"];
  const auto answer = [&](const Verdict& verdict, const std::string& rest = {}) {
    return Answer("retEnviNFe", request,
                  Origin(ide) + Outcome(verdict) + State(ide.Text("cUF")) + Now("dhRecbto") + rest);
  };
  // defer_batches forces the way through a receipt even if the client asked for an immediate
  // answer.
  const bool at_once = request.root.Number("indSinc") == 1 && !defer_batches;
  if (request.rejection) return answer(*request.rejection);
  if (at_once && invoices.size() > 1) {
    return answer(Rejection(764, "Solicitada resposta síncrona para Lote com mais de uma NF-e (indSinc=1)"));
  }

  std::string protocols;
  // Each invoice is recorded before the next is judged, so with history kept a duplicate within
  // one batch is refused too.
  for (std::size_t i = 0; i < invoices.size(); ++i) protocols += ProtocolFor(request, invoices[i], i);
  if (at_once) return answer(BatchProcessed(), protocols);

  // Beginning with the state lets Receipt name it from the number alone. State 35 and serial 7
  // give 351000000000007.
  const std::string receipt = fmt::format("{}1{:012}", TextoOuPadrao(ide.Text("cUF"), kHomeState), ++serial_);
  // The verdicts are already final; Receipt only delivers them. This is stored even without
  // history, or the client could never collect it.
  batches_[receipt] = protocols;
  return answer({103, "Lote recebido com sucesso"}, "<infRec>" + Tag("nRec", receipt) + Tag("tMed", "1") + "</infRec>");
}

std::string Office::Receipt(Case& request) {
  const std::string receipt = request.root.Text("nRec");
  const auto answer = [&](const Verdict& verdict, const std::string& protocols = {}) {
    return Answer(
        "retConsReciNFe", request,
        Origin(request.root) + Tag("nRec", receipt) + Outcome(verdict) + State(receipt) + Now("dhRecbto") + protocols);
  };
  if (request.rejection) return answer(*request.rejection);
  const auto batch = batches_.find(receipt);
  if (batch == batches_.end()) return answer({106, "Lote não localizado"});
  // One counter serves all receipts. At 2, the next two polls of known receipts get 105 and the
  // third gets the protocols; unknown receipts do not use it up.
  if (polls_in_process > 0) {
    --polls_in_process;
    return answer({105, "Lote em processamento"});
  }
  // Copied because the erase below destroys the stored text. Without history, a second query for
  // the receipt therefore gets 106.
  const std::string protocols = batch->second;
  if (!options_.keep_history) batches_.erase(batch);
  return answer(BatchProcessed(), protocols);
}

std::string Office::Situation(Case& request) {
  const std::string key = request.root.Text("chNFe");
  // A null invoice stands for both a rejected request and an unknown key; value_or then tells them
  // apart.
  const Invoice* invoice = request.rejection ? nullptr : FindInvoice(key);
  const Verdict verdict = !invoice
                              ? request.rejection.value_or(Rejection(217, "NF-e não consta na base de dados da SEFAZ"))
                          : invoice->cancelled ? Verdict{101, "Cancelamento de NF-e homologado"}
                                               : Authorized();
  return Answer("retConsSitNFe", request,
                Origin(request.root) + Outcome(verdict) + State(key) + Now("dhRecbto") + Tag("chNFe", key) +
                    (invoice ? invoice->protocol + events_[key] : ""));
}

Verdict Office::JudgeEvent(Case& request, const Element& event) {
  const Element info = event["infEvento"], detail = info["detEvento"];
  const std::string key = info.Text("chNFe"), type = info.Text("tpEvento");
  if (options_.check_requests) {
    const bool consumer_epec = type == "110140" && ModeloDaChave(key) == "65";
    // Type 110111 gives e110111_v1.00.xsd. Only type 110140 for a model 65 key takes the NFCe
    // variant.
    const std::string schema = fmt::format("e{}{}_v1.00.xsd", type, consumer_epec ? "NFCe" : "");
    if (request.Fails(detail.SchemaFault(schema))) return Rejection(493, "Evento não atende o Schema XML específico");
    if (request.Fails(event.SignatureFault("infEvento"))) return BadSignature();
  }
  // The sequence number is padded to two digits: type 110111 and sequence 1 give ID110111, the
  // key, then 01. This is compared even when check_requests is off.
  const std::string id = fmt::format("ID{}{}{:02}", type, key, info.Number("nSeqEvento"));
  if (info.Attribute("Id") != id) return Rejection(572, "Erro Atributo ID do evento não corresponde aos campos");

  const Verdict linked{135, "Evento registrado e vinculado a NF-e"};
  if (!options_.keep_history) return linked;
  // Searches the stored events' text. Canonical XML puts attribute values in double quotes, so the
  // quoted identifier matches only as a whole value.
  if (Contains(events_[key], "\"" + id + "\"")) return Rejection(573, "Duplicidade de Evento");
  const Invoice* invoice = FindInvoice(key);
  if (!invoice) {
    return IsCancellation(info) ? Rejection(494, "Chave de Acesso inexistente")
                                : Verdict{136, "Evento registrado, mas não vinculado a NF-e"};
  }
  if (IsCancellation(info) && detail.Text("nProt") != invoice->nProt) {
    return Rejection(222, "Protocolo de Autorização de Uso difere do cadastrado");
  }
  // A cancellation repeated under the same sequence number has already met 573; one with a new
  // number ends here. Types other than 110110 can still be linked to a cancelled invoice.
  if (invoice->cancelled && (IsCancellation(info) || type == "110110")) {
    return Rejection(580, "O evento exige uma NF-e autorizada");
  }
  return linked;
}

std::string Office::RegistrationFor(Case& request, const Element& event, std::size_t item) {
  const Element info = event["infEvento"];
  // As with invoices, the event is judged, and its faults noted, even when a mishap supplies the
  // verdict.
  const Verdict verdict = request.ItemRejection(item).value_or(JudgeEvent(request, event));
  const std::string nProt = IsOneOf(verdict.cStat, 135, 136, 155) ? NewProtocolNumber() : "";
  const std::string registration =
      fmt::format(R"(<retEvento versao="1.00"><infEvento{}>{}</infEvento></retEvento>)", IdAttribute(nProt),
                  Origin(info) + Echo(info, {"cOrgao"}) + Outcome(verdict) + Echo(info, {"chNFe", "tpEvento"}) +
                      EventName(info) + Echo(info, {"nSeqEvento"}) + Now("dhRegEvento") + Tag("nProt", nProt));
  if (nProt.empty() || !options_.keep_history) return registration;

  const std::string key = info.Text("chNFe");
  const std::string processed = Root("procEventoNFe", "1.00", event.Canonical() + registration);
  // This text is used again: Situation appends it to its answer, and JudgeEvent searches it for
  // duplicates.
  events_[key] += processed;
  // A mishap with an accepting code can bring a cancellation here without an invoice, and
  // invoices_[key] would then create a blank one.
  if (IsCancellation(info) && FindInvoice(key)) invoices_[key].cancelled = true;
  Distribute("resEvento_v1.01.xsd",
             Root("resEvento", "1.01",
                  Echo(info, {"cOrgao", "CNPJ", "CPF", "chNFe", "dhEvento", "tpEvento", "nSeqEvento"}) +
                      EventName(info) + Now("dhRecbto") + Tag("nProt", nProt)));
  Distribute("procEventoNFe_v1.00.xsd", processed);
  return registration;
}

std::string Office::Events(Case& request) {
  const std::vector<Element> events = request.root.Children("evento");
  std::string registrations;
  // A rejection of the whole request keeps every event from being judged or recorded.
  for (std::size_t i = 0; i < events.size() && !request.rejection; ++i) {
    registrations += RegistrationFor(request, events[i], i);
  }
  const Element first = request.root["evento"]["infEvento"];
  return Answer("retEnvEvento", request,
                Echo(request.root, {"idLote"}) + Origin(first) + Echo(first, {"cOrgao"}) +
                    Outcome(request.rejection.value_or(Verdict{128, "Lote de Evento Processado"})) + registrations);
}

// Also an output: range.nProt is set for a new voiding and for an exact repeat, and stays empty
// otherwise. Voiding takes from it whether to echo the range.
Verdict Office::JudgeVoiding(Case& request, NumberRange& range) {
  if (request.rejection) return *request.rejection;
  if (options_.check_requests && request.Fails(request.root.SignatureFault("infInut"))) return BadSignature();
  if (range.first > range.last) return Rejection(224, "A faixa inicial é maior que a faixa final");
  for (const NumberRange& number : used_) {
    if (number.Overlaps(range)) return Rejection(241, "Um número da faixa já foi utilizado");
  }
  // Stored ranges never overlap each other, so the first hit settles the matter. After 5 to 10,
  // asking for 5 to 10 again gives 563 with the earlier protocol, while 8 to 12 gives 256.
  for (const NumberRange& earlier : voided_) {
    if (!earlier.Overlaps(range)) continue;
    if (earlier.first != range.first || earlier.last != range.last) {
      return Rejection(256, "Uma NF-e da faixa já está inutilizada na Base de dados da SEFAZ");
    }
    range.nProt = earlier.nProt;
    return Rejection(563, "Já existe pedido de Inutilização com a mesma faixa de inutilização");
  }
  // Set before the range is stored, so that a repeat can be given the same number.
  range.nProt = NewProtocolNumber();
  if (options_.keep_history) voided_.push_back(range);
  return {102, "Inutilização de número homologado"};
}

std::string Office::Voiding(Case& request) {
  const Element info = request.root["infInut"];
  NumberRange range{SeriesOf(info, info), info.Number("nNFIni"), info.Number("nNFFin")};
  const Verdict verdict = JudgeVoiding(request, range);
  const std::string voided = range.nProt.empty() ? "" : Echo(info, {"ano", "CNPJ", "mod", "serie", "nNFIni", "nNFFin"});
  return Answer("retInutNFe", request,
                "<infInut>" + Origin(info) + Outcome(verdict) + State(info.Text("cUF")) + voided + Now("dhRecbto") +
                    Tag("nProt", range.nProt) + "</infInut>");
}

std::string Office::Register(Case& request) {
  const Element query = request.root["infCons"];
  const bool known =
      !request.rejection && (query.Text("CNPJ") == kTestCnpj || query.Text("IE") == kTestStateRegistration);
  const Verdict verdict =
      known ? Verdict{111, "Consulta cadastro com uma ocorrência"}
            : request.rejection.value_or(Rejection(259, "CNPJ da consulta não cadastrado como contribuinte na UF"));
  const std::string taxpayer =
      "<infCad>" + Tag("IE", kTestStateRegistration) + Tag("CNPJ", kTestCnpj) + Echo(query, {"UF"}) +
      "<cSit>1</cSit><indCredNFe>1</indCredNFe><indCredCTe>4</indCredCTe><xNome>PADARIA SÃO JOÃO LTDA</xNome>"
      "<xFant>PÃO &amp; CAFÉ</xFant><xRegApur>NORMAL</xRegApur><CNAE>4721102</CNAE><dIniAtiv>2010-05-03</dIniAtiv>"
      "<dUltSit>2015-08-21</dUltSit><ender><xLgr>Praça da Sé</xLgr><nro>100</nro><xBairro>Sé</xBairro>"
      "<cMun>3550308</cMun><xMun>São Paulo</xMun><CEP>01001000</CEP></ender></infCad>";
  // An unknown UF gives an empty code here, which State replaces with the home state.
  const int state = UFParaCodigoUF(query.Text("UF"));
  return Answer("retConsCad", request,
                "<infCons>" + (kApplication + Outcome(verdict)) + Echo(query, {"UF", "IE", "CNPJ", "CPF"}) +
                    Now("dhCons") + State(state ? std::to_string(state) : "") + (known ? taxpayer : "") + "</infCons>");
}

// Operation 2 creates a code, 3 revokes one, and anything else lists them. `listed` receives what
// the answer shows: the new code, nothing after a revocation, or all active ones.
Verdict Office::ChangeCodes(const Element& request, std::map<int, std::string>& listed) {
  if (request.Number("indOp") == 2) {
    if (codes_.size() >= 2) return Rejection(802, "Contribuinte possui número máximo de CSC ativo");
    // Only ever counts up, so the identifier of a revoked code is not given out again.
    ++last_code_;
    listed[last_code_] = codes_[last_code_] = fmt::format("FEDCBA9876543210FEDCBA98{:08}", last_code_);
    return {152, "CSC gerado"};
  }
  if (request.Number("indOp") == 3) {
    const auto code = codes_.find(request["dadosCsc"].Number("idCsc"));
    // Identifier and code must belong together; one of them alone revokes nothing.
    if (code == codes_.end() || code->second != request["dadosCsc"].Text("codigoCsc")) {
      return Rejection(803, "O CSC e o identificador informado não possuem correspondência");
    }
    codes_.erase(code);
    return {153, "CSC revogado"};
  }
  listed = codes_;
  return codes_.empty() ? Verdict{151, "Consulta de CSC realizada, sem CSC ativo"}
                        : Verdict{150, "Consulta de CSC realizada, com CSC ativo"};
}

std::string Office::Csc(Case& request) {
  std::map<int, std::string> listed;
  std::string content = Echo(request.root, {"tpAmb", "indOp"});
  // Not value_or, which would evaluate ChangeCodes first and so change the codes even for a
  // rejected request.
  content += Outcome(request.rejection ? *request.rejection : ChangeCodes(request.root, listed));
  for (const auto& [id, code] : listed) {
    content += fmt::format("<dadosCsc><idCsc>{:06}</idCsc><codigoCsc>{}</codigoCsc></dadosCsc>", id, code);
  }
  return Answer("retAdmCscNFCe", request, content);
}

void Office::Distribute(std::string_view schema, std::string_view xml, std::int64_t nsu, std::string_view key) {
  // Zero asks for the number after the highest: 43 after 42, or 1 at the start. A number given
  // explicitly may leave a gap, and replaces a document already stored under it.
  if (nsu == 0) nsu = distributed_.empty() ? 1 : distributed_.rbegin()->first + 1;
  distributed_[nsu] = {std::string(schema), std::string(xml), std::string(key)};
}

std::string Office::Distribution(Case& request) {
  const Element& query = request.root;
  const std::int64_t after = TryStrToInt64(query["distNSU"].Text("ultNSU")).value_or(0);
  const auto is_wanted = [&](std::int64_t nsu, const Distributed& document) {
    // Compared as text, so the query must carry all 15 digits.
    if (query["consNSU"]) return query["consNSU"].Text("NSU") == Nsu(nsu);
    return query["consChNFe"] ? query["consChNFe"].Text("chNFe") == document.key : nsu > after;
  };

  std::string batch;
  std::int64_t last = after;
  int count = 0;
  for (const auto& [nsu, document] : distributed_) {
    // The count rises only for wanted documents, since the tests before it end the expression.
    // Those beyond the limit are passed over without moving `last`.
    if (request.rejection || !is_wanted(nsu, document) || ++count > kDocumentsInOneAnswer) continue;
    batch += fmt::format(R"(<docZip NSU="{}" schema="{}">{}</docZip>)", Nsu(nsu), EscapeXml(document.schema),
                         EncodeBase64(ComprimirGzip(document.xml)));
    // The client continues from here. With 120 documents numbered from 1 and ultNSU 0, the answer
    // carries 1 to 50, ultNSU 50 and maxNSU 120.
    last = nsu;
  }
  const Verdict found =
      batch.empty() ? Verdict{137, "Nenhum documento localizado"} : Verdict{138, "Documento localizado"};
  return Answer("retDistDFeInt", request,
                Origin(query) + Outcome(request.rejection.value_or(found)) + Now("dhResp") + Tag("ultNSU", Nsu(last)) +
                    Tag("maxNSU", Nsu(distributed_.empty() ? 0 : distributed_.rbegin()->first)) +
                    (batch.empty() ? "" : "<loteDistDFeInt>" + batch + "</loteDistDFeInt>"));
}

}  // namespace zelt::test
