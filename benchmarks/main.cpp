// Prints each ratio beside its bar. With --benchmark_filter it is plain Google Benchmark instead, for profiling.
#include <fmt/core.h>

#include <algorithm>

#include "support/tools.h"
#include "workload.h"

namespace zelt {
namespace {

constexpr int kRounds = 61;

struct Side {
  std::string benchmark;
  int divisor = 1;  // its items, where the cost of one is compared
};

struct Bar {
  const char* measure;
  Side ours, base;
  double limit;
};

// The cost of one of `many` against one of `few`, which stays near 1 while the time is linear in the count.
Bar PerUnit(const char* measure, const std::string& name, int many, int few) {
  return {measure, {fmt::format("{}/{}", name, many), many}, {fmt::format("{}/{}", name, few), few}, 1.3};
}

Bar PerItem(const char* measure, const std::string& name) { return PerUnit(measure, name, 990, 100); }

// Microseconds of processor time, the kernel's included: other programs disturb it less than the clock's, and on a RAM
// disk nothing waits.
double Time(const Side& side) {
  struct : benchmark::BenchmarkReporter {
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override { last = runs.front(); }
    Run last;
  } reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter, '^' + side.benchmark + '$');
  return reporter.last.GetAdjustedCPUTime() / side.divisor;
}

double Quartile(std::vector<double> values, int which) {
  std::sort(values.begin(), values.end());
  return values[(values.size() - 1) * which / 4];
}

// A shared machine changes speed from one second to the next. So each round times the two sides back to back, taking
// turns at going first, and the median of the rounds' ratios is what counts.
bool Holds(const Bar& bar) {
  std::vector<double> ours, base, ratios;
  for (int round = 0; round < kRounds; ++round) {
    if (round % 2 == 0) base.push_back(Time(bar.base));
    ours.push_back(Time(bar.ours));
    if (round % 2 == 1) base.push_back(Time(bar.base));
    ratios.push_back(ours.back() / base.back());
  }
  const bool holds = Quartile(ratios, 2) <= bar.limit;
  fmt::print("{:<46}{:>8.1f}{:>9.1f}{:>7.2f}{:>7.2f}-{:.2f}{:>5.1f}  {}\n", bar.measure, Quartile(ours, 2),
             Quartile(base, 2), Quartile(ratios, 2), Quartile(ratios, 1), Quartile(ratios, 3), bar.limit,
             holds ? "holds" : "MISSED");
  std::fflush(stdout);
  return holds;
}

bool AllBarsHold() {
  std::vector<Bar> bars = {{"Assinar, 10 items, against the signing floor", {"Assinar/10"}, {"SigningFloor/10"}, 3},
                           {"Validar, 10 items, against bare validation", {"Validar/10"}, {"ValidationFloor/10"}, 1.3},
                           PerItem("an item of 990 against one of 100: Gerar", "Gerar"),
                           PerItem("  Assinar", "Assinar"),
                           PerItem("  its signature alone", "SignText"),
                           PerItem("  reading", "Read"),
                           PerUnit("a protocol of 16000 against 1600: receipt", "ReadReceipt", 16000, 1600),
                           PerUnit("a code of 8000 against 800: CSC masking", "MaskCodes", 8000, 800)};
  if (test::SchemasFolder().empty()) {
    fmt::print("Validar is NOT MEASURED: NFE_SCHEMAS is not set.\n");
    bars.erase(bars.begin() + 1);
  }
  fmt::print("{:<46}{:>8}{:>9}{:>7}{:>12}{:>5}\n", "medians", "µs", "against", "ratio", "quartiles", "bar");
  bool all = true;
  for (const Bar& bar : bars) all &= Holds(bar);
  return all;
}

}  // namespace
}  // namespace zelt

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::SetDefaultTimeUnit(benchmark::kMicrosecond);

  zelt::Workload workload;
  if (benchmark::GetBenchmarkFilter().empty()) return !zelt::AllBarsHold();
  benchmark::RunSpecifiedBenchmarks();
}
