#include "common/numbers.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/bits.h"
#include "common/exceptions.h"
#include "common/rounding.h"
#include "common/strings.h"

namespace zelt {
namespace {

TEST(Numbers, RoundByTheExactBinaryValueWithHalvesAwayFromZero) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {0.125, 2, "0.13"},
      {-0.125, 2, "-0.13"},
      {2.675, 2, "2.67"},
      {1.005, 2, "1.00"},
      {99.5, 0, "100"},
      {2.5, 0, "3"},
      {-0.001, 2, "0.00"},
      {0.0001, 10, "0.0001000000"},
      {-3.456, 2, "-3.46"},
      {0, 2, "0.00"},
      {1048576.00048828125, 10, "1048576.0004882813"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text);
    EXPECT_EQ(FloatParaTexto(c.value, '.', MascaraDecimais(c.decimals)), c.text);
  }
  EXPECT_EQ(FormatFixed(Amount(2.675).ToDouble(), 2), "2.67");
}

TEST(Numbers, Masks) {
  const struct {
    double value;
    const char* mask;
    const char* text;
  } cases[] = {
      {-1234567.5, "", "-1.234.567,50"},
      {0, "", "0,00"},
      {5, "-,0.00", "-5,00"},
      {5, "+,0.00", "+5,00"},
      {1.5, "#0.0##", "1,5"},
      {7, "000", "007"},
      {-5, ",0.00;-,0.00", "-5,00"},
      {12, "R$ 0.##", "R$ 12"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatarValorBr(c.value, c.mask), c.text) << c.mask;
  EXPECT_EQ(InteiroComZeros(-5, 3), "0-5");
  EXPECT_EQ(InteiroComZeros(12345, 3), "123");
  EXPECT_EQ(FormatarInteiroComZeros(7, 2) + FormatarInteiroComZeros(123, 2), "0723");
}

TEST(Numbers, GeneralForm) {
  const std::pair<double, const char*> cases[] = {
      {4, "4"},       {1200, "1200"},         {0.1 + 0.2, "0.3"}, {0.00001, "0.00001"},
      {1e-6, "1E-6"}, {-1.25e15, "-1.25E15"}, {12.5, "12.5"},     {123456789012345, "123456789012345"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(FormatGeneral(value), text);
}

TEST(Numbers, ReadingTakesTheLastSeparatorAsDecimal) {
  for (const char* text : {"1.234,56", "1,234.56", " +1234.56 ", "1,23456E3"}) EXPECT_EQ(TextoParaFloat(text), 1234.56);
  EXPECT_EQ(TextoParaFloat("1.234"), 1.234);
  for (const char* text : {"", "abc", "nan", "inf", "1e999", "1 2", "+-1"}) {
    EXPECT_THROW(TextoParaFloat(text), EConvertError) << text;
  }
  EXPECT_EQ(DigitosParaFloat("5", 2), 0.05);
  EXPECT_EQ(StrToInt(" -$1F"), -31);
  for (const char* text : {"", "-", "1 ", "--1", "2147483648"}) EXPECT_FALSE(TryStrToInt(text)) << text;
}

TEST(Amount, RoundsTiesToEvenAndRefusesWhatDoesNotFit) {
  EXPECT_EQ(Amount(0.03125).Scaled(), 312);
  EXPECT_EQ(Amount(-0.09375).Scaled(), -938);
  EXPECT_THROW(Amount(std::nan("")), EConvertError);
  EXPECT_THROW(Amount(1e15), EConvertError);
  EXPECT_THROW(Amount(9e14) + Amount(9e14), EConvertError);
}

TEST(Rounding, AbntSendsAnExactHalfToTheEvenDigit) {
  const std::pair<double, double> cases[] = {{1.235, 1.24},   {1.225, 1.22},    {1.2251, 1.23},  {2.675, 2.68},
                                             {12.345, 12.34}, {2.665001, 2.67}, {-1.235, -1.24}, {19.999, 20}};
  for (const auto& [value, rounded] : cases) EXPECT_EQ(ArredondarABNT(value, -2), rounded) << value;
  EXPECT_EQ(TruncarFloat(2.9999999999), 3);
  EXPECT_EQ(CompararValores(0.1 + 0.2, 0.3, 0), 0);
  EXPECT_EQ(CompararValores(1.0, 1.01, 0.01), 0);
  EXPECT_EQ(CompararValores(1.0, 1.02, 0.01), -1);
}

TEST(Bits, BinaryAndByteOrders) {
  EXPECT_EQ(InteiroParaBinario(9, 2), "01");
  EXPECT_EQ(BinarioParaInteiro("00101"), 5);
  EXPECT_EQ(InteiroParaBytesLE(0x1F2, 2), "\xF2\x01");
  EXPECT_EQ(BytesParaInteiro(InteiroParaBytesBE(0x1F2, 3)), 0x1F2);
}

}  // namespace
}  // namespace zelt
