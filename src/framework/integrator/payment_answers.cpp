#include "framework/integrator/payment_answers.h"

#include "document/xml/text_reader.h"

namespace zelt {
namespace {

using enum TZeltTipoCampo;

// An answer of one value may come without any markup around it.
std::string SoleValue(const TLeitor& reader) {
  const std::string& text = reader.Grupo;
  const bool bare = FindText(text, "retorno") == text.npos && FindText(text, "Integrador") == text.npos;
  return bare ? text : reader.rCampo<tcStr>("retorno");
}

}  // namespace

void PaymentAnswer::SetXML(std::string_view xml) {
  xml_ = xml;
  Read(xml_);
}

void PaymentAnswer::Read(std::string_view xml) {
  TLeitor reader;
  reader.Grupo = xml;
  LerXml(reader);
  IntegradorResposta.LerResposta(xml);
}

void TRespostaPagamento::LerXml(const TLeitor& reader) {
  IDPagamento = reader.rCampo<tcInt>("IDPagamento");
  Mensagem = reader.rCampo<tcStr>("Mensagem");
  StatusPagamento = reader.rCampo<tcStr>("StatusPagamento");
  Retorno = reader.rCampo<tcStr>("retorno");
}

void TRespostaStatusPagamento::LerXml(const TLeitor& reader) { Retorno = SoleValue(reader); }

void TRespostaVerificarStatusValidador::LerXml(const TLeitor& reader) {
  CodigoAutorizacao = reader.rCampo<tcStr>("CodigoAutorizacao");
  Bin = reader.rCampo<tcStr>("Bin");
  DonoCartao = reader.rCampo<tcStr>("DonoCartao");
  DataExpiracao = reader.rCampo<tcStr>("DataExpiracao");
  InstituicaoFinanceira = reader.rCampo<tcStr>("InstituicaoFinanceira");
  Parcelas = reader.rCampo<tcInt>("Parcelas");
  UltimosQuatroDigitos = reader.rCampo<tcInt>("UltimosQuatroDigitos");
  CodigoPagamento = reader.rCampo<tcStr>("CodigoPagamento");
  ValorPagamento = reader.rCampo<tcDe2>("ValorPagamento");
  IDFila = reader.rCampo<tcInt>("idFila");
  Tipo = reader.rCampo<tcStr>("Tipo");
  Retorno = reader.rCampo<tcStr>("retorno");
}

void TRetornoRespostaFiscal::LerXml(const TLeitor& reader) { IdRespostaFiscal = SoleValue(reader); }

}  // namespace zelt
