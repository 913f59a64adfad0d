#include <fmt/core.h>

#include "platform/failure.h"
#include "platform/page.h"
#include "platform/posix/cups_job.h"
#include "platform/spooler.h"

namespace zelt::platform {

void PrintPages(const PageJob& job) {
  const std::string printer = job.printer.empty() ? DefaultPrinter() : job.printer;
  if (printer.empty()) throw Failure(kOpenPrinterStep, 0, "");

  // A printer without such paper shrinks the page rather than clip it.
  std::string options = fmt::format("media=Custom.{:.0f}x{:.0f}mm print-scaling=auto-fit",
                                    job.paper.width / kPixelsPerMillimetre, job.paper.height / kPixelsPerMillimetre);
  if (job.copies > 0) options += fmt::format(" copies={} collate=true sides=one-sided", job.copies);
  SubmitCupsJob(printer, job.title, "application/pdf", job.pdf(), options);
}

}  // namespace zelt::platform
