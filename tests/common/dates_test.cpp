/*
 * Checks the DateTime type with its day count, the reading and writing of dates as text, and the
 * UTC offsets of the Brazilian states. Reading accepts many forms and throws EConvertError for
 * impossible ones. Tests whose outcome could hang on the current date hold a FakeClock.
 */
#include <gtest/gtest.h>

#include "common/date_text.h"
#include "common/exceptions.h"
#include "common/time_zone.h"
#include "support/errors.h"
#include "support/fake_clock.h"

namespace zelt {
namespace {

TEST(DateTime, CountsDaysFrom1899) {
  EXPECT_EQ(DateTime::FromDays(45422.75), DateTime(2024, 5, 10, 18));
  // The fraction always runs forward from midnight, even below zero: -1 is 29 December 1899 and
  // .25 adds six hours to it.
  EXPECT_EQ(DateTime::FromDays(-1.25), DateTime(1899, 12, 29, 6));
  EXPECT_EQ(DateTime(1899, 12, 29, 6).Days(), -1.25);
  EXPECT_THROW(DateTime::FromDays(1e300), EConvertError);
  EXPECT_THROW(DateTime(2023, 2, 29), EConvertError);
}

TEST(DateText, Writes) {
  const DateTime value(2024, 3, 1, 8, 5, 9, 7);
  EXPECT_EQ(FormatarDataHora(value), "01/03/2024 08:05:09");
  EXPECT_EQ(FormatarDataHora(value, "d/m/yy 'às' hh:mm"), "1/3/24 às 08:05");
  EXPECT_EQ(DataHoraParaISOMilissegundos(value), "2024-03-01T08:05:09.007Z");
  // The compact form has no milliseconds, so the 7 is lost on the way back.
  EXPECT_EQ(TextoCompactoParaDataHora(DataHoraCompacta(value)), DateTime(2024, 3, 1, 8, 5, 9));
}

TEST(DateText, ReadsTheFormsOfAnswersAndFiles) {
  const test::FakeClock clock;
  // A missing day becomes the first of the month, and a year of 0000 gives the empty date. The
  // offset is dropped without moving the hour, as are the milliseconds.
  const std::pair<const char*, DateTime> cases[] = {
      {"202405", DateTime(2024, 5, 1)},  {"20240510", DateTime(2024, 5, 10)},
      {"2024-05", DateTime(2024, 5, 1)}, {"2024-05-10T14:30:00.123-03:00", DateTime(2024, 5, 10, 14, 30)},
      {"0000/05/10", DateTime()},        {"", DateTime()},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(TextoParaData(text), value) << text;
  for (const char* text : {"2024/13/01", "ontem", "1/", "2024-05-10T25:00", "2024/123/1", "2024/5/1/9"}) {
    EXPECT_THROW(TextoParaData(text), EConvertError) << text;
  }
  EXPECT_EQ(NormalizarDataHora("10-mai-24"), "10/05/2024");
  EXPECT_EQ(NormalizarDataHora("10/5/24"), "10/05/2024");
  // Two-digit years get their century: 99 becomes 1999, while the 24 above became 2024.
  EXPECT_EQ(TextoParaDataHora("10.05.99 14:30-03:00", "DD/MM/YYYY"), DateTime(1999, 5, 10, 14, 30));
  EXPECT_EQ(TextoParaDataHora(DateTimeToStr(DateTime(2024, 5, 10, 14, 30))), DateTime(2024, 5, 10, 14, 30));
}

TEST(DateText, TheOffsetIsNotReadAsMilliseconds) {
  EXPECT_EQ(TextoISOParaDataHora("2024-05-10T14:30:00-03:00"), DateTime(2024, 5, 10, 14, 30));
  EXPECT_EQ(TextoISOParaDataHora("2024-05-10T14:30:00.250Z"), DateTime(2024, 5, 10, 14, 30, 0, 250));
}

TEST(TimeZone, StatesAndTheirFormerSummerTime) {
  const struct {
    const char* uf;
    DateTime when;
    const char* offset;
  } cases[] = {
      {"SP", {2019, 1, 10}, "-02:00"},  {"SP", {2020, 1, 10}, "-03:00"},          {"MT", {2019, 1, 10}, "-03:00"},
      {"AM", {2019, 1, 10}, "-04:00"},  {"AC", {2019, 1, 10}, "-05:00"},          {"90", {2019, 1, 10}, "-02:00"},
      {"SP", {2017, 10, 15}, "-02:00"}, {"SP", {2017, 10, 14, 23, 59}, "-03:00"}, {"SP", {2012, 2, 25}, "-02:00"},
      {"SP", {2019, 2, 17}, "-02:00"},  {"SP", {2019, 2, 17, 0, 0, 1}, "-03:00"}, {"SP", {2019, 11, 20}, "-03:00"},
  };
  for (const auto& c : cases) EXPECT_EQ(FusoHorarioUF(c.uf, c.when), c.offset) << c.uf << DataHoraParaISO(c.when);
  EXPECT_EQ(DataHoraParaUTC("-03:00", DateTime(2024, 5, 10, 22)), DateTime(2024, 5, 11, 1));
  // The sign is turned round: these are the minutes to add to local time to reach UTC.
  EXPECT_EQ(FusoHorarioEmMinutos("10:00+01:30"), -90);
}

TEST(TimeZone, AManualOffsetIsChecked) {
  const test::FakeClock clock;
  TTimeZoneConf conf;
  conf.SetTimeZoneStr("-04:00");
  // Outside the manual mode the given offset is ignored without an error.
  EXPECT_EQ(conf.TimeZoneStr(), "");
  conf.SetModoDeteccao(TTimeZoneModoDeteccao::tzManual);
  // Each error begins with the part that failed. "$E" would be 14 in Pascal's hexadecimal
  // notation, an hour that "+14:00" shows to be in range, so the characters themselves must be
  // digits.
  const std::pair<const char*, const char*> cases[] = {
      {"-3:00", "Tamanho"}, {"03:00x", "Primeiro"}, {"-03-00", "Quarto"}, {"-12:00", "Hora"},
      {"-03:60", "Minuto"}, {"+$E:00", "Hora"},     {"- 3:00", "Hora"},   {"+-3:00", "Hora"},
      {"-03: 5", "Minuto"}, {"-03:+5", "Minuto"},   {"-03:-0", "Minuto"}, {"-03:$A", "Minuto"}};
  for (const auto& c : cases) {
    EXPECT_TRUE(test::ErrorOf([&] { conf.SetTimeZoneStr(c.first); }).starts_with(c.second)) << c.first;
  }
  // None of the refused texts changed the value that the manual mode began with.
  EXPECT_EQ(conf.TimeZoneStr(), "-03:00");
  conf.SetTimeZoneStr("+14:00");
  conf.SetTimeZoneStr("-11:59");
  EXPECT_EQ(conf.TimeZoneStr(), "-11:59");
}

}  // namespace
}  // namespace zelt
