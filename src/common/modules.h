// Libraries loaded at run time, and their versions.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelt {

// Null when the library or the function is missing. Each success adds one load.
void* CarregarFuncaoBiblioteca(const std::string& biblioteca, const char* funcao);
bool DescarregarBiblioteca(const std::string& biblioteca);

std::string VersaoArquivo(const std::string& arquivo);
// Positive when `a` is the later version, negative when `b` is.
std::int64_t CompararVersoes(std::string_view a, std::string_view b, char separador = '.');

std::string CodigoErroHex(std::int64_t codigo = 0);  // 0 is the thread's last system error

}  // namespace zelt
