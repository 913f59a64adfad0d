// Signing and validating an invoice, each beside the least that libxml2 and OpenSSL need for the same job.
#include <benchmark/benchmark.h>
#include <libxml/c14n.h>
#include <libxml/xmlschemas.h>

#include "framework/crypto/dfe_ssl.h"
#include "platform/handle.h"
#include "support/certificates.h"
#include "support/invoices/invoices.h"
#include "support/tools.h"

namespace zelt {
namespace {

using Document = Handle<xmlDoc, xmlFreeDoc>;

// The handle owns the tree and frees it with xmlFreeDoc. It is empty if libxml2 cannot parse the
// text.
Document BareParse(const std::string& xml) {
  return Document(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, 0));
}

// Prepares one invoice, both unsigned and signed, before the timed loop begins. The item count
// comes from the benchmark's argument.
struct Workload {
  Workload(const benchmark::State& state, TSSLXmlSignLib signer) {
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetSSLXmlSignLib(signer);
    ssl.SetSenha(test::kPfxPassword);
    ssl.SetDadosPFX(test::ClientCertificate().Pfx());
    TNFe nfe = test::PlainNFe(static_cast<int>(state.range(0)));
    xml = test::WriteInvoice(nfe).xml;
    // This first signature falls outside the timed loops, and so does whatever it costs beyond a
    // later one.
    signed_xml = ssl.Assinar(xml, "NFe", "infNFe");
  }

  TDFeSSL ssl;
  std::string xml, signed_xml;
  // Without NFE_SCHEMAS this is a bare file name, which is why both validation benchmarks check
  // the folder first.
  const std::string schema = test::SchemasFolder() + "nfe_v4.00.xsd";
};

void Sign(benchmark::State& state, TSSLXmlSignLib signer) {
  Workload work(state, signer);
  for (auto _ : state) benchmark::DoNotOptimize(work.ssl.Assinar(work.xml, "NFe", "infNFe"));
  state.counters["bytes"] = static_cast<double>(work.xml.size());
}

// Parses, canonicalises and hands the result to CalcHash, but puts no signature into the document.
// The signer given here serves only the setup.
void BareSign(benchmark::State& state) {
  Workload work(state, TSSLXmlSignLib::xsLibXml2);
  for (auto _ : state) {
    xmlChar* canonical = nullptr;
    // A null node set means the whole document, here in inclusive form and without comments.
    // libxml2 allocates the text, hence the xmlFree in each pass.
    xmlC14NDocDumpMemory(BareParse(work.xml).get(), nullptr, XML_C14N_1_0, nullptr, 0, &canonical);
    benchmark::DoNotOptimize(
        work.ssl.CalcHash(reinterpret_cast<char*>(canonical), TSSLDgst::dgstSHA1, TSSLHashOutput::outBinary, true));
    xmlFree(canonical);
  }
}

void Validate(benchmark::State& state) {
  if (test::SchemasFolder().empty()) return state.SkipWithError("NFE_SCHEMAS is not set");
  Workload work(state, TSSLXmlSignLib::xsMsXml);
  // Stops at an invalid invoice, and leaves the first validation with this object untimed.
  if (!work.ssl.Validar(work.signed_xml, work.schema)) return state.SkipWithError("invalid invoice");
  for (auto _ : state) benchmark::DoNotOptimize(work.ssl.Validar(work.signed_xml, work.schema));
}

void BareValidate(benchmark::State& state) {
  if (test::SchemasFolder().empty()) return state.SkipWithError("NFE_SCHEMAS is not set");
  const Workload work(state, TSSLXmlSignLib::xsMsXml);
  const Handle<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt> parser(xmlSchemaNewParserCtxt(work.schema.c_str()));
  // The schema is compiled once, outside the loop, and must outlive the validators made from it.
  const Handle<xmlSchema, xmlSchemaFree> schema(xmlSchemaParse(parser.get()));
  for (auto _ : state) {
    const Handle<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt> validator(xmlSchemaNewValidCtxt(schema.get()));
    // The parsed document is a temporary that lives until the end of this statement, so it
    // outlasts the validation.
    benchmark::DoNotOptimize(xmlSchemaValidateDoc(validator.get(), BareParse(work.signed_xml).get()));
  }
}

void Sizes(benchmark::internal::Benchmark* run) { run->Arg(1)->Arg(15)->Arg(990)->Unit(benchmark::kMicrosecond); }

// The second argument becomes part of the name, as in Sign/LibXml2/15, and the third is passed on
// as the signer.
BENCHMARK_CAPTURE(Sign, LibXml2, TSSLXmlSignLib::xsLibXml2)->Apply(Sizes);
BENCHMARK_CAPTURE(Sign, MsXml, TSSLXmlSignLib::xsMsXml)->Apply(Sizes);
BENCHMARK(BareSign)->Apply(Sizes);
BENCHMARK(Validate)->Apply(Sizes);
BENCHMARK(BareValidate)->Apply(Sizes);

}  // namespace
}  // namespace zelt
