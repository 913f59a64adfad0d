/*
 * Supplies the texts and default values that an event works out from its type and its key.
 * DescEvento and DescricaoTipoEvento both look the type up in one table through Describe, and each
 * takes a different column of the row. The getters of TInfEvento store nothing, so a change to
 * tpEvento or chNFe shows at the next call. SetxCondUso instead resolves its default when it is
 * called and keeps the result.
 */
#include "nfe/events/event.h"

#include "common/text.h"

namespace zelt {
namespace {

using enum TZeltTipoEvento;

// The pieces join into one string, so the space that ends each of the first four keeps words
// apart. SetxCondUso stores this text whenever it is given an empty one.
constexpr char kStandardConditionOfUse[] =
    "A Carta de Correcao e disciplinada pelo paragrafo 1o-A do art. 7o do Convenio S/N, de 15 de dezembro de 1970 e "
    "pode ser utilizada para regularizacao de erro ocorrido na emissao de documento fiscal, desde que o erro nao "
    "esteja relacionado com: I - as variaveis que determinam o valor do imposto tais como: base de calculo, aliquota, "
    "diferenca de preco, quantidade, valor da operacao ou da prestacao; II - a correcao de dados cadastrais que "
    "implique mudanca do remetente ou do destinatario; III - a data de emissao ou de saida.";

struct Description {
  TZeltTipoEvento type;
  std::string_view in_layout;
  // A row that gives only two values uses its layout text in reports too: {teEPEC, "EPEC"} yields
  // "EPEC" for both.
  std::string_view in_report = in_layout;
};

// The views point to string literals, which live as long as the program, so a row can be copied
// freely. A type should have one row, since the search stops at the first match.
constexpr Description kDescriptions[] = {
    {teCCe, "Carta de Correcao", "CARTA DE CORREÇÃO ELETRÔNICA"},
    {teCancelamento, "Cancelamento", "CANCELAMENTO DE NF-e"},
    {teManifDestConfirmacao, "Confirmacao da Operacao", "CONFIRMAÇÃO DA OPERAÇÃO"},
    {teManifDestCiencia, "Ciencia da Operacao", "CIÊNCIA DA OPERAÇÃO"},
    {teManifDestDesconhecimento, "Desconhecimento da Operacao", "DESCONHECIMENTO DA OPERAÇÃO"},
    {teManifDestOperNaoRealizada, "Operacao nao Realizada", "OPERAÇÃO NÃO REALIZADA"},
    {teEncerramento, "Encerramento", "ENCERRAMENTO"},
    {teEPEC, "EPEC"},
    {teEPECNFe, "EPEC"},
    {teInclusaoCondutor, "Inclusao Condutor", "INCLUSAO CONDUTOR"},
    {teMultiModal, "Registro Multimodal", "REGISTRO MULTIMODAL"},
    {teRegistroPassagem, "Registro de Passagem", "REGISTRO DE PASSAGEM"},
    {teRegistroPassagemBRId, "Registro de Passagem BRId", "REGISTRO DE PASSAGEM BRId"},
    {teRegistroPassagemNFe, "Registro de Passagem NF-e", "REGISTRO DE PASSAGEM NF-e"},
    {teCancGenerico, "Cancelamento de Evento", "Evento de Cancelamento"},
    {teRegistroCTe, "CT-e Autorizado para NF-e"},
    {teRegistroPassagemNFeCancelado, "Registro de Passagem para NF-e Cancelado"},
    {teRegistroPassagemNFeRFID, "Registro de Passagem para NF-e RFID"},
    {teCTeCancelado, "CT-e Cancelado"},
    {teMDFeCancelado, "MDF-e Cancelado"},
    {teMDFeCancelado2, "MDF-e Cancelado"},
    {teVistoriaSuframa, "Vistoria SUFRAMA"},
    {tePedProrrog1, "Pedido de Prorrogacao"},
    {tePedProrrog2, "Pedido de Prorrogacao"},
    {teCanPedProrrog1, "Cancelamento de Pedido de Prorrogacao"},
    {teCanPedProrrog2, "Cancelamento de Pedido de Prorrogacao"},
    {teEventoFiscoPP1, "Evento Fisco"},
    {teEventoFiscoPP2, "Evento Fisco"},
    {teEventoFiscoCPP1, "Evento Fisco"},
    {teEventoFiscoCPP2, "Evento Fisco"},
    {teConfInternalizacao, "Confirmacao de Internalizacao da Mercadoria na SUFRAMA"},
    {teCTeAutorizado, "CT-e Autorizado"},
    {teMDFeAutorizado, "MDF-e Autorizado"},
    {teMDFeAutorizado2, "MDF-e Autorizado"},
    {teCancSubst, "Cancelamento por substituicao"},
    {teComprEntrega, "Comprovante de Entrega do CT-e"},
    {teComprEntregaNFe, "Comprovante de Entrega da NF-e"},
    {teCancComprEntregaNFe, "Cancelamento Comprovante de Entrega da NF-e"},
    {teAtorInteressadoNFe, "Ator interessado na NF-e"},
    {teInsucessoEntregaNFe, "Insucesso na Entrega da NF-e"},
    {teCancInsucessoEntregaNFe, "Cancelamento Insucesso na Entrega da NF-e"},
    {teConcFinanceira, "ECONF"},
    {teCancConcFinanceira, "Cancelamento Conciliação Financeira"},
    {tePagIntegLibCredPresAdq, "Informação de efetivo pagamento integral para liberar crédito presumido do adquirente"},
    {teImporALCZFM, "Importação em ALC/ZFM não convertida em isenção"},
    {tePerecPerdaRouboFurtoTranspContratFornec,
     "Perecimento, perda, roubo ou furto durante o transporte contratado pelo fornecedor"},
    {teFornecNaoRealizPagAntec, "Fornecimento não realizado com pagamento antecipado"},
    {teSolicApropCredPres, "Solicitação de Apropriação de crédito presumido"},
    {teDestItemConsPessoal, "Destinação de item para consumo pessoal"},
    {tePerecPerdaRouboFurtoTranspContratAqu,
     "Perecimento, perda, roubo ou furto durante o transporte contratado pelo adquirente"},
    {teAceiteDebitoApuracaoNotaCredito, "Aceite de débito na apuração por emissão de nota de crédito"},
    {teImobilizacaoItem, "Imobilização de Item"},
    {teSolicApropCredCombustivel, "Solicitação de Apropriação de Crédito de Combustível"},
    {teSolicApropCredBensServicos,
     "Solicitação de Apropriação de Crédito para bens e serviços que dependem de atividade do adquirente"},
    {teManifPedTransfCredIBSSucessao, ""},
    {teManifPedTransfCredCBSSucessao, ""},
};

// Searches the rows in order and returns a copy. A type with no row gets an empty layout text and
// "Não Definido" for reports, so callers need no failure branch. A row whose layout text is ""
// counts as found, and its report text is then empty as well.
Description Describe(TZeltTipoEvento type) {
  for (const Description& row : kDescriptions) {
    if (row.type == type) return row;
  }
  return {type, "", "Não Definido"};
}

}  // namespace

void TDetEvento::SetxCondUso(std::string_view text) {
  condition_of_use_ = text.empty() ? kStandardConditionOfUse : text;
}

// Zero means that no code was set, so SetcOrgao(0) brings the fallback back. A key that starts
// with 35 then gives 35, and a key whose first two characters are not a number gives 0.
int TInfEvento::cOrgao() const { return authority_ != 0 ? authority_ : StrToIntDef(EsquerdaTexto(chNFe, 2), 0); }

// Empty for a type that has no row in the table.
std::string TInfEvento::DescEvento() const { return std::string(Describe(tpEvento).in_layout); }

// GerarXml builds the event's identifier from this code, and WriteIdentification writes the same
// code as tpEvento, so the two agree.
std::string TInfEvento::TipoEvento() const { return std::string(TipoEventoParaCodigo(tpEvento)); }

// Static, so a report can name a type without having an event at hand.
std::string TInfEvento::DescricaoTipoEvento(TZeltTipoEvento TipoEvento) {
  return std::string(Describe(TipoEvento).in_report);
}

}  // namespace zelt
