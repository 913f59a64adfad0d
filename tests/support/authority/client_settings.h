// Sets a component up as a client of the test authority. Inline, so that the authority itself needs no component.
#pragma once

#include "framework/configuration/nfe_configuration.h"
#include "platform/process.h"
#include "support/authority/authority.h"
#include "support/authority/schemas.h"
#include "support/certificates.h"

namespace zelt::test {

// São Paulo's test environment, with the system's usual back ends. Everything is stored below `folder`.
inline void UseAuthority(TConfiguracoesNFe& settings, const Authority& authority, const std::string& folder) {
  static const Bytes pfx = ClientCertificate().Pfx();
  settings.Geral.SetSSLLib(platform::kIsWindows ? TSSLLib::libWinCrypt : TSSLLib::libOpenSSL);
  settings.Geral.SetIdCSC("1");
  settings.Geral.SetCSC(kTestCsc);
  settings.Certificados.SetDadosPFX(pfx);
  settings.Certificados.SetSenha(kPfxPassword);
  settings.WebServices.Params = authority.AddressTable();
  settings.WebServices.SetTimeOut(60000);  // a busy machine must not fail a test
  settings.Arquivos.SetPathSchemas(CompleteSchemaFolder());
  settings.Arquivos.SetPathSalvar(folder);
}

}  // namespace zelt::test
