// The top of a receipt: who issued it, what it is, and the warnings about its fiscal value.
#include <fmt/core.h>

#include "common/masks.h"
#include "common/text.h"
#include "printing/pos/pos_printer.h"
#include "printing/pos/tag_text.h"
#include "printing/receipt/columns.h"
#include "printing/receipt/receipt_text.h"

namespace zelt {
namespace {

using receipt::Wrap;

// The least height in dots of the page region that holds the logo, even when the text beside it is
// shorter.
constexpr int kLeastLogoHeight = 250;

std::string Cnpj(const TEmit& emit) { return Literal(MascararCNPJ(emit.CNPJCPF)); }
std::string Registration(const TEmit& emit) { return Literal(MascararIE(emit.IE, emit.EnderEmit.UF)); }
// Already contains tags around the literal number, so callers must not pass the result through
// Literal again.
std::string Phone(const Address& address) { return "<n>" + Literal(MascararFone(address.fone)) + "</n>"; }

// Follows a fixed pattern, so an empty part still leaves its separators: without a number the
// comma after the street remains.
std::string FullAddress(const Address& address) {
  return Literal(fmt::format("{}, {} {} {} {}-{} {}", Trim(address.xLgr), Trim(address.nro), Trim(address.xCpl),
                             Trim(address.xBairro), Trim(address.xMun), Trim(address.UF),
                             MascararCEPNumero(address.CEP)));
}

// Made for the narrow region: it skips blank parts with their separators, leaves out the postal
// code and appends the phone. Street "Rua A", number 10 and district "Centro" in Santos, SP give
// "Rua A, 10 Centro Santos-SP". Literal is applied before the phone is added, because the phone
// brings its own tags.
std::string ShortAddress(const Address& address) {
  std::string text = Trim(address.xLgr) + (IsBlank(address.nro) ? "" : ", " + Trim(address.nro)) + " ";
  for (const std::string& part : {address.xCpl, address.xBairro}) {
    if (!IsBlank(part)) text += Trim(part) + " ";
  }
  text += Trim(address.xMun) + "-" + Trim(address.UF) + " ";
  return Trim(Literal(text) + (address.fone.empty() ? "" : Phone(address)));
}

}  // namespace

// Uses the report's own bitmap if it is valid, and otherwise the printer's logo tag.
std::string ReceiptText::LogoTag() const {
  return TZeltPosPrinter::ValidaLogoBmp(report_.Logo) ? ImageTag(report_.Logo) : "</lf></logo>";
}

void ReceiptText::BlocoEmitente(const TEmit& emit) {
  if (report_.ImprimeLogoLateral && PodeImprimirLateral()) return AddIssuerBesideLogo(emit);

  const Address& address = emit.EnderEmit;
  // The reset must come first, as the column counts used for the layout are those of the font it
  // restores.
  Add("</zera></ce>" + LogoTag());
  if (report_.ImprimeNomeFantasia && !IsBlank(emit.xFant)) {
    Add("</ce>" + condensed_ + "<n>" + Literal(emit.xFant) + "</n>");
  }
  Add("</ce>" + condensed_ + Wrap("CNPJ: " + Cnpj(emit) + " <n>" + Literal(emit.xNome) + "</n>", columns_));
  Add(condensed_ + Wrap(FullAddress(address), columns_));
  // Without a phone the line holds just the registration and is not wrapped.
  Add("</ce></fn>" + condensed_ +
      (address.fone.empty() ? "I.E.: " + Registration(emit)
                            : Wrap("Fone:" + Phone(address) + " I.E.:" + Registration(emit), columns_)));
}

// Lays the logo and the issuer side by side in page mode. The text is completed first, because its
// line count sets the height that both regions need before either can be opened.
void ReceiptText::AddIssuerBesideLogo(const TEmit& emit) {
  const int width = Width(true);
  std::string text = condensed_;
  if (report_.ImprimeNomeFantasia && !IsBlank(emit.xFant)) text += Wrap("<n>" + Literal(emit.xFant) + " </n>", width);
  text += Wrap("<n>" + Literal(emit.xNome) + "</n> CNPJ:" + Cnpj(emit) + " IE:" + Registration(emit), width) + kCrLf;
  text += Wrap(ShortAddress(emit.EnderEmit), width);

  // Counts the lines after wrapping at half the columns; counting the unwrapped text would give a
  // region too low for it.
  const int lines = static_cast<int>(SplitLines(text).size());
  const int height = std::max(printer_.CalcularAlturaTexto(lines), kLeastLogoHeight);
  Add("</zera><mp>" + Region(0, height, kLeftWidth));
  Add(LogoTag());
  // Starts where the logo's region ends, at dot 270, and also closes page mode.
  Add(Region(kLeftWidth, height, kRightWidth) + text + "</mp>");
}

void ReceiptText::BlocoTitulo(const TNFe& nfe) {
  Add("</ce>" + condensed_ + "<n>" + Wrap("Documento Auxiliar da Nota Fiscal de Consumidor Eletrônica", columns_) +
      "</n>");
  // A normally issued invoice outside the test environment has no warning, and then no empty line
  // is added.
  AddUnlessBlank(TextoMensagemFiscal(nfe, '='));
}

// The fill does two jobs: its absence selects the half-width layout, and its value pads the
// pending notice. It may therefore be read only in the full-width branches.
std::string ReceiptText::TextoMensagemFiscal(const TNFe& nfe, std::optional<char> fill) const {
  const bool lateral = !fill;
  Strings lines;
  if (nfe.Ide.tpAmb == TZeltTipoAmbiente::taHomologacao) {
    lines.push_back("</ce>" + condensed_ + "<n>" +
                    Wrap("EMITIDA EM AMBIENTE DE HOMOLOGAÇÃO - SEM VALOR FISCAL", Width(lateral)) + "</n>");
  }
  // The contingency warning disappears once the invoice has a protocol number.
  if (nfe.Ide.tpEmis != TZeltTipoEmissao::teNormal && nfe.procNFe.nProt.empty()) {
    const auto warning = [](int width) { return "<n>" + Wrap("EMITIDA EM CONTINGÊNCIA", width) + "</n>"; };
    const int normal = printer_.ColunasFonteNormal;
    // The expanded font needs the full width and at least 46 normal columns: with 48 it is used,
    // with 42 the warning wraps at 42 in the normal font. In the side region, 48 columns give a
    // wrap at 24.
    lines.push_back("</ce></fn>" + (lateral || normal < kExpandedColumns
                                        ? warning(lateral ? normal / 2 : normal)
                                        : "<e>" + warning(printer_.ColunasFonteExpandida()) + "</e>"));
    // Over the full width the notice takes 25 columns with its blanks, so on 64 columns the fill
    // character covers the other 39.
    lines.push_back(lateral
                        ? "</ce>" + condensed_ + "<n>Pendente de autorização</n>"
                        : condensed_ + "<n>" + CompletarCentro(" Pendente de autorização ", columns_, *fill) + "</n>");
  }
  return JoinLines(lines);
}

}  // namespace zelt
