// The 44-digit access key: state (2), year and month (4), issuer (14), model (2), series (3), number (9), emission
// type (1), numeric code (8) and check digit.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/date_time.h"

namespace zelt {

inline constexpr int kKeyLength = 44;
// Asks for a code of zeros, where a stored 0 would have a random one drawn.
inline constexpr int kZeroRandomCode = -2;

// A code of 0 or -1 is drawn at random, and a lower one is written as zeros. An extra digit takes the code's first
// place.
std::string MontarChaveAcesso(int codigo_uf, std::string_view cnpj_cpf, int serie, DateTime emissao, int numero,
                              int tipo_emissao, int codigo, int modelo, int digito_extra = -1);

int GerarCodigoAleatorio(int numero, int tamanho = 8);
// The authority refuses the document's own number, repeated digits and runs of digits.
bool CodigoAleatorioPermitido(int codigo, int numero, int tamanho = 8);

std::optional<int> CalcularDigitoChave(std::string_view corpo);  // nothing unless the body has 43 digits
bool ChaveAcessoCorreta(std::string_view chave);
std::string AgruparChaveAcesso(std::string_view chave);  // "3524 0512 ..."

// A number that cannot be read is 0.
int CodigoUFDaChave(std::string_view chave);
int SerieDaChave(std::string_view chave);
int TipoEmissaoDaChave(std::string_view chave);
int CodigoNumericoDaChave(std::string_view chave);  // throws EConvertError when the key has no model
int DigitoDaChave(std::string_view chave);
// These two take the key as it is, so it must hold digits only.
std::string ModeloDaChave(std::string_view chave);
std::string DocumentoDaChave(std::string_view chave);  // the issuer's CNPJ or CPF

}  // namespace zelt
