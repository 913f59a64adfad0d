/*
 * Holds the settings that every printed form shares: where the PDF goes, how many copies, and how
 * numbers look. The two path setters feed each other, so one full file name is enough to set
 * folder and name. Number formatting comes together in Format, which picks a mask or a count of
 * decimals.
 */
#include "nfe/report/report.h"

#include <cmath>

#include "common/files.h"
#include "common/numbers.h"

namespace zelt {

// The folder rule is virtual and runs on each call, so the result may change with the selected
// document.
std::string TZeltDFeReport::PathPDF() const {
  const std::string folder = pdf_folder_.empty() ? CaminhoComBarra(CaminhoAplicacao() + "pdf") : pdf_folder_;
  return UsaSeparadorPathPDF ? CaminhoComBarra(SepararPathPDF(folder)) : folder;
}

void TZeltDFeReport::SetPathPDF(std::string_view value) {
  value = TrimView(value);
  // An extension marks the value as a file name, which SetNomeDocumento then splits.
  if (!SepararNomeArquivo(value).extensao.empty()) {
    SetNomeDocumento(value);
  } else if (!value.empty()) {
    pdf_folder_ = CaminhoComBarra(value);
  }
}

void TZeltDFeReport::SetNomeDocumento(std::string_view value) {
  const FileNameParts parts = SepararNomeArquivo(TrimView(value));
  if (!parts.pasta.empty()) pdf_folder_ = CaminhoComBarra(parts.pasta);
  if (parts.nome.empty() && parts.extensao.empty()) return;
  // "/tmp/nota" sets the folder to /tmp and the name to "nota.pdf".
  document_name_ = parts.nome + (parts.extensao.empty() ? ".pdf" : parts.extensao);
}

void TZeltDFeReport::SetNumCopias(int value) {
  if (value >= 0) copies_ = value;
}

std::string TZeltDFeReport::Format(double value, int decimals, const std::string& mask) const {
  return FormatarValorBr(value, CasasDecimais.Formato == TDetFormato::tdetMascara ? mask : MascaraDecimais(decimals));
}

std::string TZeltDFeReport::FormatarQuantidade(double dValor, bool dForcarDecimais) const {
  // Without forced decimals a whole quantity such as 3 skips the configured decimals, while 2.5
  // still follows them.
  if (!dForcarDecimais && !(dValor > std::trunc(dValor))) return FormatFloat({}, dValor);
  return Format(dValor, CasasDecimais.qCom(), CasasDecimais.MaskqCom);
}

std::string TZeltDFeReport::FormatarValorUnitario(double dValor) const {
  return Format(dValor, CasasDecimais.vUnCom(), CasasDecimais.MaskvUnCom);
}

std::string TZeltDFeReport::FormatarAliquota(double dValor) const {
  return Format(dValor, CasasDecimais.Aliquota(), CasasDecimais.MaskAliquota);
}

}  // namespace zelt
