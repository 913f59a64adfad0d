/*
 * Writes the trace and error lines of the rule checks, each ended by kCrLf, and holds the
 * comparisons that the rule tables share.
 */
#include "nfe/rules/rule.h"

#include "common/date_text.h"
#include "common/rounding.h"
#include "common/states.h"
#include "common/text.h"
#include "common/validator.h"

namespace zelt::rules {

int Document::IssuerStateCode() const { return UFParaCodigoUF(emit.EnderEmit.UF); }

// The stamp is formatted again only when the clock has moved since the last line.
void Findings::AnotarValidacao(std::string_view text) {
  // Hundreds of rules run in one millisecond.
  if (const DateTime now = DateTime::Now(); now != stamped_at_) {
    stamped_at_ = now;
    stamp_ = FormatDateTime("hh:nn:ss:zzz", now) + " - ";
  }
  trace.append(stamp_).append(text).append(kCrLf);
}

void Findings::AdicionarErro(int code, std::string_view message) {
  errors.append(std::to_string(code)).append("-").append(message).append(kCrLf);
}

std::string Findings::Numbered(std::string_view text, int number) {
  return ReplaceFirst(text, "{}", std::to_string(number));
}

// The tolerance applies to the difference: 10.00 and 10.01 differ at 0.001 but not at 0.02.
bool Differ(Amount left, Amount right, double tolerance) {
  return CompararValores((left - right).ToDouble(), 0, tolerance) != 0;
}

// The digit count keeps a CNPJ from being judged as a CPF.
bool IsWrongCpf(std::string_view cnpj_or_cpf) {
  return FiltrarDigitos(cnpj_or_cpf).size() <= kCpfLength && !CPFCorreto(cnpj_or_cpf);
}

bool IsService(const TDetCollectionItem& item) {
  return TrimView(item.Prod.NCM) == "00" || !IsBlank(item.Imposto.ISSQN.cListServ);
}

}  // namespace zelt::rules
