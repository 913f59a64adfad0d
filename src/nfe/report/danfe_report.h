// The base of the DANFE renderings: the link to the component, the entry points, and the texts and values that every
// rendering prints in the same way.
#pragma once

#include "document/model/nfe.h"
#include "nfe/report/report.h"
#include "platform/bytes.h"

namespace zelt {

class TZeltNFe;

enum class TqrmTributos { trbNenhum, trbNormal, trbSeparadamente };
enum class TinfAdcProd { infNenhum, infDescricao, infSeparadamente };

// What enters an item's net value. Either of freight and insurance brings in both.
struct TValorLiquidoFlag {
  bool TVLFrete = false;
  bool TVLDesconto = false;
  bool TVLOutros = false;
  bool TVLSeguros = false;
};

class TZeltDFeDANFeReport : public TZeltDFeReport {
 public:
  ~TZeltDFeDANFeReport() override;

  virtual std::string ClassName() const { return "TZeltDFeDANFeReport"; }

  // A two-way link that owns nothing and ends when either side goes away.
  TZeltNFe* ZeltNFe() const { return component_; }
  void SetZeltNFe(TZeltNFe* component);

  // Sets IndexImpressaoIndividual for the document at that place of the collection.
  void SelectDocument(int index) { IndexImpressaoIndividual = index + FirstIndex(); }

  TZeltTipoImpressao TipoDANFE() const { return layout_; }
  virtual void SetTipoDANFE(TZeltTipoImpressao value) { layout_ = value; }

  // Without a document these print the linked component's. What a rendering does not override throws
  // EZeltNFeException.
  virtual void ImprimirDANFE(const TNFe* ANFe = nullptr);
  virtual void ImprimirDANFECancelado(const TNFe* ANFe = nullptr);  // ImprimirDANFE with Cancelada set
  virtual void ImprimirDANFEResumido(const TNFe* ANFe = nullptr);
  virtual void ImprimirDANFEPDF(const TNFe* ANFe = nullptr);
  virtual void ImprimirDANFEPDF(Bytes& AStream, const TNFe* ANFe = nullptr);
  virtual void ImprimirDANFEResumidoPDF(const TNFe* ANFe = nullptr);
  virtual void ImprimirDANFEResumidoPDF(Bytes& AStream, const TNFe* ANFe = nullptr);
  virtual void ImprimirEVENTO(const TNFe* ANFe = nullptr);
  virtual void ImprimirEVENTOPDF(const TNFe* ANFe = nullptr);
  virtual void ImprimirEVENTOPDF(Bytes& AStream, const TNFe* ANFe = nullptr);
  virtual void ImprimirINUTILIZACAO(const TNFe* ANFe = nullptr);
  virtual void ImprimirINUTILIZACAOPDF(const TNFe* ANFe = nullptr);
  virtual void ImprimirINUTILIZACAOPDF(Bytes& AStream, const TNFe* ANFe = nullptr);
  virtual void ImprimirCupomVerde(const std::string& QRCode, const std::string& MsgRodape, const TNFe* ANFe = nullptr);

  std::string CaractereQuebraDeLinha() const;
  virtual std::string SeparadorDetalhamentos() const;

  virtual std::string ManterCodigo(std::string_view scEAN, std::string_view scProd) const;
  virtual std::string ManterNomeImpresso(std::string_view sXNome, std::string_view sXFant) const;
  virtual std::string ManterUnidades(std::string_view sUCom, std::string_view sUTrib) const;
  virtual std::string ManterQuantidades(double dQCom, double dQTrib) const;
  virtual std::string ManterValoresUnitarios(double dVCom, double dVTrib) const;
  virtual std::string ManterVprod(double dVProd, double dvDesc) const;
  virtual std::string ManterdvTotTrib(double dvTotTrib) const;
  virtual std::string ManterCst(TqrmCRT dCRT, TCSOSNIcms dCSOSN, TCSTIcms dCST) const;
  virtual std::string TrataDocumento(std::string_view sCNPJCPF) const;

  // Items count from 0.
  std::string ManterXProd(const TNFe& aNFE, int inItem) const;
  virtual std::string ManterinfAdProd(const TNFe& aNFE, int inItem) const;
  virtual std::string ManterXPedNItemPed(const TNFe& aNFE, int inItem) const;

  virtual std::string ManterInfAdFisco(const TNFe& ANFe) const;
  virtual std::string ManterInfCompl(const TNFe& ANFe) const;
  virtual std::string ManterInfContr(const TNFe& ANFe) const;
  virtual std::string ManterObsFisco(const TNFe& ANFe) const;
  virtual std::string ManterProcreferenciado(const TNFe& ANFe) const;

  double CalcularValorLiquidoItem(const TNFe& ANFE, int ANItem,
                                  TValorLiquidoFlag ATipoCalculo = {true, true, true, true}) const;
  double CalcularValorDescontoItem(const TNFe& ANFE, int ANItem) const;
  double CalcularValorDescontoTotal(const TNFe& ANFE) const;

  bool ImprimeTotalLiquido = false;
  std::string Protocolo;
  bool Cancelada = false;
  bool ImprimeCodigoEan = false;
  bool ImprimeInfContr = true;
  bool ExibeICMSDesoneradoComoDesconto = false;
  Amount vTribFed, vTribEst, vTribMun;
  std::string FonteTributos;
  std::string ChaveTributos;
  TqrmTributos ImprimeTributos = TqrmTributos::trbNormal;
  bool QuebraLinhaEmDetalhamentos = true;
  bool ExibeTotalTributosItem = false;
  TinfAdcProd ExibeInforAdicProduto = TinfAdcProd::infDescricao;
  bool ImprimeNomeFantasia = false;
  bool ImprimeXPedNItemPed = false;

 protected:
  // The archive folder of the document at IndexImpressaoIndividual.
  std::string SepararPathPDF(const std::string& aInitialPath) const override;
  [[noreturn]] void ErroNaoImplementado(std::string_view entry_point) const;

 private:
  int FirstIndex() const;

  TZeltNFe* component_ = nullptr;
  TZeltTipoImpressao layout_ = TZeltTipoImpressao::tiRetrato;
};

}  // namespace zelt
