#include "document/xml/text_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "common/exceptions.h"
#include "platform/handle.h"
#include "support/errors.h"

namespace zelt::test {
namespace {

using enum TZeltTipoCampo;

TEST(TextReader, CutsGroupsByLevel) {
  TLeitor reader;
  reader.Arquivo = "<r><p v=\"1\"><i>é</i></p><p v='2'><i Id='a&amp;b' v = \"3\">ã</i></p></r>";
  EXPECT_EQ(reader.rExtrai(1, "p"), "<p v=\"1\"><i>é</i></p>");
  reader.GroupStore();
  reader.rExtrai(1, "p", "", 2);
  EXPECT_EQ(reader.rAtributo("v") + reader.rAtributo("Id=", "<i") + reader.rAtributo("v", "<i") + reader.rAtributo("z"),
            "2a&b3");

  EXPECT_EQ(reader.rExtrai(1, "p", "", 3) + reader.Grupo, "");
  reader.rExtrai(2, "i");  // level 1 is still the second group
  EXPECT_EQ(reader.rCampo<tcStr>("i"), "ã");
  reader.GroupRestore();
  EXPECT_EQ(reader.rCampo<tcStr>("i"), "é");
  reader.GroupRestore();
  EXPECT_EQ(reader.Grupo, reader.Arquivo);
  EXPECT_THROW(reader.rExtrai(11, "p"), EListError);
}

TEST(TextReader, TakesEachItemInTurnAsByItsNumber) {
  const std::string texts[] = {
      "<r><p>á</p><p v='2'><i>b</i></p>lixo<p>c</p></r>",
      "<p><p>dentro</p></p><p/><p>ç</p>",
      "<p>sem fim<p>x</p:a><p>y</p:b>",
      "</p><p>depois</p>",
      "nada aqui",
  };
  for (const std::string& text : texts) {
    TLeitor by_number, in_turn;
    by_number.Arquivo = in_turn.Arquivo = text;
    std::size_t next = 0;
    for (int item = 1; item < 8; ++item) {
      EXPECT_EQ(in_turn.rExtraiProximo(1, "p", next), by_number.rExtrai(1, "p", {}, item)) << text << " " << item;
      EXPECT_EQ(in_turn.Grupo, by_number.Grupo);
      in_turn.rExtrai(2, "i");  // from the item just taken
      EXPECT_EQ(in_turn.Grupo, by_number.rExtrai(2, "i"));
    }
  }
}

TEST(TextReader, ConvertsByKind) {
  TLeitor reader;
  reader.Grupo =
      "<CPF>123</CPF><ender><xNome> P&atilde;o </xNome><CNPJ>9</CNPJ></ender><n>-15</n><v>12345</v>"
      "<iso>2026-03-10T14:30:05-04:00</iso><br>10/03/2026 14:30</br>";
  EXPECT_EQ(reader.rCampo<tcStr>("XNOME"), "Pão");
  EXPECT_EQ(reader.rCampo<tcEsp>("xNome", "n"), "P&atilde;o");
  EXPECT_EQ(reader.rCampo<tcStr>("xNome", "ender") + reader.rCampo<tcStr>("missing"), "");
  EXPECT_EQ(reader.rCampoCNPJCPF("ender"), "123");
  EXPECT_EQ(reader.rCampo<tcInt>("n"), 15);
  EXPECT_EQ(reader.rCampo<tcDatHor>("iso"), DateTime(2026, 3, 10, 14, 30, 5));
  EXPECT_EQ(reader.rCampo<tcDatHor>("br"), DateTime(2026, 3, 10, 14, 30));
  EXPECT_TRUE(reader.rCampo<tcDat>("missing").IsZero());
  EXPECT_THROW(reader.rCampo<tcDat>("n"), EConvertError);
  EXPECT_EQ(ErrorOf([&] { reader.rCampo<tcNumStr>("n"); }), "Tag <N> com conteúdo inválido. -15");
  reader.FloatIsIntString = true;
  EXPECT_DOUBLE_EQ(reader.rCampo<tcDe2>("v"), 123.45);
}

TEST(TextReader, ReadsAnElementBetweenTheFirstOpeningAndClosingTags) {
  const struct {
    const char* group;
    const char* tag;
    const char* stop;
    const char* content;
  } cases[] = {
      {"<x>á</v><v>b</v></x>", "v", "", ""},  // closed before it opens
      {"<x>á</v><v>b</v></x>", "v", "z", ""}, {"<v>á</v><v>b</v>", "V", "", "á"}, {"<v a=\"1\"> é </v>", "v", "", "é"},
      {"<v>á</v><s>", "v", "s", "á"},         {"<s><v>á</v>", "v", "s", ""},      {"<v>á", "v", "", ""},
  };
  for (const auto& c : cases) {
    TLeitor reader;
    reader.Grupo = c.group;
    EXPECT_EQ(reader.rCampo<tcEsp>(c.tag, c.stop), c.content) << c.group << " " << c.stop;
  }
}

TEST(TextReader, LetsACallersHookConvertFirst) {
  TLeitor reader;
  reader.Grupo = "<cStat> 1&amp;2 </cStat><dVenc>31/02</dVenc><xNome>P&atilde;o</xNome><v>12,5</v>";
  std::string seen;
  TValorCampo given;
  TratadorCampoLeitor = [&](TZeltTipoCampo kind, std::string_view tag, std::string_view content, TValorCampo& value) {
    seen += std::string(tag) + "=" + std::string(content) + ";";
    if (kind == tcInt) value = 7;
    if (kind == tcDat) value = DateTime(2026, 2, 28);
    if (kind == tcInt64) value = 2.9;
    if (kind == tcDatHor) value = "ontem";
    if (kind == tcDe3) value = given;
    if (kind == tcInt && tag == "N") value = given;
    return kind != tcStr;
  };
  const ScopeExit unset([] { TratadorCampoLeitor = nullptr; });
  // A value that the kind cannot hold is refused as its content would be, never wrapped into another number.
  reader.Grupo += "<n>9</n>";
  const TValorCampo refused[] = {1e20, std::int64_t{1} << 40, -2147483649.0, std::nan("")};
  for (const TValorCampo& value : refused) {
    given = value;
    EXPECT_EQ(ErrorOf([&] { reader.rCampo<tcInt>("n"); }), "Tag <N> com conteúdo inválido. 9") << value.index();
  }
  given = std::numeric_limits<double>::infinity();
  EXPECT_EQ(reader.rCampo<tcDe3>("n"), std::get<double>(given));  // a decimal is what the hook left, whatever it is
  given = -2147483648.5;
  EXPECT_EQ(reader.rCampo<tcInt>("n"), -2147483648);
  seen.clear();
  EXPECT_EQ(reader.rCampo<tcInt>(" cstat "), 7);
  EXPECT_EQ(reader.rCampo<tcDat>("dVenc"), DateTime(2026, 2, 28));  // its own reading would throw
  EXPECT_EQ(reader.rCampo<tcStr>("xNome"), "Pão");
  EXPECT_EQ(reader.rCampo<tcDe2>("v"), 0);  // taken, and left as it was
  EXPECT_EQ(reader.rCampo<tcInt64>("v"), 2);
  EXPECT_EQ(ErrorOf([&] { reader.rCampo<tcDatHor>("dVenc"); }), "Tag <DVENC> com conteúdo inválido. 31/02");
  EXPECT_EQ(TLeitor().rCampo<tcInt>("cStat"), 7);  // every reader asks it
  EXPECT_EQ(seen, "CSTAT=1&amp;2;DVENC=31/02;XNOME=P&atilde;o;V=12,5;V=12,5;DVENC=31/02;CSTAT=;");

  TratadorCampoLeitor = nullptr;
  EXPECT_EQ(reader.rCampo<tcInt>("cStat"), 12);
}

TEST(TextReader, GivesWhatTheHookLeftForAKindWithoutAReadingOfItsOwn) {
  using Read = TValorCampo (*)(const TLeitor&);
  const struct {
    TZeltTipoCampo kind;
    Read read;
    TValorCampo left;
  } cases[] = {
      {tcNumStr, [](const TLeitor& r) -> TValorCampo { return r.rCampo<tcNumStr>("v"); }, "0042"},
      {tcStrOrig, [](const TLeitor& r) -> TValorCampo { return r.rCampo<tcStrOrig>("v"); }, " ação "},
      {tcBool, [](const TLeitor& r) -> TValorCampo { return r.rCampo<tcBool>("v"); }, "true"},
      {tcBoolStr, [](const TLeitor& r) -> TValorCampo { return r.rCampo<tcBoolStr>("v"); }, 1},
      {tcDatUSA, [](const TLeitor& r) -> TValorCampo { return r.rCampo<tcDatUSA>("v"); }, "03/10/2026"},
      {tcDatUSA, [](const TLeitor& r) -> TValorCampo { return r.rCampo<tcDatUSA>("v"); }, DateTime(2026, 3, 10)},
  };
  TLeitor reader;
  reader.Grupo = "<v>pé</v>";
  bool handled = true;
  TValorCampo left;
  TratadorCampoLeitor = [&](TZeltTipoCampo, std::string_view, std::string_view, TValorCampo& value) {
    value = left;
    return handled;
  };
  const ScopeExit unset([] { TratadorCampoLeitor = nullptr; });
  for (const auto& c : cases) {
    left = c.left;
    handled = true;
    EXPECT_EQ(c.read(reader), c.left) << static_cast<int>(c.kind);
    handled = false;
    EXPECT_EQ(ErrorOf([&] { c.read(reader); }), "Tag <V> com conteúdo inválido. pé") << static_cast<int>(c.kind);
  }
}

TEST(TextReader, TakesAStreamAsItIsAndFindsTheLastOccurrence) {
  TLeitor reader;
  std::istringstream stream("<a>\r\n<b>é</b>\n</a>");
  for (std::string line; std::getline(stream, line);) {
  }  // read to its end before, and still loaded whole
  ASSERT_TRUE(reader.CarregarArquivo(stream));
  EXPECT_EQ(reader.Arquivo, "<a>\r\n<b>é</b>\n</a>");
  reader.rExtrai(1, "b");
  EXPECT_EQ(reader.rCampo<tcStr>("b"), "é");

  const struct {
    const char* part;
    const char* text;
    int last;
  } cases[] = {{"aa", "aaaa", 3}, {"é", "éaé", 3}, {"x", "abc", 0}, {"", "a", 0}};
  for (const auto& c : cases) EXPECT_EQ(TLeitor::PosLast(c.part, c.text), c.last) << c.text;
}

}  // namespace
}  // namespace zelt::test
