// The component that the document targets drive.
#pragma once

#include "nfe/nfe_component.h"

namespace zelt::fuzz {

// It lasts as long as the process, as a host's does, and is handed out without documents or events. It has a
// certificate, reaches no network, and stores everything that it can, in as many folders as it can.
TZeltNFe& Issuer();

// Takes the first loaded invoices through every check, writer and receipt.
void UseInvoices(TZeltNFe& nfe);

}  // namespace zelt::fuzz
