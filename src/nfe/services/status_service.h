// Asks whether the authority's service is running.
#pragma once

#include "nfe/services/nfe_web_service.h"

namespace zelt {

class TConsStatServ {
 public:
  // `ANameSpace` is the whole attribute.
  TConsStatServ(std::string_view AVersao, std::string_view ANameSpace, std::string_view AtagGrupoMsg, bool AGerarcUF)
      : Versao(AVersao), NameSpace(ANameSpace), tagGrupoMsg(AtagGrupoMsg), GerarcUF(AGerarcUF) {}

  std::string GerarXML() const;
  static std::string ObterNomeArquivo();

  std::string Versao, NameSpace, tagGrupoMsg;
  bool GerarcUF;
  TZeltTipoAmbiente tpAmb = TZeltTipoAmbiente::taProducao;
  int cUF = 0;
};

class TRetConsStatServ : public AnswerReader {
 public:
  DateTime dhRecbto;
  int tMed = 0;
  DateTime dhRetorno;
  std::string xObs;

 private:
  void Read(TZeltXmlNode root) override;
};

// Executar is true for status 107.
class TNFeStatusServico final : public TNFeWebService {
 public:
  explicit TNFeStatusServico(TZeltNFe& AOwner);

  void Clear() override;

  DateTime dhRecbto;
  int TMed = 0;  // the authority's average time, in seconds
  DateTime dhRetorno;
  std::string xObs;

 private:
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  void PreencherParamsIntegrador() override;
  bool TratarResposta() override;
  std::string DescreverRetorno() const override;
  std::string DescreverFalha(const std::exception& E) const override;
};

}  // namespace zelt
