/*
 * Turns text and amounts into lines of a given number of columns. The line builders first shorten
 * a label or a unit to the room that the amounts leave, then hand the cells to Spread, which fills
 * the width between them. Nothing is kept between calls, and widths are counted in characters, not
 * bytes.
 */
#include "printing/receipt/columns.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/text.h"

namespace zelt::receipt {
namespace {

// A control character, so never part of a value, and one that trimming leaves alone.
constexpr std::string_view kGap = "\xC2\x80";

// The left cell takes at least 15 + 1 + 6 + 3 + 13 = 38 columns, so 48 leaves 9 for the total
// after a blank.
constexpr int kAlignedValuesWidth = 48;
constexpr int kAdjustmentWidth = 15;

bool Fits(const Strings& cells, int width) { return TamanhoTexto(Join(cells, " ")) <= width; }

std::string AtLeast(std::string_view text, int width) {
  return CompletarDireita(text, std::max(width, TamanhoTexto(text)));
}

}  // namespace

std::string Wrap(std::string_view text, int width) {
  std::string wrapped = QuebrarLinhas(text, width);
  // A word longer than the line is cut wherever the line ends.
  for (std::size_t open = wrapped.find('<'); open != wrapped.npos; open = wrapped.find('<', open + 1)) {
    // Reaching a blank or another opening bracket first means this is no tag, and the text stays
    // as it was cut.
    const std::size_t close = wrapped.find_first_of("<> ", open + 1);
    const std::size_t line_end = wrapped.find(kCrLf, open);
    if (close != wrapped.npos && wrapped[close] == '>' && line_end < close) {
      // Moves the two characters of the line end behind the tag: a tag cut after its second letter
      // becomes whole again, followed by the break.
      std::rotate(&wrapped[line_end], &wrapped[line_end + 2], &wrapped[close] + 1);
    }
  }
  return wrapped;
}

std::string Spread(const Strings& cells, int width) {
  return Fits(cells, width) ? JustificarTexto(Join(cells, kGap), width, kGap) : Join(cells, " ");
}

std::string AmountLine(std::string_view label, std::string_view amount, int width) {
  return Spread({EsquerdaTexto(label, width - TamanhoTexto(amount) - 1), std::string(amount)}, width);
}

std::string ValuesLine(std::string_view quantity, std::string_view unit, std::string_view unit_value,
                       std::string_view total, int width) {
  const Strings aligned = {
      fmt::format("{} {} X {}", AtLeast(quantity, 15), CompletarDireita(unit, 6), AtLeast(unit_value, 13)),
      std::string(total)};
  if (width >= kAlignedValuesWidth && Fits(aligned, width)) return Spread(aligned, width);

  // Only the unit gives way. For 2, 3,50 and 7,00 the rest takes 14 columns, so a width of 32
  // leaves 18 for it.
  const int unit_room = width - TamanhoTexto(fmt::format("{}  X {} {}", quantity, unit_value, total));
  return Spread(
      {std::string(quantity), fmt::format("{} X {}", EsquerdaTexto(unit, unit_room), unit_value), std::string(total)},
      width);
}

std::string AdjustmentLine(std::string_view label, std::string_view amount, std::string_view net, int width) {
  // The amount's padding gives way before the label does.
  const int room = width - (net.empty() ? 0 : TamanhoTexto(net) + 1);
  // With 48 columns and a net value of 4, room is 43. A label of 8 leaves the amount its full 15;
  // a label of 30 cuts that to 12 and still prints whole.
  const int amount_width = std::max(TamanhoTexto(amount), std::min(kAdjustmentWidth, room - TamanhoTexto(label) - 1));
  Strings cells = {EsquerdaTexto(label, room - amount_width - 1) + " " + CompletarEsquerda(amount, amount_width)};
  if (!net.empty()) cells.emplace_back(net);
  return Spread(cells, width);
}

}  // namespace zelt::receipt
