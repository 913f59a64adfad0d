// The exchange with the fiscal integrator: a command file goes into its input folder, and the answer, which bears the
// same session number, appears in its output folder. Several clients may share the folders.
#pragma once

#include <functional>
#include <stdexcept>

#include "framework/integrator/answer.h"

namespace zelt {

struct EComandoIntegradorException : std::runtime_error {
  using runtime_error::runtime_error;
};

class TComandoIntegrador {
 public:
  using Logger = std::function<void(const std::string& line)>;

  explicit TComandoIntegrador(Logger log) : log_(std::move(log)) {}

  void Clear();
  // Waits `TimeOutComando` seconds, else `Timeout`, and never less than 25. Gives the whole answer, or only its text
  // when it is an error answer.
  std::string EnviaComando(int numeroSessao, std::string_view Nome, std::string_view Comando, int TimeOutComando = 0);

  const std::string& PastaInput() const { return input_folder_; }
  void SetPastaInput(std::string_view pasta);
  const std::string& PastaOutput() const { return output_folder_; }
  void SetPastaOutput(std::string_view pasta);

  // Of the last exchange.
  const std::string& Resposta() const { return answer_; }
  const TIntegradorResposta& IntegradorResposta() const { return parsed_; }
  const std::string& Erro() const { return error_; }
  bool ErroTimeout() const { return timed_out_; }

  std::string PastaBackup;  // empty for no copies
  int Timeout = 30;

 private:
  std::string WriteCommand(const std::string& base_name, std::string_view command) const;
  std::string TakeAnswer(int session, std::string& oversized) const;  // `oversized`: a file it passed over
  std::string ReadErrorAnswer();
  void Backup(const std::string& name, std::string_view text) const;
  [[noreturn]] void Fail(const std::string& message) const;

  Logger log_;
  std::string input_folder_ = R"(C:\Integrador\Input\)";
  std::string output_folder_ = R"(C:\Integrador\Output\)";
  std::string answer_;
  TIntegradorResposta parsed_;
  std::string error_;
  bool timed_out_ = false;
};

}  // namespace zelt
