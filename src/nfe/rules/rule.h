// What a business rule is, what it looks at, and the comparisons that the rules share.
#pragma once

#include <span>
#include <type_traits>

#include "common/strings.h"
#include "nfe/rules/business_rules.h"

namespace zelt::rules {

// The rules of an item or of the totals look at a subject derived from this one.
struct Document {
  bool FromLayout4() const { return nfe.infNFe.VersionInHundredths() >= 400; }
  bool InIssuerState(std::string_view uf) const { return SameText(uf, emit.EnderEmit.UF); }
  int IssuerStateCode() const;

  const TNFeValidarRegras& settings;
  DateTime now;
  const TNFe& nfe = settings.NFe;
  const TIde& ide = nfe.Ide;
  const TEmit& emit = nfe.Emit;
  const TDest& dest = nfe.Dest;
  const TTransp& transp = nfe.Transp;
};

// The texts are the authority's. A "{}" in them stands for the number given with the check.
template <class Subject>
struct Rule {
  int code;
  std::string_view trace;
  std::string_view message;
  bool (*violated)(const Subject&);
  bool (*applies)(const Subject&) = nullptr;  // always, unless given
};

class Findings {
 public:
  template <class Subject>
  void Check(std::type_identity_t<std::span<const Rule<Subject>>> table, const Subject& subject, int number = 0) {
    for (const Rule<Subject>& rule : table) {
      if (rule.applies && !rule.applies(subject)) continue;
      AnotarValidacao(Numbered(rule.trace, number));
      if (rule.violated(subject)) AdicionarErro(rule.code, Numbered(rule.message, number));
    }
  }
  void AnotarValidacao(std::string_view text);
  void AdicionarErro(int code, std::string_view message);

  std::string trace;
  std::string errors;

 private:
  static std::string Numbered(std::string_view text, int number);

  DateTime stamped_at_;
  std::string stamp_;
};

// Amounts within a thousandth of each other are equal.
bool Differ(Amount left, Amount right, double tolerance = 0.001);
inline bool Exceeds(Amount left, Amount right) { return left > right && Differ(left, right); }

template <class... Amounts>
bool AnyPositive(Amounts... amounts) {
  return (Exceeds(amounts, 0) || ...);
}

inline bool IsAbroad(std::string_view uf) { return SameText(uf, "EX"); }
inline bool HasVehicle(const TveicTransp& vehicle) { return AnyFilled(vehicle.placa, vehicle.UF, vehicle.RNTC); }
bool IsWrongCpf(std::string_view cnpj_or_cpf);  // false for what has more digits than a CPF

inline constexpr std::chrono::days kLongestDelay{30};

// In the order in which they run.
void ValidarRegrasGerais(const Document& document, Findings& findings);
void ValidarRegrasNFe(const Document& document, Findings& findings);
void ValidarRegrasNFCe(const Document& document, Findings& findings);
void CheckEmissionAndParties(const Document& document, Findings& findings);
void CheckItems(const Document& document, Findings& findings);
void CheckTotals(const Document& document, Findings& findings);
void CheckPayments(const Document& document, Findings& findings);

bool IsService(const TDetCollectionItem& item);

}  // namespace zelt::rules
