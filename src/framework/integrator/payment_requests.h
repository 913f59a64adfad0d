// The requests to "VFP-e", the integrator's card-payment validator. A bad value draws an alert and is sent as it is.
#pragma once

#include "document/xml/text_generator.h"

namespace zelt {

struct PaymentRequest {
  int Identificador = 0;  // the session number, drawn when the request is sent
  std::string ChaveAcessoValidador;
};

struct TEnviarPagamento : PaymentRequest {
  static constexpr char kMethod[] = "EnviarPagamento";

  void Clear();  // keeps the flags, the currency and the origin, which do not change from sale to sale
  std::string AsXMLString() const;
  void SetAsXMLString(std::string_view XML);  // reads the fields that Clear resets
  void Write(TGerador& generator) const;

  std::string ChaveRequisicao;
  std::string Estabelecimento;
  std::string SerialPOS;
  std::string CNPJ;
  double IcmsBase = 0;
  double ValorTotalVenda = 0;
  bool HabilitarMultiplosPagamentos = false;
  bool HabilitarControleAntiFraude = false;
  std::string CodigoMoeda;
  bool EmitirCupomNFCE = false;
  std::string OrigemPagamento;
  // The validator with this key takes the sale's total with a decimal comma.
  std::string DecimalCommaValidatorKey = "7A1E40B9-D6C2-4F83-A05E-93B7C2E6D14F";
};

struct TStatusPagamento : PaymentRequest {
  static constexpr char kMethod[] = "EnviarStatusPagamento";

  void Clear() { *this = {}; }
  std::string AsXMLString() const;
  void Write(TGerador& generator) const;

  std::string CodigoAutorizacao;
  std::string Bin;
  std::string DonoCartao;
  std::string DataExpiracao;
  std::string InstituicaoFinanceira;
  int Parcelas = 0;
  std::string CodigoPagamento;
  double ValorPagamento = 0;
  int IDFila = 0;
  std::string Tipo;
  int UltimosQuatroDigitos = 0;
};

struct TVerificarStatusValidador : PaymentRequest {
  static constexpr char kMethod[] = "VerificarStatusValidador";

  void Clear() { *this = {}; }
  std::string AsXMLString() const;
  void Write(TGerador& generator) const;

  int IDFila = 0;
  std::string CNPJ;
};

struct TRespostaFiscal : PaymentRequest {
  static constexpr char kMethod[] = "RespostaFiscal";

  void Clear() { *this = {}; }
  std::string AsXMLString() const;
  void Write(TGerador& generator) const;

  int IDFila = 0;
  std::string ChaveAcesso;
  std::string Nsu;
  std::string NumerodeAprovacao;
  std::string Bandeira;
  std::string Adquirente;
  std::string CNPJ;
  std::string ImpressaoFiscal;
  std::string NumeroDocumento;
};

// For a caller that wants other options, or the alerts.
template <class Request>
class PaymentWriter {
 public:
  explicit PaymentWriter(const Request& request) : request_(request) {}

  TGeradorOpcoes& Opcoes() { return Gerador.Opcoes; }
  bool GerarXml() {
    request_.Write(Gerador);
    return Gerador.ListaDeAlertas.empty();
  }

  TGerador Gerador;

 private:
  const Request& request_;
};

using TEnviarPagamentoW = PaymentWriter<TEnviarPagamento>;
using TStatusPagamentoW = PaymentWriter<TStatusPagamento>;
using TVerificarStatusValidadorW = PaymentWriter<TVerificarStatusValidador>;
using TRespostaFiscalW = PaymentWriter<TRespostaFiscal>;

}  // namespace zelt
