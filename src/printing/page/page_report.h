// Bands one below the other, cut into pages for a PDF or a printer.
#pragma once

#include <deque>

#include "printing/page/band.h"

namespace zelt {

// In pixels at 96 an inch.
struct PageSetup {
  double width = 0;
  double height = 0;
  bool continuous = false;  // the page is as long as what it holds, whatever `height` says
  double left_margin = 0, right_margin = 0, top_margin = 0, bottom_margin = 0;
  double scale = 1;  // of the bands, not of the paper
};

// What cannot be laid out throws std::runtime_error: nothing is ever clipped.
class PageReport {
 public:
  explicit PageReport(const PageSetup& setup);

  double BandWidth() const { return text_width_ / setup_.scale; }
  Band& NewBand() { return bands_.emplace_back(BandWidth()); }

  std::vector<platform::Page> Pages() const;
  std::vector<platform::Page> Pages(double max_height) const;
  Bytes Pdf() const;
  void Print() const;

  platform::PageJob job;  // Print adds the paper and the pages

 private:
  PageSetup setup_;
  double text_width_;
  std::deque<Band> bands_;
};

}  // namespace zelt
