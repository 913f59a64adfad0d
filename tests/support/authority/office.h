// The authority's records, and the answer that each service gives from them.
#pragma once

#include <map>

#include "support/authority/authority.h"
#include "support/authority/inspection.h"

namespace zelt::test {

inline constexpr char kPortalNamespace[] = "http://www.portalfiscal.inf.br/nfe";

// One request on its way through the office.
struct Case {
  // Whether a check found something, which is then noted.
  bool Fails(const std::string& finding);
  std::optional<Verdict> ItemRejection(std::size_t item) const;

  Element root;
  Mishap mishap;
  std::optional<Verdict> rejection;  // of the whole request
  std::string fault;
};

class Office {
 public:
  explicit Office(const AuthorityOptions& options) : options_(options) {}

  std::string Status(Case& request);
  std::string Authorization(Case& request);
  std::string Receipt(Case& request);
  std::string Situation(Case& request);
  std::string Voiding(Case& request);
  std::string Register(Case& request);
  std::string Events(Case& request);
  std::string Csc(Case& request);
  std::string Distribution(Case& request);

  void Distribute(std::string_view schema, std::string_view xml, std::int64_t nsu = 0, std::string_view key = {});

  struct Invoice {
    std::string nProt;
    std::string protocol;  // the protNFe element
    bool cancelled = false;
  };
  const Invoice* FindInvoice(std::string_view key) const;

  int polls_in_process = 0;
  bool defer_batches = false;

 private:
  // Numbers are counted within the environment, state, issuer, model and series.
  struct NumberRange {
    bool Overlaps(const NumberRange& other) const {
      return series == other.series && first <= other.last && other.first <= last;
    }

    std::string series;
    int first = 0, last = 0;
    std::string nProt;  // of its voiding
  };
  struct Distributed {
    std::string schema, xml;
    std::string key;  // when a query by that key gives this document
  };

  std::string NewProtocolNumber();
  Verdict JudgeInvoice(Case& request, const Element& invoice, const NumberRange& number);
  std::string ProtocolFor(Case& request, const Element& invoice, std::size_t item);
  Verdict JudgeEvent(Case& request, const Element& event);
  std::string RegistrationFor(Case& request, const Element& event, std::size_t item);
  Verdict JudgeVoiding(Case& request, NumberRange& range);
  Verdict ChangeCodes(const Element& request, std::map<int, std::string>& listed);

  const AuthorityOptions options_;
  std::int64_t serial_ = 0;
  std::map<std::string, Invoice, std::less<>> invoices_;  // by key
  std::vector<NumberRange> used_, voided_;
  std::map<std::string, std::string> batches_;  // the protocols, by receipt
  std::map<std::string, std::string> events_;   // the procEventoNFe elements of a key, in order
  std::map<int, std::string> codes_ = {{1, kTestCsc}};
  int last_code_ = 1;
  std::map<std::int64_t, Distributed> distributed_;  // by NSU
};

}  // namespace zelt::test
