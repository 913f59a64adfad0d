// The foot of a receipt: how to look the invoice up, whose it is, its QR code and its notes.
#include <fmt/core.h>

#include "common/date_text.h"
#include "common/masks.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/validator.h"
#include "printing/pos/pos_printer.h"
#include "printing/pos/tag_text.h"
#include "printing/receipt/columns.h"
#include "printing/receipt/receipt_text.h"

namespace zelt {
namespace {

using receipt::Wrap;

// Of the consumer or of the delivery. A number without a street is left out.
template <class Location>
std::string StreetAddress(const Location& place) {
  // StreetAddress serves both TDest's EnderDest and TEntrega, so the two types must keep the same
  // field names.
  const std::string number = IsBlank(place.xLgr) ? "" : Trim(place.nro);
  // When all parts are blank, the outer Trim removes the separators that Join may leave. Both
  // callers test the result for empty and then print no address line.
  return Literal(Trim(
      Join({Trim(place.xLgr), number, Trim(place.xCpl), Trim(place.xBairro), Trim(place.xMun), Trim(place.UF)}, " ")));
}

// A foreign id wins over the tax number. Otherwise the trimmed length decides: up to kCpfLength it
// is masked as a CPF, anything longer as a CNPJ. The result is still raw text, which
// TextoConsumidor passes through Literal.
std::string ConsumerDocument(const TDest& dest) {
  if (!dest.idEstrangeiro.empty()) return "Id. Estrangeiro " + dest.idEstrangeiro;
  return TamanhoTexto(TrimView(dest.CNPJCPF)) <= kCpfLength ? "CPF " + MascararCPF(dest.CNPJCPF)
                                                            : "CNPJ " + MascararCNPJ(dest.CNPJCPF);
}

}  // namespace

// The address may hold tag characters and goes through Literal. The key needs none, since
// GroupedKey filters the ID down to its digits first.
void ReceiptText::BlocoConsultaChave(const TNFe& nfe, std::string_view address) {
  const std::string style = "</ce>" + condensed_;
  Add(style + "<n>Consulte pela Chave de Acesso em</n>");
  Add(style + Wrap(Literal(address), columns_));
  Add(style + Wrap(GroupedKey(nfe), columns_));
}

// Has two layouts. With the option on and a printer that can do it, the QR code stands on the left
// and all texts on the right. Otherwise the same parts follow each other over the full width, with
// the QR code last.
void ReceiptText::BlocoIdentificacao(const TNFe& nfe, std::string_view qr_code) {
  if (report_.ImprimeQRCodeLateral && PodeImprimirLateral()) {
    Add(" ");
    // The texts are glued without a separator, so one that did not close its own last line would
    // run into the next. The leading line end leaves the first line of the right region empty.
    AddQrCodeBeside(qr_code, TZeltPosPrinter::CalcularAlturaQRCodeAlfaNumM(qr_code),
                    SplitLines(kCrLf + TextoConsumidor(nfe.Dest, true) + TextoIdentificacao(nfe, true) +
                               TextoMensagemFisco(nfe) + TextoMensagemFiscal(nfe, std::nullopt)));
    return;
  }
  Add(TextoConsumidor(nfe.Dest));
  Add(TextoIdentificacao(nfe, false));
  AddUnlessBlank(TextoMensagemFisco(nfe));
  // The blank fill centres the pending notice between spaces, where BlocoTitulo asks for a line of
  // equals signs.
  AddUnlessBlank(TextoMensagemFiscal(nfe, ' '));
  Add(TextoQRCode(qr_code));
}

// Prints the key as bare digits, ungrouped, above the code. It does not ask PodeImprimirLateral:
// on a printer without page mode Region returns nothing, so no region numbers are printed.
void ReceiptText::BlocoCupomVerde(const TNFe& nfe, std::string_view qr_code, std::string_view message) {
  Add("<n>" + FiltrarDigitos(nfe.infNFe.ID) + "</n>");
  Add(" ");
  const Strings side = SplitLines(TextoIdentificacao(nfe, true));
  // The height passed for the code is that of the text, so here the text alone sets the height of
  // both regions.
  AddQrCodeBeside(qr_code, printer_.CalcularAlturaTexto(static_cast<int>(side.size())), side);
  Add("</ce>" + condensed_ + std::string(message));
}

// Page mode is opened in the first Add and closed in the second, so nothing may be added between
// them. Both regions get the larger of the two heights, so that neither the text nor the code sets
// a limit for the other.
void ReceiptText::AddQrCodeBeside(std::string_view qr_code, int qr_height, const Strings& side) {
  const int height = std::max(printer_.CalcularAlturaTexto(static_cast<int>(side.size())), qr_height);
  // Takes half the height as the width of the code and centres that in the left region. A height
  // of 300 gives (270 - 150) / 2 = 60 dots of margin and a region 210 wide. A height of 600 would
  // go negative, so the margin is 0 and the region keeps all 270.
  const int margin = std::max(0, kLeftWidth - qr_height / 2) / 2;
  Add("<mp>" + Region(margin, height, kLeftWidth - margin) + TextoQRCode(qr_code));
  Add(Region(kLeftWidth, height, kRightWidth) + JoinLines(side) + "</mp>");
}

std::string ReceiptText::TextoConsumidor(const TDest& dest, bool lateral) const {
  // Without any document the name and the address are left out too, even if they are filled in.
  if (dest.idEstrangeiro.empty() && dest.CNPJCPF.empty()) return condensed_ + "CONSUMIDOR NÃO IDENTIFICADO" + kCrLf;
  const int width = Width(lateral);
  // The tags stay outside Wrap because it counts them as characters, and they would take room from
  // the text.
  Strings lines = {
      "</ce>" + condensed_ + "<n>" + Wrap("CONSUMIDOR - " + Literal(ConsumerDocument(dest)), width) + "</n> ",
      Wrap(Literal(Trim(dest.xNome)), width)};
  const std::string address = StreetAddress(dest.EnderDest);
  if (!address.empty()) lines.push_back(condensed_ + Wrap(address, width));
  return JoinLines(lines);
}

std::string ReceiptText::TextoIdentificacao(const TNFe& nfe, bool lateral) const {
  // In the narrow region each part gets a line of its own; over the full width the parts share
  // one, parted by a blank.
  const auto line = [&](const Strings& parts) {
    return Wrap(Join(parts, lateral ? kCrLf : " "), Width(lateral)) + kCrLf;
  };
  const TProcNFe& protocol = nfe.procNFe;

  // The series is padded to three digits, so 1 prints as 001. The n tag opened before this list
  // ends after the date, which leaves the copy name below outside it.
  Strings numbers = {
      fmt::format("NFC-e nº {} Série {}", report_.DocumentNumber(nfe.Ide), InteiroComZeros(nfe.Ide.serie, 3)),
      DateTimeToStr(nfe.Ide.dEmi) + "</n>"};
  if (IsBlank(protocol.nProt)) numbers.push_back(report_.ViaConsumidor ? "Via Consumidor" : "Via Empresa");
  std::string text = "</ce>" + condensed_ + "<n>" + line(numbers);

  // Only an offline invoice without a protocol skips this part. With any other emission type the
  // heading is printed even when the number is empty.
  if (nfe.Ide.tpEmis != TZeltTipoEmissao::teOffLine || !protocol.nProt.empty()) {
    text += line({condensed_ + "<n>Protocolo de Autorização:</n>", Literal(Trim(protocol.nProt))});
    if (!protocol.dhRecbto.IsZero()) {
      text += line({condensed_ + "<n>Data de Autorização</n>", DateTimeToStr(protocol.dhRecbto)});
    }
  }
  return text + "</fn>";
}

// The report's line break character is replaced in the raw text, before Literal works on it.
std::string ReceiptText::Note(std::string_view text) const {
  return condensed_ + Literal(ReplaceAll(text, report_.CaractereQuebraDeLinha(), kCrLf));
}

// The tax office's note may contain the report's line break character and goes through Note; the
// authority's message is taken as it is. BlocoIdentificacao drops a blank result in its stacked
// layout.
std::string ReceiptText::TextoMensagemFisco(const TNFe& nfe) const {
  Strings lines;
  if (!IsBlank(nfe.InfAdic.infAdFisco)) lines.push_back(Note(Trim(nfe.InfAdic.infAdFisco)));
  if (!IsBlank(nfe.procNFe.xMsg)) lines.push_back(condensed_ + Literal(Trim(nfe.procNFe.xMsg)));
  return JoinLines(lines);
}

// Ends its own line so that other text can be glued behind it. When it is added as an entry of its
// own, the line end that Text puts between entries comes on top.
std::string ReceiptText::TextoQRCode(std::string_view qr_code) const {
  return fmt::format(
      "<qrcode_tipo>2</qrcode_tipo><qrcode_error>0</qrcode_error><qrcode_largura>{}</qrcode_largura>"
      "<qrcode>{}</qrcode>\r\n",
      printer_.ConfigQRCode.LarguraModulo(), Literal(qr_code));
}

std::string ReceiptText::TextoQRCodeComProtocolo(std::string_view qr_code, const TProcNFe& protocol) const {
  const std::string received = protocol.dhRecbto.IsZero() ? "" : DateTimeToStr(protocol.dhRecbto);
  return JoinLines({std::string("</fn>") + kRule, "</ce>Consulta via leitor de QR Code"}) + TextoQRCode(qr_code) +
         JoinLines({condensed_ + "Protocolo de Autorização",
                    condensed_ + Literal(Trim(protocol.nProt)) + " " + received + "</fn>", kRule});
}

// The option governs only the list of observations; the complementary text prints whenever it is
// not blank.
void ReceiptText::BlocoObservacoes(const TNFe& nfe) {
  if (report_.ImprimeInfContr) {
    for (const auto& observation : nfe.InfAdic.obsCont) {
      Add(Note(Trim(observation.xCampo) + ": " + Trim(observation.xTexto)));
    }
  }
  if (!IsBlank(nfe.InfAdic.infCpl)) Add(Note(nfe.InfAdic.infCpl));

  const TEntrega& delivery = nfe.Entrega;
  // The street decides whether there is a delivery block at all: a name without a street prints
  // nothing.
  if (delivery.xLgr.empty()) return;
  Strings lines = {condensed_ + "INFORMAÇÕES SOBRE A ENTREGA"};
  if (!delivery.xNome.empty()) lines.push_back(Wrap(Literal(Trim(delivery.xNome)), columns_));
  const std::string address = StreetAddress(delivery);
  if (!address.empty()) lines.push_back(condensed_ + Wrap(address, columns_));
  Add(JoinLines(lines));
}

// Has to come last, since it ends with the cut or the feed. The credits come from the report's
// settings and are not passed through Literal, so tags in them take effect.
void ReceiptText::BlocoRodape() {
  for (const std::string& credit : {report_.Sistema, report_.Site}) {
    if (!credit.empty()) Add("</ce>" + condensed_ + Wrap(credit, columns_));
  }
  Add(printer_.CortaPapel ? "</corte>" : "</pular_linhas>");
}

}  // namespace zelt
