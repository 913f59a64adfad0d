/*
 * Runs an invoice through the rule groups: the general rules first, then those of its model, then
 * parties, items, totals and payments. The groups share one `Findings`, whose errors end up in
 * `Erros` under a heading and whose trace ends up in the log.
 */
#include "nfe/rules/business_rules.h"

#include <fmt/core.h>

#include "common/date_text.h"
#include "nfe/rules/rule.h"

namespace zelt {

bool TNFeValidarRegras::Validar(DateTime Agora) {
  Erros.clear();
  const rules::Document document{*this, Agora};
  rules::Findings findings;
  findings.AnotarValidacao("Inicio da Validação");

  rules::ValidarRegrasGerais(document, findings);
  if (NFe.Ide.modelo == 55) rules::ValidarRegrasNFe(document, findings);
  if (NFe.Ide.modelo == 65) rules::ValidarRegrasNFCe(document, findings);
  rules::CheckEmissionAndParties(document, findings);
  rules::CheckItems(document, findings);
  rules::CheckTotals(document, findings);
  rules::CheckPayments(document, findings);

  if (!findings.errors.empty()) {
    Erros = fmt::format("Erro(s) nas Regras de negócios da NF-e: {}\r\n{}", NFe.Ide.nNF, findings.errors);
  }
  const DateTime elapsed = DateTime() + std::chrono::abs(DateTime::Now() - Agora);
  findings.AnotarValidacao(
      fmt::format("Fim da Validação. Tempo: {}\r\nErros:{}", FormatDateTime("hh:nn:ss:zzz", elapsed), Erros));
  // Appended, so the trace of an earlier call stays, while `Erros` starts afresh.
  log_ += findings.trace;
  return Erros.empty();
}

}  // namespace zelt
