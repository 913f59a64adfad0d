#include "framework/integrator/payment_requests.h"

#include "common/numbers.h"
#include "document/xml/text_reader.h"
#include "framework/integrator/envelope.h"

namespace zelt {
namespace {

using enum TZeltTipoCampo;

void WriteRequest(TGerador& generator, const PaymentRequest& request, std::string_view method,
                  std::initializer_list<TParametro> parameters) {
  const TParametro constructor[] = {{kValidatorKeyName, request.ChaveAcessoValidador}};
  WriteEnvelope(generator, {request.Identificador, "VFP-e", method}, parameters, constructor);
}

template <class Request>
std::string XmlOf(const Request& request) {
  PaymentWriter<Request> writer(request);
  writer.GerarXml();
  return writer.Gerador.ArquivoFormatoXML;
}

// A field is a parameter, as we write it, or an element of its own name.
template <TZeltTipoCampo Kind>
auto ReadField(std::string_view xml, std::string_view name) {
  const std::string_view value = FindParameterValue(xml, name);
  TLeitor reader;
  reader.Grupo = value.empty() ? xml : value;
  return reader.rCampo<Kind>(value.empty() ? name : "Valor");
}

}  // namespace

void TEnviarPagamento::Clear() { SetAsXMLString({}); }

void TEnviarPagamento::SetAsXMLString(std::string_view XML) {
  Identificador = ReadField<tcInt>(XML, "Identificador");
  ChaveAcessoValidador = ReadField<tcStr>(XML, kValidatorKeyName);
  ChaveRequisicao = ReadField<tcStr>(XML, "ChaveRequisicao");
  Estabelecimento = ReadField<tcStr>(XML, "Estabelecimento");
  SerialPOS = ReadField<tcStr>(XML, "SerialPOS");
  CNPJ = ReadField<tcStr>(XML, "CNPJ");
  IcmsBase = ReadField<tcDe2>(XML, "IcmsBase");
  ValorTotalVenda = ReadField<tcDe2>(XML, "ValorTotalVenda");
}

void TEnviarPagamento::Write(TGerador& generator) const {
  const std::string comma_total = FloatParaTexto(ValorTotalVenda, ',');
  const bool with_comma = !ChaveAcessoValidador.empty() && ChaveAcessoValidador == DecimalCommaValidatorKey;
  WriteRequest(generator, *this, kMethod,
               {
                   {"ChaveRequisicao", ChaveRequisicao},
                   {"Estabelecimento", Estabelecimento},
                   {"SerialPos", SerialPOS},
                   {"Cnpj", CNPJ},
                   {"IcmsBase", IcmsBase, tcDe2},
                   with_comma ? TParametro{"ValorTotalVenda", comma_total}
                              : TParametro{"ValorTotalVenda", ValorTotalVenda, tcDe2},
                   {"HabilitarMultiplosPagamentos", HabilitarMultiplosPagamentos, tcBoolStr},
                   {"HabilitarControleAntiFraude", HabilitarControleAntiFraude, tcBoolStr},
                   {"CodigoMoeda", CodigoMoeda},
                   {"EmitirCupomNFCE", EmitirCupomNFCE, tcBoolStr},
                   {"OrigemPagamento", OrigemPagamento},
               });
}

void TStatusPagamento::Write(TGerador& generator) const {
  WriteRequest(generator, *this, kMethod,
               {
                   {"CodigoAutorizacao", CodigoAutorizacao},
                   {"Bin", Bin},
                   {"DonoCartao", DonoCartao},
                   {"DataExpiracao", DataExpiracao},
                   {"InstituicaoFinanceira", InstituicaoFinanceira},
                   {"Parcelas", Parcelas, tcInt},
                   {"CodigoPagamento", CodigoPagamento},
                   {"ValorPagamento", ValorPagamento, tcDe2},
                   {"idFila", IDFila, tcInt},
                   {"Tipo", Tipo},
                   {"UltimosQuatroDigitos", UltimosQuatroDigitos, tcInt},
               });
}

void TVerificarStatusValidador::Write(TGerador& generator) const {
  WriteRequest(generator, *this, kMethod, {{"idFila", IDFila, tcInt}, {"cnpj", CNPJ}});
}

void TRespostaFiscal::Write(TGerador& generator) const {
  WriteRequest(generator, *this, kMethod,
               {
                   {"idFila", IDFila, tcInt},
                   {"ChaveAcesso", ChaveAcesso},
                   {"Nsu", Nsu},
                   {"NumerodeAprovacao", NumerodeAprovacao},
                   {"Bandeira", Bandeira},
                   {"Adquirente", Adquirente},
                   {"CNPJ", CNPJ},
                   {"ImpressaoFiscal", ImpressaoFiscal},
                   {"NumeroDocumento", NumeroDocumento},
               });
}

std::string TEnviarPagamento::AsXMLString() const { return XmlOf(*this); }
std::string TStatusPagamento::AsXMLString() const { return XmlOf(*this); }
std::string TVerificarStatusValidador::AsXMLString() const { return XmlOf(*this); }
std::string TRespostaFiscal::AsXMLString() const { return XmlOf(*this); }

}  // namespace zelt
