// Fetches, from the national environment, the documents and events in which a taxpayer is a party.
#pragma once

#include "nfe/services/distribution_messages.h"
#include "nfe/services/nfe_web_service.h"

namespace zelt {

// Executar is true for the statuses 137 (nothing found) and 138.
class TDistribuicaoDFe : public TNFeWebService {
 public:
  explicit TDistribuicaoDFe(TZeltNFe& AOwner);

  void Clear() override;
  std::string GerarPathDocumento(const TdocZipCollectionItem& AItem) const;

  int cUFAutor = 0;
  std::string CNPJCPF, ultNSU, NSU, chNFe;

  std::string NomeArq;  // of the last document, without its folder
  Strings ListaArqs;    // the path of every document that has a name, whether stored or not
  TRetDistDFeInt retDistDFeInt;

 protected:
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string DescreverRetorno() const override;
  std::string DescreverFalha(const std::exception& E) const override;

 private:
  void FileAway(TdocZipCollectionItem& item);
};

}  // namespace zelt
