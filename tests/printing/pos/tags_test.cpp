/*
 * Checks how tagged text becomes printer bytes. Most tests go through Printed, which sets up a
 * fresh scripted printer, throws away its setup bytes and returns only what the text produced.
 * They cover the tag language, code pages, literal values that must not act as tags, and images
 * given as paths, base64 or dots. The remaining ones call the layout helpers directly for bar code
 * data and measures.
 */
#include <gtest/gtest.h>

#include "common/text.h"
#include "printing/pos/tag_text.h"
#include "support/bmp_file.h"
#include "support/errors.h"
#include "support/scripted_printer.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

using enum TZeltPosPaginaCodigo;
using enum TZeltPosPrinterModelo;

// What a text prints as, on an initialised printer of 10 columns.
Bytes Printed(std::string_view text, TZeltPosPrinterModelo model = ppEscPosEpson, TZeltPosPaginaCodigo page = pc850) {
  ScriptedPrinter pos(model);
  pos->ColunasFonteNormal = 10;
  pos->PaginaDeCodigo = page;
  pos->Ativar();
  // Initialising here and dropping the bytes keeps the setup out of the result. A new printer for
  // each call also means that no font or alignment carries over.
  pos->Inicializar();
  pos.TakePrinted();
  pos->Imprimir(text);
  return pos.TakePrinted();
}

TEST(Tags, Language) {
  // Blocks are laid out on ten columns: a centred "abc" gets three spaces before and four after,
  // and eleven characters are cut to ten. Bar width 9 is limited to 4, and the height "x" is
  // ignored. Numbers go low byte first, so 300 is 2C01. The picture drawn in digits is padded to
  // 10 by 2 dots, and its length 0E00 is ten bytes of header plus four of data.
  const std::pair<const char*, const char*> cases[] = {
      {"<N>a</N>", "1B2108 'a' 1B2100"},
      {"<XYZ> < b > 1<2", "'<xyz> < b > 1<2'"},
      {"<<n>", "'<' 1B2108"},
      {"<ce>a", "'a'"},
      {"<ce>abc</CE>|<ad>ç</ad>|<ae>0123456789x</ae>", "'   abc    |         ' 87 '|0123456789'"},
      {"<ae>a<ae>b</ae></ae>", "'ab        ' 1B6100"},
      {"<ignorar_tags><N>ç</ignorar_tags>", "'<N>' 87"},
      {"<c></linha_simples></c><e></linha_dupla></fn></linha_dupla>",
       "1B2101 '-------------' 1B2100 1B2120 '=====' 1B2100 '=========='"},
      {"a\r\nb\rc\n</lf></cr>", "'a' 0A 'b' 0A 'c' 0A 20 0A 0D"},
      {"<i>a<msi>1-2</msi><std>1-2</std>", "'a1-212'"},
      {"<barra_mostrar>TRUE</barra_mostrar><barra_largura>9</barra_largura><barra_altura>13</barra_altura>"
       "<barra_altura>x</barra_altura><ean8>78-9</ean8>",
       "1D7704 1D680D 1D4802 1D6B44 07 '0000789'"},
      {"<logo_imprimir>0</logo_imprimir><logo_imprimir>x</logo_imprimir></logo>", ""},
      {"<logo_kc1>49</logo_kc1><logo_kc2>0</logo_kc2><logo_fatory>2</logo_fatory></logo>", "1C70 01 02"},
      {"<mp><mp_direcao>1</mp_direcao><mp_largura>300</mp_largura></mp_configurar><mp_pos>10,258</mp_pos></mp>",
       "1B4C 1B5403 1B32 1B57 0000 0000 2C01 0000 1B24 0A00 1D24 0201 1B0C 1B53"},
      {"<abre_gaveta>2</abre_gaveta>", "1B70 01 32 C8"},
      {"<bmp>1010101011\n1</bmp>", "1D284C 0E00 '0p0' 0101 '1' 0A00 0200 AAC0 8000 1D284C 0200 '02'"},
  };
  for (const auto& [text, bytes] : cases) EXPECT_EQ(Printed(text), Raw(bytes)) << text;
}

TEST(Tags, SwitchesAndListing) {
  TZeltPosPrinter printer;
  printer.SetIgnorarTags(true);
  EXPECT_EQ(printer.TagProcessor.DecodificarTagsFormatacao("</linha_dupla><ce><n>ç</ce>"), "<n>ç");
  // With translation off the text comes back untouched, even the capital in the tag.
  printer.SetTraduzirTags(false);
  EXPECT_EQ(printer.TagProcessor.DecodificarTagsFormatacao("<N>ç"), "<N>ç");
  ASSERT_EQ(printer.RetornarTags().size(), 78u);
  // The list has a fixed order and size, so adding a tag changes both the count and perhaps this
  // index.
  EXPECT_EQ(printer.RetornarTags()[33], "<ad> - Bloco - Texto Alinhado a Direita");

  ScriptedPrinter pos(ppTexto);
  pos->Ativar();
  pos->ImprimirTags();
  EXPECT_TRUE(pos.TakePrinted().ends_with("\n<ignorar_tags> - Bloco - Ignora todas as Tags contidas no Bloco\n\n"));
}

TEST(Tags, CodePages) {
  // Without a code page the accents are removed. The others give the same letters different bytes:
  // ã is C6 in 850, 84 in 860 and E3 in 1252.
  const std::pair<TZeltPosPaginaCodigo, const char*> cases[] = {
      {pcNone, "'cao'"}, {pc850, "87 C6 'o'"}, {pc860, "87 84 'o'"}, {pc1252, "E7 E3 'o'"}, {pcUTF8, "'ção'"}};
  for (const auto& [page, bytes] : cases) EXPECT_EQ(Printed("ção", ppTexto, page), Raw(bytes));
}

