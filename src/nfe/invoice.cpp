/*
 * Keeps one invoice in two forms, the model NFe and its XML text, and moves it between XML, INI,
 * JSON, signature, files, mail and print. GerarXML renders the model into the text, and Assinar
 * renders, signs, reads the signature back into the model and stores the result. LerXML goes the
 * other way and keeps the text it was given, while the INI and JSON readers fill the model and
 * render it anew. The flag signed_ describes the text, so each path that replaces the text sets it
 * again. Settings, certificate and report come from the owning component.
 */
#include "nfe/invoice.h"

#include <fmt/core.h>

#include "common/document_time.h"
#include "common/exceptions.h"
#include "common/files.h"
#include "common/finally.h"
#include "common/signature_text.h"
#include "common/text.h"
#include "document/writer/nfe_xml_writer.h"
#include "document/xml/text_reader.h"
#include "formats/ini/nfe_ini_reader.h"
#include "formats/ini/nfe_ini_writer.h"
#include "formats/json/nfe_json_reader.h"
#include "formats/json/nfe_json_writer.h"
#include "formats/xml/nfe_xml_reader.h"
#include "nfe/nfe_component.h"
#include "nfe/report/danfe_report.h"
#include "nfe/rules/business_rules.h"
#include "nfe/services/stored_proof.h"
#include "platform/file_system.h"

