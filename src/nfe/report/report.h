// The base of every printed form of a fiscal document: printer, PDF file, logo, margins and number formats.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace zelt {

enum class TDetFormato { tdetInteger, tdetMascara };

class TCasasDecimais {
 public:
  int qCom() const { return quantity_; }
  void SetqCom(int value) { quantity_ = std::clamp(value, 0, 4); }
  int vUnCom() const { return unit_value_; }
  void SetvUnCom(int value) { unit_value_ = std::clamp(value, 0, 10); }
  int Aliquota() const { return rate_; }
  void SetAliquota(int value) { rate_ = std::clamp(value, 0, 4); }

  TDetFormato Formato = TDetFormato::tdetInteger;  // the numbers of decimals, or the masks
  std::string MaskqCom = ",0.00";
  std::string MaskvUnCom = ",0.00";
  std::string MaskAliquota = ",0.00";

 private:
  int quantity_ = 2, unit_value_ = 2, rate_ = 2;
};

// The logo stays where its form puts it while none of the four numbers is positive.
struct TExpandeLogoMarcaConfig {
  int Altura = 0;
  int Esquerda = 0;
  int Topo = 0;
  int Largura = 0;
  bool Dimensionar = false;  // keeps its proportions
  bool Esticar = true;
};

class TZeltDFeReport {
 public:
  TZeltDFeReport() = default;
  TZeltDFeReport(const TZeltDFeReport&) = delete;
  TZeltDFeReport& operator=(const TZeltDFeReport&) = delete;
  virtual ~TZeltDFeReport() = default;

  // Either setter takes a whole file name and gives the other its part. An empty part changes nothing.
  std::string PathPDF() const;
  void SetPathPDF(std::string_view value);
  const std::string& NomeDocumento() const { return document_name_; }
  void SetNomeDocumento(std::string_view value);
  const std::string& ArquivoPDF() const { return pdf_file_; }  // the last one written

  int NumCopias() const { return copies_; }
  void SetNumCopias(int value);  // a negative number is ignored

  virtual std::string FormatarQuantidade(double dValor, bool dForcarDecimais = true) const;
  virtual std::string FormatarValorUnitario(double dValor) const;
  virtual std::string FormatarAliquota(double dValor) const;

  bool FormularioContinuo = false;
  bool UsaSeparadorPathPDF = false;
  std::string Impressora;  // the current printer when empty
  bool MostraSetup = false;
  bool MostraPreview = true;
  bool MostraStatus = true;
  std::string Logo;  // a file name, or the picture's bytes
  std::string Sistema = "Durvo.NFe";
  std::string Usuario;
  std::string Site;
  std::string Email;
  double MargemInferior = 8;  // millimetres
  double MargemSuperior = 8;
  double MargemEsquerda = 6;
  double MargemDireita = 5.1;
  TCasasDecimais CasasDecimais;
  bool ExpandeLogoMarca = false;
  TExpandeLogoMarcaConfig ExpandeLogoMarcaConfig;
  bool AlterarEscalaPadrao = false;
  int NovaEscala = 96;
  int IndexImpressaoIndividual = 0;  // the document of the collection that the folder rule looks at
  int IndexImpressaoEventosIndividual = 0;

 protected:
  virtual std::string SepararPathPDF(const std::string& aInitialPath) const { return aInitialPath; }
  void SetArquivoPDF(std::string_view file) { pdf_file_ = file; }

 private:
  std::string Format(double value, int decimals, const std::string& mask) const;

  std::string pdf_folder_, document_name_, pdf_file_;
  int copies_ = 1;
};

}  // namespace zelt
