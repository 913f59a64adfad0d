// The back ends in use and the options of generation.
#pragma once

#include <string>

#include "document/codes/identification.h"
#include "framework/configuration/branch.h"
#include "framework/crypto/ssl_types.h"
#include "framework/http/http_class.h"

namespace zelt {

enum class TSSLLib { libNone, libOpenSSL, libCapicom, libCapicomSorvekSoap, libWinCrypt, libCustom };

struct GeneralOptions {
  int FormaEmissaoCodigo() const;

  // The default format stands in for one without any placeholder.
  std::string FormatoAlerta() const;
  void SetFormatoAlerta(std::string_view value) { formato_alerta_ = value; }

  TZeltTipoEmissao FormaEmissao = TZeltTipoEmissao::teNormal;
  bool Salvar = true;  // requests and answers
  bool ExibirErroSchema = true;
  bool RetirarAcentos = true;
  bool RetirarEspacos = true;
  bool IdentarXML = false;
  bool ValidarDigest = true;

 private:
  std::string formato_alerta_;
};

class TGeralConf : public ConfigurationBranch, public GeneralOptions {
 public:
  TGeralConf& operator=(const TGeralConf& source);

  // A preset of the three back ends below.
  TSSLLib SSLLib() const { return lib_; }
  void SetSSLLib(TSSLLib value);

  TSSLCryptLib SSLCryptLib() const { return crypt_lib_; }
  void SetSSLCryptLib(TSSLCryptLib value);
  TSSLHttpLib SSLHttpLib() const { return http_lib_; }
  void SetSSLHttpLib(TSSLHttpLib value);
  TSSLXmlSignLib SSLXmlSignLib() const { return xml_sign_lib_; }
  void SetSSLXmlSignLib(TSSLXmlSignLib value);

 protected:
  void Persist(const SettingsSection& family) override;

 private:
  void RecalcularSSLLib();

  TSSLLib lib_ = TSSLLib::libNone;
  TSSLCryptLib crypt_lib_ = TSSLCryptLib::cryNone;
  TSSLHttpLib http_lib_ = TSSLHttpLib::httpNone;
  TSSLXmlSignLib xml_sign_lib_ = TSSLXmlSignLib::xsNone;
};

}  // namespace zelt
