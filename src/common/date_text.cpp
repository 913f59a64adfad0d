#include "common/date_text.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/exceptions.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/time_zone.h"

namespace zelt {
namespace {

using platform::LocaleFormats;

struct MonthName {
  std::string_view name;
  std::string_view number;
};

constexpr MonthName kMonthNames[] = {{"JAN", "01"}, {"FEV", "02"}, {"MAR", "03"}, {"ABR", "04"}, {"MAI", "05"},
                                     {"JUN", "06"}, {"JUL", "07"}, {"AGO", "08"}, {"SET", "09"}, {"OUT", "10"},
                                     {"NOV", "11"}, {"DEZ", "12"}, {"FEB", "02"}, {"APR", "04"}, {"MAY", "05"},
                                     {"AUG", "08"}, {"SEP", "09"}, {"OCT", "10"}, {"DEC", "12"}};

std::string Format(std::string_view mask, DateTime value, char date_separator, char time_separator) {
  const DateTimeParts parts = value.Parts();
  const std::string codes = LowerCase(mask);
  std::string text;
  char previous = '\0';
  for (std::size_t i = 0, run = 1; i < mask.size(); i += run) {
    const char code = codes[i];
    run = Contains("ymdhnsz", {&code, 1}) ? std::min(codes.find_first_not_of(code, i), codes.size()) - i : 1;
    const auto number = [&](int part, int width) {
      text += run > 1 ? InteiroComZeros(part, width) : std::to_string(part);
    };
    switch (code) {
      case 'y': text += run > 2 ? InteiroComZeros(parts.year, 4) : InteiroComZeros(parts.year % 100, 2); break;
      case 'm': number(previous == 'h' ? parts.minute : parts.month, 2); break;
      case 'd': number(parts.day, 2); break;
      case 'h': number(parts.hour, 2); break;
      case 'n': number(parts.minute, 2); break;
      case 's': number(parts.second, 2); break;
      case 'z': number(parts.millisecond, 3); break;
      case '/': text += date_separator; break;
      case ':': text += time_separator; break;
      case '\'':
      case '"':
        run = std::min(mask.find(code, i + 1), mask.size()) - i + 1;
        text += mask.substr(i + 1, run - 2);
        break;
      default: text += mask[i];
    }
    if (EhLetra(code)) previous = code;
  }
  return text;
}

// A field of a date or a time: up to four digits. Anything else gives -1, which no field accepts.
int FieldValue(std::string_view text) {
  text = TrimView(text);
  return EhNumero(text) && text.size() <= 4 ? StrToInt(text) : -1;
}

// A two-digit year falls within fifty years of today.
int FullYear(std::string_view text) {
  const int year = FieldValue(text);
  if (year < 0 || TrimView(text).size() > 2) return year;
  const int earliest = DateTime::Now().Parts().year - 50;
  return earliest + (year - earliest % 100 + 100) % 100;
}

bool ReadDate(std::string_view text, const LocaleFormats& formats, DateTimeParts& parts) {
  const Strings fields = Split(text, formats.date_separator);
  const char first = (FiltrarCaracteres(LowerCase(formats.short_date), "ymd") + 'd').front();
  if (fields.size() != 2 && fields.size() != 3) return false;

  const bool year_first = fields.size() == 3 && first == 'y';
  parts.year = fields.size() == 2 ? DateTime::Now().Parts().year : FullYear(fields[year_first ? 0 : 2]);
  parts.month = FieldValue(fields[year_first || first == 'd' ? 1 : 0]);
  parts.day = FieldValue(fields[year_first ? 2 : first == 'd' ? 0 : 1]);
  return true;
}

bool ReadTime(std::string_view text, const LocaleFormats& formats, DateTimeParts& parts) {
  const std::size_t fraction = text.find(formats.decimal_separator);
  const Strings fields = Split(text.substr(0, fraction), formats.time_separator);
  if (fields.empty() || fields.size() > 3) return false;

  int* const targets[] = {&parts.hour, &parts.minute, &parts.second};
  for (std::size_t i = 0; i < fields.size(); ++i) *targets[i] = FieldValue(fields[i]);
  if (fraction != text.npos) parts.millisecond = FieldValue(text.substr(fraction + 1));
  return true;
}

LocaleFormats FormatsFor(std::string_view format) {
  LocaleFormats formats = ObterFormatSettings();
  if (format.empty()) return formats;
  formats.short_date = Trim(format.substr(0, format.find(' ')));
  if (const char separator = DetectarSeparador(format, "/-."); separator != ' ') formats.date_separator = separator;
  return formats;
}

}  // namespace

const LocaleFormats& ObterFormatSettings() {
  static const LocaleFormats formats = platform::ReadLocaleFormats();
  return formats;
}

std::string FormatDateTime(std::string_view mask, DateTime value) {
  return Format(mask, value, ObterFormatSettings().date_separator, ObterFormatSettings().time_separator);
}

std::string DateToStr(DateTime value) { return FormatDateTime(ObterFormatSettings().short_date, value); }

std::string TimeToStr(DateTime value) { return FormatDateTime(ObterFormatSettings().long_time, value); }

std::string DateTimeToStr(DateTime value) {
  return value.Time().IsZero() ? DateToStr(value) : DateToStr(value) + ' ' + TimeToStr(value);
}

std::optional<DateTime> TryStrToDateTime(std::string_view text, const LocaleFormats& formats) {
  text = TrimView(text);
  const std::size_t blank = std::min(text.find(' '), text.size());
  DateTimeParts parts;
  const bool has_date = ReadDate(text.substr(0, blank), formats, parts);
  const std::string_view time = has_date ? TrimView(text.substr(blank)) : text;
  if (!(has_date && time.empty()) && !ReadTime(time, formats, parts)) return std::nullopt;
  return DateTime::TryFromParts(parts);
}

std::string FormatarDataHora(DateTime valor, std::string_view mascara) {
  return Format(mascara.empty() ? "DD/MM/YYYY hh:nn:ss" : mascara, valor, '/', ':');
}

std::string FormatarData(DateTime valor, std::string_view mascara) {
  return FormatarDataHora(valor.Date(), mascara.empty() ? "DD/MM/YYYY" : mascara);
}

std::string DataHoraParaISO(DateTime valor) { return FormatarDataHora(valor, "yyyy-mm-dd'T'hh:nn:ss"); }

std::string DataHoraParaISOComFuso(DateTime valor, std::string_view fuso) {
  return DataHoraParaISO(valor).append(fuso);
}

std::string DataHoraParaISOMilissegundos(DateTime valor, std::string_view fuso) {
  return DataHoraParaISO(valor) + FormatarDataHora(valor, ".zzz").append(fuso.empty() ? "Z" : fuso);
}

DateTime TextoISOParaDataHora(std::string_view texto) {
  const auto optional = [&](std::size_t from) { return StrToIntDef(Slice(texto, from, 2), 0); };
  std::string_view fraction = IsOneOf(Slice(texto, 19, 1), ".", ",") ? Slice(texto, 20, 3) : "";
  fraction = fraction.substr(0, fraction.find_first_not_of("0123456789"));
  const int year = StrToInt(Slice(texto, 0, 4)), month = StrToInt(Slice(texto, 5, 2));
  return DateTime(year, month, StrToInt(Slice(texto, 8, 2)), optional(11), optional(14), optional(17),
                  StrToIntDef(fraction, 0));
}

std::string DataHoraCompacta(DateTime valor) { return FormatarDataHora(valor, "yyyymmddhhnnss"); }

DateTime TextoCompactoParaDataHora(std::string_view texto) {
  const auto part = [&](std::size_t from, std::size_t count) {
    return StrToIntDef(Slice(TrimView(texto), from, count), 0);
  };
  return DateTime::TryFromParts({part(0, 4), part(4, 2), part(6, 2), part(8, 2), part(10, 2), part(12, 2)})
      .value_or(DateTime());
}

DateTime TextoParaDataHora(std::string_view texto, std::string_view formato) {
  if (texto.empty() || texto == "0") return {};
  const LocaleFormats formats = FormatsFor(formato);
  std::string text = RemoverFusoHorario(texto);
  for (char& c : text) c = IsOneOf(c, '.', '-', '/') ? formats.date_separator : c == ':' ? formats.time_separator : c;
  const auto value = TryStrToDateTime(text, formats);
  if (!value) throw EConvertError("'" + text + "' is not a valid date and time");
  return *value;
}

DateTime TextoParaData(std::string_view texto, std::string_view formato) {
  std::string text = NormalizarDataHora(texto);
  if (text.size() == 6) {
    text = text.substr(0, 4) + '/' + text.substr(4) + "/01";
  } else if (text.size() == 7) {
    text = text[2] == '/' ? "01/" + text : text + "/01";
  } else if (text.size() == 8) {
    text = text.substr(0, 4) + '/' + text.substr(4, 2) + '/' + text.substr(6);
  }
  if (Contains(text, "0000/") || Contains(text, "/0000")) return {};
  return TextoParaDataHora(text, formato.empty() ? "YYYY/MM/DD" : formato);
}

std::string NormalizarDataHora(std::string_view texto) {
  const std::string text = RemoverTexto("Z", ConverterNomesDeMes(UpperCase(TrimView(texto))));
  const std::size_t date_end = std::min(text.find(DetectarSeparador(text, "T")), text.size());
  const std::string date = NormalizarData(ReplaceAll(EsquerdaTexto(Slice(text, 0, date_end), 10), "-", "/"));

  const std::string_view rest = Slice(text, date_end + 1);
  const std::string_view time = rest.substr(0, rest.find(DetectarSeparador(rest, "-+")));
  return Trim((date + ' ').append(time.substr(0, time.find('.'))).append(rest.substr(time.size())));
}

std::string NormalizarData(std::string_view texto) {
  if (!Contains(texto, "/")) return std::string(texto);
  std::string text(texto);
  const int slashes = ContarOcorrencias(text, "/");
  if (slashes > 2) throw EConvertError("'" + text + "' is not a valid date");
  // A month and a year. "10/5/24" is as long, but lacks nothing.
  if (text.size() == 7 && slashes == 1) text = text.find('/') == 4 ? text + "/01" : "01/" + text;

  Strings fields = Split(text, '/');
  fields.resize(3);
  const int first = StrToInt(fields[0]), month = StrToInt(fields[1]);
  if (fields[0].size() == 4) {
    return fmt::format("{:04}/{:02}/{:02}", first, month, fields[2].empty() ? 1 : StrToInt(fields[2]));
  }
  const int year = StrToInt(fields[2]);
  return fmt::format("{:02}/{:02}/{:04}", first, month, year < 100 ? year + 2000 : year);
}

std::string ConverterNomesDeMes(std::string_view texto) {
  std::string text(texto);
  for (const MonthName& month : kMonthNames) {
    if (Contains(text, month.name)) text = ReplaceAll(text, month.name, month.number);
  }
  return text;
}

}  // namespace zelt
