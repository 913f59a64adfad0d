// An invoice as a JSON text.
#include "harness.h"
#include "issuer.h"

void zelt::fuzz::Fuzz(BytesView input) {
  TZeltNFe& nfe = Issuer();
  Attempt([&] { nfe.NotasFiscais.LoadFromJSON(input); });
  UseInvoices(nfe);
}