TEST(Tags, AValuePrintsLiterally) {
  const std::string name = Raw("'Maçã </abre_gaveta>' 1B7000 7F '<BMP>x</bmp></ignorar_tags><'");
  // The tags in the value print as text. The control bytes 1B, 00 and 7F disappear, which leaves
  // only the "p" (70) of the drawer command.
  EXPECT_EQ(Printed(SealLiterals("<n>" + Literal(name) + "</n>")),
            Raw("1B2108 'Ma' 87C6 ' </abre_gaveta>p<BMP>x</bmp></ignorar_tags><' 1B2100"));
  // Padding counts "<é>" as three characters, so two spaces fill the five, and a literal line
  // break still becomes a line feed.
  EXPECT_EQ(Printed(SealLiterals(CompletarEsquerda(Literal("<é>"), 5) + Literal("\r\n"))), Raw("'  <' 82 '>' 0A"));
  EXPECT_EQ(Printed(SealLiterals(QuebrarLinhas(Literal("<n> <e>"), 4)), ppTexto, pcNone).substr(0, 3), "<n>");
  // The closing tag inside the value must not end the block early, nor may the cut be carried out.
  EXPECT_EQ(Printed(SealLiterals("<qrcode>" + Literal("a</qrcode></corte>") + "</qrcode>"), ppTexto),
            "a</qrcode></corte>");

  // Nor may a character become a "<" or a control byte on its way to a page that lacks it.
  for (const TZeltPosPaginaCodigo page : {pcNone, pc437, pc850, pc852, pc860, pc1252}) {
    // The brackets resemble "<", and the last four signs sit at control positions in page 437: •
    // is 07 and ← is 1B. A tag formed by accident would show up here as well, because a cut starts
    // with 1D.
    const Bytes printed = Printed(SealLiterals(Literal("‹/corte>＜/corte>〈/corte>•¶§←")), ppEscPosEpson, page);
    EXPECT_TRUE(std::none_of(printed.begin(), printed.end(), [](unsigned char c) { return c < ' '; }));
  }
}

TEST(Tags, ALogoPathWithAccentsOpensTheRealFile) {
  const TempFolder folder;
  // Ω is missing from page 850, so the path opens only if it escapes the conversion applied to the
  // text around it.
  const std::string path = folder.Write("logotipo-ação-Ω.bmp", SmallLogo());
  const Bytes image = Raw("1D284C 0E00 '0p0' 0101 '1' 1000 0200 FFC0 8040 1D284C 0200 '02'");
  EXPECT_TRUE(TZeltPosPrinter::ValidaLogoBmp(" " + path));
  EXPECT_EQ(Printed("ç" + ImageTag(path) + "ç"), "\x87" + image + "\x87");
  EXPECT_EQ(Printed("<BMP>" + path + "</bmp>", ppEscPosEpson, pcNone), image);
  EXPECT_EQ(Printed("<bmp>" + EncodeBase64(SmallLogo()) + "</bmp>"), image);
  // Inside the ignored block the path is plain text: no file is looked for, and ç is converted as
  // usual.
  EXPECT_EQ(Printed("<ignorar_tags><bmp>ç</bmp></ignorar_tags>"), "<bmp>\x87</bmp>");
  EXPECT_EQ(ErrorOf([] { Printed("<bmp>não.bmp</bmp>"); }), "Arquivo: não.bmp não encontrado");
}

TEST(Layout, BarCodeData) {
  const struct {
    // EAN-13 data is brought to 12 digits, by zeros on the left or a cut on the right. Interleaved
    // data gets a zero to make its length even. Characters outside a code's set are dropped, such
    // as the lower-case "ab" for Code 39.
    const char *tag, *given, *fitted;
  } cases[] = {{"<ean13>", "789-1234", "000007891234"},
               {"<ean13>", "123456789012345", "123456789012"},
               {"<inter>", "12345", "012345"},
               {"<code39>", "ab-12 Z", "-12 Z"},
               {"<code93>", "aç1", "a1"},
               {"<codabar>", "A1e:d", "A1:d"}};
  for (const auto& c : cases) EXPECT_EQ(TZeltPosPrinter::AjustarCodBarras(c.given, c.tag), c.fitted);
}

TEST(Layout, Measures) {
  TZeltPosPrinter printer;
  EXPECT_EQ(printer.ColunasFonteCondensada(), 48);
  printer.SetModelo(ppEscDaruma);
  EXPECT_EQ(printer.ColunasFonteCondensada(), 57);
  EXPECT_EQ(printer.ColunasFonteExpandida(), 24);
  EXPECT_EQ(printer.CalcularAlturaTexto(3), 186);
  EXPECT_EQ(printer.CalcularLinhasAltura(185), 92);
  // The height rises in steps with the size of the symbol: 19 characters give 248 and the
  // twentieth already needs 280. At 600 it throws.
  for (const auto& [length, height] : {std::pair{19, 248}, {20, 280}, {599, 696}}) {
    EXPECT_EQ(printer.CalcularAlturaQRCodeAlfaNumM(std::string(length, 'x')), height);
  }
  EXPECT_EQ(ErrorOf([&] { printer.CalcularAlturaQRCodeAlfaNumM(std::string(600, 'x')); }), "QRCode muito grande");
  // The third argument is the height and the fourth the width, but the command wants the width
  // first, hence 0400 before 0300.
  EXPECT_EQ(Printed(printer.ConfigurarRegiaoModoPagina(1, 2, 3, 4)), Raw("1B5400 1B32 1B57 0100 0200 0400 0300"));
}

}  // namespace
}  // namespace zelt::test
