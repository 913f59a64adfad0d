// Issues 10,000 invoices (or as many as the argument says) from Inicializar to GetRetorno, over TLS, and prints what
// the process holds on the way. The test authority runs in the same process, so the figures include it.
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <thread>

#include "platform/file_system.h"
#include "support/host/sale.h"
#include "support/host/till.h"

namespace zelt::test {
namespace {

constexpr int kWarmUp = 100;
// One leaked block an invoice, of the least size, would add 310 KB.
constexpr long kHeapToleranceKb = 128;
constexpr long kResidentToleranceKb = 2048;

struct Holdings {
  long heap_kb, resident_kb;
  std::size_t handles, threads;
};

Holdings Report(int invoices) {
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the authority closes its side of the last connection
  const struct mallinfo2 heap = mallinfo2();
  const Bytes pages = platform::ReadFile("/proc/self/statm");
  const Holdings now{static_cast<long>(heap.uordblks + heap.hblkhd) / 1024,
                     std::stol(pages.substr(pages.find(' '))) * getpagesize() / 1024,
                     platform::ListFolder("/proc/self/fd").size(), platform::ListFolder("/proc/self/task").size()};
  fmt::print("{:>9}{:>10}{:>13}{:>9}{:>9}\n", invoices, now.heap_kb, now.resident_kb, now.handles, now.threads);
  std::fflush(stdout);
  return now;
}

void Issue(const Till& till, int number) {
  const Library& api = till.library;
  till.StartInvoice();
  FillSale(api, {.number = number, .items = 10});
  Require(api, api.Gerar() && api.Assinar() && api.Enviar(number, false, false));
  Require(api, FieldsOf(api.GetRetorno()).front() == "100");
}

bool StaysFlat(int invoices) {
  const Till till({.check_requests = false, .keep_history = false});
  fmt::print("{:>9}{:>10}{:>13}{:>9}{:>9}\n", "invoices", "heap KB", "resident KB", "handles", "threads");
  Holdings first{}, last{};
  for (int number = 1; number <= invoices; ++number) {
    Issue(till, number);
    if (number == kWarmUp) first = Report(number);
    if (number % 1000 == 0 || number == invoices) last = Report(number);
  }
  return last.heap_kb <= first.heap_kb + kHeapToleranceKb &&
         last.resident_kb <= first.resident_kb + kResidentToleranceKb && last.handles <= first.handles &&
         last.threads <= first.threads;
}

}  // namespace
}  // namespace zelt::test

int main(int argc, char** argv) {
  using namespace zelt::test;
  const bool flat = StaysFlat(argc > 1 ? std::stoi(argv[1]) : 10'000);
  fmt::print("flat after the first {}: {}\n", kWarmUp, flat ? "holds" : "MISSED");
  return !flat;
}
