// Municipality names and codes, through one IBGE lookup for the whole process. An empty folder is the host program's.
#pragma once

#include <string>
#include <string_view>

namespace zelt {

class TZeltIBGE;

// The shared lookup, from now on with its cache in that folder.
TZeltIBGE& ObterIBGE(std::string_view pasta = {});

struct MunicipalityName {
  std::string name;
  std::string uf;
};

// Empty when unknown. A failed lookup gives that too, or EZeltDFeException when `levantar_erro` asks for it.
MunicipalityName ObterMunicipioPorCodigo(int codigo, std::string_view pasta = {}, bool levantar_erro = false);
// The first municipality whose name begins with the text, or 0. The lookup's errors pass through.
int ObterCodigoMunicipio(std::string_view nome, std::string_view uf, std::string_view pasta = {});

}  // namespace zelt
