// The validator's check of state registrations: one engine, and a rule or two for each state.
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "common/code_checks.h"
#include "common/text.h"
#include "common/validator.h"

namespace zelt {
namespace {

constexpr int kMaxLength = 14;

// Counted from the registration's last character. The tables are numbered from 1.
// clang-format off
constexpr std::array<int, kMaxLength> kWeights[] = {
    {0, 2, 3, 4,  5, 6, 7, 8, 9,  2,  3, 4, 5, 6},  // 1
    {0, 0, 2, 3,  4, 5, 6, 7, 8,  9,  2, 3, 4, 5},  // 2
    {2, 0, 3, 4,  5, 6, 7, 8, 9,  2,  3, 4, 5, 6},  // 3
    {0, 2, 3, 4,  5, 6, 0, 0, 0,  0,  0, 0, 0, 0},  // 4
    {0, 8, 7, 6,  5, 4, 3, 2, 1,  0,  0, 0, 0, 0},  // 5
    {0, 2, 3, 4,  5, 6, 7, 0, 0,  8,  9, 0, 0, 0},  // 6
    {0, 2, 3, 4,  5, 6, 7, 8, 9,  1,  2, 3, 4, 5},  // 7
    {0, 2, 3, 4,  5, 6, 7, 2, 3,  4,  5, 6, 7, 8},  // 8
    {0, 0, 2, 3,  4, 5, 6, 7, 2,  3,  4, 5, 6, 7},  // 9
    {0, 0, 2, 1,  2, 1, 2, 1, 2,  1,  1, 2, 1, 0},  // 10
    {0, 2, 3, 4,  5, 6, 7, 8, 9, 10, 11, 2, 3, 0},  // 11
    {0, 0, 0, 0, 10, 8, 7, 6, 5,  4,  3, 1, 0, 0},  // 12
    {0, 2, 3, 4,  5, 6, 7, 8, 9, 10,  2, 3, 0, 0},  // 13
    {0, 0, 2, 3,  4, 5, 6, 7, 8,  3,  4, 5, 6, 7},  // 14
};
// clang-format on

// How the weighted sum becomes a digit.
enum class Routine {
  kComplement,  // the modulus minus the remainder
  kRemainder,
  kTimesTen,  // the remainder of ten times the sum
  kWithTens,  // the complement, once the tens of every product are added
  kWithBias,  // the complement, once 5 is added (9 where 11 becomes 1)
};
using enum Routine;

struct DigitRule {
  int weights = 0;  // 0: there is no such digit
  Routine routine = kComplement;
  int modulus = 11;
};

struct Rule {
  std::string_view uf;
  bool (*applies)(std::string_view registration);  // null: always
  // "#" is any digit, "X" and "Y" are the first and second check digits, and brackets hold a list or a range.
  std::string_view pattern;
  DigitRule first = {1};
  DigitRule second;
  int for_ten = 0;
  int for_eleven = 0;
};

template <std::size_t length>
bool HasLength(std::string_view text) {
  return text.size() == length;
}
bool IsFirstApRange(std::string_view text) { return text < "030170010"; }
bool IsSecondApRange(std::string_view text) { return text <= "030190229"; }
bool IsBaModulo10(std::string_view text) { return !IsOneOf(text[1], '6', '7', '9'); }
bool IsOldGoRange(std::string_view text) { return text >= "101031050" && text <= "101199979"; }
bool IsRural(std::string_view text) { return text[0] == 'P'; }

// The first row that applies is taken.
// clang-format off
constexpr Rule kRules[] = {
    {"AC", HasLength<9>,    "01######X"},
    {"AC", nullptr,         "01#########XY",           {2}, {1}},
    {"AL", nullptr,         "24######X",               {1, kTimesTen}},
    {"AM", nullptr,         "########X"},
    {"AP", IsFirstApRange,  "03######X",               {1, kWithBias}},
    {"AP", IsSecondApRange, "03######X",               {1, kWithBias}, {}, 0, 1},
    {"AP", nullptr,         "03######X"},
    {"BA", IsBaModulo10,    "#######YX",               {2, kComplement, 10}, {3, kComplement, 10}},
    {"BA", nullptr,         "#######YX",               {2}, {3}},
    {"CE", nullptr,         "0#######X"},
    {"DF", nullptr,         "0[7,8]#########XY",       {2}, {1}},
    {"ES", nullptr,         "########X"},
    {"GO", IsOldGoRange,    "[1,2]#######X",           {1}, {}, 1, 0},
    {"GO", nullptr,         "[1,2]#######X"},
    {"MA", nullptr,         "12######X"},
    {"MG", nullptr,         "###########XY",           {10, kWithTens, 10}, {11}},
    {"MS", nullptr,         "28######X"},
    {"MT", nullptr,         "##########X"},
    {"PA", nullptr,         "[1,7][5,6,7,8,9]######X"},
    {"PB", nullptr,         "16######X"},
    {"PE", HasLength<14>,   "18[1-9]##########X",      {7}, {}, 0, 1},
    {"PE", nullptr,         "#######XY",               {14}, {7}},
    {"PI", nullptr,         "19######X"},
    {"PR", nullptr,         "########XY",              {9}, {8}},
    {"RJ", nullptr,         "[1,7,8,9]######X",        {8}},
    {"RN", HasLength<9>,    "20######X",               {1, kTimesTen}},
    {"RN", nullptr,         "20#######X",              {11, kTimesTen}},
    {"RO", HasLength<9>,    "[1-9]#######X",           {4}, {}, 0, 1},
    {"RO", nullptr,         "#############X",          {1}, {}, 0, 1},
    {"RR", nullptr,         "24######X",               {5, kRemainder, 9}},
    {"RS", nullptr,         "#########X"},
    {"SC", nullptr,         "########X"},
    {"SE", nullptr,         "########X"},
    {"SP", IsRural,         "P########X###",           {12, kRemainder}},
    {"SP", nullptr,         "########X##Y",            {12, kRemainder}, {13, kRemainder}},
    {"TO", HasLength<11>,   "29[0,9][1,2,3,9]######X", {6}},
    {"TO", nullptr,         "########X"},
};
// clang-format on

// "EX" has no rule, and so an empty pattern that nothing fits.
Rule RuleFor(std::string_view uf, std::string_view registration) {
  for (const Rule& rule : kRules) {
    if (rule.uf == uf && (!rule.applies || rule.applies(registration))) return rule;
  }
  return {};
}

// One entry for each character, as the messages spell it.
Strings Positions(std::string_view pattern) {
  Strings positions;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '[') {
      const std::size_t end = pattern.find(']', i);
      positions.emplace_back(pattern.substr(i + 1, end - i - 1));
      i = end;
    } else if (pattern[i] == '#') {
      positions.emplace_back("0-9");
    } else {
      positions.push_back((IsOneOf(pattern[i], 'X', 'Y') ? "DV" : "") + std::string(1, pattern[i]));
    }
  }
  return positions;
}

