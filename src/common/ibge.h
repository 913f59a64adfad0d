// Looks states and municipalities up at the IBGE data service, and keeps what it fetched in a cache.
#pragma once

#include "common/http_client.h"
#include "common/ibge_lists.h"

namespace zelt {

using TZeltIBGELerGravarCache = std::function<void(Strings& ConteudoCache, bool& Tratado)>;

class TZeltIBGE : public TZeltHTTP {
 public:
  TZeltIBGE() { HTTPSend.SSLType = TSSLType::LT_TLSv1_2; }

  // Each search fills Cidades and gives its count.
  int BuscarPorCodigo(int ACodMun);
  int BuscarPorcUF(int AcUF);
  int BuscarPorUF(std::string_view AUF);
  int BuscarPorNome(std::string_view ACidade, std::string_view AUF = {}, bool Exata = false);
  int UFToCodUF(std::string_view AUF);  // -1 when unknown

  void ObterUFs();
  void ObterCidades();
  void ObterCidades(int ACodUF);
  void ObterCidades(std::string_view AUF);

  void ObterEstatisticasUF();
  void ObterEstatisticasCidade(int ACodMunicipio);
  void ObterEstatisticasCidadesUF(int ACodUF);
  void ObterEstatisticasCidadesUF(std::string_view AUF);
  void ObterEstatisticasCidades(std::string_view ListaMunicipios);  // each code followed by "|"

  void CarregarCache();
  void SalvarCache();
  Strings SalvarCidades();
  Bytes SalvarCidadesStream();  // as in the file
  void SalvarCidades(std::string_view AFile, bool Overwrite);

  const std::string& CacheArquivo();  // a bare name moves to the host program's folder
  void SetCacheArquivo(std::string_view arquivo) { cache_file_ = arquivo; }
  bool IgnorarCaixaEAcentos() const { return ignore_case_and_accents_; }
  void SetIgnorarCaixaEAcentos(bool ignorar);

  std::string BaseURL = "https://servicodados.ibge.gov.br";
  int CacheDiasValidade = 0;  // 0 is no limit
  TZeltIBGEUFs ListaUFs;
  TZeltIBGECidades ListaCidades;
  TZeltIBGECidades Cidades;  // found by the last search
  std::function<void(TZeltIBGE&)> OnBuscaEfetuada;
  TZeltIBGELerGravarCache OnGravarCache;
  TZeltIBGELerGravarCache OnLerCache;

 private:
  std::string LerRespostaTexto() const;
  std::string ConsultarURL(const std::string& path);
  TZeltIBGECidades FetchCities(const std::string& path);
  void FetchCityStatistics(std::string_view codes);
  std::vector<const TZeltIBGECidade*> CitiesOf(int state_code);
  Strings ReadCacheLines();
  int EndSearch();

  std::string cache_file_ = "ZeltIBGE.txt";
  bool cache_read_ = false;
  bool ignore_case_and_accents_ = false;
};

}  // namespace zelt
