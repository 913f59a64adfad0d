// An XML text of one or more invoices.
#include "harness.h"
#include "issuer.h"

void zelt::fuzz::Fuzz(BytesView input) {
  TZeltNFe& nfe = Issuer();
  Attempt([&] { nfe.NotasFiscais.LoadFromString(input); });
  UseInvoices(nfe);
}
