// The least that libxml2 and OpenSSL need to sign and to validate an invoice, with none of our code in between.
#include <libxml/c14n.h>
#include <libxml/xmlschemas.h>
#include <openssl/pem.h>

#include "platform/handle.h"
#include "support/certificates.h"
#include "support/tools.h"
#include "workload.h"

namespace zelt {
namespace {

Handle<xmlDoc, xmlFreeDoc> Parse(const std::string& xml) {
  return Handle<xmlDoc, xmlFreeDoc>(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, 0));
}

// Parsing, canonical form, SHA-1 and one RSA-2048 signature, with the key ready.
void SigningFloor(benchmark::State& state) {
  const std::string xml = Workload::Current().GeneratedXml(Items(state));
  const Handle<BIO, BIO_free> pem(BIO_new_mem_buf(test::ClientCertificate().key_pem.c_str(), -1));
  const Handle<EVP_PKEY, EVP_PKEY_free> key(PEM_read_bio_PrivateKey(pem.get(), nullptr, nullptr, nullptr));
  const Handle<EVP_PKEY_CTX, EVP_PKEY_CTX_free> signer(EVP_PKEY_CTX_new(key.get(), nullptr));
  EVP_PKEY_sign_init(signer.get());
  EVP_PKEY_CTX_set_signature_md(signer.get(), EVP_sha1());

  const auto sign = [&] {
    xmlChar* canonical = nullptr;
    const int length = xmlC14NDocDumpMemory(Parse(xml).get(), nullptr, XML_C14N_1_0, nullptr, 0, &canonical);
    const ScopeExit release([&] { xmlFree(canonical); });
    unsigned char digest[SHA_DIGEST_LENGTH], signature[256];
    std::size_t size = sizeof signature;
    return length > 0 &&
           EVP_PKEY_sign(signer.get(), signature, &size, SHA1(canonical, length, digest), sizeof digest) == 1;
  };
  if (!sign()) throw std::runtime_error("cannot sign");  // a key's first use costs more
  for (auto _ : state) sign();
  state.counters["bytes"] = static_cast<double>(xml.size());
}
BENCHMARK(SigningFloor)->Arg(10)->Arg(100)->Arg(990);

// Parsing, and validation against a compiled schema.
void ValidationFloor(benchmark::State& state) {
  if (test::SchemasFolder().empty()) return state.SkipWithError("NFE_SCHEMAS is not set");
  static const Handle<xmlSchema, xmlSchemaFree> schema([] {
    const std::string file = test::SchemasFolder() + "nfe_v4.00.xsd";
    return xmlSchemaParse(
        Handle<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt>(xmlSchemaNewParserCtxt(file.c_str())).get());
  }());
  const std::string xml = Workload::Current().SignedXml(Items(state));
  for (auto _ : state) {
    const Handle<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt> validator(xmlSchemaNewValidCtxt(schema.get()));
    if (xmlSchemaValidateDoc(validator.get(), Parse(xml).get()) != 0) throw std::runtime_error("invalid invoice");
  }
}
BENCHMARK(ValidationFloor)->Arg(10);

}  // namespace
}  // namespace zelt
