// Pages on a GDI device: a printer, or the preview window.
#pragma once

#include "platform/page.h"
#include "platform/win32/wide.h"

namespace zelt::platform {

// Where a page goes, in the device's dots.
struct Placement {
  double left = 0, top = 0;
  double x_scale = 1, y_scale = 1;  // dots to a pixel

  RECT Dots(const Box& box) const;
};

// Puts the text area where it belongs on the paper, or as near to it, and as large, as the printable width allows.
Placement PlaceOnPrinter(const Box& text_area, int x_dpi, int y_dpi, int unprintable_left, int printable_width);

void DrawPage(HDC device, const Page& page, const Placement& placement);  // throws Failure

// A modal window. True when the user asks for the pages to be printed.
bool ShowPreview(const std::string& title, const std::vector<Page>& pages);

}  // namespace zelt::platform
