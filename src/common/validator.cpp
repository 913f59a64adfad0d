#include "common/validator.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "common/code_checks.h"
#include "common/masks.h"
#include "common/numbers.h"
#include "common/text.h"
#include "platform/unicode.h"

namespace zelt {
namespace {

using enum TZeltValTipoDocto;

struct NumberRange {
  int first, last;
  std::string_view uf;

  bool Holds(int number) const { return number >= first && number <= last; }
};

constexpr NumberRange kPostalCodes[] = {
    {1000000, 19999999, "SP"},  {20000000, 28999999, "RJ"}, {29000000, 29999999, "ES"}, {30000000, 39999999, "MG"},
    {40000000, 48999999, "BA"}, {49000000, 49999999, "SE"}, {50000000, 56999999, "PE"}, {57000000, 57999999, "AL"},
    {58000000, 58999999, "PB"}, {59000000, 59999999, "RN"}, {60000000, 63999999, "CE"}, {64000000, 64999999, "PI"},
    {65000000, 65999999, "MA"}, {66000000, 68899999, "PA"}, {68900000, 68999999, "AP"}, {69000000, 69299999, "AM"},
    {69300000, 69399999, "RR"}, {69400000, 69899999, "AM"}, {69900000, 69999999, "AC"}, {70000000, 72799999, "DF"},
    {72800000, 72999999, "GO"}, {73000000, 73699999, "DF"}, {73700000, 76799999, "GO"}, {77000000, 77999999, "TO"},
    {78000000, 78899999, "MT"}, {76800000, 76999999, "RO"}, {79000000, 79999999, "MS"}, {80000000, 87999999, "PR"},
    {88000000, 89999999, "SC"}, {90000000, 99999999, "RS"}};

constexpr NumberRange kGs1Prefixes[] = {
    {0, 139},   {200, 380}, {383, 383}, {385, 385}, {387, 387}, {389, 389}, {400, 440}, {450, 471}, {474, 509},
    {520, 521}, {528, 531}, {535, 535}, {539, 549}, {560, 560}, {569, 579}, {590, 590}, {594, 594}, {599, 601},
    {603, 604}, {608, 609}, {611, 611}, {613, 613}, {615, 616}, {618, 629}, {640, 649}, {690, 709}, {729, 746},
    {750, 750}, {754, 755}, {759, 771}, {773, 773}, {775, 775}, {777, 780}, {784, 784}, {786, 786}, {789, 790},
    {800, 850}, {858, 860}, {865, 865}, {867, 880}, {884, 885}, {888, 888}, {890, 890}, {893, 893}, {896, 896},
    {899, 919}, {930, 951}, {955, 955}, {958, 958}, {960, 969}, {977, 984}, {990, 999}};

constexpr std::u16string_view kForbiddenInEmail = u" àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:\\|#$%&§!()][{}<>˜ˆ´ªº+¹²³";

bool AllEqual(std::string_view digits) { return digits.find_first_not_of(digits.front()) == digits.npos; }
std::string_view AllButLast(std::string_view text) { return text.substr(0, text.size() - 1); }
std::string_view Last(std::string_view text) { return text.substr(text.size() - 1); }

int WeightedSum(std::string_view digits, std::string_view weights) {
  int sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) sum += (digits[i] - '0') * (weights[i] - '0');
  return sum;
}

bool IsEmailAddress(std::string_view text) {
  const std::size_t at = text.find('@');
  if (at == text.npos || at != text.rfind('@') || at == 0 || text.find('.', at) == text.npos) return false;
  if (text.starts_with('.') || text.ends_with('.')) return false;
  if (Contains(text, "..") || Contains(text, ".@") || Contains(text, "@.")) return false;
  return ToUtf16(text).find_first_of(kForbiddenInEmail) == std::u16string::npos;
}

}  // namespace

void TZeltValidador::SetDocumento(std::string_view documento) {
  if (documento == documento_) return;
  documento_ = documento;
  msg_erro_ = "Função Validar não foi chamada";
  digito_.clear();
  docto_ = NormalizarDocumento();
}

std::string TZeltValidador::NormalizarDocumento() const {
  if (TipoDocto == docEmail) return Trim(documento_);
  const std::u16string ignored = ToUtf16(IgnorarChar);
  std::u16string kept = ToUtf16(documento_);
  std::erase_if(kept, [&](char16_t character) { return ignored.find(character) != ignored.npos; });
  return Trim(UpperCase(FromUtf16(kept)));
}

