#include "common/time_zone.h"

#include <cstdlib>
#include <stdexcept>

#include "common/date_text.h"
#include "common/numbers.h"
#include "common/states.h"
#include "common/text.h"
#include "platform/clock.h"

namespace zelt {
namespace {

using std::chrono::days;
using enum TTimeZoneModoDeteccao;

constexpr std::size_t kOffsetLength = 6;

std::string OffsetText(int minutes) {
  return (minutes < 0 ? '-' : '+') + InteiroComZeros(std::abs(minutes) / 60, 2) + ':' +
         InteiroComZeros(std::abs(minutes) % 60, 2);
}

std::string_view OffsetAtEnd(std::string_view text) {
  for (const std::size_t length : {std::size_t{1}, kOffsetLength}) {
    const std::string_view tail = Slice(text, text.size() - length);
    if (EhFusoHorario(tail)) return tail;
  }
  return {};
}

// Two decimal digits: a blank, a second sign or a hexadecimal mark would reach the documents' date-times.
bool DigitsWithin(std::string_view digits, int low, int high, int sign = 1) {
  const auto value = TryDigitsToInt(digits);
  return value && sign * *value >= low && sign * *value <= high;
}

const char* ProblemWithOffset(std::string_view offset) {
  if (TamanhoTexto(offset) != kOffsetLength) return "Tamanho de TimeZone deve ser 6. Ex: -03:00";
  if (!IsOneOf(offset[0], '+', '-')) return "Primeiro caractere deve ser \"+,-\". Ex: -03:00";
  if (offset[3] != ':') return "Quarto caractere deve ser \":\". Ex: -03:00";
  const int sign = offset[0] == '-' ? -1 : 1;
  if (!DigitsWithin(offset.substr(1, 2), -11, 14, sign)) return "Hora deve estar entre -11 a +14. Ex: -03:00";
  if (!DigitsWithin(offset.substr(4), 0, 59)) return "Minuto deve estar entre 0 a 59. Ex: -03:00";
  return nullptr;
}

}  // namespace

void TTimeZoneConf::SetModoDeteccao(TTimeZoneModoDeteccao modo) {
  if (modo == modo_) return;
  modo_ = modo;
  fuso_ = modo == tzManual ? FusoHorarioSistema() : "";
}

void TTimeZoneConf::SetTimeZoneStr(std::string_view fuso) {
  if (modo_ != tzManual || fuso == fuso_) return;
  if (IsBlank(fuso)) {
    fuso_ = FusoHorarioSistema();
    return;
  }
  if (const char* problem = ProblemWithOffset(fuso)) throw std::runtime_error(problem);
  fuso_ = fuso;
}

TTimeZoneConf& ObterTimeZoneConf() {
  static TTimeZoneConf settings;
  return settings;
}

std::string ObterFusoHorario(std::string_view uf, DateTime quando) {
  const TTimeZoneConf& settings = ObterTimeZoneConf();
  if (settings.ModoDeteccao() == tzManual) return settings.TimeZoneStr();
  return settings.ModoDeteccao() == tzQRM ? FusoHorarioUF(uf, quando) : FusoHorarioSistema();
}

std::string FusoHorarioSistema() { return OffsetText(platform::CurrentClock().UtcOffsetMinutes()); }

std::string FusoHorarioUF(std::string_view uf, DateTime quando) {
  if (IsOneOf(uf, "90", "91", "")) uf = "DF";
  const int hours = uf == "AC" ? -5 : IsOneOf(uf, "AM", "RR", "RO", "MT", "MS") ? -4 : -3;
  return OffsetText((hours + EmHorarioDeVerao(uf, quando)) * 60);
}

bool EmHorarioDeVerao(std::string_view uf, DateTime quando) {
  if (!IsOneOf(uf, "MT", "MS", "GO", "MG", "ES", "RJ", "SP", "PR", "SC", "RS", "DF")) return false;
  const DateTimeParts parts = quando.Parts();
  const int final_year = parts.year + (parts.month >= 10);
  return final_year > 1 && quando >= InicioHorarioVerao(final_year - 1) && quando <= FimHorarioVerao(final_year);
}

DateTime InicioHorarioVerao(int ano) {
  if (ano > 2018) return {};
  return ano == 2018 ? PrimeiroDomingo(ano, 11) : TerceiroDomingo(ano, 10);
}

DateTime FimHorarioVerao(int ano) {
  if (ano >= 2020) return {};
  const DateTime sunday = TerceiroDomingo(ano, 2);
  return sunday == DataCarnaval(ano) - days(2) ? sunday + days(7) : sunday;
}

DateTime PrimeiroDomingo(int ano, int mes) {
  const DateTime first(ano, mes, 1);
  return first + days((8 - first.DayOfWeek()) % 7);
}

DateTime TerceiroDomingo(int ano, int mes) { return PrimeiroDomingo(ano, mes) + days(14); }

DateTime DataCarnaval(int ano) { return DataPascoa(ano) - days(47); }

// Gauss's rule.
DateTime DataPascoa(int ano) {
  const int a = (19 * (ano % 19) + 24) % 30;
  const int b = (2 * (ano % 4) + 4 * (ano % 7) + 6 * a + 5) % 7;
  return DateTime(ano, 3, 22) + days(a + b);
}

std::string DataHoraComFusoUF(std::string_view uf, DateTime valor) {
  return DataHoraParaISOComFuso(valor, ObterFusoHorario(uf, valor));
}

std::string DataHoraComFusoCodigoUF(int codigo_uf, DateTime valor) {
  return DataHoraComFusoUF(CodigoUFParaUF(codigo_uf), valor);
}

bool EhFusoHorario(std::string_view texto) {
  return SameText(texto, "Z") || (texto.size() == kOffsetLength && IsOneOf(texto[0], '+', '-') &&
                                  EhNumero(texto.substr(1, 2)) && texto[3] == ':' && EhNumero(texto.substr(4)));
}

bool TemFusoHorario(std::string_view texto) { return !OffsetAtEnd(texto).empty(); }

std::string RemoverFusoHorario(std::string_view texto) {
  const std::string_view offset = OffsetAtEnd(texto);
  return offset.size() == 1 ? RemoverFinal(texto, offset) : RemoverTexto(offset, texto);
}

int FusoHorarioEmMinutos(std::string_view texto) {
  const std::string_view offset = OffsetAtEnd(texto);
  if (offset.size() != kOffsetLength) return offset.empty() ? -1 : 0;
  const int minutes = StrToInt(offset.substr(1, 2)) * 60 + StrToInt(offset.substr(4));
  return offset[0] == '+' ? -minutes : minutes;
}

DateTime ConverterFusoHorario(std::string_view fuso, bool de_utc, DateTime valor) {
  const std::string offset = fuso.empty() ? FusoHorarioSistema() : std::string(fuso);
  if (offset.size() != kOffsetLength || !EhFusoHorario(offset) || !DigitsWithin(offset.substr(1, 2), 0, 14) ||
      !DigitsWithin(offset.substr(4), 0, 60)) {
    return {};
  }
  if (valor.IsZero()) valor = DateTime::Now();
  const std::chrono::minutes to_utc(FusoHorarioEmMinutos(offset));
  return de_utc ? valor - to_utc : valor + to_utc;
}

DateTime DataHoraParaUTC(std::string_view fuso, DateTime valor) { return ConverterFusoHorario(fuso, false, valor); }

}  // namespace zelt
