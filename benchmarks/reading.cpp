// From an invoice's XML text to a new model. The cost of an item should not grow with their number.
#include <benchmark/benchmark.h>

#include "formats/xml/nfe_xml_reader.h"
#include "support/invoices/invoices.h"

namespace zelt {
namespace {

void ReadXml(benchmark::State& state) {
  TNFe nfe = test::PlainNFCe(static_cast<int>(state.range(0)));
  TNFeXmlReader reader(nfe);
  reader.Arquivo = test::WriteInvoice(nfe).xml;
  for (auto _ : state) {
    nfe = TNFe();
    reader.LerXml();
  }
  using benchmark::Counter;
  state.counters["per_item"] = Counter(nfe.Det.Count(), Counter::kIsIterationInvariantRate | Counter::kInvert);
}
BENCHMARK(ReadXml)->Arg(1)->Arg(10)->Arg(100)->Arg(990)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zelt
