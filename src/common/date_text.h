// Dates and times to and from text. Readers throw EConvertError unless they say otherwise.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/date_time.h"
#include "platform/locale_formats.h"

namespace zelt {

// The user's formats, read once.
const platform::LocaleFormats& ObterFormatSettings();

// Masks of y, m, d, h, n, s and z in either case, with quoted literals. "/" and ":" are the user's separators, and "mm"
// right after the hour is the minute.
std::string FormatDateTime(std::string_view mask, DateTime value);
std::string DateToStr(DateTime value);
std::string TimeToStr(DateTime value);
std::string DateTimeToStr(DateTime value);  // the date alone at midnight
std::optional<DateTime> TryStrToDateTime(std::string_view text,
                                         const platform::LocaleFormats& formats = ObterFormatSettings());

// The same masks, always with "/" and ":". The defaults are "DD/MM/YYYY hh:nn:ss" and "DD/MM/YYYY".
std::string FormatarDataHora(DateTime valor, std::string_view mascara = {});
std::string FormatarData(DateTime valor, std::string_view mascara = {});

std::string DataHoraParaISO(DateTime valor);  // "2024-05-10T14:30:00"
std::string DataHoraParaISOComFuso(DateTime valor, std::string_view fuso);
std::string DataHoraParaISOMilissegundos(DateTime valor, std::string_view fuso = {});  // ends in "Z" without an offset
DateTime TextoISOParaDataHora(std::string_view texto);                                 // the offset is not applied

std::string DataHoraCompacta(DateTime valor);                // "20240510143000"
DateTime TextoCompactoParaDataHora(std::string_view texto);  // no date when invalid

// In the user's order unless a format is given. An empty text or "0" is no date.
DateTime TextoParaDataHora(std::string_view texto, std::string_view formato = {});
// Takes the many forms that answers and exchange files carry. The format defaults to "YYYY/MM/DD".
DateTime TextoParaData(std::string_view texto, std::string_view formato = {});
std::string NormalizarDataHora(std::string_view texto);
std::string NormalizarData(std::string_view texto);
std::string ConverterNomesDeMes(std::string_view texto);

}  // namespace zelt
