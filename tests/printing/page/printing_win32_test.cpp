/*
 * Draws a receipt page through GDI into a bitmap in memory, as wide as the printer's head, and
 * inspects the dots. The report builds a page of marks, PlaceOnPrinter maps page units to dots,
 * and DrawPage paints the marks. The result is checked by decoding its QR code, by sampling the
 * logo and by looking for ink inside and outside each mark's box. Placement at the edges and the
 * error for a missing printer are tested apart, without a real device.
 */
#include "fixture.h"
#include "platform/handle.h"
#include "platform/win32/page_drawing.h"
#include "printing/page/danfce_form.h"
#include "support/bmp_file.h"
#include "support/errors.h"

namespace zelt::test {
namespace {

// The head of an 80 mm thermal printer: 72 mm at 203 dpi.
constexpr int kDpi = 203, kHeadDots = 576;

// The page's BMP pixels, four bytes each.
Bytes Drawn(const platform::Page& page, const platform::Placement& placement, int height) {
  const Handle<HDC__, DeleteDC> device(CreateCompatibleDC(nullptr));
  // The negative height puts the top row first in memory. At 32 bits a pixel the rows need no
  // padding, so the pixel at x, y starts at byte 4 * (y * kHeadDots + x).
  const BITMAPINFO format{{sizeof(BITMAPINFOHEADER), kHeadDots, -height, 1, 32, BI_RGB}};
  void* pixels = nullptr;
  const HGDIOBJ previous =
      SelectObject(device.get(), CreateDIBSection(device.get(), &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
  // Declared after device and therefore run before the device is deleted. The old bitmap has to be
  // selected back first, because GDI does not delete a bitmap that is still selected.
  const ScopeExit release([&] { DeleteObject(SelectObject(device.get(), previous)); });
  PatBlt(device.get(), 0, 0, kHeadDots, height, WHITENESS);
  platform::DrawPage(device.get(), page, placement);
  // GDI may hold drawing calls back in a batch, so they must be flushed before the pixels are read
  // directly. The returned copy is made before release frees them.
  GdiFlush();
  return Bytes(static_cast<const char*>(pixels), 4 * kHeadDots * height);
}

TEST(PagePrinting, GdiDrawsEachMarkInItsPlace) {
  const TNFe nfe = AuthorizedSale();
  TZeltNFeDANFCeFortes settings;
  // Red above blue.
  settings.Logo = BmpFile(1, 8, 24, Repeat(BytesView("\xFF\0\0\0", 4), 4) + Repeat(BytesView("\0\0\xFF\0", 4), 4));
  // The margins leave 302 - 23 - 19 = 260 units for the text, the width placed on the printer
  // below. A unit is 1/96 inch, so that is about 550 of the 576 dots.
  PageReport report({.width = 302, .continuous = true, .left_margin = 23, .right_margin = 19});
  TZeltNFeDANFCeFortesFr(settings, nfe, report).Sale(true);
  const platform::Page page = report.Pages().at(0);
  const auto placement = platform::PlaceOnPrinter({.left = 23, .width = 260}, kDpi, kDpi, 0, kHeadDots);
  const int height = placement.Dots({.height = page.height}).bottom;
  const Bytes pixels = Drawn(page, placement, height);

  const TempFolder folder;
  const std::string file = folder.Write("cupom.bmp", BmpFile(kHeadDots, -height, 32, pixels));
  EXPECT_EQ(Trim(ToolOutput({"zbarimg", "--quiet", "--raw", "--nodbus", file})), nfe.infNFeSupl.qrCode);

  const auto blue_green_red = [&](int x, int y) { return BytesView(pixels).substr(4 * (y * kHeadDots + x), 3); };
  const RECT logo = placement.Dots(page.marks.at(0).box);
  EXPECT_EQ(blue_green_red(logo.left + 5, logo.top + 5), BytesView("\0\0\xFF", 3));
  EXPECT_EQ(blue_green_red(logo.left + 5, logo.bottom - 5), BytesView("\xFF\0\0", 3));

  // Whichever fonts the system has, there is ink in every box and none away from them.
  const BytesView white = "\xFF\xFF\xFF";
  std::vector<bool> covered(kHeadDots * height);
  for (const platform::Mark& mark : page.marks) {
    const RECT box = placement.Dots(mark.box);
    ASSERT_TRUE(box.left >= 0 && box.right <= kHeadDots);
    bool inked = false;
    // Three dots of slack on each side allow for glyphs and edges that spill slightly over their
    // box.
    for (int y = std::max<int>(box.top - 3, 0); y < box.bottom + 3; ++y) {
      for (int x = std::max<int>(box.left - 3, 0); x < std::min<int>(box.right + 3, kHeadDots); ++x) {
        covered[y * kHeadDots + x] = true;
        inked |= blue_green_red(x, y) != white;
      }
    }
    EXPECT_TRUE(inked);
  }
  // With y at 0, the index i as x walks through the whole buffer, row after row.
  for (int i = 0; i < kHeadDots * height; ++i) ASSERT_TRUE(covered[i] || blue_green_red(i, 0) == white) << i;
}

TEST(PagePrinting, TextAreaIsKeptWithinWhatThePrinterReaches) {
  // At 192 dpi a unit is two dots, so the text spans 48 to 528 on the paper. An unprintable 30
  // shifts it to 18 and 498. With 60 the left edge would be -12, so the area moves to 0 and keeps
  // its 480 dots. A printable width of 500 pushes it left to 20, and one of 384 cuts it down.
  const Box text{.left = 24, .width = 240};
  const auto edges = [&](int unprintable, int printable) {
    const RECT dots = platform::PlaceOnPrinter(text, 192, 192, unprintable, printable).Dots(text);
    return std::pair<int, int>(dots.left, dots.right);
  };
  EXPECT_EQ(edges(30, 1500), std::pair(18, 498));
  EXPECT_EQ(edges(60, 1500), std::pair(0, 480));
  EXPECT_EQ(edges(0, 500), std::pair(20, 500));
  EXPECT_EQ(edges(0, 384), std::pair(0, 384));
}

TEST(PagePrinting, MissingPrinterIsAnError) {
  const TNFe nfe = AuthorizedSale();
  TZeltNFeDANFCeFortes report;
  report.MostraPreview = false;
  report.Impressora = "depósito";
  EXPECT_EQ(ErrorOf([&] { report.ImprimirDANFE(&nfe); }), "Impressora não encontrada [depósito]");
}

}  // namespace
}  // namespace zelt::test
