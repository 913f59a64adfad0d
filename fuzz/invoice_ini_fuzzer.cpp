// An invoice as an INI text.
#include "harness.h"
#include "issuer.h"

void zelt::fuzz::Fuzz(BytesView input) {
  TZeltNFe& nfe = Issuer();
  Attempt([&] { nfe.NotasFiscais.LoadFromIni(std::string(input)); });
  UseInvoices(nfe);
}
