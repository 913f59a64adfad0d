#include "printing/cheque/cmc7.h"

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

#include "common/check_digits.h"
#include "common/text.h"

namespace zelt {
namespace {

// Readers differ in the characters they give for the separators.
constexpr std::string_view kMask = "<99999999<9999999999>999999999999:";
constexpr std::string_view kOtherMask = "=99999999=9999999999^999999999999/";

// The weights 1 and 2 alternate from the left.
char DigitoModulo10CMC7(std::string_view digits, int first_weight) {
  int sum = 0;
  int weight = first_weight;
  for (const char digit : digits) {
    const int product = EhDigito(digit) ? (digit - '0') * weight : 0;
    sum += product / 10 + product % 10;
    weight = 3 - weight;
  }
  return static_cast<char>('0' + (10 - sum % 10) % 10);
}

// Where the account starts within its field of ten digits.
int PosicaoConta(int bank) {
  if (IsOneOf(bank, 1, 33, 479)) return 2;
  if (IsOneOf(bank, 41, 104)) return 0;
  if (IsOneOf(bank, 341, 399)) return 4;
  return bank == 389 ? 1 : 3;
}

void CheckLayout(std::string_view band) {
  if (std::cmp_not_equal(TamanhoTexto(band), kMask.size()))
    throw std::runtime_error("Banda CMC7 deve ter 34 caracteres");
  for (std::size_t i = 0; i + 1 < kMask.size(); ++i) {
    const bool digit = kMask[i] == '9';
    if (digit ? EhDigito(band[i]) : IsOneOf(band[i], kMask[i], kOtherMask[i])) continue;
    throw std::runtime_error(fmt::format("Caracter da posição {} da Banda deve ser {}", i + 1,
                                         digit ? "numérico" : fmt::format("{} ou {}", kMask[i], kOtherMask[i])));
  }
}

CMC7Fields SplitBand(const std::string& band) {
  CMC7Fields fields{.CMC7Bloco1 = band.substr(1, 8),
                    .CMC7Bloco2 = band.substr(10, 10),
                    .CMC7Bloco3 = band.substr(21, 12),
                    .Banco = band.substr(1, 3),
                    .Agencia = band.substr(4, 4),
                    .Comp = band.substr(10, 3),
                    .Numero = band.substr(13, 6),
                    .Tipificacao = band[19],
                    .DvCCT = band[8],
                    .DvBcoAg = band[21],
                    .DvCMC7 = band[32]};
  const std::string account = band.substr(22, 10);
  if (EhDigito(band.back()) || fields.DvCCT != DigitoModulo10CMC7(fields.CMC7Bloco2, 1) ||
      fields.DvBcoAg != DigitoModulo10CMC7(fields.Banco + fields.Agencia, 2) ||
      fields.DvCMC7 != DigitoModulo10CMC7(account, 1)) {
    throw std::runtime_error("CMC7 Inválido");
  }
  fields.Conta = account.substr(PosicaoConta(StrToInt(fields.Banco)));
  fields.C1 = StrToInt(DigitoModulo11(fields.Comp + fields.Banco + fields.Agencia));
  fields.C2 = StrToInt(DigitoModulo11(fields.Conta));
  fields.C3 = StrToInt(DigitoModulo11(fields.Numero));
  return fields;
}

}  // namespace

void TZeltCMC7::SetCMC7(std::string_view banda) {
  const std::string band = Trim(banda);
  *this = {};
  if (band.empty()) return;
  CheckLayout(band);
  fields_ = SplitBand(band);
  cmc7_ = band;
}

void TZeltCMC7::MontaCMC7(std::string_view banco, std::string_view agencia, std::string_view conta,
                          std::string_view nr_cheque, std::string_view camara_compensacao,
                          std::string_view tipificacao) {
  const int type = StrToIntDef(tipificacao, 0);
  if (type < 5 || type > 9) throw std::runtime_error("Campo Tipificação deve estar na faixa 5..9");
  const std::string branch = ZerosEsquerda(banco, 3) + ZerosEsquerda(agencia, 4);
  const std::string cheque = ZerosEsquerda(camara_compensacao, 3) + ZerosEsquerda(nr_cheque, 6).append(tipificacao);
  const std::string account = ZerosEsquerda(conta, 10);
  SetCMC7(fmt::format("<{}{}<{}>{}{}{}:", branch, DigitoModulo10CMC7(cheque, 1), cheque, DigitoModulo10CMC7(branch, 2),
                      account, DigitoModulo10CMC7(account, 1)));
}

void TZeltCMC7::MontaCMC7(std::string_view bloco1, std::string_view bloco2, std::string_view bloco3) {
  SetCMC7(fmt::format("<{}<{}>{}:", ZerosEsquerda(bloco1, 8), ZerosEsquerda(bloco2, 10), ZerosEsquerda(bloco3, 12)));
}

}  // namespace zelt
