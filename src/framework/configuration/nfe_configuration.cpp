/*
 * Adds the NF-e and NFC-e settings to the common branches. The constructor hands the base its own
 * kinds of general and file settings, and the folder methods only pick a base path and a literal
 * before leaving the rest to GetPath or EventFolder. Each Persist runs the inherited one first and
 * then lists its own keys in the same section.
 */
#include "framework/configuration/nfe_configuration.h"

#include "common/numbers.h"
#include "framework/configuration/settings_section.h"
#include "framework/dfe.h"

namespace zelt {

int TGeralConfNFe::ModeloDFCodigo() const { return StrToInt(ModeloDFParaTexto(ModeloDF)); }

void TGeralConfNFe::SetIdCSC(std::string_view value) {
  // "1" becomes "000001", and text that is no number becomes "000000". The comparison lets an
  // empty number stay empty when an empty value is set or read back.
  if (value != id_csc_) id_csc_ = InteiroComZeros(StrToIntDef(value, 0), 6);
}

void TGeralConfNFe::Persist(const SettingsSection& family) {
  TGeralConf::Persist(family);
  family.Text("IdCSC", id_csc_, [&](auto value) { SetIdCSC(value); });
  family.Secret("CSC", csc_, [&](auto value) { SetCSC(value); });
  family.Choice("ModeloDF", ModeloDF, TqrmModeloDF::moNFCe);
  family.Choice("VersaoDF", VersaoDF, TqrmVersaoDF::ve400);
  family.Flag("AtualizarXMLCancelado", AtualizarXMLCancelado);
  family.Choice("VersaoQRCode", VersaoQRCode, TqrmVersaoQrCode::veqr300);
  family.Flag("CamposFatObrigatorios", CamposFatObrigatorios);
  // The key differs from the member's name; changing it would orphan the value in existing files.
  family.Choice("TagNT2018005", ForcarGerarTagRejeicao938, TForcarGeracaoTag::fgtSempre);
  family.Choice("ForcarGerarTagRejeicao906", ForcarGerarTagRejeicao906, TForcarGeracaoTag::fgtSempre);
}

std::string TArquivosConfNFe::GetPathNFe(DateTime Data, std::string_view CNPJ, std::string_view IE, int Modelo) {
  // Model 65 gives NFCe, 55 gives NFe, and 0 gives NFe only until an owner supplies its model's
  // name. Other models leave the literal empty, so no literal level is added.
  std::string literal = Modelo == 65 ? "NFCe" : IsOneOf(Modelo, 0, 55) ? "NFe" : "";
  if (Modelo == 0 && Owner()) literal = Owner()->GetNomeModeloDFe();
  return GetPath(PathNFe, literal, CNPJ, IE, Data, literal);
}

std::string TArquivosConfNFe::GetPathInu(std::string_view CNPJ, std::string_view IE, std::string_view AModelo) {
  return GetPath(PathInu, "Inu", CNPJ, IE, {}, AModelo);
}

std::string TArquivosConfNFe::GetPathEvento(TZeltTipoEvento tipoEvento, std::string_view CNPJ, std::string_view IE,
                                            DateTime Data) {
  return EventFolder(PathEvento, tipoEvento, CNPJ, IE, Data);
}

void TArquivosConfNFe::Persist(const SettingsSection& family) {
  TArquivosConf::Persist(family);
  family.Flag("SalvarEvento", SalvarEvento);
  family.Flag("SalvarApenasNFeProcessadas", SalvarApenasNFeProcessadas);
  family.Flag("EmissaoPathNFe", EmissaoPathNFe);
  family.Flag("NormatizarMunicipios", NormatizarMunicipios);
  // These are stored as they are, so an empty path stays empty and goes on following PathSalvar.
  family.Text("PathNFe", PathNFe);
  family.Text("PathInu", PathInu);
  family.Text("PathEvento", PathEvento);
  family.Text("PathArquivoMunicipios", PathArquivoMunicipios);
}

// The casts in the class's reference members rely on exactly these two types being passed here.
TConfiguracoesNFe::TConfiguracoesNFe()
    : TConfiguracoes("NFe", std::make_unique<TGeralConfNFe>(), std::make_unique<TArquivosConfNFe>()) {
  // This name selects the built-in address table and also forms the default name of the external
  // one, ZeltNFeServicos.ini.
  WebServices.ResourceName = "ZeltNFeServicos";
}

TConfiguracoesNFe& TConfiguracoesNFe::operator=(const TConfiguracoesNFe& source) {
  TConfiguracoes::operator=(source);
  // The base knows these two only by their base types, so the fields added here need assignments
  // of their own.
  Geral = source.Geral;
  Arquivos = source.Arquivos;
  return *this;
}

}  // namespace zelt
