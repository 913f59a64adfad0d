// The documents that go with invoices: events as XML, INI or JSON, voidings, and what the distribution hands out.
#include "common/files.h"
#include "harness.h"
#include "issuer.h"
#include "nfe/events/event_answer.h"
#include "nfe/events/event_batch.h"
#include "nfe/services/distributed_document.h"
#include "nfe/services/voiding_messages.h"
#include "printer.h"
#include "printing/receipt/escpos_receipt.h"

void zelt::fuzz::Fuzz(BytesView input) {
  const std::string text(input);
  TZeltNFe& nfe = Issuer();
  TEventoNFe& batch = nfe.EventoNFe;
  // Clears the voiding an earlier input may have left, which would otherwise be printed below.
  nfe.InutNFe = {};

  if (EhTextoJSON(text)) {
    Attempt([&] { batch.LerFromJSON(text); });
  } else if (!text.starts_with('<')) {
    // The flag comes from the length, so it takes no byte of the input: 16 characters give true,
    // 17 false.
    Attempt([&] { batch.LerFromIni(text, text.size() % 8 == 0); });
  } else {
    // Stands outside Attempt, so an exception thrown here leaves Fuzz.
    TRetEventoNFe{text}.LerXml();
    TdocZipCollectionItem distributed;
    Attempt([&] { batch.LerXMLFromString(text); }, [&] { LerDocumentoDecodificado(text, "NFe", distributed); },
            [&] { nfe.InutNFe.LerXMLFromString(text); }, [&] { nfe.InutNFe.GerarXML(); });
  }

  TZeltPosPrinter printer;
  Connect(printer, TZeltPosPrinterModelo::ppEscPosEpson);
  TZeltNFeDANFeESCPOS receipt;
  receipt.SetZeltNFe(&nfe);
  receipt.SetPosPrinter(&printer);
  // Runs after any of the three formats, on whatever the reading left in the component.
  Attempt([&] { nfe.GravarStream(); }, [&] { nfe.ImprimirEvento(); }, [&] { nfe.ImprimirInutilizacao(); });
}
