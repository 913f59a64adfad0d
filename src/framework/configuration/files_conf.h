// Where documents are stored, and the rule that sorts them into folders.
#pragma once

#include <string>
#include <vector>

#include "common/date_time.h"
#include "document/codes/events.h"
#include "framework/configuration/branch.h"

namespace zelt {

enum class TTagOrdenacaoPath { opNenhum, opCNPJ, opModelo, opData, opLiteral, opIE };

using TOrdenacaoPath = std::vector<TTagOrdenacaoPath>;

struct TDownloadConf {
  std::string PathDownload;
  bool SepararPorNome = false;
};

class TArquivosConf : public ConfigurationBranch {
 public:
  // While empty, these lie beside the host program. The two folders end in a separator.
  std::string PathSalvar() const { return FolderOr(path_salvar_, "Docs"); }
  void SetPathSalvar(std::string_view value) { path_salvar_ = value; }
  std::string PathSchemas() const { return FolderOr(path_schemas_, "Schemas"); }
  void SetPathSchemas(std::string_view value) { path_schemas_ = value; }
  std::string IniServicos() const;
  void SetIniServicos(std::string_view value) { ini_servicos_ = value; }

  // Days go inside months, so one switch can move the other.
  bool SepararPorMes() const { return por_mes_; }
  void SetSepararPorMes(bool value);
  bool SepararPorDia() const { return por_dia_; }
  void SetSepararPorDia(bool value);

  // Each creates the folder that it gives. No date means today, and no CNPJ the certificate's.
  std::string GetPath(std::string_view APath, std::string_view ALiteral, std::string_view CNPJ = {},
                      std::string_view IE = {}, DateTime Data = {}, std::string_view ModeloDescr = {});
  std::string GetPathDownload(std::string_view xNome = {}, std::string_view CNPJ = {}, std::string_view IE = {},
                              DateTime Data = {});
  std::string GetPathDownloadEvento(TZeltTipoEvento tipoEvento, std::string_view xNome = {}, std::string_view CNPJ = {},
                                    std::string_view IE = {}, DateTime Data = {});

  bool Salvar = true;
  bool AdicionarLiteral = false;
  bool SepararPorCNPJ = false;
  bool SepararPorIE = false;
  bool SepararPorModelo = false;
  bool SepararPorAno = false;
  TOrdenacaoPath OrdenacaoPath;  // when empty, the first GetPath fills it from the switches, for good
  TDownloadConf DownloadDFe;

 protected:
  void Persist(const SettingsSection& family) override;
  std::string EventFolder(std::string_view base, TZeltTipoEvento tipoEvento, std::string_view CNPJ, std::string_view IE,
                          DateTime Data);

 private:
  std::string FolderOr(const std::string& folder, const char* default_name) const;
  std::string DownloadBase(std::string_view xNome);
  TOrdenacaoPath OrderFromSwitches() const;

  std::string path_salvar_, path_schemas_, ini_servicos_;
  bool por_mes_ = false;
  bool por_dia_ = false;
};

}  // namespace zelt
