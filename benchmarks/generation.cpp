// From a filled invoice to its XML text. The cost of an item should not grow with their number.
#include <benchmark/benchmark.h>

#include "document/writer/nfe_xml_writer.h"
#include "support/invoices/invoices.h"

namespace zelt {
namespace {

void Generate(benchmark::State& state) {
  TNFe nfe = test::PlainNFCe(static_cast<int>(state.range(0)));
  TNFeXmlWriter writer(nfe);
  for (auto _ : state) {
    writer.GerarXml();
    benchmark::DoNotOptimize(writer.Document.Xml());
  }
  using benchmark::Counter;
  state.counters["per_item"] = Counter(nfe.Det.Count(), Counter::kIsIterationInvariantRate | Counter::kInvert);
}
BENCHMARK(Generate)->Arg(1)->Arg(10)->Arg(100)->Arg(990)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zelt