bool Fits(char character, std::string_view position) {
  if (position.starts_with("DV")) return EhDigito(character);
  if (Contains(position, "-")) return character >= position[0] && character <= position[2];
  return position.find(character) != position.npos;
}

int ComputeDigit(std::string_view registration, const Rule& rule, const DigitRule& digit) {
  int sum = digit.routine == kWithBias ? 5 + 4 * rule.for_eleven : 0;
  for (std::size_t i = 0; i < registration.size(); ++i) {
    const char character = registration[registration.size() - 1 - i];
    const int product = EhDigito(character) ? (character - '0') * kWeights[digit.weights - 1][i] : 0;
    sum += product + (digit.routine == kWithTens ? product / 10 : 0);
  }
  if (digit.routine == kTimesTen) sum *= 10;
  const int remainder = sum % digit.modulus;
  const int result = IsOneOf(digit.routine, kRemainder, kTimesTen) ? remainder : digit.modulus - remainder;
  return result == 10 ? rule.for_ten : result == 11 ? rule.for_eleven : result;
}

std::string CheckShape(std::string_view registration, const Strings& positions) {
  if (positions.empty() || positions.size() != registration.size()) {
    return fmt::format("Tamanho inválido: Esperado {} caracteres, mas foram digitados somente {} caracteres.",
                       positions.size(), registration.size());
  }
  for (std::size_t i = 0; i < positions.size(); ++i) {
    if (!Fits(registration[i], positions[i])) return fmt::format("Dígito {} deveria ser {} ", i + 1, positions[i]);
  }
  return {};
}

bool HasGoPrefix(std::string_view registration) {
  const int prefix = StrToIntDef(registration.substr(0, 2), 0);
  return IsOneOf(prefix, 10, 11) || prefix / 10 == 2;
}

}  // namespace

std::string TZeltValidador::ValidarIE() {
  if (docto_ == "ISENTO") return {};
  if (Complemento.empty()) return "Informe a UF no campo Complemento";
  if (!UFCorreta(Complemento)) return CheckState(Complemento);
  if (!EhNumero(Slice(docto_, 1)) || !(EhDigito(docto_[0]) || IsRural(docto_))) {
    return "Caracteres inválidos na Inscrição Estadual";
  }

  if (Complemento == "BA" && docto_.size() < 9) docto_ = CompletarEsquerda(docto_, 9, '0');
  if (Complemento == "MT" && docto_.size() == 9) docto_ = CompletarEsquerda(docto_, 11, '0');
  const bool wrong_prefix = Complemento == "GO" && !HasGoPrefix(docto_);
  const Rule rule = RuleFor(Complemento, docto_);
  const Strings positions = Positions(rule.pattern);
  Pad(static_cast<int>(positions.size()));

  const auto check_digit = [&](const DigitRule& digit, std::string_view mark) {
    const auto place = std::ranges::find(positions, mark) - positions.begin();
    return CompareDigit(std::to_string(ComputeDigit(docto_, rule, digit)), Slice(docto_, place, 1),
                        "Dígito verificador inválido.", ".. Calculado: ");
  };
  std::string message = CheckShape(docto_, positions);
  if (message.empty()) message = check_digit(rule.first, "DVX");
  if (message.empty() && rule.second.weights != 0) message = check_digit(rule.second, "DVY");
  if (message.empty() && wrong_prefix) message = "Prefixo IE Inválido 10 ou 11 / 20 a 29";
  return message.empty() ? "" : fmt::format("Insc.Estadual inválida para {} {}", Complemento, message);
}

}  // namespace zelt
