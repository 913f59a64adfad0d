/*
 * Makes the test root trusted through SSL_CERT_FILE and keeps local connections away from any
 * proxy.
 */
#include "platform/process.h"
#include "support/certificates.h"
#include "support/http_server.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

class Trust {
 public:
  Trust() {
    platform::SetEnvironmentValue("SSL_CERT_FILE", folder_.Write("root.pem", RootCertificate().certificate_pem));
    platform::SetEnvironmentValue("no_proxy", "localhost,127.0.0.1");
  }

 private:
  TempFolder folder_;
};

}  // namespace

// Built on the first call only; the certificate file lasts until the program exits.
void TrustTestRoot() { static const Trust trust; }

}  // namespace zelt::test
