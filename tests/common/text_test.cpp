#include "common/text.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/http_header.h"
#include "common/modules.h"
#include "common/pem.h"
#include "common/replace_each.h"

namespace zelt {
namespace {

TEST(Text, WidthsCountCharactersAndCutOnTheRight) {
  EXPECT_EQ(CompletarEsquerda("ação", 6, '0'), "00ação");
  EXPECT_EQ(CompletarEsquerda("coração", 6), "coraçã");
  EXPECT_EQ(CompletarDireita("pé", 0), "");
  EXPECT_EQ(CompletarCentro("pé", 7, '*'), "**pé***");
  EXPECT_EQ(ZerosEsquerda(" 42 ", 4), "0042");
  EXPECT_EQ(SubTexto("ação", 2, 2), "çã");
  EXPECT_EQ(SubTexto("ação", 9), "");
  EXPECT_EQ(DireitaTexto("ação", 3), "ção");
  EXPECT_EQ(CompletarDireitaAnsi("é", 3, '.'), "é.");
}

TEST(Text, PositionsCountCharactersFromOne) {
  constexpr int kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
  const struct {
    const char* part;
    const char* text;
    int from;
    int found;
  } cases[] = {
      {"é", "café é", 1, 4}, {"é", "café é", 5, 6},       {"é", "café é", 7, 0},
      {"ab", "abab", 2, 3},  {"a", "ab", -1, 1},          {"b", "ab", 9, 0},
      {"", "ab", 1, 0},      {"a", "banana", kLowest, 2}, {"a", "banana", kHighest, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(PosicaoAPartirDe(c.part, c.text, c.from), c.found) << c.text << c.from;
  EXPECT_EQ(PosicaoUltima("é", "café é!"), 6);
}

TEST(Text, WrapsAtTheBreakCharacter) {
  const struct {
    const char* text;
    int columns;
    const char* wrapped;
  } cases[] = {
      {"ááá bbb ccc", 7, "ááá bbb \r\nccc"},
      {"paralelepípedo", 5, "paral\r\nelepí\r\npedo"},
      {"um\r\n\r\ndois três", 6, "um\r\n\r\ndois \r\ntrês"},
      {"ab     cd", 3, "ab  \r\ncd"},
      {"um\ndois", 0, "um\r\ndois"},
      {"", 5, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuebrarLinhas(c.text, c.columns), c.wrapped) << c.text;

  EXPECT_EQ(QuebrarLinhasAnsi("abc<n>de\r\nf", 4), "abc<n>\nde\nf\n");
  EXPECT_EQ(QuebrarLinhasAnsi("abcde", 2, 2, true), "ab\ncd\n");
  EXPECT_EQ(QuebrarLinhasAnsi("abcde\nf", 0), "abcde\nf\n");
}

TEST(Text, JustifiesFromTheRight) {
  EXPECT_EQ(JustificarTexto("á b c", 10, " "), "á   b    c");
  EXPECT_EQ(JustificarTexto(" Pão|1,00 ", 12, "|", '.'), "Pão.....1,00");
  EXPECT_EQ(JustificarTexto("Pão", 5, "|"), "Pão  ");
}

TEST(Text, FiltersAndMarkers) {
  EXPECT_EQ(RemoverAcentos("Ação Çé 1º\t\r\nØ"), "Acao Ce 1  \r\n0");
  EXPECT_EQ(UpperCaseAccented("ação ÷ ÿ"), "AÇÃO ÷ ÿ");
  EXPECT_EQ(ExtrairEntreMarcas("a<b>é</b>", "<b>", "</b>", true), "<b>é</b>");
  EXPECT_EQ(ExtrairEntreMarcas("a<b>é", "<b>", "</b>", true), "");
  EXPECT_EQ(TrocarQuebrasDeLinha("a\r\nb\rc\n", ";"), "a;b;c;");
  EXPECT_EQ(DetectarSeparador("a|b;c"), ';');
  EXPECT_EQ(DividirTexto(';', R"(a b;"c;""d""";)"), (Strings{"a b", R"(c;"d")", ""}));
  EXPECT_TRUE(TagNaLista("ean13", "|ean8|ean13|"));
  EXPECT_FALSE(TagNaLista("ean13", "|ean8|ean13"));
  EXPECT_TRUE(EhBase64("QQ=="));
  EXPECT_FALSE(EhBase64("Q==="));
}

TEST(Text, ReplacesEachPartWhereverItsOccurrencesFall) {
  const struct {
    Strings parts;
    const char* text;
    const char* replaced;
  } cases[] = {
      {{"ção", "pé"}, "ação no pé", "a* no *"},
      {{"abc", "bcd"}, "xabcdx", "x*x"},        // overlapping
      {{"ab", "cd"}, "abcd ab", "* *"},         // touching
      {{"b", "abcde"}, "abcdeb", "*"},          // a longer part reaches back over a shorter one
      {{"aaa"}, "aaaaa", "*"},                  // a part that overlaps itself
      {{"she", "he", "hers"}, "ushers", "u*"},  // suffixes of each other
      {{"", "zz"}, "abc", "abc"},
      {{}, "abc", "abc"},
      {{"ABC"}, "abc", "abc"},
  };
  for (const auto& one : cases) EXPECT_EQ(ReplaceEach(one.text, one.parts, "*"), one.replaced) << one.text;

  // Many parts at once, in one pass.
  Strings secrets;
  std::string text;
  for (int i = 0; i < 20000; ++i) {
    secrets.push_back("segredo-" + std::to_string(i) + ";");
    text += "<c>" + secrets.back() + "</c>";
  }
  EXPECT_EQ(ReplaceEach(text, secrets, "*"), Repeat("<c>*</c>", 20000));
}

TEST(Encoding, AnsiKeepsEveryByteAndSubstitutesTheRest) {
  Bytes all;
  for (int byte = 0; byte < 256; ++byte) all += static_cast<char>(byte);
  EXPECT_EQ(TextoParaAnsi(AnsiParaTexto(all)), all);
  EXPECT_EQ(TextoParaAnsi("€ç"), "\x80\xE7");
  EXPECT_EQ(FiltrarParaAnsi("ç中ő"), "ç?o");
  EXPECT_EQ(ConverterPaginaCodigo("\xE7\xE3", 850, 0), "\x87\xC6");
  EXPECT_EQ(TextoParaPaginaCodigo("çã", 437),
            "\x87"
            "a");
  EXPECT_EQ(DecodificarUTF8("a\xE7\xE3o"), "ação");
}

TEST(Encoding, MalformedUtf8IsRecognized) {
  for (const char* bad : {"\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xC3", "\xC3("}) {
    EXPECT_FALSE(IsValidUtf8(bad)) << DescreverControles(bad);
  }
  EXPECT_EQ(ToUtf16("é😀"), u"é😀");
  EXPECT_EQ(FromUtf16(u"é😀"), "é😀");
}

TEST(Encoding, HexAndBase64) {
  EXPECT_EQ(HexParaBytes(" 41e7F "), "A\xE7");
  EXPECT_THROW(HexParaBytes("4G"), EConvertError);
  EXPECT_EQ(DecodificarEscapesHex(R"(ç\xE7\x0A\xZZ\x4)"), "çç\n\\xZZ\\x4");
  EXPECT_EQ(EncodeBase64("ação"), "YcOnw6Nv");
  EXPECT_EQ(DecodeBase64("YcOn\r\nww=="), "aç\xC3");
  EXPECT_EQ(DescreverControles("\x02"
                               "A\x1B\x04\xC8"),
            "[STX]A[ESC][4][200]");
  EXPECT_EQ(EmbaralharComChave(EmbaralharComChave("1senha", "12"), "12"), "1senha");
}

TEST(Pem, DecodesTheFirstCertificateOrKeyWithoutItsHeaders) {
  EXPECT_EQ(
      DecodificarPEM("-----BEGIN PUBLIC KEY-----\nQUFB\n-----END PUBLIC KEY-----\n"
                     "-----BEGIN RSA PRIVATE KEY-----\nProc-Type: 4\n\nQkJC\nQw==\n-----END RSA PRIVATE KEY-----"),
      "BBBC");
  EXPECT_EQ(DecodificarPEM("-----BEGIN CERTIFICATE-----\nQUFB"), "");
}

TEST(HttpHeader, ReplacesByCaseSensitivePrefix) {
  THttpHeader headers;
  headers.AddHeader("Content-Type", "text/xml");
  headers.AddHeader("Content-Type", "application/json");
  EXPECT_EQ(headers.Lines, Strings{"Content-Type: application/json"});
  EXPECT_EQ(headers.GetHeaderValue("Content"), "application/json");
  EXPECT_EQ(headers.GetHeaderValue("content-type"), "");
}

TEST(Modules, ComparesVersionsAndReportsMissingLibraries) {
  EXPECT_EQ(CompararVersoes("1.10", "1.9"), 1);
  EXPECT_EQ(CompararVersoes("2.0", "10.0"), -10);
  EXPECT_EQ(CompararVersoes("1.2", "1.2.0"), 0);
  EXPECT_EQ(CarregarFuncaoBiblioteca("não-existe", "f"), nullptr);
}

}  // namespace
}  // namespace zelt
