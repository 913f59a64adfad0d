// What the mappers of the INI and JSON forms have in common.
#pragma once

#include <string_view>

#include "document/codes/code_table.h"

namespace zelt {

// Whether a run of fields, or a group, is written.
struct When {
  constexpr When(bool condition, bool or_any_set = false) : holds(condition), any_set(or_any_set) {}

  bool holds;
  bool any_set;  // any of its fields that is set suffices
};

inline constexpr When kAlways{true};
inline constexpr When kIfAnySet{false, true};

// A field of any enumeration, seen as its code text.
class CodeField {
 public:
  // An unknown code reads as the enumeration's fallback.
  template <class Enum>
  static CodeField Lenient(Enum& code) {
    return {ToCode(code), &code, Assign<Enum, FromCodeOrFallback<Enum>>};
  }
  // An unknown code is an error.
  template <class Enum>
  static CodeField Strict(Enum& code) {
    return {ToCode(code), &code, Assign<Enum, FromCodeOrThrow<Enum>>};
  }

  std::string_view Text() const { return text_; }  // as it was when bound
  void Store(std::string_view text) const { store_(field_, text); }

 private:
  using Setter = void (*)(void* field, std::string_view text);

  CodeField(std::string_view text, void* field, Setter store) : text_(text), field_(field), store_(store) {}

  template <class Enum, Enum (*convert)(std::string_view)>
  static void Assign(void* field, std::string_view text) {
    *static_cast<Enum*>(field) = convert(text);
  }

  std::string_view text_;
  void* field_;
  Setter store_;
};

// The cases of a std::visit.
template <class... Cases>
struct Overloads : Cases... {
  using Cases::operator()...;
};
template <class... Cases>
Overloads(Cases...) -> Overloads<Cases...>;

}  // namespace zelt
