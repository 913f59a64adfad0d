// The request and the answer of the distribution service.
#pragma once

#include "nfe/services/distributed_document.h"
#include "nfe/services/messages.h"

namespace zelt {

class TZeltDFe;

struct TDistDFeInt {
  // Asks for NSU, else for Chave, else for what follows ultNSU.
  std::string GerarXML() const;
  std::string ObterNomeArquivo() const;

  std::string Versao;
  TZeltTipoAmbiente tpAmb = TZeltTipoAmbiente::taProducao;
  int cUFAutor = 0;  // left out when 0
  std::string CNPJCPF, ultNSU, NSU, Chave;

  // The request's form, which other kinds of document vary.
  bool writes_state = true;
  std::string key_tag = "chNFe";
  std::string key_query_tag = "consChNFe";
  std::string message_tag = "nfeDadosMsg";  // none when empty
  std::string name_space = kNFeNamespaceAttribute;
};

// A document that cannot be read is logged and stays in `docZip`, with its NSU and no XML.
class TRetDistDFeInt : public AnswerReader {
 public:
  TRetDistDFeInt(TZeltDFe& AOwner, std::string_view AtpDFe) : tpDFe(AtpDFe), owner_(&AOwner) {}

  void CarregarArquivo(const std::string& CaminhoArquivo);
  // Reads a stored answer and, when the owner is set to, stores its documents.
  bool LerXMLFromFile(const std::string& CaminhoArquivo, std::string_view AtpDFe);

  // The folder, which is created, for the document's own date or the one given. Some kinds have no folder or no name.
  std::string GerarPathDistribuicao(const TdocZipCollectionItem& AItem) const;
  std::string GerarPathDistribuicao(const TdocZipCollectionItem& AItem, DateTime date) const;
  static std::string GerarNomeArquivo(const TdocZipCollectionItem& AItem);
  // Writes the item under its NomeArq, but never over a whole document that is there with its protocol.
  void Store(const TdocZipCollectionItem& item) const;

  std::string tpDFe;
  bool names_items = true;  // reading sets each NomeArq, and so creates its folder
  DateTime dhResp;
  std::string ultNSU, maxNSU;
  TdocZipCollection docZip;
  Bytes XML;  // the last document decoded, else the answer

 private:
  void Read(TZeltXmlNode root) override;
  void LerLoteDistDFeInt(TZeltXmlNode batch);

  TZeltDFe* owner_;
};

}  // namespace zelt
