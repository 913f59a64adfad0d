/*
 * Checks the exact bytes each printer model's dialect produces and what it makes of the printer's
 * answers. The byte table sends tagged text through a whole TZeltPosPrinter for every model, while
 * most other tests create a dialect directly over Script, which answers queries from a table and
 * gathers what is sent. Dialects read their settings from that context and may write back to it,
 * so a test must set them before asking for a command. Expected bytes are written for Raw, where
 * bare pairs are hexadecimal and quoted stretches are literal text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "printing/dialects/models.h"
#include "support/errors.h"
#include "support/scripted_printer.h"

namespace zelt::test {
namespace {

using enum TZeltPosPrinterModelo;
using enum TZeltPosTipoStatus;
using Models = std::vector<TZeltPosPrinterModelo>;

// Counts on ppExterno being the last value and the others running from 0 without gaps. A model
// added after it would be left out of the loops below.
constexpr int kModelCount = static_cast<int>(ppExterno);

// The bytes, or the error's text.
Bytes Translated(TZeltPosPrinterModelo model, std::string_view text) {
  // A new printer for each call, so that settings made by tags in one text cannot reach the next.
  TZeltPosPrinter printer;
  printer.SetModelo(model);
  try {
    return printer.TagProcessor.DecodificarTagsFormatacao(text);
  } catch (const EPosPrinterException& error) {
    return error.what();
  }
}

// Runs every text through every model, so a new model is held to the usual bytes until it is given
// an entry of its own. A refusal appears in the table as the quoted text of its error, since
// Translated returns that in place of bytes.
TEST(Dialects, Bytes) {
  struct Expected {
    Models models;
    std::string bytes;
  };
  struct Case {
    const char* text;
    std::string usual;  // for the models that are not listed
    std::vector<Expected> others;
  };
  // The eight dots of "10000001" in columns of 24 dots, three bytes each. The count 0800 is 8 with
  // its low byte first; only the top dot of the first and last columns is set, hence 800000 at
  // either end and six empty columns between. 1B3310 sets the line spacing for the image, and 1B32
  // puts the default back afterwards.
  const std::string columns = "1B3310 1B2A21 0800 800000" + Repeat("000000", 6) + "800000";
  // Three dots wide, sent as a whole byte of columns.
  const std::string narrow = "1B3310 1B2A21 0800 800000 000000 800000" + Repeat("000000", 5);
  // Lengths in these rows must match the data after them. For EAN-13 the thirteenth digit is
  // dropped, leaving 0C, or 12. For "Ab" the prefix {B counts too, giving 04. The odd 12345 is
  // padded to 01 23 45 and sent as the bytes 01172D, so with {C the length is 05. A QR width of 99
  // is held to 16, or 10 in hexadecimal, and 0600 covers '1P0' and 'ABC'. In the bitmap, 0B00 is
  // 11: ten bytes of header and the single byte 81.
  const Case cases[] = {
      {"</zera>",
       "1B40 1B32 1B7402",
       {{{ppTexto}, ""},
        {{ppEscBematech, ppEscVox}, "1B40 1DF92000 1B32 1B7402"},
        {{ppEscDaruma}, "1B40 1BC6" + Repeat("58", 30) + "'1XXXXXXXXX' 1B32"},
        {{ppEscEpsonP2}, "1B400F 1B32"},
        {{ppEscPosStar}, "1B40 1B32 1C2E 1B7402"},
        {{ppEscSunmi}, "1B40 1B4D00 1B32 1C2E 1B7402"}}},
      {"<n><e><a><s><c></n></fn></ce>",
       "1B2108 1B2128 1B2138 1B21B8 1B21B9 1B21B1 1B2100 1B6101",
       {{{ppTexto}, ""},
        {{ppEscBematech, ppEscVox}, "1B45 1B5701 1B6401 1B2D01 1B0F 1B46 1B21001B481B35 1B6101"},
        {{ppEscDaruma}, "1B45 1B5701 1B7701 1B2D01 1B0F 1B46 1B210012 1B6A01"},
        {{ppEscEpsonP2}, "1B47 1B5731 1B2D01 0F 1B48 0F"}}},
      {"<in><i></fb><n>",
       "1D4201 1B4D01 1B2108 1D4201",
       {{{ppTexto}, ""},
        {{ppEscBematech, ppEscVox}, "1B34 1B0F 1B45"},
        {{ppEscDaruma}, "1B3401 1B0F 1B45"},
        {{ppEscDiebold}, "1D4201 1B34 1B4D01 1B2108 1D4201 1B34"},
        {{ppEscEpsonP2}, "1B34 0F 1B47"},
        {{ppCustomPos}, "1D4201 1B2140 1D4201 1B4D01 1B2148 1D4201"},
        {{ppEscSunmi}, "1D4201 1B2101 1D4201 1B2109 1D4201"}}},
      {"<ean13>7891234567895</ean13>",
       "1D7702 1D6832 1D4800 1D6B43 0C '789123456789'",
       {{{ppTexto}, "'789123456789'"},
        {{ppEscEpsonP2}, "'7891234567895'"},
        {{ppEscDaruma}, "1B62 01 02 32 00 '789123456789' 00"}}},
      // A height of 123 is the byte of "{".
      {"<barra_altura>123</barra_altura><code128>Ab</code128><code128a>{A1</code128a>",
       "1D7702 1D687B 1D4800 1D6B49 04 '{BAb' 1D7702 1D687B 1D4800 1D6B49 03 '{A1'",
       {{{ppTexto, ppEscEpsonP2}, "'Ab{A1'"},
        {{ppEscBematech, ppEscVox, ppEscDiebold},
         "1D7702 1D687B 1D4800 1D6B49 02 'Ab' 1D7702 1D687B 1D4800 1D6B49 01 '1'"},
        {{ppEscDaruma}, "1B62 05 02 7B 00 'Ab' 00 1B62 05 02 7B 00 '{A1' 00"}}},
      {"<code128c>12345</code128c>",
       "1D7702 1D6832 1D4800 1D6B49 05 '{C' 01172D",
       {{{ppTexto, ppEscBematech, ppEscVox, ppEscDaruma, ppEscDiebold, ppEscEpsonP2}, "'12345'"}}},
      {"<qrcode_error>1</qrcode_error><qrcode_largura>99</qrcode_largura><qrcode>ABC</qrcode>",
       "1D286B 0400 '1A2' 00 1D286B 0300 '1C' 10 1D286B 0300 '1E1' 1D286B 0600 '1P0ABC' 1D286B 0300 '1Q0'",
       {{{ppTexto, ppEscEpsonP2}, "'ABC'"},
        {{ppEscBematech}, "1D6B51 01 20 0001 0300 'ABC'"},
        {{ppEscVox}, "1D6F00 10 00 02 1D6B0B 'MA,ABC' 00"},
        {{ppEscDaruma}, "1B81 0500 07 'MABC'"},
        {{ppEscDiebold},
         "1B286B 0300 '1B0' 1B286B 0300 '1C' 10 1B286B 0300 '1E1' 1B286B 0600 '1P0ABC' 1B286B 0300 '1Q0'"},
        {{ppCustomPos},
         "1D286B 0300 '1A' 00 1D286B 0300 '1B' 10 1D286B 0300 '1E' 01 1D286B 0600 '1P1ABC' 1D286B 0300 '1Q1'"},
        {{ppEscZJiang}, "1B5A00 'M' 08 0300 'ABC'"},
        {{ppEscDatecs}, "1D5300 1D5106 0E 02 0300 'ABC'"},
        {{ppEscSunmi},
         "1D286B 0400 '1A' 0000 1D286B 0300 '1C' 10 1D286B 0300 '1E1' 1D286B 0600 '1P0ABC' 1D286B 0300 '1Q0'"}}},
      {"</logo>",
       "1D284C 0600 '0E  ' 0101",
       {{{ppTexto, ppEscEpsonP2, ppEscSunmi}, ""},
        {{ppEscBematech, ppEscVox}, "1C70 01 00"},
        {{ppEscDaruma}, "16081609"},
        {{ppEscDiebold}, "1D3039 00"},
        {{ppCustomPos}, "'Custom apenas aceitas KeyCode1=1, KeyCode2=0'"},
        {{ppEscZJiang}, "'EscZJiang apenas aceitas KeyCode1=1, KeyCode2=0'"},
        {{ppEscDatecs}, "'EscDatecs apenas aceitas KeyCode1=1, KeyCode2=0'"}}},
      {"<bmp>10000001</bmp>",
       "1D284C 0B00 '0p0' 0101 '1' 0800 0100 81 1D284C 0200 '02'",
       {{{ppTexto, ppEscDaruma, ppEscEpsonP2}, ""},
        {{ppEscBematech, ppEscVox, ppCustomPos}, columns + "0A 1B32"},
        {{ppEscPosStar, ppEscSunmi}, columns + "1B32"}}},
      {"<logo_kc2>0</logo_kc2><bmp>101</bmp>",
       narrow + "0A 1B32",
       {{{ppTexto, ppEscDaruma, ppEscEpsonP2}, ""},
        {{ppEscPosStar}, narrow + "1B32"},
        {{ppEscSunmi}, "'0'" + narrow + "1B32"}}},  // which takes no key code
      {"</abre_gaveta><abre_gaveta>2</abre_gaveta>",
       "1B700032C8 1B700132C8",
       {{{ppTexto}, ""},
        {{ppEscEpsonP2}, "'2'"},
        {{ppEscBematech}, "1B76C8 1B80C8"},
        {{ppEscVox}, "1B766EC8 1B766EC8"},
        {{ppEscDaruma}, "1B70 1B70"},
        {{ppEscPosStar}, "1014010006 1014010006"}}},
      {"</corte_total></corte_parcial></beep>",
       "1D5600 1D5601 1B284105006164013232",
       {{{ppTexto, ppEscEpsonP2}, ""},
        {{ppEscBematech, ppEscVox}, "1B77 1B6D 1B2841040001020100"},
        {{ppEscDaruma}, "1B6D 1B6D 07"},
        {{ppCustomPos}, "1B69 1B6D"},
        {{ppEscPosStar}, "1D5600 1D5601 1B1D07010205"},
        {{ppEscZJiang}, "1D5601 1D5601 1B420103"},
        {{ppEscGPrinter}, "1D5600 1D5601 1B420103"},
        {{ppEscDatecs}, "1D5600 1D5601 07"},
        {{ppEscSunmi}, "1D5600 1D5601 1B1D07310205"}}},
  };
  for (const Case& c : cases) {
    // Built afresh for each text, so an exception listed for one row does not carry into another.
    std::map<TZeltPosPrinterModelo, std::string> bytes;
    for (const Expected& other : c.others) {
      for (const TZeltPosPrinterModelo model : other.models) bytes[model] = other.bytes;
    }
    for (int i = 0; i < kModelCount; ++i) {
      const auto model = static_cast<TZeltPosPrinterModelo>(i);
      // The check with contains comes first because indexing a missing model would add an empty
      // entry and hide the usual bytes.
      EXPECT_EQ(Translated(model, c.text), Raw(bytes.contains(model) ? bytes[model] : c.usual))
          << ModelName(model) << " " << c.text;
    }
  }
}

TEST(Dialects, LongDataKeepsItsLengthTrue) {
  const std::string code = "<code128>" + std::string(300, 'x') + "</code128>";
  // Twelve bytes of settings and command come before the length byte. 300 characters are cut to
  // fit that byte's 255: Epson spends two of them on {B and keeps 253 of the data, while Bematech
  // adds no prefix and keeps 255.
  EXPECT_EQ(Translated(ppEscPosEpson, code).substr(12), "\xFF{B" + std::string(253, 'x'));
  EXPECT_EQ(Translated(ppEscBematech, code).substr(12), "\xFF" + std::string(255, 'x'));
  const std::string qr_code = "<qrcode>" + std::string(300, 'x') + "</qrcode>";
  // Here the count has two bytes: 2E01 is 302, the 300 characters plus the width and the M. One
  // command is therefore 306 bytes long, which is where the second begins. The first goes out with
  // the width of 3 that was asked for and leaves it at 4 for the second.
  const Bytes twice = Translated(ppEscDaruma, "<qrcode_largura>3</qrcode_largura>" + qr_code + qr_code);
  EXPECT_EQ(twice.substr(0, 6) + twice.substr(306, 6), Raw("1B81 2E01 03 'M' 1B81 2E01 04 'M'"));
}

// Answers at once from a table, with no port beneath it.
struct Script : PrinterContext {
  using Answers = std::vector<std::pair<std::string, std::string>>;

  // The whole query must match an entry. One that is not in the table gets the fallback if there
  // is one, and otherwise throws, as a printer that stays silent would.
  Bytes TxRx(BytesView query, std::uint8_t, int, bool) override {
    for (const auto& [known, answer] : answers) {
      if (Raw(known) == query) return Raw(answer);
    }
    if (!otherwise) throw std::runtime_error("sem resposta");
    return *otherwise;
  }
  void Ativar() override {}
  int TemCheque() override { return cheque; }
  int PortTimeOut() const override { return 3000; }
  bool PortAnswersAtOnce() const override { return true; }
  void SendToPort(BytesView bytes) override { sent += bytes; }

  Answers answers;
  // An empty string here is still an answer; only an unset value makes an unknown query throw.
  std::optional<Bytes> otherwise;
  int cheque = 0;
  // What a dialect sends by itself, as opposed to the commands it returns to its caller.
  Bytes sent;
};

TEST(Dialects, StoredLogos) {
  Script printer;
  const auto epson = CreateDialect(ppEscPosEpson, printer);
  const auto bematech = CreateDialect(ppEscBematech, printer);
  // Each row is padded to a whole byte: C0 has both dots set and 40 only the second.
  const Raster dots{Raw("C0 40"), 2, 2};
  // 0E00 is 14: '0C0', two key codes, 01, four bytes of width and height, '1', the two bytes of
  // dots and a closing 01. The two spaces are the default key codes.
  EXPECT_EQ(epson->ComandoGravarLogoRasterStr(dots), Raw("1D284C 0E00 '0C0  ' 01 0200 0200 '1' C040 01"));
  EXPECT_EQ(epson->ComandoApagarLogo(), Raw("1D284C 0400 '0B  '"));
  // 512 by 1024 dots are 65,536 bytes, and ten of header make 65,546, or 1000A in hexadecimal.
  // That no longer fits two bytes, so the form with a four-byte length is used.
  EXPECT_EQ(epson->ComandoImprimirImagemRasterStr({Bytes(65'536, 'x'), 512, 1024}).substr(0, 7),
            Raw("1D384C 0A000100"));
  EXPECT_EQ(ErrorOf([&] { bematech->ComandoApagarLogo(); }), "Bematech apenas aceitas KeyCode1=1, KeyCode2=0");
  EXPECT_THROW(CreateDialect(ppCustomPos, printer)->ComandoGravarLogoRasterStr(dots), EPosPrinterException);

  printer.ConfigLogo = {.KeyCode1 = '1', .KeyCode2 = '2', .FatorX = 2};
  // The key codes '1' and '2' are read as the digits of logo 12, or 0C.
  EXPECT_EQ(bematech->ComandoLogo(), Raw("1C70 0C 01"));
  EXPECT_EQ(CreateDialect(ppEscDiebold, printer)->ComandoLogo(), Raw("1D3039 09"));
  printer.ConfigLogo.KeyCode2 = 127;
  EXPECT_EQ(ErrorOf([&] { epson->ComandoLogo(); }), "KeyCode2 deve estar entre 32 a 126");

  // With KeyCode2 at 0 the logo commands address logos by number, and Epson prints images in
  // columns.
  printer.ConfigLogo = {.KeyCode1 = 1, .KeyCode2 = 0};
  // The dots are turned from rows into columns: the first column has only its upper dot, 80, and
  // the second has both, C0. The counts 2 and 1 call for 2 x 1 x 8 = 16 bytes, so 14 zeros fill
  // the rest.
  EXPECT_EQ(bematech->ComandoGravarLogoRasterStr(dots), Raw("1C7101 0200 0100 80C0") + Bytes(14, '\0'));
  // The slice skips the three bytes of line spacing. Twelve dots are padded to 16 columns, hence
  // 1000.
  EXPECT_EQ(epson->ComandoImprimirImagemRasterStr({Raw("FFF0"), 12, 1}).substr(3, 5), Raw("1B2A21 1000"));
  // A count of columns past two bytes would wrap, and the rest be printed as text.
  EXPECT_EQ(epson->ComandoImprimirImagemRasterStr({Bytes(8191, '\0'), 65'528, 1}).substr(3, 5), Raw("1B2A21 F8FF"));
  // 65,529 dots round up to 65,536 columns, one more than the count can hold, though the width
  // itself would still fit.
  EXPECT_EQ(ErrorOf([&] {
              epson->ComandoImprimirImagemRasterStr({Bytes(8192, '\0'), 65'529, 1});
            }),
            "Imagem muito grande");
  // Erasing stores a blank logo of the smallest size, 1 x 1 x 8 zero bytes, over the old one.
  EXPECT_EQ(epson->ComandoApagarLogo(), Raw("1C7101 0100 0100") + Bytes(8, '\0'));
  // With KeyCode2 at 0, Epson takes '1' as the first key code, as a later test shows, but not '2'.
  printer.ConfigLogo.KeyCode1 = '2';
  EXPECT_THROW(epson->ComandoGravarLogoRasterStr(dots), EPosPrinterException);
}

// A count past its two bytes would wrap, and the printer take the rest of the data as text and commands.
TEST(Dialects, CountsThatWouldWrapAreRefused) {
  const auto qr_code = [](std::size_t size) {
    // Captures the size by value, because the command runs after the function that made it has
    // returned.
    return [size](TZeltPosPrinterClass& dialect) { return dialect.ComandoQrCode(Bytes(size, 'x')); };
  };
  const auto image = [](int width, int height) {
    return [width, height](TZeltPosPrinterClass& dialect) {
      // Rows are padded to whole bytes, so 65,535 dots take 8192. The cast comes before the
      // multiplication so that the product is computed in size_t.
      const std::size_t size = static_cast<std::size_t>((width + 7) / 8) * height;
      return dialect.ComandoImprimirImagemRasterStr({Bytes(size, '\0'), width, height});
    };
  };
  const auto stored_logo = [](int width) {
    return [width](TZeltPosPrinterClass& dialect) {
      return dialect.ComandoGravarLogoRasterStr({Bytes(static_cast<std::size_t>((width + 7) / 8), '\0'), width, 1});
    };
  };
  using Command = std::function<Bytes(TZeltPosPrinterClass&)>;
  // Each row pins a limit from both sides: the largest size that is taken and the next one up,
  // which is refused. The limit depends on what else the count covers. Daruma counts two bytes of
  // its own, so 65,533 + 2 reaches FFFF, while Bematech counts the data alone and takes all
  // 65,535.
  const struct {
    Models models;
    TZeltConfigLogo logo;
    Command largest;
    std::string counted;  // the count, what lies between it and the data, and the data's first byte
    Command refused;
    std::string error;
  } cases[] = {
      // The store function counts its own three bytes with the data.
      {{ppEscPosEpson, ppEscPosStar, ppEscGPrinter, ppEscDiebold, ppEscSunmi},
       {},
       qr_code(65'532),
       "FFFF '1P0x'",
       qr_code(65'533),
       "QRCode muito grande"},
      {{ppCustomPos}, {}, qr_code(65'532), "FFFF '1P1x'", qr_code(65'533), "QRCode muito grande"},
      {{ppEscBematech}, {}, qr_code(65'535), "0001 FFFF 'x'", qr_code(65'536), "QRCode muito grande"},
      {{ppEscZJiang, ppEscDatecs}, {}, qr_code(65'535), "FFFF 'x'", qr_code(65'536), "QRCode muito grande"},
      {{ppEscDaruma}, {}, qr_code(65'533), "FFFF 04 'Mx'", qr_code(65'534), "QRCode muito grande"},
      {{ppEscPosEpson}, {}, image(65'535, 1), "'1' FFFF 0100 00", image(65'536, 1), "Imagem muito grande"},
      {{ppEscPosEpson}, {}, image(8, 65'535), "'1' 0800 FFFF 00", image(8, 65'536), "Imagem muito grande"},
      {{ppEscPosEpson},
       {.KeyCode1 = '1', .KeyCode2 = 0},
       stored_logo(65'535),
       "1C7101 FFFF 0100 00",
       stored_logo(65'536),
       "Imagem muito grande"},
      {{ppEscBematech},
       {.KeyCode1 = 1, .KeyCode2 = 0},
       stored_logo(65'535),
       "1C7101 FFFF 0100 00",
       stored_logo(65'536),
       "Imagem muito grande"},
  };
  for (const auto& c : cases) {
    for (const TZeltPosPrinterModelo model : c.models) {
      // A printer for each model, since a long code can change ConfigQRCode in the context.
      Script printer;
      printer.ConfigLogo = c.logo;
      const auto dialect = CreateDialect(model, printer);
      // Searches for the count with its neighbours instead of comparing the whole command, since
      // what comes before it differs between models.
      EXPECT_TRUE(Contains(c.largest(*dialect), Raw(c.counted))) << ModelName(model) << " row " << &c - cases;
      EXPECT_EQ(ErrorOf([&] { c.refused(*dialect); }), c.error) << ModelName(model) << " row " << &c - cases;
    }
  }
  // As the tag arrives from a receipt.
  EXPECT_EQ(Translated(ppEscPosEpson, "<qrcode>" + std::string(65'533, 'x') + "</qrcode>").substr(0, 40),
            "QRCode muito grande");
  // A refused code leaves the settings as they were, though a long one that is taken widens the modules.
  Script daruma;
  daruma.ConfigQRCode.SetLarguraModulo(3);
  const auto dialect = CreateDialect(ppEscDaruma, daruma);
  // This must run while the width is still 3, because the 257-byte code below raises it to 4.
  EXPECT_EQ(ErrorOf([&] { dialect->ComandoQrCode(Bytes(65'534, 'x')); }), "QRCode muito grande");
  EXPECT_EQ(daruma.ConfigQRCode.LarguraModulo(), 3);
  dialect->ComandoQrCode(Bytes(257, 'x'));
  EXPECT_EQ(daruma.ConfigQRCode.LarguraModulo(), 4);
}

TEST(Dialects, ChequeWaitKeepsToOneByte) {
  Script printer;
  const auto epson = CreateDialect(ppEscPosEpson, printer);
  // The wait is sent in tenths of a second in a single byte. 25 seconds give 250; 26 would give
  // 260, so from there on it is held at 255 instead of wrapping to a short wait.
  for (const auto& [seconds, tenths] : {std::pair{2, 20}, {25, 250}, {26, 255}, {30, 255}, {255, 255}}) {
    EXPECT_EQ(epson->ComandoCarregaCheque(false, seconds).substr(3, 4), Raw("1B6600") + char(tenths)) << seconds;
    EXPECT_EQ(epson->ComandoLerCMC7(seconds).substr(3, 4), Raw("1B6600") + char(tenths)) << seconds;
  }
}

TEST(Dialects, Status) {
  // A query missing from a row throws, and a status reports that as stErroLeitura beside whatever
  // was read, as in the third row, where only 100401 is answered. An empty answer is not a failure
  // for the Epson family, as the ppEscGPrinter row shows, but one byte where Bematech needs more
  // is. That ppEscGPrinter row sets cheque, and so brings in the two slip queries; the rows
  // without it leave them unanswered and report no error.
  const struct {
    TZeltPosPrinterModelo model;
    Script::Answers answers;
    TZeltPosPrinterStatus status;
    int cheque = 0;
  } cases[] = {
      {ppEscPosEpson, {{"100401", "16"}, {"100402", "12"}, {"100404", "36"}}, {}},
      {ppEscPosEpson,
       {{"100401", "1A"}, {"100402", "56"}, {"100404", "7E"}},
       {stGavetaAberta, stOffLine, stTampaAberta, stErro, stPoucoPapel, stSemPapel}},
      {ppEscPosEpson, {{"100401", "56"}}, {stImprimindo, stErroLeitura}},
      {ppEscGPrinter,
       {{"100401", ""}, {"100402", ""}, {"100404", ""}, {"100405", "5A"}, {"10040801", "72"}},
       {stSlip, stAguardandoSlip, stTOF, stMICR},
       1},
      {ppEscBematech, {{"1DF831", "80 90 000000"}}, {}},
      {ppEscBematech,
       {{"1DF831", "8C 66"}},
       {stImprimindo, stOffLine, stPoucoPapel, stSemPapel, stGavetaAberta, stErro, stTampaAberta}},
      {ppEscBematech, {{"1DF831", "8C"}}, {stErroLeitura}},
      {ppEscVox, {{"05", "09"}}, {}},
      {ppEscVox, {{"05", "16"}}, {stOffLine, stSemPapel, stGavetaAberta, stTampaAberta, stPoucoPapel}},
      {ppEscDaruma, {{"05", "10"}, {"1D05", "10"}}, {}},
      {ppEscDaruma,
       {{"05", "29"}, {"1D05", "81"}},
       {stImprimindo, stErro, stOffLine, stSemPapel, stPoucoPapel, stTampaAberta, stGavetaAberta}},
      {ppEscPosStar, {{"1D7201", "06"}, {"1D7202", "01"}}, {stPoucoPapel, stSemPapel, stGavetaAberta}},
      {ppEscEpsonP2, {}, {}},
  };
  for (const auto& c : cases) {
    Script printer;
    printer.answers = c.answers;
    printer.cheque = c.cheque;
    TZeltPosPrinterStatus status;
    CreateDialect(c.model, printer)->LerStatus(status);
    EXPECT_EQ(status, c.status) << "row " << &c - cases;
  }
}

TEST(Dialects, Information) {
  // Answers are tidied before they are shown: the leading underscore or colon and outer spaces go,
  // the byte E7 becomes ç, and a control byte is spelled out as [ESC]. For ppCustomPos the answer
  // FF leads on to the longer query 1D49FF, whose two bytes select the name. Datecs pads the model
  // with spaces ahead of the firmware, and the trailing xx is left out. The first Sunmi row gives
  // nothing, although its maker did answer, because other queries failed.
  const struct {
    TZeltPosPrinterModelo model;
    Script::Answers answers;
    const char* info;
  } cases[] = {
      {ppEscPosEpson,
       {{"1D4942", "'_EPSON'"}, {"1D4943", "' _TM-' E7 ' '"}, {"1D4941", "':'"}, {"1D4932", "0A"}},
       "Fabricante=EPSON|Modelo=TM-ç|Guilhotina=1|Cheque=1| MICR=1|Autenticacao=0|"},
      {ppEscBematech, {{"1DF92700", "'MP-4200 TH'"}, {"1DF831", "809004"}}, "Modelo=MP-4200 TH|Guilhotina=0|"},
      {ppEscDaruma,
       {{"1BC3", "':20001'"}, {"1BE5", "':00000001002'"}},
       "Fabricante=Daruma|Modelo=20001|Guilhotina=1|Colunas=34|"},
      {ppEscDiebold, {}, "Fabricante=Diebold|"},
      {ppCustomPos,
       {{"1D4901", "FF"}, {"1D49FF", "024F"}, {"1D4902", "02"}},
       "Fabricante=CUSTOM|Modelo=Q3X ETH|Guilhotina=1|"},
      {ppCustomPos, {{"1D4901", "'e'"}, {"1D4905", "1B"}}, "Fabricante=CUSTOM|Modelo=[ESC]|"},
      {ppEscDatecs,
       {{"1B5A", "'DPP-250               141xx'"}},
       "Fabricante=Datecs|Firmware=141|Modelo=DPP-250|Guilhotina=0|"},
      {ppEscSunmi, {{"1D4942", "'SUNMI'"}}, ""},
      {ppEscSunmi,
       {{"1D4941", "'1'"}, {"1D4942", "'SUNMI'"}, {"1D4943", "'NT311'"}},
       "Firmware=1|Fabricante=SUNMI|Modelo=NT311|Guilhotina=1|"},
  };
  for (const auto& c : cases) {
    Script printer;
    printer.answers = c.answers;
    // Each field ends its line, so the last one in a row also leaves a "|".
    EXPECT_EQ(ReplaceAll(CreateDialect(c.model, printer)->LerInfo(), kCrLf, "|"), c.info);
  }
}

TEST(Dialects, ShortAnswersAreSafe) {
  for (int i = 0; i < kModelCount; ++i) {
    // None, one or two bytes for every query, fewer than many answers should have, so that reading
    // a fixed position without checking the length would show here.
    for (const char* answer : {"", "_", "7*", "\xFF", "\xFF\xFF"}) {
      Script printer;
      printer.otherwise = answer;
      // Reports cheque support, so that the slip queries run on these answers too.
      printer.cheque = 1;
      const auto dialect = CreateDialect(static_cast<TZeltPosPrinterModelo>(i), printer);
      TZeltPosPrinterStatus status;
      // The comma operator puts all three calls under the one check, in this order and on the same
      // dialect.
      EXPECT_NO_THROW((dialect->LerStatus(status), dialect->LerInfo(), dialect->Configurar()));
      EXPECT_EQ(dialect->LeituraCheque(), "");
    }
  }
}

// The model number decides the mode: 20000 gets '1' and 20001 gets '0', and the ratio for
// condensed text follows from the same choice.
TEST(Dialects, DarumaIsToldItsCharacterWidth) {
  for (const auto& [model, mode] : {std::pair{"':20000'", '1'}, {"':20001'", '0'}}) {
    Script printer;
    printer.answers = {{"1BC3", model}, {"1BE5", "':00000001001'"}};
    const auto daruma = CreateDialect(ppEscDaruma, printer);
    daruma->Configurar();
    // The mode stands between 30 and 9 places filled with X, the same 40 characters that an
    // unconfigured Daruma sends within its reset.
    EXPECT_EQ(printer.sent, Raw("1BC6") + Bytes(30, 'X') + mode + Bytes(9, 'X'));
    EXPECT_EQ(printer.ColunasFonteNormal, 52);
    EXPECT_EQ(daruma->RazaoColunaFonte.Condensada, mode == '1' ? 0.8421 : 0.75);
    // Once configured, initialising only restores the line spacing; the reset and the mode seen in
    // the byte table are not sent again.
    EXPECT_EQ(daruma->ComandoInicializa(), Raw("1B32"));
  }
}

}  // namespace
}  // namespace zelt::test
