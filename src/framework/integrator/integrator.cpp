#include "framework/integrator/integrator.h"

#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "common/date_text.h"
#include "common/encoding.h"
#include "common/files.h"
#include "common/text.h"
#include "framework/integrator/envelope.h"

namespace zelt {
namespace {

constexpr char kSessionParameter[] = "numeroSessao";

std::string_view NameOf(std::string_view line) { return line.substr(0, line.find('=')); }

}  // namespace

TZeltIntegrador::TZeltIntegrador() : ComandoIntegrador([this](const std::string& line) { DoLog(line); }) {}

void TZeltIntegrador::Clear() {
  NumeroSessao = 0;
  NomeMetodo.clear();
  NomeComponente.clear();
  Parametros.clear();
}

void TZeltIntegrador::SetNomeMetodo(std::string_view nome, bool Homologacao) {
  NomeMetodo = fmt::format("{}{}", Homologacao ? "H" : "", nome);
}

void TZeltIntegrador::SetParametro(std::string_view nome, std::string_view valor) {
  std::string line = fmt::format("{}={}", nome, valor);
  const auto found = std::find_if(Parametros.begin(), Parametros.end(),
                                  [&](const std::string& other) { return SameText(NameOf(other), nome); });
  (found == Parametros.end() ? Parametros.emplace_back() : *found) = std::move(line);
}

int TZeltIntegrador::GerarNumeroSessao() {
  // Tills that share the folders and start together must not draw the same numbers.
  std::random_device source;
  const int drawn = std::uniform_int_distribution<int>(0, 999'998)(source);
  int chosen = drawn;
  if (OnGetNumeroSessao) OnGetNumeroSessao(chosen);
  return NumeroSessao = chosen > 0 ? chosen : drawn;
}

std::string TZeltIntegrador::Envelope() const {
  std::vector<TParametro> parameters;
  for (const std::string& line : Parametros) parameters.push_back({NameOf(line), Slice(line, NameOf(line).size() + 1)});
  TGerador generator;
  WriteEnvelope(generator, {NumeroSessao, NomeComponente, NomeMetodo}, parameters);
  return generator.ArquivoFormatoXML;
}

std::string TZeltIntegrador::Enviar(bool AdicionarNumeroSessao) {
  Respostas.clear();
  ComandoIntegrador.Clear();
  GerarNumeroSessao();
  if (AdicionarNumeroSessao) {
    // A command that is sent again still holds the number of its last attempt.
    std::erase_if(Parametros, [](const std::string& line) { return NameOf(line) == kSessionParameter; });
    Parametros.insert(Parametros.begin(), fmt::format("{}={}", kSessionParameter, NumeroSessao));
  }
  if (NomeMetodo.empty()) Fail("NomeMetodo não definido");

  const std::string envelope = Envelope();
  const std::string name = NomeMetodo + "-" + DataHoraCompacta(DateTime::Now());
  DoLog(fmt::format("Sessão: {}, Dados: {}", NumeroSessao, envelope));
  std::string answer = ComandoIntegrador.EnviaComando(NumeroSessao, name, envelope);
  DoLog(fmt::format("Sessão: {}, Resposta: {}", NumeroSessao, answer));

  if (answer.empty()) Fail(TextoOuPadrao(ErroResposta(), "Sem resposta do Integrador"));
  if (answer.starts_with("\\\"")) answer.erase(0, 2);
  Respostas = Split(answer, '|');
  return answer;
}

std::string TZeltIntegrador::ConsultarNumeroSessaoIntegrador(int ANumeroSessao) {
  DoLog(fmt::format("ConsultarNumeroSessaoIntegrador( {} )", ANumeroSessao));
  Clear();
  NomeComponente = "ConsultaNumeroSessao";
  NomeMetodo = "numeroSessao";
  SetParametro(kSessionParameter, std::to_string(ANumeroSessao));
  return Enviar(false);
}

template <class Answer, class Request>
Answer TZeltIntegrador::Exchange(Request& request) {
  request.Identificador = GerarNumeroSessao();
  const std::string command = request.AsXMLString();
  DoLog(fmt::format("{}( {} )", Request::kMethod, command));
  ComandoIntegrador.EnviaComando(NumeroSessao, Request::kMethod, command);
  Answer answer;
  answer.SetXML(UltimaResposta());
  return answer;
}

TRespostaPagamento TZeltIntegrador::EnviarPagamento(TEnviarPagamento& Pagamento) {
  return Exchange<TRespostaPagamento>(Pagamento);
}

TRespostaStatusPagamento TZeltIntegrador::EnviarStatusPagamento(TStatusPagamento& StatusPagamento) {
  return Exchange<TRespostaStatusPagamento>(StatusPagamento);
}

TRespostaVerificarStatusValidador TZeltIntegrador::VerificarStatusValidador(TVerificarStatusValidador& Verificacao) {
  return Exchange<TRespostaVerificarStatusValidador>(Verificacao);
}

TRetornoRespostaFiscal TZeltIntegrador::RespostaFiscal(TRespostaFiscal& Resposta) {
  return Exchange<TRetornoRespostaFiscal>(Resposta);
}

void TZeltIntegrador::DoLog(const std::string& AString) const {
  const std::string line = MaskValidatorKey(AString);
  bool handled = false;
  if (OnGravarLog) OnGravarLog(line, handled);
  if (handled || ArqLOG.empty()) return;
  const std::string stamp = FormatDateTime("dd/mm/yy hh:nn:ss:zzz", DateTime::Now());
  AcrescentarLinhaArquivo(ArqLOG, TextoParaAnsi(stamp + " - " + line));
}

void TZeltIntegrador::Fail(const std::string& message) const {
  DoLog("EIntegradorException: " + message);
  throw EIntegradorException(message);
}

}  // namespace zelt
