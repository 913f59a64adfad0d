/*
 * Keeps three back ends and the preset that they add up to in step, next to the options of
 * generation. Each back-end setter passes the choice to the security facade, if there is one,
 * stores it and then works out the preset again. Choosing a preset, copying and loading all go
 * through these setters, so the facade hears of the change on each of these paths.
 */
#include "framework/configuration/general_conf.h"

#include "framework/configuration/settings_section.h"
#include "framework/crypto/dfe_ssl.h"

namespace zelt {
namespace {

using enum TSSLLib;
using enum TSSLCryptLib;
using enum TSSLHttpLib;
using enum TSSLXmlSignLib;

struct Preset {
  TSSLLib lib;
  TSSLCryptLib crypt;
  TSSLHttpLib http;
  TSSLXmlSignLib xml_sign;
};

// The triples must stay distinct, because RecalcularSSLLib finds the preset from the three back
// ends alone.
constexpr Preset kPresets[] = {
    {libNone, cryNone, httpNone, xsNone},
    {libOpenSSL, cryOpenSSL, httpOpenSSL, xsLibXml2},
    {libCapicom, cryCapicom, httpWinINet, xsMsXmlCapicom},
    {libCapicomSorvekSoap, cryCapicom, httpIndy, xsMsXmlCapicom},
    {libWinCrypt, cryWinCrypt, httpWinHttp, xsLibXml2},
};

}  // namespace

int GeneralOptions::FormaEmissaoCodigo() const { return StrToInt(TipoEmissaoParaTexto(FormaEmissao)); }

// One known placeholder is enough to keep the user's format. Text without any, the empty initial
// value included, gives way to the default.
std::string GeneralOptions::FormatoAlerta() const {
  for (const char* placeholder : {"%TAGNIVEL%", "%TAG%", "%ID%", "%MSG%", "%DESCRICAO%"}) {
    if (Contains(formato_alerta_, placeholder)) return formato_alerta_;
  }
  return "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";
}

// Plain assignment of the three fields would leave the facade on its old back ends. The preset is
// not copied but follows from the setters.
TGeralConf& TGeralConf::operator=(const TGeralConf& source) {
  SetSSLCryptLib(source.crypt_lib_);
  SetSSLHttpLib(source.http_lib_);
  SetSSLXmlSignLib(source.xml_sign_lib_);
  GeneralOptions::operator=(source);
  return *this;
}

// Each setter recalculates lib_, which can pass through libCustom on the way, so the requested
// value is stored last. libCustom has no row: it leaves the back ends as they are and only changes
// lib_.
void TGeralConf::SetSSLLib(TSSLLib value) {
  for (const Preset& preset : kPresets) {
    if (preset.lib != value) continue;
    SetSSLCryptLib(preset.crypt);
    SetSSLHttpLib(preset.http);
    SetSSLXmlSignLib(preset.xml_sign);
  }
  lib_ = value;
}

void TGeralConf::SetSSLCryptLib(TSSLCryptLib value) {
  // The facade goes first: if it throws, the field and the preset keep their old values.
  if (Facade()) Facade()->SetSSLCryptLib(value);
  crypt_lib_ = value;
  RecalcularSSLLib();
}

void TGeralConf::SetSSLHttpLib(TSSLHttpLib value) {
  if (Facade()) Facade()->SetSSLHttpLib(value);
  http_lib_ = value;
  RecalcularSSLLib();
}

void TGeralConf::SetSSLXmlSignLib(TSSLXmlSignLib value) {
  if (Facade()) Facade()->SetSSLXmlSignLib(value);
  xml_sign_lib_ = value;
  RecalcularSSLLib();
}

void TGeralConf::RecalcularSSLLib() {
  lib_ = libCustom;
  for (const Preset& preset : kPresets) {
    if (preset.crypt == crypt_lib_ && preset.http == http_lib_ && preset.xml_sign == xml_sign_lib_) lib_ = preset.lib;
  }
}

// The preset itself is not stored; reading the three back ends brings it back. The last enumerator
// given to Choice is the highest ordinal accepted, so it must move when an enumeration grows.
void TGeralConf::Persist(const SettingsSection& family) {
  const SettingsSection dfe = family.Named("DFe");
  dfe.Choice("SSLCryptLib", crypt_lib_, cryWinCrypt, [&](auto value) { SetSSLCryptLib(value); });
  dfe.Choice("SSLHttpLib", http_lib_, httpIndy, [&](auto value) { SetSSLHttpLib(value); });
  dfe.Choice("SSLXmlSignLib", xml_sign_lib_, xsLibXml2, [&](auto value) { SetSSLXmlSignLib(value); });

  family.Choice("FormaEmissao", FormaEmissao, TZeltTipoEmissao::teOffLine);
  family.Flag("SalvarGer", Salvar);
  family.Flag("ExibirErroSchema", ExibirErroSchema);
  family.Text("FormatoAlerta", FormatoAlerta(), [&](auto value) { SetFormatoAlerta(value); });
  family.Flag("RetirarAcentos", RetirarAcentos);
  family.Flag("RetirarEspacos", RetirarEspacos);
  family.Flag("IdentarXML", IdentarXML);
  family.Flag("ValidarDigest", ValidarDigest);
}

}  // namespace zelt