bool TZeltValidador::Validar() {
  struct Kind {
    const char* name;
    std::string (TZeltValidador::*check)();
  };
  // In the order of TZeltValTipoDocto.
  static constexpr Kind kKinds[] = {
      {"CPF", &TZeltValidador::ValidarCPF},
      {"CNPJ", &TZeltValidador::ValidarCNPJ},
      {"UF", &TZeltValidador::ValidarUF},
      {"Inscrição Estadual", &TZeltValidador::ValidarIE},
      {"Número de Cheque", &TZeltValidador::ValidarNumCheque},
      {"PIS", &TZeltValidador::ValidarPIS},
      {"CEP", &TZeltValidador::ValidarCEP},
      {"Número de Cartão", &TZeltValidador::ValidarCartaoCredito},
      {"SUFRAMA", &TZeltValidador::ValidarSuframa},
      {"GTIN", &TZeltValidador::ValidarGTIN},
      {"Renavam", &TZeltValidador::ValidarRenavam},
      {"E-Mail", &TZeltValidador::ValidarEmail},
      {"Carteira Nacional de Habilitação", &TZeltValidador::ValidarCNH},
      {"Prefixo do Código GTIN", &TZeltValidador::ValidarPrefixoGTIN},
      {"CAEPF", &TZeltValidador::ValidarCAEPF},
      {"Placa", &TZeltValidador::ValidarPlaca},
      {"Número Cartão Nacional do SUS", &TZeltValidador::ValidarCNS},
  };
  const auto index = static_cast<std::size_t>(TipoDocto);
  const Kind kind = index < std::size(kKinds) ? kKinds[index] : Kind{"Documento", nullptr};

  msg_erro_.clear();
  digito_.clear();
  docto_ = NormalizarDocumento();
  if (docto_.empty()) {
    if (!PermiteVazio) msg_erro_ = fmt::format("{} não pode ser vazio.", kind.name);
  } else {
    if (!kind.check) throw std::runtime_error("Tipo de documento informado inválido!");
    msg_erro_ = (this->*kind.check)();
  }
  if (msg_erro_.empty()) return true;

  if (OnMsgErro) OnMsgErro(msg_erro_);
  if (RaiseExcept) throw std::runtime_error(msg_erro_);
  return false;
}

std::string TZeltValidador::Formatar() const {
  std::string number = NormalizarDocumento();
  // clang-format off
  switch (TipoDocto) {
    case docCPF: return MascararCPF(number);
    case docCNPJ: return MascararCNPJ(number);
    case docInscEst: return MascararIE(number, Complemento);
    case docNumCheque: return MascararNumCheque(number);
    case docPIS: return MascararPIS(number);
    case docCEP: return MascararCEP(number);
    case docSuframa: return MascararSUFRAMA(number);
    case docCAEPF: return MascararCAEPF(number);
    case docPlacaMercosul: return MascararPlaca(number);
    default: return number;
  }
  // clang-format on
}

std::string TZeltValidador::CheckState(std::string_view uf) {
  return UFCorreta(uf) ? "" : fmt::format("UF inválido: {}", uf);
}

void TZeltValidador::Pad(int length) {
  if (AjustarTamanho) docto_ = CompletarEsquerda(docto_, length, '0');
}

// Pads first, when that is asked for.
bool TZeltValidador::HasDigits(int length) {
  Pad(length);
  return std::ssize(docto_) == length && EhNumero(docto_);
}

// By the calculator's present settings.
std::string TZeltValidador::Digit(std::string_view body) {
  Modulo.Documento = body;
  Modulo.Calcular();
  return std::to_string(Modulo.DigitoFinal);
}

std::string TZeltValidador::TwoDigits(std::size_t body_length) {
  const std::string body = docto_.substr(0, body_length);
  const std::string first = Digit(body);
  return first + Digit(body + first);
}

std::string TZeltValidador::CompareDigit(std::string digit, std::string_view stated, std::string_view message,
                                         std::string_view label) {
  digito_ = std::move(digit);
  if (digito_ == stated) return {};
  return ExibeDigitoCorreto ? fmt::format("{}{}{}", message, label, digito_) : std::string(message);
}

