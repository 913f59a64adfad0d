// The client of the fiscal integrator, a separate program that some states put between the till and the authority's
// services or the card-payment validator. It holds one command at a time, and a send blocks until its answer comes.
#pragma once

#include "common/log_handler.h"
#include "framework/integrator/command.h"
#include "framework/integrator/payment_answers.h"
#include "framework/integrator/payment_requests.h"

namespace zelt {

struct EIntegradorException : std::runtime_error {
  using runtime_error::runtime_error;
};

using TZeltIntegradorGetNumeroSessao = std::function<void(int& NumeroSessao)>;

class TZeltIntegrador {
 public:
  TZeltIntegrador();
  TZeltIntegrador(const TZeltIntegrador&) = delete;
  TZeltIntegrador& operator=(const TZeltIntegrador&) = delete;

  void Clear();  // the command, not the last answer
  void SetNomeMetodo(std::string_view nome, bool Homologacao);
  // Replaces the parameter of that name, or adds it at the end.
  void SetParametro(std::string_view nome, std::string_view valor);
  int GerarNumeroSessao();
  std::string Enviar(bool AdicionarNumeroSessao = true);
  std::string ConsultarNumeroSessaoIntegrador(int ANumeroSessao);

  // Each sets the request's `Identificador`. An error answer is returned like any other.
  TRespostaPagamento EnviarPagamento(TEnviarPagamento& Pagamento);
  TRespostaStatusPagamento EnviarStatusPagamento(TStatusPagamento& StatusPagamento);
  TRespostaVerificarStatusValidador VerificarStatusValidador(TVerificarStatusValidador& Verificacao);
  TRetornoRespostaFiscal RespostaFiscal(TRespostaFiscal& Resposta);

  void DoLog(const std::string& AString) const;  // masks the validator's key

  const std::string& PastaInput() const { return ComandoIntegrador.PastaInput(); }
  void SetPastaInput(std::string_view pasta) { ComandoIntegrador.SetPastaInput(pasta); }
  const std::string& PastaOutput() const { return ComandoIntegrador.PastaOutput(); }
  void SetPastaOutput(std::string_view pasta) { ComandoIntegrador.SetPastaOutput(pasta); }
  const std::string& PastaBackup() const { return ComandoIntegrador.PastaBackup; }
  void SetPastaBackup(std::string_view pasta) { ComandoIntegrador.PastaBackup = pasta; }
  int Timeout() const { return ComandoIntegrador.Timeout; }
  void SetTimeout(int segundos) { ComandoIntegrador.Timeout = segundos; }

  // Of the last exchange.
  const std::string& UltimaResposta() const { return ComandoIntegrador.Resposta(); }
  const std::string& ErroResposta() const { return ComandoIntegrador.Erro(); }
  bool ErroTimeout() const { return ComandoIntegrador.ErroTimeout(); }
  Strings Respostas;  // what `Enviar` gave, split at "|"

  std::string NomeComponente;
  std::string NomeMetodo;
  Strings Parametros;  // "name=value"
  int NumeroSessao = 0;

  TComandoIntegrador ComandoIntegrador;
  std::string ArqLOG;
  TZeltGravarLog OnGravarLog;
  TZeltIntegradorGetNumeroSessao OnGetNumeroSessao;  // may choose another number above 0

 private:
  std::string Envelope() const;
  template <class Answer, class Request>
  Answer Exchange(Request& request);
  [[noreturn]] void Fail(const std::string& message) const;
};

}  // namespace zelt
