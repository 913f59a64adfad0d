/*
 * Measures text and turns pages of marks into the bytes of a PDF through libharu. TextWidth and
 * the drawing of text reduce a string to the same single-byte form and choose the face by the same
 * rule, so a layout made with the measured widths fits what is drawn. WritePdf hands its pages in
 * order to a Document, which draws their marks and at the end saves everything to memory.
 * Positions arrive in pixels from the top of the page and leave in points from its bottom.
 */
#include "printing/page/pdf.h"

#include <fmt/core.h>
#include <hpdf.h>

#include <array>
#include <stdexcept>

#include "platform/code_page.h"
#include "platform/handle.h"
#include "printing/pos/bitmap.h"

namespace zelt {
namespace {

using namespace platform;

constexpr int kWinAnsi = 1252;
constexpr std::array kFaces = {"Helvetica", "Helvetica-Bold", "Helvetica-Oblique", "Helvetica-BoldOblique",
                               "Courier",   "Courier-Bold",   "Courier-Oblique",   "Courier-BoldOblique"};

// An index into kFaces, whose order must keep to these weights: bold adds 1, italic 2 and fixed
// pitch 4, so a bold Courier is 4 + 1 = 5, "Courier-Bold".
int FaceOf(const Font& font) { return font.fixed_pitch * 4 + font.italic * 2 + font.bold; }

Bytes WinAnsi(std::string_view text) {
  constexpr BytesView kBlanks = "\x7F\x81\x8D\x8F\x90\x9D\xA0";  // unassigned, and the no-break space
  Bytes bytes = Encode(text, kWinAnsi);
  for (char& byte : bytes) {
    // Without the cast, a signed char would put the bytes from 0x80 up below the blank, and
    // accented letters would be lost.
    if (static_cast<unsigned char>(byte) < ' ' || kBlanks.find(byte) != kBlanks.npos) byte = ' ';
    if (byte == '\xAD') byte = '-';
  }
  return bytes;
}

HPDF_REAL Points(double pixels) { return static_cast<HPDF_REAL>(pixels / kPixelsPerPoint); }

// libharu keeps its first error until it is asked for it.
class Document {
 public:
  // With no error handler given, a failing call returns quietly and its error waits in the
  // document for Check or Checked.
  Document() : pdf_(HPDF_New(nullptr, nullptr)) {
    if (!pdf_) throw std::bad_alloc();
    HPDF_SetCompressionMode(pdf_.get(), HPDF_COMP_ALL);
  }

  HPDF_Font Face(int face) const { return Checked(HPDF_GetFont(pdf_.get(), kFaces[face], "WinAnsiEncoding")); }

  // page_ and height_ are set before the marks because the Draw overloads read both. Later marks
  // paint over earlier ones.
  void Add(const Page& page) {
    page_ = Checked(HPDF_AddPage(pdf_.get()));
    height_ = page.height;
    HPDF_Page_SetWidth(page_, Points(page.width));
    HPDF_Page_SetHeight(page_, Points(page.height));
    for (const Mark& mark : page.marks) {
      std::visit([&](const auto& content) { Draw(content, mark.box); }, mark.content);
      Check();
    }
  }

  Bytes Finish(std::string_view title) const {
    HPDF_SetInfoAttr(pdf_.get(), HPDF_INFO_CREATOR, "Durvo.NFe");
    HPDF_SetInfoAttr(pdf_.get(), HPDF_INFO_TITLE, WinAnsi(title).c_str());
    HPDF_SaveToStream(pdf_.get());
    Check();
    HPDF_UINT32 size = HPDF_GetStreamSize(pdf_.get());
    Bytes bytes(size, '\0');
    // `size` goes in as the room in the buffer and comes back as what was read, so a short read
    // fails too instead of giving a truncated PDF.
    HPDF_ReadFromStream(pdf_.get(), reinterpret_cast<HPDF_BYTE*>(bytes.data()), &size);
    if (size == 0 || size != bytes.size()) Fail();
    return bytes;
  }

