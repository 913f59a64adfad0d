// Our side: the exports as a till calls them, and the component for the steps that have no export of their own.
#include "nfe/nfe_component.h"
#include "support/authority/client_settings.h"
#include "support/host/sale.h"
#include "support/tools.h"
#include "workload.h"

namespace zelt {
namespace {

void Fill(benchmark::State& state) {
  for (auto _ : state) Workload::Current().FillSale(Items(state));
}
BENCHMARK(Fill)->Arg(10)->Arg(100)->Arg(990);

// Each call is the first of its sale.
void TimeExport(benchmark::State& state, bool (*test::Library::*function)()) {
  Workload& work = Workload::Current();
  for (auto _ : state) {
    state.PauseTiming();
    work.FillSale(Items(state));
    state.ResumeTiming();
    test::Require(work.till.library, (work.till.library.*function)());
  }
}

void Gerar(benchmark::State& state) { TimeExport(state, &test::Library::Gerar); }
BENCHMARK(Gerar)->Arg(1)->Arg(10)->Arg(100)->Arg(990);

// Generates, signs, adds the QR code and stores.
void Assinar(benchmark::State& state) { TimeExport(state, &test::Library::Assinar); }
BENCHMARK(Assinar)->Arg(10)->Arg(100)->Arg(990);

// With the signature back end that Inicializar chooses.
struct Component : TZeltNFe {
  Component() {
    const test::Till& till = Workload::Current().till;
    test::UseAuthority(Configuracoes, till.authority, till.folder.Path());
    Configuracoes.Geral.SetSSLXmlSignLib(TSSLXmlSignLib::xsMsXml);
  }
};

void SignText(benchmark::State& state) {
  const std::string xml = Workload::Current().GeneratedXml(Items(state));
  Component nfe;
  nfe.SSL.Assinar(xml, "NFe", "infNFe");  // loads the key
  for (auto _ : state) benchmark::DoNotOptimize(nfe.SSL.Assinar(xml, "NFe", "infNFe"));
}
BENCHMARK(SignText)->Arg(10)->Arg(100)->Arg(990);

void Validar(benchmark::State& state) {
  if (test::SchemasFolder().empty()) return state.SkipWithError("NFE_SCHEMAS is not set");
  Component nfe;
  nfe.NotasFiscais.LoadFromString(Workload::Current().SignedXml(Items(state)), false);
  nfe.NotasFiscais[0].Validar();  // compiles the schema
  for (auto _ : state) nfe.NotasFiscais[0].Validar();
}
BENCHMARK(Validar)->Arg(10);

void Read(benchmark::State& state) {
  const std::string xml = Workload::Current().SignedXml(Items(state));
  Component nfe;
  for (auto _ : state) {
    nfe.NotasFiscais.Clear();
    if (!nfe.NotasFiscais.LoadFromString(xml, false)) throw std::runtime_error("no invoice");
  }
}
BENCHMARK(Read)->Arg(10)->Arg(100)->Arg(990);

}  // namespace
}  // namespace zelt
