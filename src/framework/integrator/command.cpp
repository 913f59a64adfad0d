#include "framework/integrator/command.h"

#include <fmt/core.h>

#include <algorithm>

#include "common/compression.h"
#include "common/date_text.h"
#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/files.h"
#include "common/finally.h"
#include "document/xml/text_reader.h"
#include "framework/integrator/envelope.h"
#include "platform/clock.h"
#include "platform/failure.h"
#include "platform/file_system.h"

namespace zelt {
namespace {

using namespace std::chrono_literals;
using enum TZeltTipoCampo;

constexpr int kShortestTimeoutSeconds = 25;
constexpr auto kPollPause = 100ms;
constexpr auto kListingPause = 50ms;
constexpr auto kRewriteInterval = 5s;
constexpr int kReadRetries = 5;
constexpr auto kReadPause = 500ms;
constexpr std::uint64_t kMaxAnswerFileSize = kMaxDecompressedSize;

// The integrator may still hold the file, and another client may have taken it.
std::string ReadPatiently(const std::string& path) {
  for (int retries = 0;; ++retries) {
    try {
      return ReadFileText(path);
    } catch (const EFileError&) {
      if (retries == kReadRetries || !FileExists(path)) return {};
      platform::Sleep(kReadPause);
    }
  }
}

// The session number comes first, so it is there long before the rest has been written.
bool IsWholeAnswer(std::string_view text, int session) {
  if (Contains(text, "<Integrador") && !Contains(text, "</Integrador>")) return false;
  TLeitor reader;
  reader.Arquivo = text;
  return !reader.rExtrai(1, "Identificador").empty() && reader.rCampo<tcInt>("Valor") == session;
}

}  // namespace

void TComandoIntegrador::Clear() {
  answer_.clear();
  parsed_.Clear();
  error_.clear();
  timed_out_ = false;
}

void TComandoIntegrador::SetPastaInput(std::string_view pasta) { input_folder_ = CaminhoComBarra(pasta); }

void TComandoIntegrador::SetPastaOutput(std::string_view pasta) { output_folder_ = CaminhoComBarra(pasta); }

std::string TComandoIntegrador::EnviaComando(int numeroSessao, std::string_view Nome, std::string_view Comando,
                                             int TimeOutComando) {
  Clear();
  const std::string base_name = fmt::format("{}{}-{}", input_folder_, LowerCase(Nome), numeroSessao);
  std::string pending = WriteCommand(base_name, Comando);

  const std::chrono::seconds limit(std::max(TimeOutComando > 0 ? TimeOutComando : Timeout, kShortestTimeoutSeconds));
  const auto deadline = platform::Ticks() + limit;
  auto next_rewrite = platform::Ticks() + kRewriteInterval;
  // Nobody waits for the command any more, however the wait ends.
  std::string oversized;  // the last file passed over for its size
  Finally(
      [&] {
        answer_ = TakeAnswer(numeroSessao, oversized);
        while (answer_.empty() && platform::Ticks() <= deadline) {
          platform::Sleep(kPollPause);
          answer_ = TakeAnswer(numeroSessao, oversized);
          if (!answer_.empty() || platform::Ticks() <= next_rewrite) continue;
          next_rewrite = platform::Ticks() + kRewriteInterval;
          if (!FileExists(pending)) continue;
          log_("Apagando arquivo não processado: " + pending);
          // A file that cannot be deleted is in the integrator's hands: a second one could charge a payment twice.
          if (platform::RemoveFile(pending)) {
            pending = WriteCommand(base_name + FormatDateTime("-hhnnss", DateTime::Now()), Comando);
          }
        }
      },
      [&] {
        if (!FileExists(pending)) return;
        log_("Apagando arquivo: " + pending);
        platform::RemoveFile(pending);
      });
  if (answer_.empty()) {
    timed_out_ = true;
    // A file passed over for its size may have been this answer: the host is told of it.
    if (!oversized.empty()) {
      Fail(fmt::format("Arquivo de resposta do Integrador excede o tamanho máximo de {} MB: {}",
                       kMaxAnswerFileSize >> 20, oversized));
    }
    Fail("Sem Resposta do Integrador");
  }

  try {
    Backup(fmt::format("{}-resposta-{}.xml", Nome, numeroSessao), answer_);
  } catch (const EFileError& error) {
    log_(error.what());  // the command has been carried out, and its answer's file is gone
  }
  log_("RespostaIntegrador: " + answer_);
  parsed_.LerResposta(answer_);
  return parsed_.Codigo == "EE" ? ReadErrorAnswer() : answer_;
}

// The integrator only looks at ".xml" files, so the command gets that name when it is whole.
std::string TComandoIntegrador::WriteCommand(const std::string& base_name, std::string_view command) const {
  const std::string temporary = base_name + ".tmp";
  std::string final_name = base_name + ".xml";
  log_("Criando arquivo: " + temporary);
  EscreverArquivo(temporary, TextoParaAnsi(command), {});
  if (!FileExists(temporary)) Fail("Erro ao criar o arquivo: " + temporary);
  Backup(final_name, command);

  const std::string names = temporary + " para: " + final_name;
  log_("Renomeando arquivo: " + names);
  try {
    platform::RenameFile(temporary, final_name);
  } catch (const platform::Failure&) {
    Fail("Erro ao renomear o arquivo: " + names);
  }
  return final_name;
}

std::string TComandoIntegrador::TakeAnswer(int session, std::string& oversized) const {
  log_(fmt::format("{} - AguardaArqResposta, sessao: {}", DateTimeToStr(DateTime::Now()), session));
  oversized.clear();  // as the folder is now
  const Strings files = ListarArquivos(output_folder_ + "*.xml");
  platform::Sleep(kListingPause);
  for (const std::string& file : files) {
    // No answer comes near the limit, so a file past it is passed over unread: it may be another client's, and this
    // one's answer may still come.
    if (const auto info = platform::Stat(file); info && info->size > kMaxAnswerFileSize) {
      oversized = file;
      continue;
    }
    const std::string text = ReadPatiently(file);
    if (text.size() > kMaxAnswerFileSize) {  // grown since
      oversized = file;
      continue;
    }
    if (!IsWholeAnswer(text, session)) continue;
    platform::RemoveFile(file);
    return Trim(text);
  }
  return {};
}

std::string TComandoIntegrador::ReadErrorAnswer() {
  TLeitor reader;
  reader.Arquivo = answer_;
  const char* const tag = reader.rExtrai(1, "retorno").empty() ? "Resposta" : "retorno";
  reader.rExtrai(1, tag);
  const std::string text = reader.rCampo<tcStr>(tag);
  error_ = reader.rExtrai(1, "Erro");
  return text.empty() && error_.empty() ? answer_ : text;
}

void TComandoIntegrador::Backup(const std::string& name, std::string_view text) const {
  if (PastaBackup.empty()) return;
  const std::string folder =
      CaminhoComBarra(CaminhoComBarra(PastaBackup) + FormatDateTime("yyyymmdd", DateTime::Now()));
  GravarArquivoTexto(folder + ExtractFileName(name), TextoParaAnsi(MaskValidatorKey(text)));
}

void TComandoIntegrador::Fail(const std::string& message) const {
  log_("EComandoIntegradorException: " + message);
  throw EComandoIntegradorException(message);
}

}  // namespace zelt
