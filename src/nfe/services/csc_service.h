// Lists, requests and revokes the security codes (CSC) behind an issuer's NFC-e QR codes.
#pragma once

#include "common/object_list.h"
#include "nfe/services/nfe_web_service.h"

namespace zelt {

struct TAdmCSCNFCe {
  std::string GerarXML() const;
  std::string ObterNomeArquivo() const;

  std::string Versao;
  TZeltTipoAmbiente tpAmb = TZeltTipoAmbiente::taProducao;
  TqrmIndOperacao indOP = TqrmIndOperacao::ioConsultaCSC;
  std::string raizCNPJ;
  int idCsc = 0;
  std::string codigoCsc;
};

struct TRetdadosCscCollectionItem {
  int idCsc = 0;
  std::string codigoCsc;
};
using TRetdadosCscCollection = TZeltObjectList<TRetdadosCscCollectionItem>;

class TRetAdmCSCNFCe : public AnswerReader {
 public:
  TqrmIndOperacao indOP = TqrmIndOperacao::ioConsultaCSC;
  TRetdadosCscCollection dadosCsc;

 private:
  void Read(TZeltXmlNode root) override;
};

// Executar is true for the statuses 150 to 153. The codes are masked in stored files, in the log and in errors.
class TAdministrarCSCNFCe : public TNFeWebService {
 public:
  explicit TAdministrarCSCNFCe(TZeltNFe& AOwner);

  void Clear() override;

  std::string RaizCNPJ;
  TqrmIndOperacao indOP = TqrmIndOperacao::ioConsultaCSC;
  int idCsc = 0;  // these two name the code to revoke
  std::string codigoCsc;

  TRetAdmCSCNFCe retAdmCSCNFCe;

 protected:
  void PrepararServico() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string DescreverRetorno() const override;
  std::string DescreverFalha(const std::exception& E) const override;
  std::string Redacted(std::string_view text) const override;
};

}  // namespace zelt
