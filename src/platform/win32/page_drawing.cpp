#include "platform/win32/page_drawing.h"

#include <algorithm>
#include <cmath>

#include "platform/failure.h"
#include "platform/handle.h"

namespace zelt::platform {
namespace {

int Round(double value) { return static_cast<int>(std::lround(value)); }

void Draw(HDC device, const TextRun& run, const Box& box, const Placement& placement) {
  const RECT dots = placement.Dots(box);
  const Font& font = run.font;
  const HFONT handle =
      CreateFontW(-std::max(Round(font.size * placement.y_scale), 1), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL,
                  font.italic, FALSE, FALSE, ANSI_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                  font.fixed_pitch ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_SWISS, Widen(font.name).c_str());
  if (!handle) ThrowLastError("CreateFont");
  const HGDIOBJ previous = SelectObject(device, handle);
  const ScopeExit release([&] { DeleteObject(SelectObject(device, previous)); });

  const std::wstring text = Widen(run.text);
  const int length = static_cast<int>(text.size());
  std::vector<int> advances(text.size());
  SIZE natural{};
  if (!GetTextExtentExPointW(device, text.c_str(), length, 0, nullptr, advances.data(), &natural))
    ThrowLastError("GetTextExtentExPoint");
  // The layout measured another font, so this one's letters are spread over the same width.
  int position = 0;
  for (int& advance : advances) {
    const int end = MulDiv(advance, dots.right - dots.left, std::max<int>(natural.cx, 1));
    advance = end - std::exchange(position, end);
  }

  SetTextColor(device, font.color);
  const int baseline = dots.top + Round(font.Ascent() * placement.y_scale);
  if (!ExtTextOutW(device, dots.left, baseline, 0, nullptr, text.c_str(), length, advances.data()))
    ThrowLastError("ExtTextOut");
}

void Draw(HDC device, const Rules& rules, const Box& box, const Placement& placement) {
  for (const Box& part : rules.parts) {
    const RECT dots = placement.Dots(box.Part(part));
    const int height = std::max<int>(dots.bottom - dots.top, 1);
    if (!PatBlt(device, dots.left, dots.top, dots.right - dots.left, height, PATCOPY)) ThrowLastError("PatBlt");
  }
}

void Draw(HDC device, const Picture& picture, const Box& box, const Placement& placement) {
  // Bottom row first, which every driver takes; blue first; rows padded to four bytes.
  const std::size_t row_size = static_cast<std::size_t>(picture.width) * 3, stride = (row_size + 3) / 4 * 4;
  Bytes rows(stride * picture.height, '\0');
  for (int y = 0; y < picture.height; ++y) {
    const char* const from = picture.rgb->data() + row_size * y;
    char* const to = rows.data() + stride * (picture.height - 1 - y);
    for (std::size_t x = 0; x < row_size; x += 3) std::reverse_copy(from + x, from + x + 3, to + x);
  }
  const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), picture.width, picture.height, 1, 24, BI_RGB}};
  const RECT dots = placement.Dots(box);
  // A driver that draws no pictures still gives a valid receipt.
  StretchDIBits(device, dots.left, dots.top, dots.right - dots.left, dots.bottom - dots.top, 0, 0, picture.width,
                picture.height, rows.data(), &format, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace

// Each edge is rounded by itself, so that boxes which touch still do.
RECT Placement::Dots(const Box& box) const {
  return {Round(left + box.left * x_scale), Round(top + box.top * y_scale), Round(left + box.Right() * x_scale),
          Round(top + box.Bottom() * y_scale)};
}

Placement PlaceOnPrinter(const Box& text_area, int x_dpi, int y_dpi, int unprintable_left, int printable_width) {
  const double shrink = std::min(1.0, printable_width / (text_area.width * x_dpi / kPixelsPerInch));
  Placement placement{.x_scale = shrink * x_dpi / kPixelsPerInch, .y_scale = shrink * y_dpi / kPixelsPerInch};
  const double leftmost = -text_area.left * placement.x_scale;
  const double rightmost = printable_width - text_area.Right() * placement.x_scale;
  placement.left = std::max(leftmost, std::min<double>(-unprintable_left, rightmost));
  return placement;
}

void DrawPage(HDC device, const Page& page, const Placement& placement) {
  const int state = SaveDC(device);
  const ScopeExit restore([&] { RestoreDC(device, state); });
  SetBkMode(device, TRANSPARENT);
  SetTextAlign(device, TA_LEFT | TA_BASELINE);
  SetStretchBltMode(device, HALFTONE);
  SetBrushOrgEx(device, 0, 0, nullptr);
  SelectObject(device, GetStockObject(BLACK_BRUSH));
  for (const Mark& mark : page.marks) {
    std::visit([&](const auto& content) { Draw(device, content, mark.box, placement); }, mark.content);
  }
}

}  // namespace zelt::platform
