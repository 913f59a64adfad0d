/*
 * Checks file names, storing and listing of files, the decoding of text files and the INI reader
 * built on such text. Tests that touch the disk work in a TempFolder of their own. Texts come out
 * as UTF-8 with CRLF between lines, whatever the input used.
 */
#include "common/files.h"

#include <gtest/gtest.h>

#include "common/exceptions.h"
#include "common/ini_file.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace zelt {
namespace {

TEST(Files, NamesKeepAllButTheirFinalExtension) {
  const FileNameParts parts = SepararNomeArquivo("pasta/a.pdf-cópia.pdf");
  EXPECT_EQ(parts.pasta + '|' + parts.nome + '|' + parts.extensao, "pasta/|a.pdf-cópia|.pdf");
  // A blank name falls back to the default; a given name with its own folder and extension is kept
  // as it is.
  EXPECT_EQ(MontarNomeArquivo("saída/", "padrão", " ", ".pdf"), "saída/padrão.pdf");
  EXPECT_EQ(MontarNomeArquivo("saída/", "padrão", "outra/x.txt", ".pdf"), "outra/x.txt");
}

TEST(Files, AreReplacedWholeAndLeaveNothingBeside) {
  const test::TempFolder folder;
  const std::string file = folder / "a/b/nota é.xml";
  GravarArquivoTexto(file, "primeiro conteúdo");
  GravarArquivoTexto(file, "segundo");
  // Storing an empty text leaves the file alone, so "segundo" is still there.
  GravarArquivoTexto(file, "");
  AcrescentarLinhaArquivo(file, "\x1B", true);
  EXPECT_EQ(ReadFileBytes(file), "segundo[ESC]\r\n");
  EXPECT_EQ(ListarArquivos(folder / "a/b/*", false), Strings{"nota é.xml"});

  EXPECT_THROW(GravarArquivoTexto(file + "/abaixo.xml", "x"), EFileError);
  EXPECT_THROW(GravarArquivoTexto(folder / "a", "x"), EFileError);
  // Unlike storing, appending does not throw when the folder is missing.
  EXPECT_NO_THROW(AcrescentarLinhaArquivo(folder / "falta/log.txt", "x"));
}

TEST(Files, MasksIgnoreCase) {
  const test::TempFolder folder;
  for (const char* name : {"b.XSD", "A.xsd", "é.xsd.bak"}) folder.Write(name, "x");
  // The last argument reverses the order by name.
  EXPECT_EQ(ListarArquivos(folder / "*.xsd", false, FileOrder::kName, true), (Strings{"b.XSD", "A.xsd"}));
  // The "?" stands for the whole "é", though it is two bytes long.
  EXPECT_TRUE(ExistemArquivos(folder / "?.*.b*"));
  EXPECT_FALSE(ExistemArquivos(folder / "*.xml"));
}

TEST(Files, TextIsReadInAnyUsualEncoding) {
  using namespace std::string_view_literals;
  const test::TempFolder folder;
  // The sv suffix keeps the zero bytes of the UTF-16 text, which a plain literal would end at.
  for (const auto bytes : {"é\nb\n"sv, "\xE9\r\nb"sv, "\xEF\xBB\xBFé\rb"sv, "\xFF\xFE\xE9\0\n\0b\0"sv}) {
    EXPECT_EQ(CarregarArquivoTexto(folder.Write("t.txt", bytes)), "é\r\nb");
  }
  EXPECT_EQ(LerTextoOuArquivo("<a/>"), "<a/>");
  EXPECT_EQ(LerTextoOuArquivo(folder / "falta.xml"), "");
}

TEST(IniFile, TheFirstSectionAndKeyOfANameWin) {
  TMemIniFile ini = CarregarIni("x=0\n[ Emit ]\n; a=1\nNome = Jo\\xE3o = 1\nNOME=2\nvazio=\n[EMIT]\noutro=3");
  EXPECT_EQ(ini.ReadString("emit", "nome"), "João = 1");
  EXPECT_EQ(ini.ReadString("emit", "vazio", "padrão"), "");
  // The second [EMIT] is ignored as a whole, so the default 7 comes back and not 3.
  EXPECT_EQ(ini.ReadInteger("emit", "outro", 7), 7);

  ini = TMemIniFile();
  ini.WriteString("B", "k", "1");
  ini.WriteInteger("A", "k", 1);
  // Replaces the value under the first spelling; sections keep the order in which they were
  // created.
  ini.WriteString("b", "K", "é");
  EXPECT_EQ(ini.Text(), "[B]\r\nk=é\r\n\r\n[A]\r\nk=1\r\n\r\n");

  EXPECT_EQ(test::ErrorOf([] { CarregarIni("[S]"); }), "String INI informada não é válida.");
  EXPECT_EQ(test::ErrorOf([] { CarregarIni("dados.ini"); }), "Arquivo: dados.ini não encontrado.");
}

TEST(IniFile, DecodesEachEscapeThatHasItsTwoDigits) {
  const struct {
    const char* value;
    const char* read;
  } cases[] = {
      {R"(\x\xE9)", R"(\xé)"},   {R"(\x\x\xe9\xE3)", R"(\x\xéã)"}, {R"(\xZ\x41)", R"(\xZA)"},
      {R"(\x5Cx41)", R"(\x41)"}, {R"(a\x4)", R"(a\x4)"},           {R"(\x\x)", R"(\x\x)"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CarregarIni(std::string("[S]\nk=") + c.value).ReadString("S", "k"), c.read) << c.value;
  }
}

}  // namespace
}  // namespace zelt
