// The tests of this folder call the exports directly, and look at the model behind them.
#pragma once

#include <gtest/gtest.h>

#include <map>

#include "api/state.h"
#include "common/date_text.h"
#include "common/numbers.h"
#include "nfe/nfe_component.h"
#include "support/host/library.h"

namespace zelt::test {

// Arguments by their position, from 1.
using Given = std::map<std::size_t, std::string>;

// Calls an export with each argument holding its own position, unless it is given. So a field shows where it came from.
template <class Result, class... Arguments>
Result Call(Result(DURVO_CALL* function)(Arguments...), Given given = {}) {
  const auto argument = [&]<class Type>(std::size_t position, Type*) -> Type {
    const std::string& text = given.try_emplace(position, std::to_string(position)).first->second;
    if constexpr (std::is_pointer_v<Type>) {
      return text.c_str();
    } else {
      return static_cast<Type>(std::stod(text));
    }
  };
  return [&]<std::size_t... index>(std::index_sequence<index...>) {
    return function(argument(index + 1, static_cast<Arguments*>(nullptr))...);
  }
  (std::index_sequence_for<Arguments...>());
}

inline std::string Shown(const std::string& text) { return text.empty() ? "-" : text; }
inline std::string Shown(double number) { return FormatGeneral(number); }
inline std::string Shown(Amount amount) { return Shown(amount.ToDouble()); }
inline std::string Shown(DateTime moment) { return DataHoraParaISO(moment); }
template <class Enum>
requires std::is_enum_v<Enum> std::string Shown(Enum value) { return Shown(std::string(ToCode(value))); }

// The values between blanks: codes as the XML has them, and "-" for an empty text.
template <class... Values>
std::string Row(const Values&... values) {
  return Join({Shown(values)...}, " ");
}

class Setters : public testing::Test {
 protected:
  static TNFe& Start(const char* uf = "SP") {
    Inicializar("", uf, "", 2, 2, "1", "csc", 0);
    return api::CurrentModel();
  }
  static std::string LastError() { return TextOf(GetUltimoErro()); }
  static std::string Invalid(const std::string& argument, const std::string& value) {
    return "Valor inválido para o argumento " + argument + ": \"" + value + "\"";
  }

  TNFe& nfe = Start();
  TConfiguracoesNFe& settings = api::NFeGlobal().Configuracoes;
};

// The given arguments, with some changed.
inline Given With(Given changes, Given given) {
  changes.merge(given);
  return changes;
}

}  // namespace zelt::test
