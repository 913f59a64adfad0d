// Looks a taxpayer up in a state's register.
#pragma once

#include "common/object_list.h"
#include "nfe/services/nfe_web_service.h"

namespace zelt {

struct TConsCad {
  std::string GerarXML() const;  // with the first of IE, CNPJ and CPF that is set

  std::string UF, IE, CNPJ, CPF;
  std::string Versao;
};

struct TInfCadCollectionItem {
  std::string IE, CNPJ, CPF, UF;
  int cSit = 0;
  int indCredNFe = 0;
  int indCredCTe = 0;
  std::string xNome, xFant, xRegApur;
  int CNAE = 0;
  DateTime dIniAtiv, dUltSit, dBaixa;
  std::string IEUnica, IEAtual;
  std::string xLgr, nro, xCpl, xBairro;
  int cMun = 0;
  std::string xMun, CEP;
};
using TInfCadCollection = TZeltObjectList<TInfCadCollectionItem>;

class TRetConsCad : public AnswerReader {
 public:
  bool LerXML() { return LerXml(); }

  std::string UF, IE, CNPJ, CPF;
  DateTime dhCons;
  TInfCadCollection InfCad;

 private:
  void Read(TZeltXmlNode root) override;
};

// Executar is true for the statuses 111 and 112.
class TNFeConsultaCadastro : public TNFeWebService {
 public:
  explicit TNFeConsultaCadastro(TZeltNFe& AOwner);

  void Clear() override;

  std::string UF;  // takes the configured state when empty
  // Giving one of these three a value empties the other two.
  const std::string& IE() const { return ie_; }
  void SetIE(std::string_view value) { Identify(ie_, value); }
  const std::string& CNPJ() const { return cnpj_; }
  void SetCNPJ(std::string_view value) { Identify(cnpj_, value); }
  const std::string& CPF() const { return cpf_; }
  void SetCPF(std::string_view value) { Identify(cpf_, value); }

  DateTime DhCons;
  TRetConsCad RetConsCad;

 protected:
  void PrepararServico() override;
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  void PreencherParamsIntegrador() override;
  bool TratarResposta() override;
  std::string DescreverRetorno() const override;
  void EncerrarServico() override;
  std::string MontarUFCabecalho() const override;

 private:
  void Identify(std::string& identifier, std::string_view value);
  bool WrapsRequest() const;

  std::string ie_, cnpj_, cpf_;
  std::string saved_body_element_;
};

}  // namespace zelt
