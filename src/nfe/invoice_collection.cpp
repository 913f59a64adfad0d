/*
 * Cuts XML text into single documents, appends an invoice for each, and spreads the collection's
 * tasks over its invoices or hands them to the linked report. A file is loaded as a string: its
 * text is cut after each end tag, and the invoice parses its own piece. Generating, signing and
 * validating stop at the first exception, while the signature and business-rule checks visit each
 * document and gather the error texts. Printing needs a report linked to the component first.
 */
#include "nfe/invoice_collection.h"

#include <fmt/core.h>

#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/files.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "nfe/nfe_component.h"
#include "nfe/report/danfe_report.h"

namespace zelt {
namespace {

// The length of the text's first document, with its protocol when it is a processed one; 0 without a document.
std::size_t FirstDocumentLength(std::string_view text) {
  constexpr std::string_view kEndTag = "</NFe>";
  const std::size_t end = text.find(kEndTag);
  if (end == text.npos) return 0;

  // Only the text ahead of this document's content counts, so the wrapper of a later document is
  // not taken for this one's. Without an infNFe tag the stretch ends at the end tag.
  const std::string_view before = text.substr(0, std::min(end, text.find("<infNFe")));
  for (const std::string wrapper : {"nfeProc", "procNFe"}) {
    if (!Contains(before, "<" + wrapper)) continue;
    const std::string closing = "</" + wrapper + ">";
    // The search starts at the end tag, so a protocol between it and the wrapper's closing tag
    // stays with the document. A wrapper that is never closed is passed over, and the length then
    // ends at the end tag.
    if (const std::size_t place = text.find(closing, end); place != text.npos) return place + closing.size();
  }
  return end + kEndTag.size();
}

// Trimmed twice, since blanks may stand before the UTF-8 mark as well as after it.
std::string_view WithoutMarkAndBlanks(std::string_view text) { return TrimView(WithoutUtf8Mark(TrimView(text))); }

}  // namespace

NotaFiscal* TNotasFiscais::FindByKey(std::string_view key) {
  const std::string digits = FiltrarDigitos(key);
  for (NotaFiscal& invoice : *this) {
    // Without the check for digits, a blank key would match a document that has no access key yet.
    if (!digits.empty() && invoice.NumID() == digits) return &invoice;
  }
  return nullptr;
}

void TNotasFiscais::GerarNFe() {
  for (NotaFiscal& invoice : *this) invoice.GerarXML();
}

void TNotasFiscais::Assinar() {
  for (NotaFiscal& invoice : *this) invoice.Assinar();
}

void TNotasFiscais::Validar() {
  for (NotaFiscal& invoice : *this) invoice.Validar();
}

bool TNotasFiscais::VerificarAssinatura(std::string& Erros) {
  // An empty collection starts with an error text, so the check fails instead of passing for want
  // of documents.
  Erros = Empty() ? "Nenhuma " + ZeltNFe.GetNomeModeloDFe() + " carregada" : "";
  for (NotaFiscal& invoice : *this) {
    if (!invoice.VerificarAssinatura()) Erros += invoice.ErroValidacao() + kCrLf;
  }
  return Erros.empty();
}

bool TNotasFiscais::ValidarRegrasdeNegocios(std::string& Erros) {
  Erros.clear();
  bool valid = true;
  for (NotaFiscal& invoice : *this) {
    if (invoice.ValidarRegrasdeNegocios()) continue;
    valid = false;
    // A text already contained in the list is left out, so documents that break the same rule in
    // the same words report it once.
    if (!Contains(Erros, invoice.ErroRegrasdeNegocios())) Erros += invoice.ErroRegrasdeNegocios() + kCrLf;
  }
  return valid;
}

TZeltDFeDANFeReport& TNotasFiscais::Report() const {
  if (!ZeltNFe.DANFE()) throw EZeltNFeException("Componente DANFE não associado.");
  return *ZeltNFe.DANFE();
}

void TNotasFiscais::Imprimir() { Report().ImprimirDANFE(); }
void TNotasFiscais::ImprimirCancelado() { Report().ImprimirDANFECancelado(); }
void TNotasFiscais::ImprimirResumido() { Report().ImprimirDANFEResumido(); }
void TNotasFiscais::ImprimirPDF() { Report().ImprimirDANFEPDF(); }
void TNotasFiscais::ImprimirPDF(Bytes& AStream) { Report().ImprimirDANFEPDF(AStream); }
void TNotasFiscais::ImprimirResumidoPDF() { Report().ImprimirDANFEResumidoPDF(); }
void TNotasFiscais::ImprimirResumidoPDF(Bytes& AStream) { Report().ImprimirDANFEResumidoPDF(AStream); }

bool TNotasFiscais::LoadFromFile(const std::string& CaminhoArquivo, bool AGerarNFe) {
  // Also the index that the first document appended by this call will get.
  const int before = Count();
  if (!LoadFromString(ReadFileBytes(CaminhoArquivo), AGerarNFe)) return false;
  // A document is written back to its file, which would drop the others of a file of several.
  if (Count() == before + 1) (*this)[before].NomeArq = CaminhoArquivo;
  return true;
}

bool TNotasFiscais::LoadFromString(std::string_view AXMLString, bool AGerarNFe) {
  std::string_view rest = WithoutMarkAndBlanks(AXMLString);
  // Each round takes at least an end tag off the text, so the loop ends. Whatever follows the last
  // document is ignored.
  while (const std::size_t length = FirstDocumentLength(rest)) {
    NotaFiscal& invoice = Add();
    invoice.LerXML(DecodificarUTF8(rest.substr(0, length)));
    if (AGerarNFe) invoice.GerarXML();
    rest = WithoutMarkAndBlanks(rest.substr(length));
  }
  return !Empty();
}

bool TNotasFiscais::LoadFromIni(const std::string& AIniString) { return Add().LerArqIni(AIniString); }

bool TNotasFiscais::LoadFromJSON(std::string_view AJSONString) { return Add().LerJSON(AJSONString); }

std::string TNotasFiscais::GerarIni() { return Empty() ? "" : (*this)[0].GerarNFeIni(); }

std::string TNotasFiscais::GerarJSON() const { return Empty() ? "" : (*this)[0].GerarJSON(); }

bool TNotasFiscais::GravarXML(std::string_view APathNomeArquivo) {
  const std::string name = ExtractFileName(APathNomeArquivo), folder = ExtractFilePath(APathNomeArquivo);
  // The first document that cannot be saved ends the run, and those after it are not written.
  return std::all_of(begin(), end(), [&](NotaFiscal& invoice) { return invoice.GravarXML(name, folder); });
}

// The documents have no text form, so the file is its first line alone.
bool TNotasFiscais::GravarTXT(std::string_view APathNomeArquivo) const {
  if (Empty()) return false;
  const std::string fallback = CaminhoComBarra(ZeltNFe.Configuracoes.Arquivos.PathSalvar()) + "NFe.TXT";
  // Two loaded documents give the line NOTA FISCAL|2.
  GravarArquivoTexto(TextoOuPadrao(APathNomeArquivo, fallback, false), fmt::format("NOTA FISCAL|{}\r\n", Count()));
  return true;
}

}  // namespace zelt
