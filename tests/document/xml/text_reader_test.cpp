#include "document/xml/text_reader.h"

#include <gtest/gtest.h>

#include "common/exceptions.h"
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

}  // namespace
}  // namespace zelt::test
