// What the fiscal integrator leaves in its output folder. The first byte chooses the command, counted from "A"; form
// feeds part the files that wait there. Every command is numbered 4242, so that an answer can be about it.
#include <filesystem>
#include <utility>

#include "common/files.h"
#include "framework/integrator/integrator.h"
#include "harness.h"
#include "issuer.h"
#include "nfe/services/receipt_service.h"
#include "nfe/services/status_service.h"

namespace zelt::fuzz {
namespace {

constexpr int kSession = 4242;

int commands = 0;

std::shared_ptr<TZeltIntegrador> Integrator() {
  static const auto integrator = std::make_shared<TZeltIntegrador>();
  const std::string& scratch = ScratchFolder();
  integrator->SetPastaInput(scratch + "/entrada");
  integrator->SetPastaOutput(scratch + "/saida");
  integrator->SetPastaBackup(scratch + "/copias");
  integrator->ArqLOG = scratch + "/integrador.log";
  integrator->OnGetNumeroSessao = [](int& session) {
    session = kSession;
    ++commands;
  };
  return integrator;
}

// Through the consumer invoice's services, which read the authority's answer out of the integrator's.
void ThroughIssuer(void (*call)(TZeltNFe&)) {
  TZeltNFe& nfe = Issuer();
  nfe.Configuracoes.Geral.ModeloDF = TqrmModeloDF::moNFCe;
  nfe.Configuracoes.WebServices.SetUF("SP");
  nfe.Integrador = Integrator();
  // The issuer's own way of sending would keep the request from the integrator.
  auto transmit = std::exchange(nfe.OnTransmit, {});
  Attempt([&] { call(nfe); });
  nfe.OnTransmit = std::move(transmit);
  nfe.Integrador.reset();
}

void AskStatus(TZeltNFe& nfe) { nfe.WebServices.StatusServico.Executar(); }

void AskForReceipt(TZeltNFe& nfe) {
  nfe.WebServices.Recibo.Recibo = "351000000000001";
  nfe.WebServices.Recibo.Executar();
}

constexpr void (*kCalls[])(TZeltIntegrador&) = {
    [](TZeltIntegrador&) { ThroughIssuer(AskStatus); },
    [](TZeltIntegrador&) { ThroughIssuer(AskForReceipt); },
    [](TZeltIntegrador& integrator) {
      TEnviarPagamento payment;
      payment.ChaveAcessoValidador = "25CFE38D-3B92-46C0-91CA-CFF751A82D3D";
      payment.ValorTotalVenda = 12.5;
      integrator.EnviarPagamento(payment);
    },
    [](TZeltIntegrador& integrator) {
      TStatusPagamento status;
      integrator.EnviarStatusPagamento(status);
    },
    [](TZeltIntegrador& integrator) {
      TVerificarStatusValidador check;
      integrator.VerificarStatusValidador(check);
    },
    [](TZeltIntegrador& integrator) {
      TRespostaFiscal answer;
      integrator.RespostaFiscal(answer);
    },
    [](TZeltIntegrador& integrator) { integrator.ConsultarNumeroSessaoIntegrador(kSession); },
};

}  // namespace

void Fuzz(BytesView input) {
  const auto call = kCalls[(TakeByte(input) - 'A') % std::size(kCalls)];
  TZeltIntegrador& integrator = *Integrator();
  std::filesystem::create_directories(integrator.PastaInput());
  std::filesystem::create_directories(integrator.PastaOutput());
  int number = 0;
  for (const std::string& answer : Split(input, '\f')) {
    EscreverArquivo(integrator.PastaOutput() + "resposta-" + std::to_string(++number) + ".xml", answer, {});
  }
  commands = 0;
  Attempt([&] { call(integrator); });
  if (commands == 0) Finding("the call ended before its command");
}

}  // namespace zelt::fuzz
