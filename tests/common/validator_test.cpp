#include "common/validator.h"

#include <gtest/gtest.h>

#include "common/masks.h"
#include "support/errors.h"

namespace zelt {
namespace {

using enum TZeltValTipoDocto;

TEST(CheckDigits, WeightsCycleInEitherDirection) {
  const auto sum = [](TZeltCalcDigito calculator) {
    calculator.Calcular();
    return calculator.SomaDigitos;
  };
  EXPECT_EQ(sum({"111111", 2, 9, 5}), 5 + 6 + 7 + 8 + 9 + 2);
  EXPECT_EQ(sum({"11", 2, 9, 12}), 2 + 3);
  EXPECT_EQ(sum({"111111111", 9, 2}), 44 + 9);
  EXPECT_EQ(sum({"A"}), 34);
  EXPECT_EQ(sum({"8", 2, 9, 0, TZeltCalcDigFormula::frModulo10}), 7);
  EXPECT_EQ(DigitoModulo11(""), "0");
  EXPECT_EQ(DigitoModulo11("6"), "0");  // remainder 1
}

TEST(Masks, FormatNumbersForDisplay) {
  const std::pair<std::string, const char*> cases[] = {
      {AplicarMascara(" 123 ", "***-***"), "000-123"},
      {AplicarMascara("ação12", "**.***"), "çã.o12"},
      {MascararCPF("123"), "000.000.001-23"},
      {MascararCPF("123456789012"), "123.456.789-01"},
      {MascararCNPJouCPF("12abc34501de35"), "12.abc.345/01de-35"},
      {MascararCNPJouCPF("12.345"), "12.345"},
      {MascararCAEPF("29311861000184"), "293.118.610/001-84"},
      {MascararPIS("12056412545"), "12.05641.254.5"},
      {MascararNumCheque("19"), "000001-9"},
      {MascararPlaca(" abc1d23"), "ABC-1D23"},
      {MascararCEP("1234"), "01234-000"},
      {MascararCEP("123456789"), "12345-678"},
      {MascararCEPNumero(1310100), "01310-100"},
      {MascararFone("000"), ""},
      {MascararFone("34567890"), "3456-7890"},
      {MascararFone("987654321", "11"), "(11)98765-4321"},
      {MascararFone("08001234567"), "0800-123-4567"},
      {MascararFone("55 011 98765-4321"), "+55(11)98765-4321"},
      {MascararIE(" isento", "SP"), " isento"},
      {MascararIE("P011004243002", "sp"), "P-01100424.3/002"},
      {MascararIE("18100100000049", "PE"), "18.1.001.0000004-9"},
      {MascararIE("12345", "EX"), "12345"},
  };
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

struct Number {
  TZeltValTipoDocto kind;
  std::string text;
  const char* uf = "";
};

// Mostly the worked examples that the issuing bodies publish.
TEST(Validator, AcceptsGoodNumbersAndNoOtherLastDigit) {
  const Number numbers[] = {{docCPF, "529.982.247-25"},
                            {docCNPJ, "11.222.333/0001-81"},
                            {docCNPJ, "12.abc.345/01de-35"},
                            {docPIS, "120.5641.254-5"},
                            {docNumCheque, "000019"},
                            {docSuframa, "123456789"},
                            {docCartaoCredito, "4111111111111111"},
                            {docCartaoCredito, "378282246310005"},
                            {docGTIN, "7891000315507"},
                            {docGTIN, "96385074"},
                            {docPrefixoGTIN, "17891000315504"},
                            {docPrefixoGTIN, "96385074"},
                            {docRenavam, "00639884962"},
                            {docCNH, "02650306461"},
                            {docCAEPF, "293.118.610/001-84"},
                            {docCNS, "100000000000007"},
                            {docCNS, "100000000060018"},
                            {docCNS, "700000000000005"},
                            {docInscEst, "01.004.823/001-12", "AC"},
                            {docInscEst, "240000048", "AL"},
                            {docInscEst, "030123459", "AP"},
                            {docInscEst, "030170071", "AP"},
                            {docInscEst, "999999990", "AM"},
                            {docInscEst, "123456-63", "BA"},
                            {docInscEst, "612345-57", "BA"},
                            {docInscEst, "1000003-06", "BA"},
                            {docInscEst, "06000001-5", "CE"},
                            {docInscEst, "07300001001-09", "DF"},
                            {docInscEst, "999999990", "ES"},
                            {docInscEst, "10.987.654-7", "GO"},
                            {docInscEst, "120000385", "MA"},
                            {docInscEst, "0013000001-9", "MT"},
                            {docInscEst, "130000019", "MT"},
                            {docInscEst, "283115947", "MS"},
                            {docInscEst, "062.307.904/0081", "MG"},
                            {docInscEst, "15-999999-5", "PA"},
                            {docInscEst, "160000017", "PB"},
                            {docInscEst, "123.45678-50", "PR"},
                            {docInscEst, "0321418-40", "PE"},
                            {docInscEst, "18.1.001.0000004-9", "PE"},
                            {docInscEst, "193016567", "PI"},
                            {docInscEst, "99.999.99-3", "RJ"},
                            {docInscEst, "20.040.040-1", "RN"},
                            {docInscEst, "20.0.040.040-0", "RN"},
                            {docInscEst, "224/3658792", "RS"},
                            {docInscEst, "101.62521-3", "RO"},
                            {docInscEst, "0000000062521-3", "RO"},
                            {docInscEst, "24006628-1", "RR"},
                            {docInscEst, "251.040.852", "SC"},
                            {docInscEst, "110.042.490.114", "SP"},
                            {docInscEst, "27123456-3", "SE"},
                            {docInscEst, "29010227836", "TO"},
                            {docInscEst, "290227836", "TO"}};
  for (Number number : numbers) {
    EXPECT_EQ(ConferirDocumento(number.kind, number.text, number.uf), "") << number.text;
    number.text.back() = number.text.back() == '9' ? '0' : static_cast<char>(number.text.back() + 1);
    EXPECT_NE(ConferirDocumento(number.kind, number.text, number.uf), "") << number.text;
  }
}

TEST(Validator, SaysWhatIsWrong) {
  const std::pair<Number, const char*> cases[] = {
      {{docCPF, " .-"}, "CPF não pode ser vazio."},
      {{docCPF, "529 982 247 25"}, "CPF deve ter 11 dígitos. (Apenas números)"},
      {{docCPF, "11111111111"}, "CPF inválido !"},
      {{docCPF, "52998224700"}, "CPF inválido... Dígito calculado: 25"},
      {{docCNPJ, "112223330001A1"}, "CNPJ inválido... Digito calculado: 81"},
      {{docCNPJ, "112223330001é"}, "CNPJ deve ter 14 dígitos. (Apenas números)"},
      {{docUF, "ex"}, ""},
      {{docUF, "AC,AL"}, "UF inválido: AC,AL"},
      {{docCEP, "01310-100", " SP "}, ""},
      {{docCEP, "01310-100", "sp"}, "UF inválido: sp"},
      {{docCEP, "70000000", "GO"}, "CEP inválido para GO !"},
      {{docCEP, "78900000"}, "CEP inválido !"},
      {{docSuframa, "123456780"}, "Número SUFRAMA inválido. Dígito calculado: 9"},
      {{docGTIN, "123"}, "Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres."},
      {{docPrefixoGTIN, "140-0000000007"}, R"(Prefixo "140" do GTIN "140-0000000007" informado inválido)"},
      {{docEmail, "maria@loja.com.br"}, ""},
      {{docEmail, "a@b.com"}, "e-mail não pode conter menos do que 8 caracteres!"},
      {{docEmail, "joão@loja.com"}, "e-mail inválido!"},
      {{docEmail, "maria.silva@loja"}, "e-mail inválido!"},
      {{docEmail, "maria@.loja.com"}, "e-mail inválido!"},
      {{docPlacaMercosul, "abc-1d23"}, ""},
      {{docCNS, "300000000000000"}, "O número do Cartão Nacional do SUS informado é inválido!"},
      {{docInscEst, " isento "}, ""},
      {{docInscEst, "P-01100424.3/002", "SP"}, ""},
      {{docInscEst, "123"}, "Informe a UF no campo Complemento"},
      {{docInscEst, "123", "XX"}, "UF inválido: XX"},
      {{docInscEst, "1", "SP"}, "Caracteres inválidos na Inscrição Estadual"},
      {{docInscEst, "P10000000", "AC"}, "Insc.Estadual inválida para AC Dígito 1 deveria ser 0 "},
      {{docInscEst, "29999993", "RJ"}, "Insc.Estadual inválida para RJ Dígito 1 deveria ser 1,7,8,9 "},
      {{docInscEst, "159999995", "GO"}, "Insc.Estadual inválida para GO Prefixo IE Inválido 10 ou 11 / 20 a 29"},
      {{docInscEst, "2243658790", "RS"}, "Insc.Estadual inválida para RS Dígito verificador inválido... Calculado: 2"},
      {{docInscEst, "123", "EX"},
       "Insc.Estadual inválida para EX Tamanho inválido: Esperado 0 caracteres, mas foram digitados somente 3 "
       "caracteres."},
  };
  for (const auto& [number, message] : cases) {
    TZeltValidador validator;
    validator.TipoDocto = number.kind;
    validator.Complemento = number.uf;
    validator.ExibeDigitoCorreto = true;
    validator.SetDocumento(number.text);
    EXPECT_EQ(validator.Validar(), *message == '\0') << number.text;
    EXPECT_EQ(validator.MsgErro(), message);
  }
}

TEST(Validator, PadsReportsAndRaisesWhenAsked) {
  TZeltValidador validator;
  validator.PermiteVazio = true;
  EXPECT_TRUE(validator.Validar());

  validator.SetDocumento("191");
  EXPECT_EQ(validator.MsgErro(), "Função Validar não foi chamada");
  EXPECT_EQ(validator.Formatar(), "000.000.001-91");
  std::string reported;
  validator.OnMsgErro = [&](const std::string& message) { reported = message; };
  validator.RaiseExcept = true;
  EXPECT_EQ(test::ErrorOf([&] { validator.Validar(); }), "CPF deve ter 11 dígitos. (Apenas números)");
  EXPECT_EQ(reported, validator.MsgErro());

  validator.AjustarTamanho = true;
  EXPECT_TRUE(validator.Validar());
  EXPECT_EQ(validator.DoctoValidado(), "00000000191");
}

// The number that failed is the one to show.
TEST(Validator, KeepsAStateRegistrationOfTheWrongSizeWhole) {
  TZeltValidador validator;
  validator.TipoDocto = docInscEst;
  validator.Complemento = "SP";
  validator.SetDocumento("110.042.490.114-0001");
  EXPECT_FALSE(validator.Validar());
  EXPECT_EQ(validator.MsgErro(),
            "Insc.Estadual inválida para SP Tamanho inválido: Esperado 12 caracteres, mas foram digitados somente 16 "
            "caracteres.");
  EXPECT_EQ(validator.DoctoValidado(), "1100424901140001");
}

}  // namespace
}  // namespace zelt
