// Document numbers as people read them. Every mask accepts any text.
#pragma once

#include <string>
#include <string_view>

namespace zelt {

// Fills the asterisks from the right, with zeros once the text is used up.
std::string AplicarMascara(std::string_view texto, std::string_view mascara);

std::string MascararCPF(std::string_view cpf);
std::string MascararCNPJ(std::string_view cnpj);
std::string MascararCNPJouCPF(std::string_view documento);  // unchanged when it has the length of neither
std::string MascararCAEPF(std::string_view caepf);
std::string MascararPIS(std::string_view pis);
std::string MascararNumCheque(std::string_view numero);
std::string MascararPlaca(std::string_view placa);
std::string MascararCEP(std::string_view cep);
std::string MascararCEPNumero(int cep);
std::string MascararFone(std::string_view fone, std::string_view ddd_padrao = {});
inline std::string MascararSUFRAMA(std::string_view inscricao) { return std::string(inscricao); }

std::string MascaraIE(std::string_view inscricao, std::string_view uf);
std::string MascararIE(std::string_view inscricao, std::string_view uf);

}  // namespace zelt
