#include "common/masks.h"

#include "common/text.h"
#include "common/validator.h"
#include "platform/unicode.h"

namespace zelt {
namespace {

struct RegistrationMask {
  std::string_view uf;
  std::string_view mask;
  bool (*applies)(std::string_view registration) = nullptr;
};

bool LongerThanNine(std::string_view registration) { return TamanhoTexto(registration) > 9; }

// The first row that applies is taken.
constexpr RegistrationMask kRegistrationMasks[] = {
    {"AC", "**.***.***/***-**"},
    {"AL", "*********"},
    {"AM", "**.***.***-*"},
    {"AP", "*********"},
    {"BA", "*******-**"},
    {"CE", "********-*"},
    {"DF", "***********-**"},
    {"ES", "*********"},
    {"GO", "**.***.***-*"},
    {"MA", "*********"},
    {"MG", "***.***.***/****"},
    {"MS", "**.***.***-*"},
    {"MT", "**********-*"},
    {"PA", "**-******-*"},
    {"PB", "********-*"},
    {"PE", "**.*.***.*******-*", LongerThanNine},
    {"PE", "*******-**"},
    {"PI", "*********"},
    {"PR", "***.*****-**"},
    {"RJ", "**.***.**-*"},
    {"RN", "**.*.***.***-*", LongerThanNine},
    {"RN", "**.***.***-*"},
    {"RO", "*************-*"},
    {"RR", "********-*"},
    {"RS", "***/*******"},
    {"SC", "***.***.***"},
    {"SE", "**.***.***-*"},
    {"SP", "*-********.*/***", [](std::string_view text) { return text.size() > 1 && text[0] == 'P'; }},
    {"SP", "***.***.***.***"},
    {"TO", "**.**.******-*", [](std::string_view text) { return TamanhoTexto(text) == 11; }},
    {"TO", "**.***.***-*"},
};

std::string Fill(std::u16string_view characters, std::string_view mask) {
  std::u16string result = ToUtf16(mask);
  std::size_t left = characters.size();
  for (auto place = result.rbegin(); place != result.rend(); ++place) {
    if (*place == u'*') *place = left > 0 ? characters[--left] : u'0';
  }
  return FromUtf16(result);
}

// Unlike AplicarMascara, a text that is too long loses its end.
std::string PadAndFill(std::string_view text, std::string_view mask) {
  return Fill(ToUtf16(CompletarEsquerda(text, ContarOcorrencias(mask, "*"), '0')), mask);
}

std::string_view PhoneMask(std::string_view digits, bool began_with_zero) {
  if (digits.size() <= 8) return "****-****";
  if (digits.size() == 9) return "*****-****";
  if (digits.size() == 10) return began_with_zero && digits.substr(1, 2) == "00" ? "****-***-****" : "(**)****-****";
  if (digits.size() == 11) return "(**)*****-****";
  return digits.size() == 12 ? "+**(**)****-****" : "+**(**)*****-****";
}

}  // namespace

std::string AplicarMascara(std::string_view texto, std::string_view mascara) {
  return Fill(ToUtf16(TrimView(texto)), mascara);
}

std::string MascararCPF(std::string_view cpf) { return PadAndFill(FiltrarDigitos(cpf), "***.***.***-**"); }
std::string MascararCNPJ(std::string_view cnpj) { return PadAndFill(FiltrarAlfanumericos(cnpj), "**.***.***/****-**"); }
std::string MascararCAEPF(std::string_view caepf) { return PadAndFill(FiltrarDigitos(caepf), "***.***.***/***-**"); }
std::string MascararPIS(std::string_view pis) { return PadAndFill(TrimView(pis), "**.*****.***.*"); }
std::string MascararNumCheque(std::string_view numero) { return PadAndFill(TrimView(numero), "******-*"); }

std::string MascararCNPJouCPF(std::string_view documento) {
  const std::string characters = FiltrarAlfanumericos(documento);
  if (characters.size() == kCpfLength) return MascararCPF(characters);
  return characters.size() == kCnpjLength ? MascararCNPJ(characters) : std::string(documento);
}

std::string MascararPlaca(std::string_view placa) {
  const std::string plate = UpperCase(TrimView(placa));
  return SubTexto(plate, 1, 3) + "-" + SubTexto(plate, 4, 4);
}

std::string MascararCEP(std::string_view cep) {
  std::string digits = FiltrarDigitos(cep);
  // Up to five digits are an old code, without its suffix.
  if (digits.size() <= 5) digits = CompletarEsquerda(digits, 5, '0') + "000";
  return PadAndFill(digits, "*****-***");
}

std::string MascararCEPNumero(int cep) { return MascararCEP(std::to_string(cep)); }

std::string MascararFone(std::string_view fone, std::string_view ddd_padrao) {
  std::string digits = FiltrarDigitos(fone);
  const bool began_with_zero = digits.starts_with('0');
  digits.erase(0, digits.find_first_not_of('0'));
  if (digits.empty()) return {};
  if (digits.size() <= 9) digits.insert(0, EsquerdaTexto(ddd_padrao, 2));
  if (digits.size() > 12) digits = digits.substr(0, 2) + RemoverZerosEsquerda(digits.substr(2));
  return AplicarMascara(digits, PhoneMask(digits, began_with_zero));
}

std::string MascaraIE(std::string_view inscricao, std::string_view uf) {
  for (const RegistrationMask& row : kRegistrationMasks) {
    if (SameText(row.uf, uf) && (!row.applies || row.applies(inscricao))) return std::string(row.mask);
  }
  return Repeat("*", TamanhoTexto(inscricao));
}

std::string MascararIE(std::string_view inscricao, std::string_view uf) {
  if (SameText(TrimView(inscricao), "ISENTO")) return std::string(inscricao);
  return AplicarMascara(FiltrarAlfanumericos(inscricao), MascaraIE(inscricao, uf));
}

}  // namespace zelt
