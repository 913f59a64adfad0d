/*
 * Sets up a dialect for ESC/P2 printers purely through data: the constructor fills the Cmd table
 * and the list of unsupported tags, and the base class does the rest.
 */
#include "printing/dialects/esc_epson_p2.h"

#include "printing/dialects/commands.h"
#include "printing/pos/tag_table.h"

namespace zelt {

TZeltEscEpsonP2::TZeltEscEpsonP2(PrinterContext& owner) : TZeltPosPrinterClass(owner) {
  using escpos::Hex;
  ModeloStr = "EscEpsonP2";
  // Condensed is the resting state: Zera ends with 0F, the same byte as FonteNormal and FonteB,
  // while FonteA sends the 12 that switches condensed off.
  Cmd = {
      .Zera = Hex("1B 40 0F"),
      .EspacoEntreLinhas = Hex("1B 30"),
      .EspacoEntreLinhasPadrao = Hex("1B 32"),
      .LigaNegrito = Hex("1B 47"),
      .DesligaNegrito = Hex("1B 48"),
      .LigaExpandido = Hex("1B 57 31"),
      .DesligaExpandido = Hex("1B 57 30"),
      .LigaSublinhado = Hex("1B 2D 01"),
      .DesligaSublinhado = Hex("1B 2D 00"),
      .LigaItalico = Hex("1B 34"),
      .DesligaItalico = Hex("1B 35"),
      .LigaCondensado = Hex("0F"),
      .DesligaCondensado = Hex("12"),
      .FonteNormal = Hex("0F"),
      .FonteA = Hex("12"),
      .FonteB = Hex("0F"),
  };
  // Taken from the shared tag table, so a bar code tag added there is refused here as well.
  for (const TagDefinition& tag : BarCodeTags()) TagsNaoSuportadas.emplace_back(tag.name);
  for (const char* tag : {"<ad>", "<ae>", "<ce>", "<in>", "</in>", "</corte_parcial>", "</corte_total>",
                          "<logo_imprimir>", "</abre_gaveta>", "<abre_gaveta>", "</beep>", "<mp>"}) {
    TagsNaoSuportadas.emplace_back(tag);
  }
}

}  // namespace zelt
