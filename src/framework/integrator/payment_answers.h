// The answers of the card-payment validator. Their codes are passed on as they come.
#pragma once

#include "framework/integrator/answer.h"

namespace zelt {

class TLeitor;

class PaymentAnswer {
 public:
  virtual ~PaymentAnswer() = default;

  void Clear() { Read({}); }  // keeps the raw text
  const std::string& XML() const { return xml_; }
  void SetXML(std::string_view xml);  // reads every field from it
  const std::string& AsXMLString() const { return xml_; }
  void SetAsXMLString(std::string_view xml) { SetXML(xml); }

  TIntegradorResposta IntegradorResposta;

 private:
  void Read(std::string_view xml);
  virtual void LerXml(const TLeitor& reader) = 0;

  std::string xml_;
};

class TRespostaPagamento : public PaymentAnswer {
 public:
  int IDPagamento = 0;
  std::string Mensagem;
  std::string StatusPagamento;
  std::string Retorno;

 private:
  void LerXml(const TLeitor& reader) override;
};

class TRespostaStatusPagamento : public PaymentAnswer {
 public:
  std::string Retorno;

 private:
  void LerXml(const TLeitor& reader) override;
};

class TRespostaVerificarStatusValidador : public PaymentAnswer {
 public:
  std::string CodigoAutorizacao;
  std::string Bin;
  std::string DonoCartao;
  std::string DataExpiracao;
  std::string InstituicaoFinanceira;
  int Parcelas = 0;
  int UltimosQuatroDigitos = 0;
  std::string CodigoPagamento;
  double ValorPagamento = 0;
  int IDFila = 0;
  std::string Tipo;
  std::string Retorno;

 private:
  void LerXml(const TLeitor& reader) override;
};

class TRetornoRespostaFiscal : public PaymentAnswer {
 public:
  std::string IdRespostaFiscal;

 private:
  void LerXml(const TLeitor& reader) override;
};

}  // namespace zelt
