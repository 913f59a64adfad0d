// A row of a layout's table: the value of a field, its format, and the alerts that it can draw.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "common/amount.h"
#include "common/date_time.h"
#include "document/codes/field_kind.h"
#include "document/codes/identification.h"

namespace zelt {

inline constexpr char kAlertEmpty[] = "Nenhum valor informado";
inline constexpr char kAlertTooShort[] = "Tamanho menor que o mínimo permitido";
inline constexpr char kAlertTooLong[] = "Tamanho maior que o máximo permitido";
inline constexpr char kAlertInvalid[] = "Conteúdo inválido";
inline constexpr char kAlertTooMany[] = "Número de ocorrências maior que o máximo permitido - Máximo ";

// Lengths count characters; those of a decimal kind leave out the separator.
struct FieldFormat {
  TZeltTipoCampo kind;
  int min;
  int max;
};

inline constexpr FieldFormat kMoney{TZeltTipoCampo::tcDe2, 1, 15};

int DecimalPlaces(TZeltTipoCampo kind);  // 0 for a kind that is not decimal

// Whatever a field can be given. It does not copy a text, so it is only good as an argument.
class FieldValue {
 public:
  FieldValue(std::string_view text) : value_(text) {}
  FieldValue(const std::string& text) : value_(std::string_view(text)) {}
  FieldValue(const char* text) : value_(std::string_view(text)) {}
  FieldValue(bool flag) : value_(flag) {}
  FieldValue(std::integral auto number) : value_(static_cast<std::int64_t>(number)) {}
  FieldValue(double number) : value_(number) {}
  FieldValue(Amount amount) : value_(amount.ToDouble()) {}
  FieldValue(DateTime moment) : value_(moment) {}

  std::string AsText() const;  // numbers and dates in the user's formats
  std::optional<double> AsNumber() const;
  DateTime AsDateTime() const;  // throws EConvertError
  bool AsBoolean() const;

 private:
  std::variant<std::string_view, std::int64_t, double, DateTime, bool> value_;
};

}  // namespace zelt
