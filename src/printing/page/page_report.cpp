/*
 * Collects bands and turns them into pages when output is asked for. Pages runs a Paginator over
 * the stored bands, which it leaves unchanged, so the same report can be laid out again for
 * another page height. Pdf uses the longest height allowed, while Print hands the spooler
 * callbacks that lay out or write the report on demand.
 */
#include "printing/page/page_report.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/failure.h"
#include "platform/spooler.h"
#include "printing/page/pdf.h"

namespace zelt {
namespace {

using platform::Mark;
using platform::Page;

constexpr double kLongestSide = 3200 * platform::kPixelsPerMillimetre;  // what both PDF and Windows can describe
constexpr double kNarrowestBand = 100;

[[noreturn]] void ThrowNoRoom() {
  throw std::runtime_error("Erro ao preparar o relatório: o conteúdo não cabe entre as margens do papel");
}

// Fills pages from the top down. Its lengths are the bands', before scaling.
class Paginator {
 public:
  // Bands are measured before scaling, so the room is too: a page of 1000 with margins of 20 and
  // 20 at scale 0.5 has room for 1920. The first page is opened here because the other methods use
  // pages_.back().
  Paginator(const PageSetup& setup, double page_height)
      : setup_(setup),
        page_height_(page_height),
        room_((page_height - setup.top_margin - setup.bottom_margin) / setup.scale) {
    NewPage();
  }

  void Add(const Band& band) {
    std::vector<Mark> waiting = band.Marks();
    const auto overflows = [&](const Mark& mark) { return top_ + mark.box.Bottom() > room_; };
    // A band moves whole only if the page already holds something; on an empty page, moving it
    // would gain nothing.
    if (band.keep_together && !pages_.back().marks.empty() && std::any_of(waiting.begin(), waiting.end(), overflows))
      NewPage();

    while (true) {
      // Marks that overflow go to the front and those that fit to the back, both in their old
      // order, so overlapping marks are still drawn in sequence.
      const auto fitting = std::stable_partition(waiting.begin(), waiting.end(), overflows);
      std::for_each(fitting, waiting.end(), [&](Mark& mark) { Place(std::move(mark)); });
      waiting.erase(fitting, waiting.end());
      if (waiting.empty()) break;

      // The highest of the marks that are left opens the next page.
      if (pages_.back().marks.empty()) ThrowNoRoom();
      NewPage();
      const auto higher = [](const Mark& a, const Mark& b) { return a.box.top < b.box.top; };
      // A negative offset lifts the rest to the top: marks at 300 and 340 land at 0 and 40.
      top_ = -std::min_element(waiting.begin(), waiting.end(), higher)->box.top;
    }
    top_ = std::min(top_ + band.Height(), room_);  // blank space never opens a page
  }

  std::vector<Page> Finish() {
    // The roll is cut after the last band: with margins of 10 and 10, 600 used at scale 0.5 gives
    // a height of 320.
    if (setup_.continuous) pages_.back().height = setup_.top_margin + top_ * setup_.scale + setup_.bottom_margin;
    // The pages are moved out, so this must be the last call.
    return std::move(pages_);
  }

 private:
  void NewPage() {
    pages_.push_back({setup_.width, page_height_});
    top_ = 0;
  }

  void Place(Mark mark) {
    const Box box = mark.box;
    const double scale = setup_.scale;
    mark.box = {setup_.left_margin + box.left * scale, setup_.top_margin + (top_ + box.top) * scale, box.width * scale,
                box.height * scale};
    // A text run carries its own size, which the scaled box does not change.
    if (auto* run = std::get_if<platform::TextRun>(&mark.content)) run->font.size *= scale;
    pages_.back().marks.push_back(std::move(mark));
  }

  const PageSetup& setup_;
  const double page_height_, room_;
  double top_ = 0;  // of the band being added
  std::vector<Page> pages_;
};

}  // namespace

PageReport::PageReport(const PageSetup& setup)
    : setup_(setup), text_width_(setup.width - setup.left_margin - setup.right_margin) {
  // A scale of zero must be refused here, because the Paginator divides by it.
  const bool fits = setup.scale > 0 && BandWidth() >= kNarrowestBand && BandWidth() <= kLongestSide &&
                    setup.top_margin + setup.bottom_margin < kLongestSide;
  if (!fits) ThrowNoRoom();
}

std::vector<Page> PageReport::Pages() const { return Pages(kLongestSide); }

std::vector<Page> PageReport::Pages(double max_height) const {
  // The caller's limit can only shorten a page.
  Paginator paginator(setup_, std::min(max_height, setup_.continuous ? kLongestSide : setup_.height));
  for (const Band& band : bands_) paginator.Add(band);
  return paginator.Finish();
}

Bytes PageReport::Pdf() const { return WritePdf(Pages(), job.title); }

void PageReport::Print() const {
  platform::PageJob whole = job;
  whole.paper = {.width = setup_.width, .height = Pages().front().height};
  whole.text_area = {.left = setup_.left_margin, .width = text_width_};
  whole.pages = [this](double max_height) { return Pages(max_height); };
  whole.pdf = [this] { return Pdf(); };
  try {
    platform::PrintPages(whole);
  } catch (const platform::Failure& failure) {
    // Looked up only to name the printer in the message.
    const std::string printer = job.printer.empty() ? platform::DefaultPrinter() : job.printer;
    // Failures after the printer was opened are sending errors; the rest mean that it was not
    // found or that there is no default.
    if (failure.step != platform::kOpenPrinterStep)
      throw std::runtime_error(fmt::format("Erro ao enviar dados para a impressora [{}]: {}", printer, failure.text));
    throw std::runtime_error(printer.empty() ? "Erro Nenhuma impressora Padrão foi detectada"
                                             : "Impressora não encontrada [" + printer + "]");
  }
}

}  // namespace zelt
