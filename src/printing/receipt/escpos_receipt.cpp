/*
 * Prints each kind of receipt by having a ReceiptText collect blocks in the order they appear on
 * paper and passing the finished text to Send. The printing methods share the linked printer,
 * reached through Printer(), and the document chosen by DefinirNFe. Where a method activates the
 * printer, it does so before it creates the ReceiptText, whose constructor reads the column count
 * once and keeps it.
 */
#include "printing/receipt/escpos_receipt.h"

#include "nfe/events/event_batch.h"
#include "nfe/nfe_component.h"
#include "nfe/services/voiding_messages.h"
#include "printing/pos/pos_printer.h"
#include "printing/receipt/receipt_text.h"

namespace zelt {
namespace {

// The text is not put into the buffer, which may print by itself when it grows, and then only once.
void Send(TZeltPosPrinter& printer, const std::string& text, int copies, bool line_feed = false) {
  // If the buffer already holds lines, a line end goes first so that the receipt does not continue
  // the last of them.
  printer.Imprimir((printer.Buffer.Count() > 0 ? kCrLf : "") + text, line_feed, true, true, copies);
}

}  // namespace

// Passing null drops the link, and the next print then fails in Printer().
void TZeltNFeDANFeESCPOS::SetPosPrinter(TZeltPosPrinter* printer) {
  printer_ = printer ? printer->WeakLink() : std::weak_ptr<TZeltPosPrinter>();
}

// Also throws when the linked printer has since been destroyed. The reference does not keep the
// printer alive, so its owner must hold it until the print is done.
TZeltPosPrinter& TZeltNFeDANFeESCPOS::Printer() const {
  if (!PosPrinter()) throw std::runtime_error("Componente PosPrinter não associado");
  return *PosPrinter();
}

void TZeltNFeDANFeESCPOS::ImprimirDANFE(const TNFe* ANFe) {
  // The Cancelada setting turns an ordinary print into the cancellation receipt; the summary print
  // does not look at it.
  Cancelada ? ImprimirDANFECancelado(ANFe) : GerarDANFCe(ANFe, false);
}

void TZeltNFeDANFeESCPOS::ImprimirDANFEResumido(const TNFe* ANFe) { GerarDANFCe(ANFe, true); }

void TZeltNFeDANFeESCPOS::GerarDANFCe(const TNFe* given, bool summary) {
  TZeltPosPrinter& printer = Printer();
  printer.Ativar();  // may change the dialect, and with it the width
  const TNFe& nfe = DefinirNFe(given);

  ReceiptText receipt(*this, printer);
  receipt.BlocoEmitente(nfe.Emit);
  receipt.BlocoTitulo(nfe);
  // The item list is the only difference between the full and the summary receipt.
  if (!summary) receipt.BlocoItens(nfe);
  receipt.BlocoTotais(nfe);
  receipt.BlocoPagamentos(nfe);
  receipt.BlocoConsultaChave(nfe, QueryAddress(nfe));
  receipt.BlocoIdentificacao(nfe, ObterQRCode(nfe));
  receipt.BlocoObservacoes(nfe);
  receipt.BlocoTributos(nfe);
  receipt.BlocoRodape();
  Send(printer, receipt.Text(), NumCopias());
}

void TZeltNFeDANFeESCPOS::ImprimirDANFECancelado(const TNFe* ANFe) {
  TZeltNFe& component = Component();
  // Checked before the printer is touched, so a missing document is reported first, even when no
  // printer is linked.
  if (!ANFe && component.NotasFiscais.Empty()) {
    throw std::runtime_error("XML da NFe não informado, obrigatório para o modelo ESCPOS");
  }
  const TNFe& nfe = DefinirNFe(ANFe);
  const TInfEventoCollection& events = component.EventoNFe.Evento;
  TZeltPosPrinter& printer = Printer();
  printer.Ativar();

  ReceiptText receipt(*this, printer);
  receipt.BlocoEmitente(nfe.Emit);
  // An empty batch is allowed: the receipt then has no event and no reason, but still the issuer,
  // the consumer and the QR code.
  if (!events.Empty()) receipt.BlocoEvento(nfe, events[0]);
  receipt.Add(receipt.TextoConsumidor(nfe.Dest));
  if (!events.Empty()) receipt.BlocoJustificativa(events[0]);
  receipt.Add(receipt.TextoQRCodeComProtocolo(ObterQRCode(nfe), nfe.procNFe));
  receipt.BlocoRodape();
  Send(printer, receipt.Text(), NumCopias());
}

void TZeltNFeDANFeESCPOS::ImprimirEVENTO(const TNFe* ANFe) { ImprimirDANFECancelado(ANFe); }

void TZeltNFeDANFeESCPOS::ImprimirINUTILIZACAO(const TNFe* ANFe) {
  TZeltNFe& component = Component();
  TZeltPosPrinter& printer = Printer();

  ReceiptText receipt(*this, printer);
  receipt.BlocoTituloInutilizacao();
  // A voided range needs no invoice. The issuer is printed only if one is given or loaded, as the
  // answer itself supplies the rest.
  if (ANFe || !component.NotasFiscais.Empty()) {
    receipt.BlocoEmitente(DefinirNFe(ANFe).Emit);
    receipt.Add(ReceiptText::kRule);
  }
  receipt.BlocoInutilizacao(component.InutNFe.RetInutNFe);
  receipt.BlocoRodape();
  Send(printer, receipt.Text(), NumCopias());
}

void TZeltNFeDANFeESCPOS::ImprimirCupomVerde(const std::string& QRCode, const std::string& MsgRodape,
                                             const TNFe* ANFe) {
  const TNFe& nfe = DefinirNFe(ANFe);
  TZeltPosPrinter& printer = Printer();
  printer.Ativar();

  ReceiptText receipt(*this, printer);
  receipt.BlocoCupomVerde(nfe, QRCode, MsgRodape);
  receipt.BlocoRodape();
  // Prints one copy, whatever NumCopias says.
  Send(printer, receipt.Text(), 1);
}

// Frames the caller's lines with a reset at the top and a cut or feed at the end. It bypasses
// ReceiptText, so the lines are neither wrapped nor passed through Literal, and tags in them take
// effect.
void TZeltNFeDANFeESCPOS::ImprimirRelatorio(const Strings& ATexto, int AVias, bool ACortaPapel, bool ALogo) {
  Strings lines = {ALogo ? "</zera></ce></logo></ae>" : "</zera></ae>"};
  lines.insert(lines.end(), ATexto.begin(), ATexto.end());
  lines.push_back(ACortaPapel ? "</corte>" : "</pular_linhas>");
  Send(Printer(), Join(lines, "\n"), AVias, true);
}

}  // namespace zelt
