// States and municipalities as the IBGE service describes them, and their lines in the cache.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "common/object_list.h"

namespace zelt {

struct EZeltIBGEException : std::runtime_error {
  using runtime_error::runtime_error;
};

struct TZeltIBGEUF {
  void Clear() { *this = {}; }
  std::string AsString() const;
  void SetAsString(std::string_view linha);

  int CodUF = 0;
  std::string UF;
  std::string Nome;
  std::string CodRegiao;
  std::string Regiao;
  double Area = 0;
  int Populacao = 0;
  bool CidadesCarregadas = false;
};

struct TZeltIBGECidade {
  std::string AsString() const;
  void SetAsString(std::string_view linha);

  int CodMunicipio = 0;
  std::string Municipio;
  int CodUF = 0;
  std::string UF;
  double Area = 0;
  int Populacao = 0;
  std::string MunicipioIdx;  // the key of searches by name
};

// In both lists a search gives an index, or -1, and may sort the list. An answer that does not parse changes nothing.
class TZeltIBGEUFs : public TZeltObjectList<TZeltIBGEUF> {
 public:
  int Find(int ACodUF);
  int Find(std::string_view AUF) const;
  int UFToCodUF(std::string_view AUF) const;
  void SortCodUF();
  void SortNome();

  void AddFromJSonStr(std::string_view AJSonStr);  // replaces the states
  void ParseJSonStat(std::string_view AJSonStr);
};

class TZeltIBGECidades : public TZeltObjectList<TZeltIBGECidade> {
 public:
  int Copy(const TZeltIBGECidade& Obj);  // without its search key
  // Unless `Exact`, a key that is absent gives the place it would take.
  int Find(std::string_view AMunicipio, bool Exact);
  int Find(int ACodMunicio, bool Exact);
  void SortByCodMunicipio();
  void SortByMunicipio();

  void AddFromJSonStr(std::string_view AJSonStr, bool ignorar_caixa_e_acentos);
  void ParseJSonStat(std::string_view AJSonStr);
};

std::string MunicipioSearchKey(std::string_view nome, bool ignorar_caixa_e_acentos);

}  // namespace zelt