 private:
  [[noreturn]] void Fail() const {
    throw std::runtime_error(fmt::format("Erro ao gerar PDF. Código {:04X}", HPDF_GetError(pdf_.get())));
  }
  void Check() const {
    if (HPDF_GetError(pdf_.get()) != HPDF_OK) Fail();
  }
  // Pages, fonts and images are all HPDF_Dict in libharu, so one null check serves the three.
  HPDF_Dict Checked(HPDF_Dict object) const {
    if (!object) Fail();
    return object;
  }

  HPDF_REAL FromBottom(double y) const { return Points(height_ - y); }

  // As one shape, so that no viewer shows seams between the modules of a QR code.
  void Draw(const Rules& rules, const Box& whole) const {
    // The fill colour stays on the page from mark to mark, so black is set again after a coloured
    // text.
    HPDF_Page_SetGrayFill(page_, 0);
    for (const Box& part : rules.parts) {
      const Box box = whole.Part(part);
      HPDF_Page_Rectangle(page_, Points(box.left), FromBottom(box.Bottom()), Points(box.width), Points(box.height));
    }
    HPDF_Page_Fill(page_);
  }

  void Draw(const TextRun& run, const Box& box) const {
    const Rgb color = CorParaRGB(run.font.color);
    HPDF_Page_SetRGBFill(page_, color.r / 255.0f, color.g / 255.0f, color.b / 255.0f);
    HPDF_Page_BeginText(page_);
    HPDF_Page_SetFontAndSize(page_, Face(FaceOf(run.font)), Points(run.font.size));
    Check();
    // PDF places text by its baseline, hence the ascent added to the top of the box.
    HPDF_Page_TextOut(page_, Points(box.left), FromBottom(box.top + run.font.Ascent()), WinAnsi(run.text).c_str());
    HPDF_Page_EndText(page_);
  }

  void Draw(const Picture& picture, const Box& box) const {
    const auto* const rgb = reinterpret_cast<const HPDF_BYTE*>(picture.rgb->data());
    const HPDF_Image image =
        Checked(HPDF_LoadRawImageFromMem(pdf_.get(), rgb, picture.width, picture.height, HPDF_CS_DEVICE_RGB, 8));
    image->filter = HPDF_STREAM_FILTER_FLATE_DECODE;  // the compression mode misses pictures loaded from memory
    HPDF_Page_DrawImage(page_, image, Points(box.left), FromBottom(box.Bottom()), Points(box.width),
                        Points(box.height));
  }

  Handle<std::remove_pointer_t<HPDF_Doc>, HPDF_Free> pdf_;
  HPDF_Page page_ = nullptr;
  double height_ = 0;
};

// In thousandths of the font's size.
using Widths = std::array<std::array<std::uint16_t, 256>, kFaces.size()>;

// The document serves just to reach the font metrics. Codes below the blank keep width 0, which
// does no harm because WinAnsi replaces them.
Widths ReadWidths() {
  const Document document;
  Widths widths{};
  for (int face = 0; face < std::ssize(kFaces); ++face) {
    const HPDF_Font font = document.Face(face);
    for (int code = ' '; code < 256; ++code) {
      const auto byte = static_cast<HPDF_BYTE>(code);
      widths[face][code] = static_cast<std::uint16_t>(HPDF_Font_TextWidth(font, &byte, 1).width);
    }
  }
  return widths;
}

}  // namespace

std::string Printable(std::string_view text) { return Decode(WinAnsi(text), kWinAnsi); }

double TextWidth(std::string_view text, const Font& font) {
  static const Widths widths = ReadWidths();
  double sum = 0;
  for (const unsigned char byte : WinAnsi(text)) sum += widths[FaceOf(font)][byte];
  // Three Courier characters of 600 at size 20 give 1800 * 20 / 1000 = 36, in the unit of the
  // size.
  return sum * font.size / 1000;
}

Bytes WritePdf(const std::vector<Page>& pages, std::string_view title) {
  Document document;
  for (const Page& page : pages) document.Add(page);
  return document.Finish(title);
}

}  // namespace zelt
