// The documents that the component works on. Loading appends to them.
#pragma once

#include "common/object_list.h"
#include "nfe/invoice.h"

namespace zelt {

class TNotasFiscais : private TZeltObjectList<NotaFiscal> {
  using List = TZeltObjectList<NotaFiscal>;

 public:
  explicit TNotasFiscais(TZeltNFe& AOwner) : ZeltNFe(AOwner) {}
  TNotasFiscais(const TNotasFiscais&) = delete;
  TNotasFiscais& operator=(const TNotasFiscais&) = delete;

  using List::begin, List::end, List::operator[], List::Count, List::Empty, List::Delete, List::Clear;
  NotaFiscal& Add() { return New(ZeltNFe); }
  NotaFiscal& Insert(int Index) { return List::Insert(Index, std::make_unique<NotaFiscal>(ZeltNFe)); }
  // The first document whose access key is the digits of the text, or null. An empty key matches none.
  NotaFiscal* FindByKey(std::string_view key);

  // The first failure ends these three.
  void GerarNFe();
  void Assinar();
  void Validar();
  bool VerificarAssinatura(std::string& Erros);
  bool ValidarRegrasdeNegocios(std::string& Erros);

  void Imprimir();
  void ImprimirCancelado();
  void ImprimirResumido();
  void ImprimirPDF();
  void ImprimirPDF(Bytes& AStream);
  void ImprimirResumidoPDF();
  void ImprimirResumidoPDF(Bytes& AStream);

  // Each tells whether the collection holds a document afterwards. An XML text may hold several.
  bool LoadFromFile(const std::string& CaminhoArquivo, bool AGerarNFe = false);
  bool LoadFromStream(BytesView AStream, bool AGerarNFe = false) { return LoadFromString(AStream, AGerarNFe); }
  bool LoadFromString(std::string_view AXMLString, bool AGerarNFe = false);
  bool LoadFromIni(const std::string& AIniString);
  bool LoadFromJSON(std::string_view AJSONString);

  // Of the first document.
  std::string GerarIni();
  std::string GerarJSON() const;

  bool GravarXML(std::string_view APathNomeArquivo = {});
  bool GravarTXT(std::string_view APathNomeArquivo = {}) const;

  TZeltNFe& ZeltNFe;

 private:
  TZeltDFeDANFeReport& Report() const;
};

}  // namespace zelt