std::string TZeltValidador::ValidarCPF() {
  if (!HasDigits(11)) return "CPF deve ter 11 dígitos. (Apenas números)";
  if (AllEqual(docto_)) return "CPF inválido !";
  Modulo.CalculoPadrao();
  Modulo.MultiplicadorFinal = 11;
  return CompareDigit(TwoDigits(9), Slice(docto_, 9), "CPF inválido.");
}

std::string TZeltValidador::ValidarCNPJ() {
  Pad(14);
  if (docto_.size() != kCnpjLength || !EhAlfanumerico(docto_)) return "CNPJ deve ter 14 dígitos. (Apenas números)";
  if (docto_ == "00000000000000") return "CNPJ inválido.";
  Modulo.CalculoPadrao();
  return CompareDigit(TwoDigits(12), Slice(docto_, 12), "CNPJ inválido.", ".. Digito calculado: ");
}

std::string TZeltValidador::ValidarUF() { return CheckState(docto_); }

std::string TZeltValidador::ValidarNumCheque() {
  if (!EhNumero(docto_)) return "Digite apenas os números do Cheque";
  Modulo.CalculoPadrao();
  return CompareDigit(Digit(AllButLast(docto_)), Last(docto_), "Número de Cheque inválido.", ".. Dígito correto: ");
}

std::string TZeltValidador::ValidarPIS() {
  if (!HasDigits(11)) return "PIS deve ter 11 dígitos. (Apenas números)";
  Modulo.CalculoPadrao();
  Modulo.FormulaDigito = TZeltCalcDigFormula::frModulo10PIS;
  return CompareDigit(Digit(AllButLast(docto_)), Last(docto_), "PIS inválido.");
}

std::string TZeltValidador::ValidarCEP() {
  if (!HasDigits(8)) return "CEP deve ter 8 dígitos. (Apenas números)";
  Complemento = Trim(Complemento);
  if (!Complemento.empty() && !UFCorreta(Complemento)) return CheckState(Complemento);
  const int code = StrToInt(docto_);
  for (const NumberRange& range : kPostalCodes) {
    if (range.Holds(code) && (Complemento.empty() || Complemento == range.uf)) return {};
  }
  return Complemento.empty() ? "CEP inválido !" : "CEP inválido para " + Complemento + " !";
}

std::string TZeltValidador::ValidarCartaoCredito() {
  if (!EhNumero(docto_)) return "Cartão deve ter apenas Números";
  TZeltCalcDigito luhn{std::string(AllButLast(docto_)), 2, 1, 0, TZeltCalcDigFormula::frModulo10};
  luhn.Calcular();
  return CompareDigit(std::to_string(luhn.DigitoFinal), Last(docto_), "Numero do Cartão Inválido.");
}

std::string TZeltValidador::ValidarSuframa() {
  if (docto_.size() < 9 || !EhNumero(docto_)) return "Código SUFRAMA deve ter no mínimo 9 dígitos. (Apenas números)";
  Modulo.CalculoPadrao();
  return CompareDigit(Digit(Slice(docto_, 0, 8)), Slice(docto_, 8, 1), "Número SUFRAMA inválido.",
                      " Dígito calculado: ");
}

std::string TZeltValidador::ValidarGTIN() {
  if (!EhNumero(docto_)) return "Código GTIN inválido, o código GTIN deve conter somente números.";
  if (!IsOneOf(std::ssize(docto_), 8, 12, 13, 14)) {
    return "Código GTIN inválido, o código GTIN deve ter 8, 12, 13 ou 14 caracteres.";
  }
  return CompareDigit(DigitoGTIN(AllButLast(docto_)), Last(docto_), "Código GTIN inválido.", " Dígito calculado: ");
}

std::string TZeltValidador::ValidarPrefixoGTIN() {
  if (std::string message = ValidarGTIN(); !message.empty()) return message;
  const std::string padded = CompletarEsquerda(docto_, 14, '0');
  const int prefix = StrToInt(padded.substr(padded.starts_with("000000") ? 6 : 1, 3));
  if (std::ranges::any_of(kGs1Prefixes, [&](const NumberRange& range) { return range.Holds(prefix); })) return {};
  return fmt::format(R"(Prefixo "{}" do GTIN "{}" informado inválido)", prefix, documento_);
}

