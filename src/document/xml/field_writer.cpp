#include "document/xml/field_writer.h"

#include <algorithm>
#include <cmath>

#include "common/date_text.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/validator.h"

namespace zelt {
namespace {

using enum TZeltTipoCampo;

struct MomentMask {
  TZeltTipoCampo kind;
  std::string_view mask;
};

constexpr MomentMask kMomentMasks[] = {
    {tcDat, "yyyy-mm-dd"},
    {tcDatCFe, "yyyymmdd"},
    {tcDatHor, "yyyy-mm-dd\"T\"hh:nn:ss"},
    {tcDatHorCFe, "yyyymmddhhnnss"},
    {tcDatVcto, "dd/mm/yyyy"},
    {tcHor, "hh:nn:ss"},
    {tcHorCFe, "hhnnss"},
};

// Unlike ZerosEsquerda, never cuts.
void ZeroFill(std::string& text, int length) {
  if (const int missing = length - TamanhoTexto(text); missing > 0) text.insert(0, missing, '0');
}

std::string DecimalText(double number, int places, const TZeltXmlWriterOptions& options) {
  if (options.SuprimirDecimais && number == std::trunc(number)) places = 0;
  std::string text = FormatFixed(number, places);
  std::replace(text.begin(), text.end(), '.', options.DecimalChar);
  return text;
}

bool IsUnset(TZeltTipoCampo kind, DateTime moment) {
  if (!IsOneOf(kind, tcHor, tcHorCFe)) return moment.Date().IsZero();
  return moment - moment.Date() < std::chrono::seconds(1);
}

}  // namespace

void FieldWriter::RegistrarAlerta(std::string_view ID, std::string_view TAG, std::string_view Descricao,
                                  std::string_view Alerta) {
  if (IsBlank(Alerta)) return;
  std::string line = ReplaceAll(AlertPattern(), "%TAG%", TAG);
  line = ReplaceAll(line, "%ID%", ID);
  line = ReplaceAll(line, "%MSG%", Alerta);
  ListaDeAlertas.push_back(ReplaceAll(line, "%DESCRICAO%", TrimView(Descricao)));
}

FieldWriter::Formatted FieldWriter::FormatAndCheck(const Dialect& dialect, std::string_view id, std::string_view tag,
                                                   FieldFormat format, int occurrence, const FieldValue& value,
                                                   std::string_view description) {
  const TZeltTipoCampo kind = format.kind;
  Formatted field;
  if (!dialect.writes(kind)) return field;

  if (const int places = DecimalPlaces(kind)) {
    const TZeltXmlWriterOptions& options = Options();
    if (!options.SuprimirDecimais) ++format.min, ++format.max;
    const std::optional<double> given = value.AsNumber();
    // No layout has a place for NAN or INF: such a number is written as one that cannot be read.
    const bool readable = given && std::isfinite(*given);
    if (given && !readable) RegistrarAlerta(id, tag, description, kAlertInvalid);
    const double number = readable ? *given : 0;
    field.text = readable || options.SuprimirDecimais ? DecimalText(number, places, options) : "0.00";
    field.empty = number == 0 && occurrence == 0;
    ZeroFill(field.text, format.min);
  } else if (IsOneOf(kind, tcStr, tcStrOrig, tcNumStr, tcEsp)) {
    field.text = value.AsText();
    if (kind != tcStrOrig && TrimView(field.text).size() != field.text.size()) field.text = Trim(field.text);
    field.empty = field.text.empty();
    if (kind == tcNumStr) ZeroFill(field.text, format.min);
    if (kind == tcEsp && !EhNumero(field.text)) RegistrarAlerta(id, tag, description, kAlertInvalid);
  } else if (IsOneOf(kind, tcInt, tcInt64)) {
    const std::string given = value.AsText();
    const std::int64_t number = kind == tcInt ? StrToIntDef(given, 0) : TryStrToInt64(given).value_or(0);
    field = {std::to_string(number), number == 0 && occurrence == 0};
    ZeroFill(field.text, format.min);
  } else if (IsOneOf(kind, tcBool, tcBoolStr)) {
    field.text = value.AsBoolean() ? "true" : "false";
  } else {
    for (const MomentMask& row : kMomentMasks) {
      if (row.kind != kind) continue;
      const DateTime moment = value.AsDateTime();
      field = {FormatarDataHora(moment, row.mask), IsUnset(kind, moment)};
    }
  }

  const int length = TamanhoTexto(field.text);
  const bool too_long = length > format.max;
  if (!too_long && occurrence == 1 && field.empty && format.min > 0) {
    RegistrarAlerta(id, tag, description, kAlertEmpty);
  } else if (too_long || (length < format.min && length >= dialect.shortest_reported)) {
    std::string alert = too_long ? kAlertTooLong : kAlertTooShort;
    if (!field.empty) alert += " [" + value.AsText() + "]";
    RegistrarAlerta(id, tag, description, alert);
  }
  return field;
}

void FieldWriter::WriteCnpjOrCpf(const RowSink& write, std::string_view cnpj_id, std::string_view cpf_id,
                                 std::string number, bool required, bool zero_fill) {
  const bool cpf = !number.empty() && std::ssize(number) <= kCpfLength;
  const std::string_view id = cpf ? cpf_id : cnpj_id;
  const std::string_view tag = cpf ? "CPF" : "CNPJ";
  const int length = cpf ? kCpfLength : kCnpjLength;
  if (zero_fill && (required || !number.empty())) ZeroFill(number, length);

  write(id, tag, {tcStr, 0, length}, required, number, "");
  if (number.empty()) return;
  if (!(cpf ? ConferirCPF(number) : ConferirCNPJ(number)).empty()) RegistrarAlerta(id, tag, tag, kAlertInvalid);
  if (std::ssize(number) != length) {
    RegistrarAlerta(std::string(cnpj_id) + "-" + std::string(cpf_id), "CNPJ-CPF", "CNPJ/CPF", kAlertInvalid);
  }
}

void FieldWriter::WriteTaxId(const RowSink& write, TaxId kind, std::string_view id, std::string_view number,
                             int country, bool required) {
  const bool cpf = kind == TaxId::kCpf;
  const std::string_view tag = cpf ? "CPF" : "CNPJ";
  if (country != kBrazilCountryCode) return write(id, tag, {tcStr, 0, 0}, 1, "", "");

  const std::string_view description = cpf ? "CPF" : "CNPJ(MF)";
  const int length = cpf ? kCpfLength : kCnpjLength;
  write(id, tag, {tcEsp, length, length}, required, number, description);
  if (!(cpf ? ConferirCPF(number) : ConferirCNPJ(number)).empty()) RegistrarAlerta(id, tag, description, kAlertInvalid);
}

}  // namespace zelt
