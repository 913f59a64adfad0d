/*
 * Checks the 44-digit access key of an invoice, from building and splitting it to its check digit
 * and random code, then the checks of place, product and export codes, and last the document time
 * in a configured zone. Most key tests go through Key, which fixes all parts but issuer, series,
 * code and extra digit. Checks that depend on the current date run under a FakeClock, which must
 * be alive before they are called.
 */
#include "common/access_key.h"

#include <gtest/gtest.h>

#include <set>

#include "common/code_checks.h"
#include "common/document_time.h"
#include "common/exceptions.h"
#include "support/fake_clock.h"

namespace zelt {
namespace {

std::string Key(std::string_view issuer, int series, int code, int extra_digit = -1) {
  return MontarChaveAcesso(35, issuer, series, DateTime(2024, 5, 10), 123, 1, code, 55, extra_digit);
}

TEST(AccessKey, IsBuiltAndTakenApart) {
  // The worked example of the taxpayer's manual.
  EXPECT_EQ(MontarChaveAcesso(52, "33.009.911/0025-06", 12, DateTime(2006, 4, 30), 780, 0, 26730161, 55),
            "52060433009911002506550120000007800267301615");

  const std::string key = "52060433009911002506550120000007800267301615";
  EXPECT_TRUE(ChaveAcessoCorreta("NFe" + key));
  EXPECT_EQ(AgruparChaveAcesso(key), "5206 0433 0099 1100 2506 5501 2000 0007 8002 6730 1615");
  EXPECT_EQ(CodigoUFDaChave(key), 52);
  EXPECT_EQ(ModeloDaChave(key), "55");
  EXPECT_EQ(SerieDaChave(key), 12);
  EXPECT_EQ(CodigoNumericoDaChave(key), 26730161);
  EXPECT_EQ(DigitoDaChave(key), 5);
  EXPECT_EQ(DocumentoDaChave(key), "33009911002506");
  // A series of 920 marks an issuer with a CPF, so 11 digits come back instead of 14 with leading
  // zeros.
  EXPECT_EQ(DocumentoDaChave(Key("529.982.247-25", 920, 7)), "52998224725");
  EXPECT_EQ(Key("1", 1, -5).substr(35, 8), "00000000");
  // The extra digit goes in front and pushes out the last one: 4 and 87654321 give 48765432.
  EXPECT_EQ(Key("1", 1, 87654321, 4).substr(35, 8), "48765432");
  // A number that a key cannot hold does not put its sign into it.
  const std::string negative = MontarChaveAcesso(-35, "1", -1, DateTime(2024, 5, 10), -123, -1, 7, -55, -4);
  // Each negative part becomes zeros of its full width, and the extra digit of -4 is left out. The
  // final 1 follows from the weighted sum 7*2 + 1*9 + 5*7 + 4*9 + 2*2 = 98: its remainder by 11 is
  // 10, and 11 - 10 = 1.
  EXPECT_EQ(negative, "00240500000000000001000000000000000000000071");
  EXPECT_EQ(DocumentoDaChave("é"), "");
  EXPECT_THROW(CodigoNumericoDaChave("35"), EConvertError);
}

TEST(AccessKey, EveryPartIsChecked) {
  // Recomputes the check digit after the change, so a refusal is due to the altered part itself
  // and not to a stale digit. Position 4 is the month, 0 the state and 18 the check digits of the
  // CNPJ.
  const auto altered = [](std::size_t position, const std::string& text) {
    const std::string body = Key("11222333000181", 1, 7).replace(position, text.size(), text).substr(0, 43);
    return body + std::to_string(CalcularDigitoChave(body).value());
  };
  EXPECT_TRUE(ChaveAcessoCorreta(altered(4, "12")));
  EXPECT_FALSE(ChaveAcessoCorreta(altered(4, "13")));
  EXPECT_FALSE(ChaveAcessoCorreta(altered(0, "10")));
  EXPECT_FALSE(ChaveAcessoCorreta(altered(18, "00")));
  EXPECT_FALSE(ChaveAcessoCorreta("52060433009911002506550120000007800267301614"));
  EXPECT_TRUE(ChaveAcessoCorreta(Key("52998224725", 920, 7)));
  // With an ordinary series the same digits are checked as a CNPJ, and fail.
  EXPECT_FALSE(ChaveAcessoCorreta(Key("52998224725", 1, 7)));
  EXPECT_FALSE(CalcularDigitoChave("123"));
}

TEST(AccessKey, RandomCodesAvoidTheForbiddenOnes) {
  // Refused are zero, the invoice number 123, a repeated digit and digits that count upwards, also
  // from a leading zero (01234567) or past nine (90123456).
  for (const int code : {0, 123, 99999999, 12345678, 1234567, 90123456}) {
    EXPECT_FALSE(CodigoAleatorioPermitido(code, 123, 8)) << code;
  }
  // With 7 digits this is 0123456, a counting run; with 8 it is 00123456, which is allowed.
  EXPECT_FALSE(CodigoAleatorioPermitido(123456, 1, 7));
  EXPECT_TRUE(CodigoAleatorioPermitido(123456, 1, 8));

  std::set<int> drawn;
  // One-digit codes for invoice number 4: the 4 is never drawn, nor is 9. With 500 draws, missing
  // one of the eight others is practically impossible.
  for (int i = 0; i < 500; ++i) drawn.insert(GerarCodigoAleatorio(4, 1));
  EXPECT_EQ(drawn, (std::set{0, 1, 2, 3, 5, 6, 7, 8}));
  // A code of -1 asks for a random one, while the -5 above gave zeros.
  EXPECT_NE(CodigoNumericoDaChave(Key("1", 1, -1)), 0);
}

TEST(CodeChecks, Places) {
  for (const int code : {3550308, 3304557, 5300108, 9999999, 5203939})
    EXPECT_TRUE(CodigoMunicipioCorreto(code)) << code;
  // 5203930 has the digit that the usual rule yields (5+4+0+6+9+6 = 30, so 0), yet the code in use
  // is 5203939. 3500006 has a right digit too, but no municipality number.
  for (const int code : {3550309, 5203930, 3500006, 355030, 35503080, 0, -3550308}) {
    EXPECT_FALSE(CodigoMunicipioCorreto(code)) << code;
  }
  EXPECT_TRUE(CodigoUFCorreto(91));
  EXPECT_FALSE(CodigoUFCorreto(10));
  EXPECT_FALSE(UFCorreta("AC.AL"));
  EXPECT_EQ(ConferirCodigoPais(132), 1);
  EXPECT_EQ(ConferirCodigoPais(1007), 0);
  EXPECT_EQ(ConferirCodigoPais(1059), -1);
  EXPECT_THROW(ConferirCodigoPais(-5), EConvertError);
  EXPECT_EQ(AjustarNumeroEndereco(true, " 7"), "007");
  EXPECT_EQ(AjustarNumeroEndereco(true, "7A"), "7A");
  EXPECT_EQ(AjustarNumeroEndereco(true, "1234"), "1234");
}

TEST(CodeChecks, ProductAndExportCodes) {
  int items = 0;
  for (int item = -200; item < 5000; ++item) items += ItemListaServicoCorreto(item);
  EXPECT_EQ(items, 193);

  const test::FakeClock clock(DateTime(2026, 3, 10));
  // The first two digits are a year: with the clock in 2026, 25 passes and 24 does not.
  EXPECT_TRUE(NumeroRECorreto("251234567001"));
  EXPECT_FALSE(NumeroRECorreto("241234567001"));
  EXPECT_FALSE(NumeroRECorreto("261234567000"));
  EXPECT_TRUE(NumeroDrawbackCorreto("2024/000001-3"));
  EXPECT_FALSE(NumeroDrawbackCorreto("230000010"));
  EXPECT_TRUE(NumeroRECOPICorreto("00000000000000000299"));
  EXPECT_FALSE(NumeroRECOPICorreto("00000000000000000295"));
  EXPECT_TRUE(CodigoNVECorreto("aB0001"));
  // Six bytes long like the code above, as "é" takes two in UTF-8.
  EXPECT_FALSE(CodigoNVECorreto("é0001"));
  EXPECT_TRUE(InscricaoSuframaCorreta("12.3456.789"));
}

TEST(DocumentTime, MovesTheMachineTimeIntoTheConfiguredZone) {
  const test::FakeClock clock(DateTime(2026, 3, 10, 0, 30));
  TTimeZoneConf conf;
  EXPECT_EQ(DataHoraAtualNoFuso(conf, "AC"), DateTime(2026, 3, 10, 0, 30));
  conf.SetModoDeteccao(TTimeZoneModoDeteccao::tzQRM);
  // Acre is two hours behind the machine, which moves the time to the day before.
  EXPECT_EQ(DataHoraAtualNoFuso(conf, "AC"), DateTime(2026, 3, 9, 22, 30));
  // Puts the shared configuration back to its defaults for the tests that follow.
  ObterTimeZoneConf() = {};
}

}  // namespace
}  // namespace zelt
