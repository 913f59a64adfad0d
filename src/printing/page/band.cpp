/*
 * Builds a strip of positioned marks from texts, rules, pictures and QR codes. The adding methods
 * place their marks from height_ downwards and then raise it, so the order of calls is the order
 * on paper. Text is broken by measured width before it is placed. Row and SideBySide take the
 * marks of other bands through Overlay, which leaves the height alone, so they add the height
 * themselves.
 */
#include "printing/page/band.h"

#include <algorithm>

#include "platform/unicode.h"
#include "printing/page/pdf.h"
#include "printing/pos/qr_bitmap.h"

namespace zelt {
namespace {

constexpr double kRowGap = 6;
constexpr double kRulePadding = 3;
// Absorbs the rounding left by many subtractions, so a text exactly as wide as the strip is not
// broken.
constexpr double kTolerance = 1e-6;

// In bytes, and never less than one character.
std::size_t FittingLength(std::string_view text, const Font& font, double width) {
  // The end of the last accepted character, while next is the end of the one being tried. The loop
  // header moves length on only after a character has passed, so a break leaves it on a whole
  // character. The first is let through even when too wide, or WrapText would never advance.
  std::size_t length = 0;
  for (std::size_t next = 0; next < text.size(); length = next) {
    NextCodePoint(text, next);
    width -= TextWidth(text.substr(length, next - length), font);
    if (width < -kTolerance && length > 0) break;
  }
  return length;
}

}  // namespace

Strings WrapText(std::string_view text, const Font& font, double width) {
  Strings lines;
  for (const std::string& paragraph : SplitLines(text)) {
    std::string_view rest = paragraph;
    // The body runs at least once, so an empty paragraph gives an empty line and keeps its height.
    do {
      std::size_t length = FittingLength(rest, font, width);
      if (length == rest.size()) {
        lines.push_back(Printable(rest));
        break;
      }
      // The search includes the position just after the fitting part: when three characters fit,
      // "aaa bbb" breaks at index 3 and gives "aaa", not a cut word. With no blank to be found,
      // the word itself is cut.
      if (const std::size_t blank = rest.rfind(' ', length); blank != rest.npos) length = blank;
      if (!IsBlank(rest.substr(0, length))) lines.push_back(Printable(TrimRight(rest.substr(0, length))));
      // The blanks at the break are dropped, so the next line starts with a word.
      rest = Slice(rest, rest.find_first_not_of(' ', length));
    } while (!rest.empty());
  }
  return lines;
}

Band& Band::Text(std::string_view text, const Font& font, Align align) {
  if (IsBlank(text)) return *this;
  for (std::string& line : WrapText(text, font, width_)) {
    // Blanks at the ends would push the visible text off centre.
    if (align == Align::kCenter) line = Trim(line);
    const double width = TextWidth(line, font), spare = width_ - width;
    // In a strip of 100, a line of 60 starts at 0, 20 or 40.
    const double left = align == Align::kLeft ? 0 : align == Align::kCenter ? spare / 2 : spare;
    // A blank line inside a text leaves no mark but still takes its height below.
    if (!IsBlank(line)) marks_.push_back({{left, height_, width, font.LineHeight()}, platform::TextRun{line, font}});
    height_ += font.LineHeight();
  }
  return *this;
}

Band& Band::Row(std::string_view label, std::string_view value, const Font& font, double min_height) {
  const double top = height_;
  const double label_width = width_ - TextWidth(value, font) - kRowGap;
  // In a strip of 300, a value of 210 leaves 84 for the label, less than a third, so the two are
  // stacked. A value of 100 leaves 194 and they share a line.
  if (label_width < width_ / 3) {
    Text(label, font, Align::kLeft);  // the value needs a line of its own
  } else {
    const Band left = Band(label_width).Text(label, font, Align::kLeft);
    Overlay(left, 0, top);
    // Adds the label's lines except the last, which the value then shares: three lines of 12 move
    // it down by 24.
    height_ += std::max(left.height_ - font.LineHeight(), 0.0);
  }
  Text(value, font, Align::kRight);
  height_ = std::max(height_, top + min_height);
  return *this;
}

Band& Band::Rule(double thickness) {
  marks_.push_back({{0, height_ + kRulePadding, width_, thickness}, platform::Rules{}});
  // A rule of thickness 1 takes 7 pixels: itself and 3 on either side.
  return Space(thickness + 2 * kRulePadding);
}

Band& Band::Space(double height) {
  height_ += std::max(height, 0.0);
  return *this;
}

Band& Band::Image(const ImageBox& image) {
  const platform::Picture& picture = image.picture;
  Box box = image.box;
  if (!picture.rgb || box.width <= 0 || box.height <= 0) return *this;
  box.top += height_;
  // Taken from the whole frame before the box shrinks, so a small picture still reserves the full
  // space.
  height_ = box.Bottom();
  if (image.scaled || !image.stretch) {
    // The smaller ratio keeps the picture inside: 200 by 100 in a frame of 100 by 100 gives 0.5,
    // so it is drawn 100 by 50 and starts 25 lower.
    double scale = std::min(box.width / picture.width, box.height / picture.height);
    if (!image.scaled) scale = std::min(scale, 1.0);
    const double width = picture.width * scale, height = picture.height * scale;
    box = {box.left + (box.width - width) / 2, box.top + (box.height - height) / 2, width, height};
  }
  marks_.push_back({box, picture});
  return *this;
}

// Drawn as rules, whose edges are sharp at any resolution.
Band& Band::QrCode(std::string_view text, double side) {
  const Bitmap code = QRCodeParaBitmap(text);
  side = std::min(side, width_);
  // The runs are fractions of the side, so the code is drawn at any size without being rebuilt. A
  // bitmap 25 pixels wide gives 0.04.
  const double unit = 1.0 / code.Width();
  std::vector<Box> runs;
  for (int y = 0; y < code.Height(); ++y) {
    for (int x = 0; x < code.Width(); ++x) {
      // Neighbouring black pixels become one box, so no seams show between them: black from 3 to 6
      // gives a box at 3, 4 wide. The pixel that ends a run is not black, so the outer loop may
      // step over it.
      const int first = x;
      while (x < code.Width() && code.Pixel(x, y) == kBlack) ++x;
      if (x > first) runs.push_back({first * unit, y * unit, (x - first) * unit, unit});
    }
  }
  marks_.push_back({{(width_ - side) / 2, height_, side, side}, platform::Rules{std::move(runs)}});
  return Space(side);
}

Band& Band::SideBySide(const Band& left, const Band& right) {
  Overlay(left, 0, height_);
  // Set against the right edge. Neither band is scaled or clipped, so together they must not be
  // wider than this one.
  Overlay(right, width_ - right.width_, height_);
  return Space(std::max(left.height_, right.height_));
}

void Band::Overlay(const Band& other, double left, double top) {
  // Each mark is copied, so the source band can be used again. It must be a different band, since
  // adding to marks_ while walking through it would break the loop.
  for (platform::Mark mark : other.marks_) {
    mark.box.left += left;
    mark.box.top += top;
    marks_.push_back(std::move(mark));
  }
}

}  // namespace zelt
