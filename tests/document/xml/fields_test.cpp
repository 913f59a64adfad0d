// Values and alerts, in the tree writer and in the text generator.
#include <gtest/gtest.h>

#include <cmath>

#include "document/xml/signature_template.h"
#include "document/xml/xml_writer.h"

namespace zelt::test {
namespace {

using enum TZeltTipoCampo;

constexpr char kShortPattern[] = "%ID%/%TAG%(%DESCRICAO%) %MSG%";

struct Writer : XmlWriterWith<> {
  Writer() { Opcoes.FormatoAlerta = kShortPattern; }
  bool GerarXml() override { return true; }

  std::string Write(FieldFormat format, const FieldValue& value, int occurrence = 1) {
    return GerarCampo(format.kind, "A1", "x", format.min, format.max, occurrence, value, " Descrição ").OuterXml();
  }
};

struct Generator : TGerador {
  Generator() { Opcoes.FormatoAlerta = kShortPattern; }

  std::string Write(FieldFormat format, const FieldValue& value, int occurrence = 1) {
    ArquivoFormatoXML.clear();
    wCampo(format.kind, "A1", "x", format.min, format.max, occurrence, value, " Descrição ");
    return ArquivoFormatoXML;
  }
};

TEST(Fields, BothWritersFormatAndCheckAlike) {
  const DateTime moment(2024, 1, 5, 8, 9, 10);
  const struct {
    FieldFormat format;
    int occurrence;
    FieldValue value;
    std::string xml;
    std::string alert;
  } cases[] = {
      {{tcStr, 2, 60}, 1, " ", "<x/>", "Nenhum valor informado"},
      {{tcStr, 2, 60}, 0, "", ""},
      {{tcStr, 2, 2}, -1, "abc", ""},
      {{tcStr, 4, 4}, 1, " ação ", "<x>acao</x>"},
      {{tcStr, 1, 2}, 1, "pão", "<x>pao</x>", "Tamanho maior que o máximo permitido [pão]"},
      {{tcStr, 3, 9}, 0, "ab", "<x>ab</x>", "Tamanho menor que o mínimo permitido [ab]"},
      {{tcStr, 1, 9}, 1, "a  \b <b", "<x>a &lt;b</x>"},
      {{tcNumStr, 3, 3}, 1, "7", "<x>007</x>"},
      {{tcEsp, 1, 3}, 1, "1a", "<x>1a</x>", "Conteúdo inválido"},
      {{tcInt, 3, 3}, 1, "sete", "<x>000</x>"},
      {{tcInt, 1, 3}, 0, 0, ""},
      {{tcInt, 1, 3}, 1, 12345, "<x>12345</x>", "Tamanho maior que o máximo permitido [12345]"},
      {{tcInt64, 1, 15}, 1, 135260000000001, "<x>135260000000001</x>"},
      {kMoney, 1, Amount(1234.5), "<x>1234.50</x>"},
      {kMoney, 1, 0.125, "<x>0.13</x>"},
      {kMoney, 1, 0, "<x>0.00</x>"},
      {kMoney, 0, Amount(), ""},
      {kMoney, 1, "nada", "<x>0.00</x>"},
      {kMoney, 1, NAN, "<x>0.00</x>", "Conteúdo inválido"},
      {{tcDe4, 1, 15}, 1, -INFINITY, "<x>0.00</x>", "Conteúdo inválido"},
      {{tcDe3, 1, 15}, 0, INFINITY, "", "Conteúdo inválido"},
      {{tcDe4, 1, 5}, 1, 12, "<x>12.0000</x>", "Tamanho maior que o máximo permitido [12]"},
      {{tcDe10, 0, 21}, 1, 0.1, "<x>0.1000000000</x>"},
      {{tcDat, 10, 10}, 1, moment.Time(), "<x/>", "Nenhum valor informado"},
      {{tcDatHor, 19, 19}, 1, moment, "<x>2024-01-05T08:09:10</x>"},
      {{tcDatVcto, 10, 10}, 1, moment, "<x>05/01/2024</x>"},
      {{tcHorCFe, 6, 6}, 1, moment, "<x>080910</x>"},
      {{tcHor, 8, 8}, 0, moment.Date(), ""},
  };
  for (const auto& c : cases) {
    Writer writer;
    Generator generator;
    EXPECT_EQ(writer.Write(c.format, c.value, c.occurrence), c.xml);
    EXPECT_EQ(generator.Write(c.format, c.value, c.occurrence), c.xml);
    EXPECT_EQ(Join(writer.ListaDeAlertas, "|"), c.alert.empty() ? "" : "A1/x(Descrição) " + c.alert) << c.xml;
    EXPECT_EQ(generator.ListaDeAlertas, writer.ListaDeAlertas);
  }
}

TEST(Fields, WhereTheWritersDiffer) {
  Writer writer;
  Generator generator;
  EXPECT_EQ(writer.Write({tcBool, 0, 5}, true), "<x>true</x>");
  EXPECT_EQ(generator.Write({tcBool, 0, 5}, true), "<x></x>");
  EXPECT_EQ(generator.Write({tcBoolStr, 0, 5}, false), "<x>false</x>");
  EXPECT_EQ(writer.Write({tcStr, 1, 9}, "a\r\n'b"), "<x>a;'b</x>");
  EXPECT_EQ(generator.Write({tcStr, 1, 9}, "a\r\n'b"), "<x>a&#39;b</x>");
  writer.Write({tcStr, 2, 9}, "a");
  generator.Write({tcStr, 2, 9}, "a");
  EXPECT_EQ(writer.ListaDeAlertas.size(), 0u);
  EXPECT_EQ(generator.ListaDeAlertas.size(), 1u);
}

TEST(Fields, FollowTheOptions) {
  Writer writer;
  writer.Opcoes.DecimalChar = ',';
  writer.Opcoes.SuprimirDecimais = true;
  writer.Opcoes.RetirarAcentos = writer.Opcoes.RetirarEspacos = false;
  EXPECT_EQ(writer.Write(kMoney, 3.0) + writer.Write(kMoney, 3.25), "<x>3</x><x>3,25</x>");
  EXPECT_EQ(writer.Write({tcStr, 1, 9}, "é \002ã"), "<x>é  ã</x>");

  writer.PrefixoPadrao = "p";
  EXPECT_EQ(writer.GerarCampo(tcStr, "", " y ", 1, 9, 1, "a\nb", "", false, "Id = NFe1").OuterXml(),
            "<p:y Id=\"NFe1\">a\nb</p:y>");
  writer.Opcoes.SomenteValidar = true;
  EXPECT_EQ(writer.Write({tcStr, 1, 9}, ""), "");
  EXPECT_EQ(writer.ListaDeAlertas.size(), 1u);
}

TEST(Fields, ChooseBetweenCnpjAndCpf) {
  const struct {
    std::string number;
    bool required, zero_fill;
    std::string xml, alerts;
  } cases[] = {
      {"529.982.247-25", true, true, "<CPF>52998224725</CPF>"},
      {"12.ABC.345/01DE-35", true, true, "<CNPJ>12ABC34501DE35</CNPJ>"},
      {"", false, true, ""},
      {"", true, false, "<CNPJ/>"},
      {"", true, true, "<CNPJ>00000000000000</CNPJ>", "J/CNPJ(CNPJ) Conteúdo inválido"},
      {"123", true, false, "<CPF>123</CPF>", "F/CPF(CPF) Conteúdo inválido|J-F/CNPJ-CPF(CNPJ/CPF) Conteúdo inválido"},
  };
  for (const auto& c : cases) {
    Writer writer;
    EXPECT_EQ(writer.GerarCNPJCPF("J", "F", c.number, c.required, c.zero_fill).OuterXml(), c.xml);
    EXPECT_EQ(Join(writer.ListaDeAlertas, "|"), c.alerts);
  }

  Generator generator;
  generator.wCampoCNPJCPF("J", "F", "11.222.333/0001-819");
  generator.wCampoCPF("F", "52998224725", 639, true);
  generator.wCampoCNPJ("J", "", kBrazilCountryCode, false);
  EXPECT_EQ(generator.ArquivoFormatoXML, "<CNPJ>11222333000181</CNPJ><CPF/>");
  EXPECT_EQ(generator.ListaDeAlertas, Strings(2, "J/CNPJ(CNPJ(MF)) Conteúdo inválido"));
}

TEST(Fields, BothWritersMakeTheSameSignature) {
  const TSignature signature{"#NFe1&", "QUJD", "", Repeat("A", 1500)};
  TGerador generator;
  EXPECT_FALSE(GerarXML(signature, generator));  // the certificate is longer than the field

  TZeltXmlDocument parsed;
  parsed.LoadFromXml(generator.ArquivoFormatoXML);
  Writer writer;
  EXPECT_EQ(writer.GerarSignature(signature).OuterXml(), parsed.Root().OuterXml());
  EXPECT_TRUE(Contains(generator.ArquivoFormatoXML, "</SignedInfo><SignatureValue></SignatureValue><KeyInfo>"));
}

TEST(TextGenerator, IndentsPrefixesAndTracksGroups) {
  TGerador generator;
  generator.Opcoes.IdentarXML = true;
  generator.Prefixo = "n:";
  for (const char* tag : {"a", "b", "/b", "c"}) generator.wGrupo(tag);
  generator.wCampo(tcStr, "X1", "x", 1, 1, 1, "", "Descrição", true, R"(k="v")");
  EXPECT_EQ(generator.ArquivoFormatoXML, "<n:a>\r\n   <n:b>\r\n   </n:b>\r\n   <n:c>\r\n      <n:x k=\"v\"/>\r\n");
  EXPECT_EQ(generator.ListaDeAlertas, Strings{"TAG:<n:a><n:c> ID:X1/n:x(Descrição) - Nenhum valor informado."});
}

TEST(TextGenerator, FillsATextLayout) {
  TGerador generator;
  generator.LayoutArquivoTXT = {"<A01> NOTA FISCAL|1", "<A01> A|VERSAO¨|^ID^", "<B14A> B14A|CUF¨|XMUN¨|XPAIS¨",
                                "<C01> C|X¨"};
  generator.wGrupo(R"(infNFe versao="4.00")", "A01");
  generator.wGrupo("ref", "B14a");
  generator.wCampo(tcStr, "", "xMun", 1, 60, 1, "São Paulo");
  generator.wGrupo("unused", "C01");
  generator.gtAjustarRegistros("NFe1");
  EXPECT_EQ(generator.ArquivoFormatoTXT, "NOTA FISCAL|1\r\nA|4.00|NFe1\r\nB14a||São Paulo|\r\n");
}

}  // namespace
}  // namespace zelt::test
