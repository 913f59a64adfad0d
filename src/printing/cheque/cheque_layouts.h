// Where each field goes on each bank's cheque: read from a file when there is one, else from resources/cheques.ini.
#pragma once

#include <string>

#include "common/object_list.h"
#include "printing/pos/pos_types.h"

namespace zelt {

struct TZeltPosCheque {
  int CodBanco = 0;
  std::string Nome;
  TPoint Valor, Extenso, Favorecido, Cidade, Dia, Mes, Ano, Complemento;

  void Clear() { *this = {}; }
};

class TZeltPosCheques : public TZeltObjectList<TZeltPosCheque> {
 public:
  // By default "ZeltPosCheque.ini" in the host program's folder, and the library's own table.
  explicit TZeltPosCheques(std::string_view file_name = {}, std::string_view resource_name = {});

  TPoint Dimensao;
  int BancoPadrao = 0;

  const std::string& FileName() const { return file_name_; }
  void SetFileName(const std::string& file_name);  // the file must exist; an empty name leaves the library's table
  const std::string& ResourceName() const { return resource_name_; }

  void Clear();
  void Load();
  // Loads the table first when needed. Null when the bank is not there, or with the fallback, when that is not either.
  const TZeltPosCheque* FindPosCheque(int cod_banco, bool usa_padrao_se_nao_achar = true);

 private:
  void LerPosicoes(std::string_view ini_text);

  std::string file_name_;
  std::string resource_name_;
  bool loaded_ = false;
};

}  // namespace zelt