namespace zelt {
namespace {

constexpr char kNoInvoice[] = "NFe não encontrada no XML";

// Shared by GerarXML and AddQrCode, so that the supplement is written under the same options as
// the invoice that it is inserted into.
void Configure(TNFeXmlWriter& writer, const TConfiguracoesNFe& config) {
  TNFeXmlWriterOptions& options = writer.Opcoes;
  config.CopyWriterOptions(options);
  options.NormatizarMunicipios = config.Arquivos.NormatizarMunicipios;
  options.PathArquivoMunicipios = config.Arquivos.PathArquivoMunicipios;
  options.CamposFatObrigatorios = config.Geral.CamposFatObrigatorios;
  options.ForcarGerarTagRejeicao938 = config.Geral.ForcarGerarTagRejeicao938;
  options.ForcarGerarTagRejeicao906 = config.Geral.ForcarGerarTagRejeicao906;
  writer.IdCSRT = config.RespTec.IdCSRT;
  writer.CSRT = config.RespTec.CSRT;
}

// Just past infNFe, or 0. Searched from the end, so that the items are not walked.
std::size_t EndOfSignedElement(std::string_view xml) {
  constexpr std::string_view kEndTag = "</infNFe>";
  const std::size_t place = xml.rfind(kEndTag);
  // A match gives at least 9, the length of the end tag, so 0 can safely mean that there is none.
  return place == xml.npos ? 0 : place + kEndTag.size();
}

TSignature SignatureOf(std::string_view xml) {
  using enum TZeltTipoCampo;
  TLeitor reader;
  // Starting after the signed element keeps the search out of the invoice's own fields. With no
  // end tag the offset is 0 and the whole text is searched.
  reader.Grupo = xml.substr(EndOfSignedElement(xml));
  return {reader.rAtributo("Reference URI="), reader.rCampo<tcStr>("DigestValue"),
          reader.rCampo<tcStr>("SignatureValue"), reader.rCampo<tcStr>("X509Certificate")};
}

}  // namespace

NotaFiscal::NotaFiscal(TZeltNFe& owner) : owner_(owner) { StartModel(); }

// Copies everything but owner_, a reference that cannot be bound again: the target stays with its
// own component and settings.
NotaFiscal& NotaFiscal::operator=(const NotaFiscal& source) {
  NFe = source.NFe;
  NomeArq = source.NomeArq;
  xml_ = source.xml_;
  signed_ = source.signed_;
  alerts_ = source.alerts_;
  validation_error_ = source.validation_error_;
  full_validation_error_ = source.full_validation_error_;
  rule_errors_ = source.rule_errors_;
  return *this;
}

// Replaces the whole model with an empty one and fills in the defaults from the current settings,
// so later changes to the settings do not reach a model that has already been started.
void NotaFiscal::StartModel() {
  const TConfiguracoesNFe& config = owner_.Configuracoes;
  NFe = TNFe();
  NFe.infNFe.Versao = VersaoDFParaNumero(config.Geral.VersaoDF);
  NFe.Ide.tpNF = TTipoNFe::tnSaida;
  NFe.Ide.verProc = "ZeltNFe";
  NFe.Ide.modelo = config.Geral.ModeloDFCodigo();
  NFe.Ide.tpAmb = config.WebServices.Ambiente;
  NFe.Ide.tpEmis = config.Geral.FormaEmissao;
  if (owner_.DANFE()) NFe.Ide.tpImp = owner_.DANFE()->TipoDANFE();
  NFe.Emit.EnderEmit.nro = "SEM NUMERO";
}

void NotaFiscal::SetXMLOriginal(std::string xml) {
  // Empty text and text that declares UTF-8 are kept byte for byte, which a signature depends on;
  // other text is converted.
  xml_ = xml.empty() || XmlDeclaraUTF8(xml) ? std::move(xml) : ConverterXmlParaUTF8(xml);
  signed_ = XmlAssinado(xml_);
}

// Signs on demand, so this getter can reach the certificate, change the model and write a file.
// The reference shows whatever the text becomes later.
const std::string& NotaFiscal::XMLAssinado() {
  if (!signed_) Assinar();
  return xml_;
}

std::string NotaFiscal::NumID() const { return FiltrarDigitos(NFe.infNFe.ID); }
bool NotaFiscal::Confirmada() const { return TZeltNFe::CstatConfirmada(cStat()); }
bool NotaFiscal::Processada() const { return TZeltNFe::CstatProcessado(cStat()); }
bool NotaFiscal::Cancelada() const { return TZeltNFe::CstatCancelada(cStat()); }

const std::string& NotaFiscal::GerarXML() {
  // Remembered because writing can give the model another ID, on which the file name depends.
  const std::string old_id = NFe.infNFe.ID;
  TNFeXmlWriter writer(NFe);
  Configure(writer, owner_.Configuracoes);
  // This setting lives outside the writer, so it is put in place before the writing starts.
  ObterTimeZoneConf() = owner_.Configuracoes.WebServices.TimeZoneConf;
  writer.GerarXml();

  // The writer's text is UTF-8 without a declaration, and has a signature only when the model has one.
  xml_ = kXmlDeclaration + writer.Document.Xml();
  signed_ = !NFe.signature.DigestValue.empty() && XmlAssinado(xml_);
  alerts_ = JoinLines(writer.ListaDeAlertas);
  // Keeps the folder but takes a new name from the new ID, so the file of the former ID is not the
  // one written next.
  if (!NomeArq.empty() && NFe.infNFe.ID != old_id) NomeArq = CalcularNomeArquivoCompleto({}, ExtractFilePath(NomeArq));
  return xml_;
}

// Order matters throughout: the old signature is cleared, the text rendered and signed, the
// signature copied to the model, the QR code added, and only then is the result kept and stored.
void NotaFiscal::Assinar() {
  // A handler set by the application takes the place of this certificate check.
  if (!owner_.OnAntesDeAssinar) owner_.SSL.ValidarCNPJCertificado(NFe.Emit.CNPJCPF);
  const bool consumer = NFe.Ide.modelo == 65;
  NFe.signature.Clear();
  // The old supplement would otherwise be rendered again, and AddQrCode would then insert a second
  // one.
  if (consumer) NFe.infNFeSupl = {};

  std::string xml = owner_.SSL.Assinar(GerarXML(), "NFe", "infNFe");
  NFe.signature = SignatureOf(xml);
  try {
    // Works on the local text. If it throws, xml_ still has the unsigned rendering with signed_
    // false, so XMLAssinado will sign again.
    if (consumer) AddQrCode(xml);
  } catch (...) {
    NFe.signature.Clear();  // without its QR code an NFC-e must not pass for ready
    throw;
  }
  SetXMLOriginal(std::move(xml));
  StoreSigned();
}

// The group lies outside the signed element, and is spliced in so that no signed byte is written again.
void NotaFiscal::AddQrCode(std::string& signed_xml) {
  // Runs after Assinar has filled NFe.signature, so the URL is built from a model that includes
  // the signature.
  NFe.infNFeSupl.qrCode = owner_.GetURLQRCode(NFe);
  // Version 4.00 gives 400, so urlChave is set from that version on.
  if (NFe.infNFe.VersionInHundredths() >= 400) {
    NFe.infNFeSupl.urlChave = owner_.GetURLConsultaNFCe(NFe.Ide.cUF, NFe.Ide.tpAmb, NFe.infNFe.Versao);
  }
  TNFeXmlWriter writer(NFe);
  Configure(writer, owner_.Configuracoes);
  const std::size_t place = EndOfSignedElement(signed_xml);
  if (place == 0) throw EZeltNFeException(kNoInvoice);
  signed_xml.insert(place, writer.SupplementXml());
  // Appended, because GerarXML has already stored the alerts of the main document.
  alerts_ += JoinLines(writer.ListaDeAlertas);
}

void NotaFiscal::StoreSigned() const {
  const TArquivosConfNFe& files = owner_.Configuracoes.Arquivos;
  if (!files.Salvar || files.SalvarApenasNFeProcessadas) return;
  // A known file name is used with its own folder; otherwise the name comes from the ID and the
  // folder from the settings.
  const std::string file = CalcularNomeArquivoCompleto(NomeArq, NomeArq.empty() ? "" : files.PathSalvar());
  // A second attempt under the same key must not replace the document that the authority has authorized.
  if (HoldsProtocol(file)) return;
  owner_.Gravar(file, xml_);
}

std::string NotaFiscal::InvoiceElement() const { return InserirNamespace(xml_, "NFe", kNFeNamespace); }

void NotaFiscal::Validar() {
  const bool authorization = TZeltNFe::EhAutorizacao(NumeroParaVersaoDF(NFe.infNFe.Versao),
                                                     TextoParaModeloDF(std::to_string(NFe.Ide.modelo)), NFe.Ide.cUF);
  const std::string schema = owner_.GerarNomeArqSchema(
      authorization ? TLayOut::LayNfeAutorizacao : TLayOut::LayNfeRecepcao, NFe.infNFe.Versao);
  const std::string element = InvoiceElement();
  const XmlVerdict verdict = element.empty() ? XmlVerdict{false, kNoInvoice} : owner_.SSL.Validar(element, schema);
  if (verdict) return;

  // Both messages are kept, the short one with the alerts and the full one with the validator's
  // text added. The setting only decides which of them is thrown.
  validation_error_ = fmt::format("Falha na validação dos dados da nota: {}\r\n{}", NFe.Ide.nNF, alerts_);
  full_validation_error_ = validation_error_ + kCrLf + verdict.MsgErro;
  throw EZeltNFeException(owner_.Configuracoes.Geral.ExibirErroSchema ? full_validation_error_ : validation_error_);
}

// Unlike Validar, reports a failure through its result and the stored message, not by an
// exception.
bool NotaFiscal::VerificarAssinatura() {
  const std::string element = InvoiceElement();
  const XmlVerdict verdict =
      element.empty() ? XmlVerdict{false, kNoInvoice} : owner_.SSL.VerificarAssinatura(element, "infNFe");
  if (!verdict) {
    validation_error_ = fmt::format("Falha na validação da assinatura da nota: {}\r\n{}", NFe.Ide.nNF, verdict.MsgErro);
  }
  return verdict.valid;
}

bool NotaFiscal::ValidarRegrasdeNegocios() {
  const TConfiguracoesNFe& config = owner_.Configuracoes;
  TNFeValidarRegras rules(NFe);
  rules.VersaoDF = config.Geral.VersaoDF;
  rules.Ambiente = config.WebServices.Ambiente;
  rules.tpEmis = config.Geral.FormaEmissaoCodigo();
  rules.CodigoUF = config.WebServices.UFCodigo();
  rules.UF = config.WebServices.UF();
  // The rules are given the present time in the configured zone, not in that of the machine.
  const bool valid = rules.Validar(DataHoraAtualNoFuso(config.WebServices.TimeZoneConf, config.WebServices.UF()));
  rule_errors_ = rules.Erros;
  return valid;
}

bool NotaFiscal::LerXML(std::string_view AXML) {
  SetXMLOriginal(std::string(AXML));
  // The text is kept before the model is restarted and is not rendered again, so a signature in it
  // still matches its bytes.
  StartModel();  // the reader appends to what it finds
  TNFeXmlReader reader(NFe);
  reader.Arquivo = xml_;
  return reader.LerXml();
}

// Reads onto the present model without restarting it. GerarXML then replaces any text held before,
// signed or not.
bool NotaFiscal::LerArqIni(const std::string& AIniString) {
  const TConfiguracoesNFe& config = owner_.Configuracoes;
  TNFeIniReader reader(NFe);
  reader.VersaoDF = config.Geral.VersaoDF;
  reader.Ambiente = config.WebServices.AmbienteCodigo();
  reader.tpEmis = config.Geral.FormaEmissaoCodigo();
  reader.LerIni(AIniString);
  GerarXML();
  return true;
}

bool NotaFiscal::LerJSON(std::string_view AJSONString) {
  TNFeJSONReader(NFe).LerJSON(AJSONString);
  GerarXML();
  return true;
}

std::string NotaFiscal::GerarNFeIni() { return TNFeIniWriter(NFe).GravarIni(); }

std::string NotaFiscal::GerarJSON() const { return TNFeJSONWriter(NFe).GerarJSON(); }

std::string NotaFiscal::DefaultFolder() const {
  TArquivosConfNFe& files = owner_.Configuracoes.Arquivos;
  // The date is that of issue or today's, so with the second choice the same invoice can get
  // another folder on another day.
  const DateTime date = files.EmissaoPathNFe ? NFe.Ide.dEmi : DateTime::Now();
  return CaminhoComBarra(files.GetPathNFe(date, NFe.Emit.CNPJCPF, NFe.Emit.IE, NFe.Ide.modelo));
}

// A name with a folder wins over PathArquivo; a bare "a.xml" with the path "out" lands in that
// folder. The ID is needed only when no name is given.
std::string NotaFiscal::CalcularNomeArquivoCompleto(std::string_view NomeArquivo, std::string_view PathArquivo) const {
  std::string name(NomeArquivo);
  if (name.empty()) {
    if (NumID().empty()) throw EZeltNFeException("ID Inválido. Impossível Salvar XML");
    name = NumID() + "-nfe.xml";
  }
  if (!ExtractFilePath(name).empty()) return name;
  return (PathArquivo.empty() ? DefaultFolder() : CaminhoComBarra(PathArquivo)) + name;
}

bool NotaFiscal::GravarXML(std::string_view NomeArquivo, std::string_view PathArquivo) {
  // Comes before the name is worked out, because rendering can change the ID that the name is made
  // from.
  if (xml_.empty()) GerarXML();
  NomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
  return owner_.Gravar(NomeArq, xml_);
}

bool NotaFiscal::GravarTXT(std::string_view NomeArquivo, std::string_view PathArquivo) {
  NomeArq = CalcularNomeArquivoCompleto(NomeArquivo, PathArquivo);
  const auto parts = SepararNomeArquivo(NomeArq);
  // Only the written file gets the .txt ending; NomeArq keeps the name as calculated.
  GravarArquivoTexto(parts.pasta + parts.nome + ".txt", GerarTXT());
  return true;
}

Bytes NotaFiscal::GravarStream() { return xml_.empty() ? GerarXML() : xml_; }

// The mail is taken by value, so the attachment added here does not reach the caller's copy.
void NotaFiscal::EnviarEmail(DocumentMail mail, bool EnviaPDF, bool ManterPDFSalvo) {
  if (owner_.MAIL.expired()) throw EZeltNFeException("Componente ZeltMail não associado");
  mail.StreamNFe = GravarStream();
  mail.NomeArq = NumID() + "-nfe.xml";
  std::string pdf;
  if (EnviaPDF && owner_.DANFE()) {
    // The PDF must be printed first, since ArquivoPDF is read from the report afterwards.
    ImprimirPDF();
    pdf = mail.Anexos.emplace_back(Report().ArquivoPDF());
  }
  Finally([&] { owner_.EnviarEmail(mail); },
          [&] {
            // An empty name means that no PDF was made for this mail, so there is nothing to
            // remove.
            if (!ManterPDFSalvo && !pdf.empty()) platform::RemoveFile(pdf);
          });
}

TZeltDFeDANFeReport& NotaFiscal::Report() const {
  if (!owner_.DANFE()) throw EZeltNFeException("Componente DA" + owner_.GetNomeModeloDFe() + " não associado.");
  return *owner_.DANFE();
}

void NotaFiscal::Imprimir() { Report().ImprimirDANFE(&NFe); }

void NotaFiscal::ImprimirPDF() {
  TZeltDFeDANFeReport& report = Report();
  const TNotasFiscais& invoices = owner_.NotasFiscais;
  for (int i = 0; i < invoices.Count(); ++i) {
    // Found by address, not by key, so an equal copy outside the component's list selects nothing.
    if (&invoices[i] == this) report.SelectDocument(i);
  }
  report.ImprimirDANFEPDF(&NFe);
}

bool NotaFiscal::ImprimirPDF(Bytes& AStream) {
  TZeltDFeDANFeReport& report = Report();
  AStream.clear();
  report.ImprimirDANFEPDF(AStream, &NFe);
  return true;
}

}  // namespace zelt
