// A strip of a report, filled from the top down. Lengths are pixels at 96 an inch.
#pragma once

#include "common/strings.h"
#include "platform/page.h"

namespace zelt {

using platform::Box;
using platform::Font;

enum class Align { kLeft, kCenter, kRight };

struct ImageBox {
  platform::Picture picture;
  Box box;
  bool scaled = true;    // fitted and centred, in proportion
  bool stretch = false;  // when not scaled, fills the box; with neither it is only ever reduced
};

// Breaks at line ends, then at blanks other than U+00A0, and within a word only when it is wider than a line.
Strings WrapText(std::string_view text, const Font& font, double width);

class Band {
 public:
  explicit Band(double width) : width_(width) {}

  double Width() const { return width_; }
  double Height() const { return height_; }
  const std::vector<platform::Mark>& Marks() const { return marks_; }

  // Each of these goes below what is there.
  Band& Text(std::string_view text, const Font& font, Align align = Align::kCenter);  // a blank one takes no room
  // A label at the left, which wraps, and a value at the right of its last line.
  Band& Row(std::string_view label, std::string_view value, const Font& font, double min_height = 0);
  Band& Rule(double thickness = 1);
  Band& Space(double height);
  Band& Image(const ImageBox& image);
  Band& QrCode(std::string_view text, double side);  // centred; throws EZeltImage
  Band& SideBySide(const Band& left, const Band& right);

  bool keep_together = true;  // moves whole to the next page rather than be split

 private:
  void Overlay(const Band& other, double left, double top);

  double width_;
  double height_ = 0;
  std::vector<platform::Mark> marks_;
};

}  // namespace zelt
