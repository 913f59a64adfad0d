#include "common/municipalities.h"

#include "common/code_checks.h"
#include "common/exceptions.h"
#include "common/files.h"
#include "common/ibge.h"
#include "common/text.h"

namespace zelt {

TZeltIBGE& ObterIBGE(std::string_view pasta) {
  static TZeltIBGE ibge;
  const std::string file = TextoOuPadrao(ExtractFileName(ibge.CacheArquivo()), "ZeltIBGE.txt");
  ibge.SetCacheArquivo((IsBlank(pasta) ? CaminhoAplicacao() : CaminhoComBarra(pasta)) + file);
  return ibge;
}

MunicipalityName ObterMunicipioPorCodigo(int codigo, std::string_view pasta, bool levantar_erro) {
  if (!CodigoUFCorreto(StrToIntDef(std::to_string(codigo).substr(0, 2), 0))) return {};
  try {
    TZeltIBGE& ibge = ObterIBGE(pasta);
    if (ibge.BuscarPorCodigo(codigo) > 0) return {ibge.Cidades[0].Municipio, ibge.Cidades[0].UF};
  } catch (const std::exception& error) {
    if (levantar_erro) throw EZeltDFeException(error.what());
  }
  return {};
}

int ObterCodigoMunicipio(std::string_view nome, std::string_view uf, std::string_view pasta) {
  TZeltIBGE& ibge = ObterIBGE(pasta);
  return ibge.BuscarPorNome(nome, uf, false) > 0 ? ibge.Cidades[0].CodMunicipio : 0;
}

}  // namespace zelt
