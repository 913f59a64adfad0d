#include "framework/configuration/configuration.h"

#include "common/exceptions.h"
#include "common/files.h"
#include "document/xml/field_writer.h"
#include "framework/configuration/settings_section.h"
#include "framework/dfe.h"

namespace zelt {

TDFeSSL* ConfigurationBranch::Facade() const { return owner_ ? &owner_->SSL : nullptr; }

void TRespTecConf::Persist(const SettingsSection& family) {
  family.Number("IdCSRT", IdCSRT);
  family.Secret("CSRT", CSRT, [&](auto value) { CSRT = value; });
}

TConfiguracoes::TConfiguracoes(std::string_view SessaoIni, std::unique_ptr<TGeralConf> geral,
                               std::unique_ptr<TArquivosConf> arquivos)
    : geral_(std::move(geral)), arquivos_(std::move(arquivos)), SessaoIni(SessaoIni) {}

TConfiguracoes& TConfiguracoes::operator=(const TConfiguracoes& source) {
  Geral = source.Geral;
  WebServices = source.WebServices;
  Certificados = source.Certificados;
  Arquivos = source.Arquivos;
  RespTec = source.RespTec;
  return *this;
}

void TConfiguracoes::AttachTo(TZeltDFe& owner) {
  for (ConfigurationBranch* branch : Branches()) branch->owner_ = &owner;
}

void TConfiguracoes::GravarIni(TMemIniFile& AIni) {
  for (ConfigurationBranch* branch : Branches())
    branch->Persist(SettingsSection::ToWrite(AIni, SessaoIni, ChaveCryptINI));
}

void TConfiguracoes::LerIni(const TMemIniFile& AIni) {
  for (ConfigurationBranch* branch : Branches())
    branch->Persist(SettingsSection::ToRead(AIni, SessaoIni, ChaveCryptINI));
}

void TConfiguracoes::CopyWriterOptions(TZeltXmlWriterOptions& options) const {
  options.FormatoAlerta = Geral.FormatoAlerta();
  options.RetirarAcentos = Geral.RetirarAcentos;
  options.RetirarEspacos = Geral.RetirarEspacos;
  options.IdentarXML = Geral.IdentarXML;
  options.QuebraLinha = WebServices.QuebradeLinha;
}

void TConfiguracoes::LerParams(const std::string& NomeArqParams) {
  if (!FileExists(NomeArqParams)) throw EZeltDFeException("Arquivo de Parâmetro não encontrado: " + NomeArqParams);
  WebServices.Params = SplitLines(ReadFileText(NomeArqParams));
}

}  // namespace zelt
