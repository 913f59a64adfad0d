/*
 * Covers the path of a cheque from its parts to the paper: the amount in words, the CMC7 band that
 * identifies bank and account, the table of field positions for each bank, and the printing
 * itself. The printing tests use a scripted printer, which answers status queries with prepared
 * bytes and collects what is sent. Its answers must be set before the step that asks for them.
 * Expected output is written as hexadecimal bytes mixed with quoted text.
 */
#include <gtest/gtest.h>

#include "common/bits.h"
#include "printing/cheque/amount_in_words.h"
#include "printing/cheque/cmc7.h"
#include "support/errors.h"
#include "support/scripted_printer.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

using enum TZeltExtensoFormato;
using enum TZeltExtensoIdioma;
using enum TZeltPosOperacaoCheque;

// The 34 characters are four marks around groups of 8, 10 and 12 digits. Bank 001 and branch 2345
// open the first group, 018 and cheque 000123 the second.
constexpr char kBand[] = "<00123451<0180001235>500012345674:";

TEST(AmountInWords, Texts) {
  // Amounts are rounded to cents before they are put into words, so 999.999 reads as 1000 and
  // 1999.999 as 2000. A negative amount reads as zero. In extQuilo three decimals count, and 1.234
  // gives 234 grams.
  const struct {
    double value;
    const char* words;
    TZeltExtensoIdioma language = idiPortuguesBr;
    TZeltExtensoFormato format = extPadrao;
  } cases[] = {
      {1, "Um Real"},
      {0, "Zero"},
      {-3.5, "Zero"},
      {0.01, "Zero e Um Centavo"},
      {100, "Cem Reais"},
      {115, "Cento e Quinze Reais"},
      {999.999, "Hum Mil Reais"},
      {1001.10, "Hum Mil, Um Reais e Dez Centavos"},
      {1999.999, "Dois Mil Reais"},
      {2003, "Dois Mil e Três Reais"},
      {1e6, "Um Milhão de Reais"},
      {1'200'300, "Um Milhão, Duzentos Mil e Trezentos Reais"},
      {999'000'000'000.99, "Novecentos e Noventa e Nove Bilhões de Reais e Noventa e Nove Centavos"},
      {1.234, "Um Quilo e Duzentos e Trinta e Quatro Gramas", idiPortuguesBr, extQuilo},
      {1000.02, "Um Mil Dolares e Dois Centavos de Dólar", idiPortuguesBr, extDolar},
      {1016, "Uno Miles y Dieciséis Reales", idiEspanhol},
      {21.5, "Twenty and One Reais and Fifty Cents", idiIngles},
      {23.45, "Vinte e Três  e Quarenta e Cinco ", idiCustom},
  };
  TZeltExtenso extenso;
  for (const auto& c : cases) {
    extenso.SetIdioma(c.language);
    EXPECT_EQ(extenso.ValorToTexto(c.value, c.format), c.words);
  }
  EXPECT_EQ(ErrorOf([&] { extenso.SetValor(1e12); }), "Valor acima do permitido");

  extenso.SetIdioma(idiIngles);
  // Setting a word of one's own ends the English wording: the number comes out in Portuguese, as
  // with idiCustom above.
  extenso.SetStrCentavos("Tostões");
  // Without this the text would begin with the word for zero, as 0.01 does above.
  extenso.SetZeroAEsquerda(false);
  EXPECT_EQ(extenso.ValorToTexto(0.5), "Cinquenta Tostões");
}

TEST(Cmc7, BuildsAndSplitsABand) {
  TZeltCMC7 band;
  band.MontaCMC7("1", "2345", "1234567", " 123", "18", "5");
  EXPECT_EQ(band.CMC7(), kBand);
  // Short groups are filled with zeros on the left, 123451 to 00123451 and 180001235 to
  // 0180001235, so both ways of building give the same band.
  band.MontaCMC7("123451", "180001235", "500012345674");
  EXPECT_EQ(band.CMC7(), kBand);

  // The marks =, ^ and / are accepted for <, > and :, and outer spaces are ignored.
  band.SetCMC7(" =00123451=0180001235^500012345674/ ");
  // This is a reference to the band's own fields, so the band built further down shows through it.
  const CMC7Fields& f = band.Fields();
  EXPECT_EQ((Strings{f.Banco, f.Agencia, f.Comp, f.Numero, f.Conta}),
            (Strings{"001", "2345", "018", "000123", "01234567"}));
  EXPECT_EQ((std::vector{f.C1, f.C2, f.C3}), (std::vector{8, 9, 6}));
  band.MontaCMC7("341", "2345", "1234567", "1", "18");
  // The length of the account depends on the bank: eight digits for 001 above, but the last six
  // for 341.
  EXPECT_EQ(f.Conta, "234567");
}

TEST(Cmc7, RejectsWhatWasMisread) {
  TZeltCMC7 band;
  // Loads a good band first and then one with a single character replaced. The empty result proves
  // that a refused band also removes the good one before it.
  const auto with = [&](std::size_t place, std::string_view text) {
    band.SetCMC7(kBand);
    const std::string error = ErrorOf([&] { band.SetCMC7(std::string(kBand).replace(place, 1, text)); });
    EXPECT_EQ(band.CMC7() + band.Fields().Banco, "");
    return error;
  };
  for (std::size_t place = 0; place < 34; ++place) {
    // One changed digit must upset a check digit. The other marks are left out because a wrong one
    // is reported by its position, as place 20 shows below.
    if (std::isdigit(kBand[place]) || place == 33) {
      EXPECT_EQ(with(place, kBand[place] == '9' ? "0" : "9"), "CMC7 Inválido") << place;
    }
  }
  EXPECT_EQ(with(4, ""), "Banda CMC7 deve ter 34 caracteres");
  // Places count from 0 and the message from 1, so place 4 is reported as position 5.
  EXPECT_EQ(with(4, "?"), "Caracter da posição 5 da Banda deve ser numérico");
  EXPECT_EQ(with(20, "<"), "Caracter da posição 21 da Banda deve ser > ou ^");
  EXPECT_EQ(ErrorOf([&] { band.MontaCMC7("1", "1", "1", "1", "1", "4"); }),
            "Campo Tipificação deve estar na faixa 5..9");
}

TEST(ChequeLayouts, AFileReplacesTheBuiltInTable) {
  const TempFolder folder;
  TZeltPosCheques table;
  // An unknown bank gets a default layout unless the second argument forbids it.
  EXPECT_EQ(table.FindPosCheque(999)->Nome, "ITAU UNIBANCO");
  EXPECT_EQ(table.FindPosCheque(999, false), nullptr);
  EXPECT_EQ(ErrorOf([&] { table.SetFileName("não.ini"); }), "Arquivo: não.ini não encontrado");

  // The name is in a single-byte encoding, where C3 is Ã, and must come out as UTF-8. The section
  // [x] is no bank number, and the unreadable part of "5,x" counts as 0.
  table.SetFileName(folder.Write("bancos.ini", "[x]\n[007]\nNome=S\xC3O JO\xC3O\nValor=5,x\nDia=7\n[8]\n"));
  // Bank 341 was in the built-in table. It now falls back to the file's bank 7, so the file
  // replaces the table and does not add to it.
  EXPECT_EQ(table.FindPosCheque(341)->Nome, "SÃO JOÃO");
  EXPECT_EQ(table[0].Valor, (TPoint{5, 0}));
  EXPECT_EQ(table.Dimensao, TPoint());
  table.SetFileName(folder.Write("vazio.ini", "[Cheque]\nBancoPadrao=5\n"));
  EXPECT_EQ(table.FindPosCheque(1)->Nome, "PADRAO");
}

class Cheque : public testing::Test {
 protected:
  // The answers describe a printer with cheque hardware and must be in place before it is
  // activated. What initialisation prints is taken away, so each test sees its own output alone.
  Cheque() {
    for (const char* query : {"1D4941", "1D4942", "1D4943", "1D4944"}) pos.Answer(query, "'_x' 00");
    pos.Answer("1D4932", "0A");
    for (const char* query : {"100401", "100402", "100404"}) pos.Answer(query, "16");
    for (const char* query : {"100405", "10040801"}) pos.Answer(query, "7E");  // waiting for the cheque
    pos->Ativar();
    pos->Inicializar();
    pos.TakePrinted();
  }

  Bytes Print(int bank, bool read_band = false, double value = 1234.5, int seconds = 2) {
    pos->ImprimirCheque(bank, value, DateTime(2026, 3, 3), "José", "Poá", "", read_band, seconds);
    return pos.TakePrinted();
  }

  // Builds one field as it is sent: horizontal position, vertical position, text and a line feed.
  // The numbers go out with the low byte first.
  static Bytes At(int x, int y, std::string_view text) {
    return Raw("1B24") + InteiroParaBytesLE(x) + Raw("1D24") + InteiroParaBytesLE(y) + Raw(text) + "\n";
  }

  ScriptedPrinter pos;
};

TEST_F(Cheque, PrintsEachFieldInItsPlace) {
  // Text still waiting in the buffer is discarded and must not end up on the cheque.
  pos->Buffer.Add("perdida");
  EXPECT_EQ(Print(237), Raw("1B3D01 1B660014 1B4A00 1D284702003004 1D284702005401") +
                            Raw("1B4C 1B5401 1B32 1B57 0000 0000 1C02 5A03") + At(610, 161, "'#1.234,50#'") +
                            At(22, 217, "'#Um Mil, Duzentos e Trinta e Quatro  e Cinquenta #'") +
                            At(5, 297, "'Jos' 82") + At(276, 341, "'Po' A0") + At(491, 341, "'03'") +
                            At(559, 341, "'Mar' 87 'o'") + At(774, 341, "'2026'") + At(5, 489, "") +
                            Raw("1B0C 1B53 0C"));

  // As a double, 2.675 lies slightly below its decimal value, and cutting or naive rounding would
  // give 2.67.
  const Bytes rounded = Print(237, false, 2.675);
  EXPECT_TRUE(Contains(rounded, "#2,68#") && Contains(rounded, "#Dois  e Sessenta e Oito #"));
  // A wait longer than the byte holds is the longest one, not what is left of it after wrapping.
  for (const auto& [seconds, tenths] : {std::pair{260, "FF"}, {-1, "00"}}) {
    // The wait is one byte in tenths of a second. The default of 2 seconds was sent as 14, which
    // is 20; 260 seconds would need 2600.
    EXPECT_TRUE(Print(237, false, 1, seconds).starts_with(Raw("1B3D01 1B6600") + Raw(tenths))) << seconds;
  }
  // Free text is translated as well: the tag <n> becomes 1B2108 and ç the single byte 87.
  pos->ImprimirTextoCheque(134, 200, "<n>ç");
  EXPECT_TRUE(pos.TakePrinted().ends_with(At(113, 6, "1B2108 87") + Raw("1B0C 1B53 0C")));
}

TEST_F(Cheque, PrintsInEveryLayout) {
  const struct {
    int bank, amount_x, amount_y, year_x, year_y;
  } cases[] = {{1, 627, 186, 774, 341},   {33, 587, 173, 791, 328},  {104, 615, 155, 791, 341},
               {237, 610, 161, 774, 341}, {341, 615, 161, 768, 328}, {389, 615, 173, 796, 341},
               {399, 615, 155, 774, 328}, {748, 615, 161, 757, 322}, {756, 627, 173, 740, 316}};
  for (const auto& c : cases) {
    const Bytes printed = Print(c.bank);
    EXPECT_TRUE(Contains(printed, At(c.amount_x, c.amount_y, "'#1.234,50#'"))) << c.bank;
    EXPECT_TRUE(Contains(printed, At(c.year_x, c.year_y, "'2026'"))) << c.bank;
  }
  EXPECT_EQ(pos->Cheques.Count(), 9);
  // An unknown bank prints with the default layout, that of 341.
  EXPECT_EQ(Print(999), Print(341));
}

TEST_F(Cheque, WaitsForTheChequeAndTakesTheBankFromItsBand) {
  pos->ControlePorta = true;
  std::vector<TZeltPosOperacaoCheque> steps;
  // Sleep steps are not recorded, as their number depends on the waiting. The status changes to 5A
  // after the second of each three recorded steps, which lets the wait finish, and returns to 7E
  // for the next cheque.
  pos->OnAguardarCheque = [&](TZeltPosPrinterStatus, TZeltPosOperacaoCheque step, bool&) {
    if (step != agcSleep) steps.push_back(step);
    pos.Answer("100405", steps.size() % 3 == 2 ? "5A" : "7E");
  };
  // The band has stray characters and a gap but still yields bank 001, so the amount is printed at
  // that bank's position and not at that of 237.
  pos.Answer("1C62", "'_@ x=00123451=01800 01235^500012345674/' 00");
  EXPECT_TRUE(Contains(Print(237, true), At(627, 186, "'#1.234,50#'")));
  EXPECT_EQ(steps, (std::vector{agcImpressao, agcImpressao, agcConcluido}));

  // If no band can be made out, the bank passed by the caller is used.
  for (const char* unreadable : {"'_ ' 00", "'=001?' 00"}) {
    pos.Answer("1C62", unreadable);
    EXPECT_TRUE(Contains(Print(237, true), At(610, 161, "'#1.234,50#'")));
  }
}

TEST_F(Cheque, ACancelledWaitEjects) {
  pos->OnAguardarCheque = [](TZeltPosPrinterStatus, TZeltPosOperacaoCheque step, bool& cancel) {
    cancel = step == agcSleep;
  };
  const Bytes printed = Print(237, true);
  EXPECT_TRUE(printed.ends_with(Raw("1D284702005401 10050318 1B53 1C6132 0C")));
  // The cancel flag is cleared again, or the next cheque would be cancelled at once.
  EXPECT_FALSE(pos->CancelarEsperaCheque);
}

TEST_F(Cheque, NeedsTheHardware) {
  pos.Answer("1D4932", "02");
  EXPECT_EQ(ErrorOf([&] { Print(1); }), "Sem Impressora de Cheques");
  EXPECT_EQ(ErrorOf([&] { pos->LerCMC7(); }), "Sem leitor MICR");
}

}  // namespace
}  // namespace zelt::test
