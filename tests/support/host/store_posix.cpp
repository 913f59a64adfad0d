/*
 * Writes the client certificate's PFX file into the folder and names that folder in
 * DURVO_CERT_STORE; the null result undoes neither.
 */
#include "platform/process.h"
#include "support/certificates.h"
#include "support/host/till.h"

namespace zelt::test {

std::shared_ptr<void> InstallCertificate(const TempFolder& folder) {
  folder.Write("certificado.pfx", ClientCertificate().Pfx());
  platform::SetEnvironmentValue("DURVO_CERT_STORE", folder.Path());
  return nullptr;
}

}  // namespace zelt::test
