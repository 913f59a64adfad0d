// One NF-e or NFC-e of the component: its model, its XML text, and what can be done with the two.
#pragma once

#include "common/strings.h"
#include "document/model/nfe.h"
#include "platform/bytes.h"

namespace zelt {

struct DocumentMail;
class TZeltDFeDANFeReport;
class TZeltNFe;

class NotaFiscal {
 public:
  // The model starts with the component's model, layout version, environment and kind of emission.
  explicit NotaFiscal(TZeltNFe& owner);
  NotaFiscal(const NotaFiscal&) = delete;
  NotaFiscal& operator=(const NotaFiscal& source);  // stays with its own component

  TZeltNFe& Owner() const { return owner_; }

  // The last text generated or loaded, declared as UTF-8.
  const std::string& XMLOriginal() const { return xml_; }
  void SetXMLOriginal(std::string xml);
  const std::string& XML() const { return xml_; }
  void SetXML(std::string_view xml) { LerXML(xml); }
  // Signs the document first when its text has no signature.
  const std::string& XMLAssinado();
  bool IsSigned() const { return signed_; }

  std::string NumID() const;  // the access key
  int cStat() const { return NFe.procNFe.cStat; }
  const std::string& Msg() const { return NFe.procNFe.xMotivo; }
  bool Confirmada() const;
  bool Processada() const;
  bool Cancelada() const;

  const std::string& Alertas() const { return alerts_; }
  const std::string& ErroValidacao() const { return validation_error_; }
  const std::string& ErroValidacaoCompleto() const { return full_validation_error_; }
  const std::string& ErroRegrasdeNegocios() const { return rule_errors_; }

  const std::string& GerarXML();
  void Assinar();  // generates the text anew; an NFC-e also gets its QR code
  void Validar();  // throws EZeltNFeException
  bool VerificarAssinatura();
  bool ValidarRegrasdeNegocios();

  bool LerXML(std::string_view AXML);
  bool LerArqIni(const std::string& AIniString);
  bool LerJSON(std::string_view AJSONString);
  std::string GerarNFeIni();
  std::string GerarJSON() const;
  std::string GerarTXT() const { return {}; }  // no text form is produced

  std::string CalcularNomeArquivoCompleto(std::string_view NomeArquivo = {}, std::string_view PathArquivo = {}) const;
  std::string DefaultFolder() const;  // created when missing
  bool GravarXML(std::string_view NomeArquivo = {}, std::string_view PathArquivo = {});
  bool GravarTXT(std::string_view NomeArquivo = {}, std::string_view PathArquivo = {});
  Bytes GravarStream();

  // Adds the document, and its PDF when a report is linked, to the mail.
  void EnviarEmail(DocumentMail mail, bool EnviaPDF = true, bool ManterPDFSalvo = true);
  void Imprimir();
  void ImprimirPDF();
  bool ImprimirPDF(Bytes& AStream);

  TNFe NFe;
  std::string NomeArq;  // the document's file, when known

 private:
  void StartModel();
  std::string InvoiceElement() const;
  void AddQrCode(std::string& signed_xml);
  void StoreSigned() const;
  TZeltDFeDANFeReport& Report() const;

  TZeltNFe& owner_;
  std::string xml_;
  bool signed_ = false;
  std::string alerts_, validation_error_, full_validation_error_, rule_errors_;
};

}  // namespace zelt
