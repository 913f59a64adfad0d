/*
 * Keeps one invoice component for the whole run and puts loaded invoices through its operations. A
 * target takes the component from Issuer, loads its input into it and hands it to UseInvoices,
 * which prints some invoices before it runs the checks and writers. Settings outlast an input;
 * invoices and events do not.
 */
#include "issuer.h"

#include "harness.h"
#include "nfe/events/event_batch.h"
#include "printer.h"
#include "printing/page/danfce_report.h"
#include "printing/receipt/escpos_receipt.h"
#include "support/authority/schemas.h"
#include "support/certificates.h"

namespace zelt::fuzz {
namespace {

// Caps the work for one input: of five loaded invoices, the first two are used.
constexpr int kInvoicesUsed = 2;

void Configure(TZeltNFe& nfe) {
  TConfiguracoesNFe& settings = nfe.Configuracoes;
  settings.Geral.SetSSLLib(TSSLLib::libOpenSSL);
  settings.Geral.SetIdCSC("1");
  settings.Geral.SetCSC("0123456789ABCDEF0123456789ABCDEF");
  settings.Geral.AtualizarXMLCancelado = true;
  settings.Certificados.SetDadosPFX(test::ClientCertificate().Pfx());
  settings.Certificados.SetSenha(test::kPfxPassword);
  settings.WebServices.Salvar = true;

  TArquivosConfNFe& files = settings.Arquivos;
  files.SetPathSchemas(test::CompleteSchemaFolder());
  files.SetPathSalvar(ScratchFolder());
  files.SetSepararPorDia(true);
  files.SepararPorCNPJ = files.SepararPorIE = files.SepararPorModelo = files.DownloadDFe.SepararPorNome = true;
  files.AdicionarLiteral = files.EmissaoPathNFe = files.SalvarEvento = true;

  nfe.OnTransmit = [](auto&&...) { Finding("request sent"); };
}

void PrintReceipts(TZeltNFe& nfe, const NotaFiscal& invoice) {
  // The receipt is given this printer's address, so the printer is declared first and destroyed
  // after it.
  TZeltPosPrinter printer;
  Connect(printer, TZeltPosPrinterModelo::ppEscPosEpson);
  TZeltNFeDANFeESCPOS receipt;
  receipt.SetZeltNFe(&nfe);
  receipt.SetPosPrinter(&printer);
  Attempt([&] { receipt.ImprimirDANFE(&invoice.NFe); });

  TZeltNFeDANFCeFortes page;
  page.SetZeltNFe(&nfe);
  Bytes pdf;
  Attempt([&] { page.ImprimirDANFEPDF(pdf, &invoice.NFe); });
}

}  // namespace

TZeltNFe& Issuer() {
  static TZeltNFe nfe;
  // The handler doubles as the mark that Configure has run, so whoever takes it out must put it
  // back.
  if (!nfe.OnTransmit) Configure(nfe);
  nfe.NotasFiscais.Clear();
  nfe.EventoNFe.Evento.Clear();
  return nfe;
}

void UseInvoices(TZeltNFe& nfe) {
  for (int i = 0; i < std::min(nfe.NotasFiscais.Count(), kInvoicesUsed); ++i) {
    NotaFiscal& invoice = nfe.NotasFiscais[i];
    // Printing is slower than all the rest together, so only some inputs get it.
    if (invoice.XML().size() % 8 == 0) PrintReceipts(nfe, invoice);
    // A step that throws ends only its own lambda; the later ones still run.
    Attempt([&] { invoice.VerificarAssinatura(); }, [&] { invoice.ValidarRegrasdeNegocios(); },
            [&] { invoice.GravarXML(); }, [&] { invoice.GerarNFeIni(); }, [&] { invoice.GerarJSON(); },
            [&] { TZeltNFe::GerarChaveContingencia(invoice.NFe); }, [&] { nfe.GetURLQRCode(invoice.NFe); },
            [&] { invoice.GerarXML(); });
  }
}

}  // namespace zelt::fuzz
