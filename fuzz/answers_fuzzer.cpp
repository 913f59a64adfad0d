// What an authority answers. The first byte chooses the service, counted from "A", and the second holds switches.
// Form feeds part the answers to a call's successive requests; the last one is repeated.
#include "common/compression.h"
#include "common/encoding.h"
#include "harness.h"
#include "issuer.h"
#include "nfe/services/free_form_service.h"
#include "nfe/services/receipt_service.h"
#include "nfe/services/register_service.h"
#include "nfe/services/status_service.h"
#include "support/invoices/invoices.h"

namespace zelt::fuzz {
namespace {

// Bits that combine. Digits make readable inputs, since the low three bits of "0" to "7" are the
// digit itself: "5" ignores the digest and packs documents.
enum Switch { kIgnoreDigest = 1, kLogTakesErrors = 2, kPackDocuments = 4 };

// The accents and the ampersand make the cancellation and the voiding encode and escape their
// text.
constexpr char kReason[] = "Emissão em duplicidade & erro";

// Signed once, since that takes longer than reading an answer.
TZeltNFe& WithInvoice(TZeltNFe& nfe) {
  // Built with the first component passed in, then assigned to a new entry of the list whenever a
  // call needs an invoice.
  static NotaFiscal invoice(nfe);
  if (!invoice.IsSigned()) {
    invoice.NFe = test::PlainNFe();
    invoice.Assinar();
  }
  nfe.NotasFiscais.Add() = invoice;
  return nfe;
}

void AskForReceipt(TZeltNFe& nfe) {
  nfe.WebServices.Recibo.Recibo = "351000000000001";
  nfe.WebServices.Recibo.Executar();
}

void AskRegister(TZeltNFe& nfe) {
  nfe.WebServices.ConsultaCadastro.SetCNPJ(test::kIssuerCnpj);
  nfe.WebServices.ConsultaCadastro.Executar();
}

void AdministerCsc(TZeltNFe& nfe) {
  nfe.Configuracoes.Geral.ModeloDF = TqrmModeloDF::moNFCe;
  nfe.Configuracoes.WebServices.SetUF("AM");
  nfe.AdministrarCSC("11222333", TqrmIndOperacao::ioConsultaCSC, 0, {});
}

void SendFreeForm(TZeltNFe& nfe) {
  TNFeEnvioWebService& service = nfe.WebServices.EnvioWebService;
  service.XMLEnvio = R"(<pedido versao="1.00"/>)";
  service.URLEnvio = service.SoapActionEnvio = "https://localhost/";
  service.Executar();
}

// The order is part of the input format: "A" asks for the status, "D" for a receipt, "K" sends the
// free form. Moving an entry changes what saved inputs mean.
constexpr void (*kCalls[])(TZeltNFe&) = {
    [](TZeltNFe& nfe) { nfe.WebServices.StatusServico.Executar(); },
    [](TZeltNFe& nfe) { WithInvoice(nfe).WebServices.Envia(1, true); },
    [](TZeltNFe& nfe) { WithInvoice(nfe).WebServices.Envia(1, false); },
    AskForReceipt,
    [](TZeltNFe& nfe) { WithInvoice(nfe).Consultar({}, true); },
    [](TZeltNFe& nfe) { WithInvoice(nfe).Cancelamento(kReason, 1); },
    [](TZeltNFe& nfe) { nfe.Inutilizar(test::kIssuerCnpj, kReason, 2026, 1, 900, 901); },
    AskRegister,
    AdministerCsc,
    [](TZeltNFe& nfe) { nfe.DistribuicaoDFePorUltNSU(35, test::kBuyerCnpj, {}); },
    SendFreeForm,
};

// Packs what stands between braces as a distributed document is packed, since no mutation survives a checksum.
std::string WithPackedDocuments(std::string_view answer) {
  // "a{b}c" splits into "a" and "b}c", and becomes "a", the packed "b", then "c". A part with no
  // closing brace is kept as it is.
  std::string packed;
  for (const std::string& part : Split(answer, '{')) {
    const std::size_t end = part.find('}');
    packed += end == part.npos ? part : EncodeBase64(ComprimirGzip(part.substr(0, end))) + part.substr(end + 1);
  }
  return packed;
}

}  // namespace

void Fuzz(BytesView input) {
  // The remainder keeps any byte within the table: "L" is 11 past "A" and comes round to the first
  // call. The call must be taken before the switches, as TakeByte shortens the input.
  const auto call = kCalls[(TakeByte(input) - 'A') % std::size(kCalls)];
  const unsigned switches = TakeByte(input);
  // Packing comes before the split, so a form feed between braces ends up inside the packed
  // document and parts nothing.
  const Strings answers = Split(switches & kPackDocuments ? WithPackedDocuments(input) : std::string(input), '\f');

  TZeltNFe& nfe = Issuer();
  // AdministerCsc changes the model and the state, so both are set again for each input.
  nfe.Configuracoes.Geral.ModeloDF = TqrmModeloDF::moNFe;
  nfe.Configuracoes.Geral.ValidarDigest = !(switches & kIgnoreDigest);
  nfe.Configuracoes.WebServices.SetUF("SP");
  nfe.OnGerarLog = [=](const std::string&, bool& handled) { handled = switches & kLogTakesErrors; };
  std::size_t requests = 0;
  // Refers to local variables of Fuzz, so it is good only until Fuzz returns; the next run
  // installs its own.
  nfe.OnTransmit = [&](auto&&, auto&&, auto&&, auto&&, std::string& answer, int& status, int&) {
    // With two answers, the third request gets index min(2, 1), the second answer again. The test
    // for none comes first because size() - 1 would wrap.
    answer = answers.empty() ? "" : answers[std::min(requests, answers.size() - 1)];
    status = 200;
    ++requests;
  };
  Attempt([&] { call(nfe); });
  // Without a request the answers were never read, and the input would have tested nothing.
  if (requests == 0) Finding("the call ended before its request");
}

}  // namespace zelt::fuzz
