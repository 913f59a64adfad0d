// Checks of the codes that the invoice layout asks for. For CPF, CNPJ, registrations and barcodes see validator.h.
#pragma once

#include <string>
#include <string_view>

namespace zelt {

inline constexpr int kForeignMunicipality = 9999999;  // the code of every place abroad

bool CodigoUFCorreto(int codigo);     // a state, or the national 90 and 91
bool UFCorreta(std::string_view uf);  // a state or "EX", in upper case
bool CodigoMunicipioCorreto(int codigo);
// 1 for a listed country, 0 for another code with a right check digit, -1 otherwise. A negative code throws
// EConvertError.
int ConferirCodigoPais(int codigo);
bool AnoMesCorreto(std::string_view aamm);
bool ItemListaServicoCorreto(int item);
bool ModeloNFReferenciadaCorreto(int modelo, double versao);
bool NumeroRECorreto(std::string_view numero);
bool NumeroDrawbackCorreto(std::string_view numero);
bool NumeroRECOPICorreto(std::string_view numero);
bool CodigoNVECorreto(std::string_view codigo);
bool InscricaoSuframaCorreta(std::string_view inscricao);

std::string AjustarNumeroEndereco(bool completar, std::string_view numero);  // "7" becomes "007"

}  // namespace zelt
