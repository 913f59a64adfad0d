// Finished pages, and the system's way of printing them. Lengths are pixels at 96 an inch, from the top left corner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/bytes.h"

namespace zelt::platform {

inline constexpr double kPixelsPerInch = 96;
inline constexpr double kPixelsPerPoint = kPixelsPerInch / 72;
inline constexpr double kPixelsPerMillimetre = kPixelsPerInch / 25.4;

struct Box {
  double left = 0, top = 0, width = 0, height = 0;

  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
  Box Part(const Box& fractions) const {
    return {left + fractions.left * width, top + fractions.top * height, fractions.width * width,
            fractions.height * height};
  }
};

struct Font {
  double size = 9;
  bool bold = false;
  bool italic = false;
  std::uint32_t color = 0;  // red in the lowest byte, then green and blue
  bool fixed_pitch = false;
  std::string name = "Arial";  // PDF goes by the pitch alone

  // With room for an accent over a capital.
  double Ascent() const { return size * 0.97; }
  double LineHeight() const { return size * 1.22; }
};

// One line, as wide as its box.
struct TextRun {
  std::string text;
  Font font;
};

// Black rectangles, in fractions of the box: one line, or all the modules of a QR code.
struct Rules {
  std::vector<Box> parts = {{0, 0, 1, 1}};
};

// Stretched over its box.
struct Picture {
  int width = 0, height = 0;
  std::shared_ptr<const Bytes> rgb;  // top row first, three bytes a pixel, rows not padded
};

struct Mark {
  Box box;
  std::variant<TextRun, Rules, Picture> content;
};

struct Page {
  double width = 0, height = 0;
  std::vector<Mark> marks;
};

struct PageJob {
  std::string title;
  std::string printer;  // the default one when empty
  int copies = 0;       // one-sided; 0 leaves copies and sides to the printer's own settings
  bool preview = false;
  bool printer_dialog = false;

  // Windows draws the pages, which may have to be shorter than `paper` on the printer at hand. CUPS takes the PDF.
  Box paper;
  Box text_area;  // no mark lies to its left or right
  std::function<std::vector<Page>(double max_height)> pages;
  std::function<Bytes()> pdf;
};

// Only Windows shows the preview and the dialog, from which the user may leave without printing. Throws Failure, whose
// step is kOpenPrinterStep when there is no such printer.
void PrintPages(const PageJob& job);

}  // namespace zelt::platform
