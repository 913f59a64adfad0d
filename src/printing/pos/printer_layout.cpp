// The measures by which a text is laid out for the printer.
#include "common/rounding.h"
#include "common/text.h"
#include "printing/pos/pos_printer.h"

namespace zelt {
namespace {

constexpr std::string_view kDigits = "0123456789";

struct BarCodeRule {
  std::string_view tag;
  std::string_view allowed;
  int length = 0;  // without the check digit, which the printer adds; 0 is any
};

// Tags are matched exactly, brackets and case included. A tag without an entry, such as
// "<code93>", gets no filter or padding from this table. The code39 set has no lower case, so
// "ab1" becomes "1".
constexpr BarCodeRule kBarCodeRules[] = {
    {"<upca>", kDigits, 11},
    {"<ean13>", kDigits, 12},
    {"<ean8>", kDigits, 7},
    {"<upce>", kDigits},
    {"<code128c>", kDigits},
    {"<inter>", kDigits},
    {"<std>", kDigits},
    {"<code11>", kDigits},
    {"<msi>", kDigits},
    {"<code39>", " $%*+-./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {"<codabar>", "$+-./0123456789:ABCDabcd"},
};

}  // namespace

// Condensed wins when both width styles are set.
int TZeltPosPrinter::Colunas() const {
  if (FonteStatus.Has(TZeltPosTipoFonte::ftCondensado)) return ColunasFonteCondensada();
  return FonteStatus.Has(TZeltPosTipoFonte::ftExpandido) ? ColunasFonteExpandida() : ColunasFonteNormal;
}

// The quotient is truncated, so part of a column never counts: 48 columns at a ratio of 0.7 give
// 68, not 68.57.
int TZeltPosPrinter::ColunasFonteCondensada() const {
  return static_cast<int>(TruncarFloat(ColunasFonteNormal / PosPrinter().RazaoColunaFonte.Condensada));
}

int TZeltPosPrinter::ColunasFonteExpandida() const {
  return static_cast<int>(TruncarFloat(ColunasFonteNormal / PosPrinter().RazaoColunaFonte.Expandida));
}

// Characters are filtered before padding, because dropping them later would leave the code short:
// "12-34" for "<ean8>" becomes "1234", then "0001234".
Bytes TZeltPosPrinter::AjustarCodBarras(BytesView codigo, std::string_view tag) {
  Bytes data(codigo);
  for (const BarCodeRule& rule : kBarCodeRules) {
    if (tag != rule.tag) continue;
    std::erase_if(data, [&](char c) { return rule.allowed.find(c) == rule.allowed.npos; });
    if (rule.length > 0) data = CompletarEsquerdaAnsi(data, rule.length, '0');
  }
  // The parameter is unsigned because, where char is signed, bytes above 127 would be negative and
  // pass the test.
  if (tag == "<code93>") std::erase_if(data, [](unsigned char c) { return c > 127; });
  // This symbology encodes digits in pairs, so an odd count gets a leading zero: "123" becomes
  // "0123".
  if (tag == "<inter>" && data.size() % 2 != 0) data.insert(0, 1, '0');
  return data.substr(0, 255);
}

// Walks up the versions until one has room. For 30 characters, version 1 (20) is passed over and
// version 2 (38) fits with 25 modules, giving (25 + 10) * 8 = 280. Text beyond the table throws.
int TZeltPosPrinter::CalcularAlturaQRCodeAlfaNumM(std::string_view data) {
  // The alphanumeric capacities of versions 1 to 15 at error level M. Each version is four modules wider.
  constexpr int kCapacities[] = {20, 38, 61, 90, 122, 154, 178, 221, 262, 311, 366, 419, 483, 528, 600};
  const int length = TamanhoTexto(data);
  int modules = 21;
  for (const int capacity : kCapacities) {
    if (length < capacity) return (modules + 10) * 8;
    modules += 4;
  }
  throw EPosPrinterException("QRCode muito grande");
}

// A spacing of 0 counts as 60 here, so 3 lines take 3 * 62 = 186; with a spacing of 30 they take
// 96.
int TZeltPosPrinter::CalcularAlturaTexto(int linhas) const {
  return linhas * ((EspacoEntreLinhas == 0 ? 60 : EspacoEntreLinhas) + 2);
}

// The 2.0 keeps the division in floating point so that there is a fraction to round. With a
// spacing of 30, a height of 80 is 2.5 lines and gives 2.
int TZeltPosPrinter::CalcularLinhasAltura(int altura) const {
  return static_cast<int>(RoundToEven(altura / (EspacoEntreLinhas + 2.0)));
}

// Only builds the text; ConfigModoPagina stays as it is. The direction is written as the enum's
// number, so reordering TZeltPosDirecao would change what is sent.
std::string TZeltPosPrinter::ConfigurarRegiaoModoPagina(int esquerda, int topo, int altura, int largura,
                                                        TZeltPosDirecao direcao) const {
  const auto block = [](std::string_view tag, int value) { return MontarTagBloco(tag, std::to_string(value)); };
  return block("<mp_direcao>", static_cast<int>(direcao)) + block("<mp_esquerda>", esquerda) +
         block("<mp_topo>", topo) + block("<mp_altura>", altura) + block("<mp_largura>", largura) +
         block("<mp_espaco>", EspacoEntreLinhas) + "</mp_configurar>";
}

}  // namespace zelt