std::string TZeltValidador::ValidarRenavam() {
  if (!HasDigits(11)) return "RENAVAM deve ter 11 dígitos. (Apenas números)";
  return CompareDigit(DigitoModulo11(AllButLast(docto_)), Last(docto_), "RENAVAM inválido.");
}

std::string TZeltValidador::ValidarEmail() {
  if (TamanhoTexto(documento_) < 8) return "e-mail não pode conter menos do que 8 caracteres!";
  return IsEmailAddress(documento_) ? "" : "e-mail inválido!";
}

std::string TZeltValidador::ValidarCNH() {
  if (docto_.size() != 11 || !EhNumero(docto_)) return "C.N.H. deve ter 11 dígitos. (Apenas números)";
  if (AllEqual(docto_)) return "C.N.H. não deve conter números repetidos !";
  const int first = WeightedSum(docto_, "987654321") % 11;
  const int second = (WeightedSum(docto_, "123456789") + (first == 10 ? 11 - 2 : 0)) % 11;
  return docto_.ends_with(fmt::format("{}{}", first % 10, second % 10)) ? "" : "C.N.H. Inválida !!";
}

std::string TZeltValidador::ValidarCAEPF() {
  if (!HasDigits(14)) return "CAEPF deve ter 14 dígitos. (Apenas números)";
  if (docto_ == "00000000000000") return "CAEPF inválido.";
  Modulo.CalculoPadrao();
  Modulo.DigitoFinal = (StrToInt(TwoDigits(12)) + 12) % 100;
  return CompareDigit(InteiroComZeros(Modulo.DigitoFinal, 2), Slice(docto_, 12), "CAEPF inválido.",
                      ".. Digito calculado: ");
}

std::string TZeltValidador::ValidarPlaca() {
  return docto_.size() == 7 && EhAlfanumerico(docto_) ? "" : "Placa deve ter 7 dígitos. (Somente letras e números)";
}

std::string TZeltValidador::ValidarCNS() {
  Pad(15);
  if (TamanhoTexto(docto_) != 15) return "O número do Cartão Nacional do SUS deve ter 15 dígitos";
  Modulo.CalculoPadrao();
  Modulo.MultiplicadorFinal = 15;
  const bool valid = IsOneOf(docto_[0], '1', '2') ? ValidarCNSDefinitivo()
                                                  : IsOneOf(docto_[0], '7', '8', '9') && ValidarCNSProvisorio();
  return valid ? "" : "O número do Cartão Nacional do SUS informado é inválido!";
}

bool TZeltValidador::ValidarCNSDefinitivo() {
  const std::string body = EsquerdaTexto(docto_, 11);
  Modulo.MultiplicadorInicial = 5;
  const std::string digit = Digit(body);
  // A remainder of 1 has no digit. The filler "001" adds 2 to the sum, which makes the digit 11 - 3.
  return docto_ == body + (Modulo.ModuloFinal == 1 ? "0018" : "000" + digit);
}

bool TZeltValidador::ValidarCNSProvisorio() {
  Modulo.MultiplicadorInicial = 1;
  Digit(docto_);
  return Modulo.ModuloFinal == 0;
}

std::string ConferirDocumento(TZeltValTipoDocto tipo, std::string_view documento, std::string_view complemento) {
  TZeltValidador validator;
  validator.TipoDocto = tipo;
  validator.Complemento = complemento;
  validator.SetDocumento(documento);
  validator.Validar();
  return validator.MsgErro();
}

std::string ConferirCPF(std::string_view cpf) { return ConferirDocumento(docCPF, cpf); }
std::string ConferirCNPJ(std::string_view cnpj) { return ConferirDocumento(docCNPJ, cnpj); }
std::string ConferirGTIN(std::string_view gtin) { return ConferirDocumento(docGTIN, gtin); }
std::string ConferirPrefixoGTIN(std::string_view gtin) { return ConferirDocumento(docPrefixoGTIN, gtin); }

std::string ConferirIE(std::string_view inscricao, std::string_view uf) {
  return ConferirDocumento(docInscEst, inscricao, uf);
}

std::string ConferirCNPJouCPF(std::string_view documento) {
  return FiltrarDigitos(documento).size() > kCpfLength ? ConferirCNPJ(documento) : ConferirCPF(documento);
}

}  // namespace zelt
