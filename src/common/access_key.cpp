/*
 * Builds access keys, draws their random codes, reads fields back out of them and checks them.
 * MontarChaveAcesso joins 43 digits and appends their modulo 11 digit; ChaveAcessoCorreta
 * recomputes that digit and then tests the fields that the readers cut out by position. Model 59
 * shifts several positions, so the readers concerned look at the model first.
 */
#include "common/access_key.h"

#include <random>

#include "common/check_digits.h"
#include "common/code_checks.h"
#include "common/date_text.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/validator.h"

namespace zelt {
namespace {

constexpr int kModeloSAT = 59;  // its key is laid out differently

// Positions count the key's digits from 1, as the layout does.
int NumberAt(std::string_view key, std::size_t first, std::size_t last) {
  return StrToIntDef(Slice(FiltrarDigitos(key), first - 1, last - first + 1), 0);
}

// Tells whether the issuer field holds a CPF. The rule depends on the model: outside emission type
// 3, series 915 means a person under 55 and 65 but not under 58, which starts at 920.
bool IssuerIsPerson(std::string_view key) {
  const std::string model = ModeloDaChave(key);
  const int series = SerieDaChave(key);
  const bool special_regime = TipoEmissaoDaChave(key) == 3;
  if (IsOneOf(model, "55", "65")) return special_regime ? SubTexto(key, 30, 1) == "2" : series >= 910 && series <= 969;
  if (model == "57") return special_regime;
  return model == "58" && series >= 920 && series <= 969;
}

}  // namespace

std::string MontarChaveAcesso(int codigo_uf, std::string_view cnpj_cpf, int serie, DateTime emissao, int numero,
                              int tipo_emissao, int codigo, int modelo, int digito_extra) {
  // The draw comes before the clamp: kZeroRandomCode, -2, passes it by, becomes 0 on the next line
  // and is written as zeros instead of being drawn.
  if (IsOneOf(codigo, 0, -1)) codigo = GerarCodigoAleatorio(numero);
  if (codigo < 0) codigo = 0;
  const std::string body =
      DigitosComZeros(codigo_uf, 2) + FormatDateTime("YYMM", emissao) +
      CompletarEsquerda(FiltrarDigitos(cnpj_cpf), 14, '0') + DigitosComZeros(modelo, 2) + DigitosComZeros(serie, 3) +
      DigitosComZeros(numero, 9) + DigitosComZeros(tipo_emissao, 1) +
      (digito_extra == -1 ? DigitosComZeros(codigo, 8) : DigitosComZeros(digito_extra, 1) + DigitosComZeros(codigo, 7));
  return body + DigitoModulo11(body);
}

int GerarCodigoAleatorio(int numero, int tamanho) {
  // The code is what keeps a key from being guessed, so it does not come from a clock-seeded generator.
  std::random_device source;
  // For 8 digits the draw runs from 0 to 99999998.
  std::uniform_int_distribution<int> draw(0, StrToInt(Repeat("9", tamanho)) - 1);
  for (;;) {
    const int code = draw(source);
    if (CodigoAleatorioPermitido(code, numero, tamanho)) return code;
  }
}

bool CodigoAleatorioPermitido(int codigo, int numero, int tamanho) {
  if (codigo == numero) return false;
  if (!IsOneOf(tamanho, 7, 8)) return true;
  // Long enough for a run of 8 that starts at 9, 90123456. The comparison is numeric, so 01234567
  // refuses the code 1234567.
  constexpr std::string_view kRun = "01234567890123456";
  for (std::size_t first = 0; first < 10; ++first) {
    if (codigo == StrToInt(Repeat(kRun.substr(first, 1), tamanho))) return false;
    if (codigo == StrToInt(kRun.substr(first, tamanho))) return false;
  }
  return true;
}

std::optional<int> CalcularDigitoChave(std::string_view corpo) {
  const std::string digits = FiltrarDigitos(corpo);
  if (digits.size() != 43) return std::nullopt;
  return StrToInt(DigitoModulo11(digits));
}

bool ChaveAcessoCorreta(std::string_view chave) {
  const std::string key = FiltrarDigitos(chave);
  // The length test comes first, so that the cuts after it stay in range; the key is already
  // reduced to digits, as DocumentoDaChave needs.
  return key.size() == kKeyLength && CalcularDigitoChave(key.substr(0, 43)) == DigitoDaChave(key) &&
         CodigoUFCorreto(CodigoUFDaChave(key)) && AnoMesCorreto(key.substr(2, 4)) &&
         CNPJouCPFCorreto(DocumentoDaChave(key));
}

std::string AgruparChaveAcesso(std::string_view chave) {
  const std::string digits = FiltrarDigitos(chave);
  Strings groups;
  for (std::size_t i = 0; i < digits.size(); i += 4) groups.push_back(digits.substr(i, 4));
  return Join(groups, " ");
}

std::string ModeloDaChave(std::string_view chave) { return SubTexto(chave, 21, 2); }
int CodigoUFDaChave(std::string_view chave) { return NumberAt(chave, 1, 2); }
int SerieDaChave(std::string_view chave) {
  return NumberAt(chave, 23, NumberAt(chave, 21, 22) == kModeloSAT ? 31 : 25);
}

int TipoEmissaoDaChave(std::string_view chave) {
  return NumberAt(chave, 21, 22) == kModeloSAT ? 0 : NumberAt(chave, 35, 35);
}

int CodigoNumericoDaChave(std::string_view chave) {
  const int model = StrToInt(ModeloDaChave(FiltrarDigitos(chave)));
  // The code ends at digit 43 and has 8 digits, 7 for models 62, 66 and 99, and 6 for model 59.
  return NumberAt(chave, model == kModeloSAT ? 38 : IsOneOf(model, 62, 66, 99) ? 37 : 36, 43);
}

int DigitoDaChave(std::string_view chave) { return StrToIntDef(DireitaTexto(FiltrarDigitos(chave), 1), 0); }

std::string DocumentoDaChave(std::string_view chave) {
  // A CPF fills the last 11 of the 14 issuer positions, 10 to 20, behind three padding zeros.
  if (IssuerIsPerson(chave)) return SubTexto(chave, 10, 11);
  if (IsOneOf(ModeloDaChave(chave), "55", "65", "57", "58")) return SubTexto(chave, 7, 14);
  return SubTexto(FiltrarDigitos(chave), 7, 14);
}

}  // namespace zelt
