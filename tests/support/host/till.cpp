#include "support/host/till.h"

#include <filesystem>

#include "common/files.h"
#include "platform/file_system.h"
#include "platform/process.h"
#include "support/authority/schemas.h"
#include "support/certificates.h"
#include "support/host/sale.h"

namespace zelt::test {
namespace {

std::string AddressFile() { return CaminhoAplicacao() + "ZeltNFeServicos.ini"; }

void Enter(const std::string& folder) {
  std::error_code ignored;  // the library then finds no schemas, and says so
  std::filesystem::current_path(std::u8string(folder.begin(), folder.end()), ignored);
}

}  // namespace

Till::Till(AuthorityOptions options) : authority(options), certificate_(InstallCertificate(folder)) {
  WriteSchemaFolder(CaminhoComBarra(folder / "Schemas") + "NFe");
  GravarArquivoTexto(AddressFile(), JoinLines(authority.AddressTable()));
  // Should the library miss that table, its requests end on loopback all the same.
  platform::SetEnvironmentValue("https_proxy", "http://127.0.0.1:" + std::to_string(ClosedPort()));
  Enter(folder.Path());
}

Till::~Till() {
  Enter(CaminhoAplicacao());
  platform::RemoveFile(AddressFile());
}

void Till::StartInvoice() const {
  Require(library, library.Inicializar(ClientCertificate().serial.c_str(), "SP", "", 2, 2, "1", kTestCsc, 0));
  library.InformarParametro("SenhaCertificado", kPfxPassword);
}

}  // namespace zelt::test
