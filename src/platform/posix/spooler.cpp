#include "platform/spooler.h"

#include <cups/cups.h>

#include <span>

#include "platform/failure.h"
#include "platform/handle.h"
#include "platform/posix/cups_job.h"

namespace zelt::platform {
namespace {

std::vector<std::string> QueueNames(bool default_only) {
  cups_dest_t* first = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &first);
  const ScopeExit free_queues([&] { cupsFreeDests(count, first); });
  std::vector<std::string> names;
  for (const cups_dest_t& queue : std::span(first, static_cast<std::size_t>(count))) {
    // An instance is the same queue again with other options.
    if (default_only ? queue.is_default : !queue.instance) names.emplace_back(queue.name);
  }
  return names;
}

Failure LastFailure(const char* step) {
  const char* const text = cupsLastErrorString();
  return Failure(step, cupsLastError(), text ? text : "");
}

}  // namespace

std::vector<std::string> InstalledPrinters() { return QueueNames(false); }

std::string DefaultPrinter() {
  const std::vector<std::string> names = QueueNames(true);
  return names.empty() ? "" : names.front();
}

void SubmitCupsJob(const std::string& printer, const std::string& title, const char* format, BytesView bytes,
                   const std::string& options) {
  cups_option_t* parsed = nullptr;
  const int count = cupsParseOptions(options.c_str(), 0, &parsed);
  const ScopeExit free_options([&] { cupsFreeOptions(count, parsed); });
  const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, printer.c_str(), title.c_str(), count, parsed);
  if (job == 0) {
    // CUPS reports a queue that does not exist as an internal error.
    const Failure failure = LastFailure("cupsCreateJob");
    cups_dest_t* const queue = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.c_str(), nullptr);
    if (!queue) throw Failure(kOpenPrinterStep, failure.code, failure.text);
    cupsFreeDests(1, queue);
    throw failure;
  }

  const bool sent =
      cupsStartDocument(CUPS_HTTP_DEFAULT, printer.c_str(), job, title.c_str(), format, 1) == HTTP_STATUS_CONTINUE &&
      cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()) == HTTP_STATUS_CONTINUE;
  if (cupsFinishDocument(CUPS_HTTP_DEFAULT, printer.c_str()) <= IPP_STATUS_OK_CONFLICTING && sent) return;
  const Failure failure = LastFailure("cupsFinishDocument");
  cupsCancelJob2(CUPS_HTTP_DEFAULT, printer.c_str(), job, 0);
  throw failure;
}

void PrintRaw(const std::string& printer, const std::string& document, BytesView bytes) {
  if (!bytes.empty()) SubmitCupsJob(printer, document, CUPS_FORMAT_RAW, bytes);  // CUPS refuses an empty document
}

}  // namespace zelt::platform
