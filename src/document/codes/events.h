// Event types and the codes that events carry.
#pragma once

#include "document/codes/code_table.h"

namespace zelt {

enum class TZeltTipoEvento : std::uint8_t {
  teNaoMapeado,
  teCCe,
  teCancelamento,
  teManifDestConfirmacao,
  teManifDestCiencia,
  teManifDestDesconhecimento,
  teManifDestOperNaoRealizada,
  teEncerramento,
  teEPEC,
  teInclusaoCondutor,
  teMultiModal,
  teRegistroPassagem,
  teRegistroPassagemBRId,
  teEPECNFe,
  teRegistroCTe,
  teRegistroPassagemNFeCancelado,
  teRegistroPassagemNFeRFID,
  teCTeCancelado,
  teMDFeCancelado,
  teVistoriaSuframa,
  tePedProrrog1,
  tePedProrrog2,
  teCanPedProrrog1,
  teCanPedProrrog2,
  teEventoFiscoPP1,
  teEventoFiscoPP2,
  teEventoFiscoCPP1,
  teEventoFiscoCPP2,
  teRegistroPassagemNFe,
  teConfInternalizacao,
  teCTeAutorizado,
  teMDFeAutorizado,
  tePrestDesacordo,
  teGTV,
  teMDFeAutorizado2,
  teNaoEmbarque,
  teMDFeCancelado2,
  teMDFeAutorizadoComCTe,
  teRegPasNfeProMDFe,
  teRegPasNfeProMDFeCte,
  teRegPasAutMDFeComCte,
  teCancelamentoMDFeAutComCTe,
  teAverbacaoExportacao,
  teAutCteComplementar,
  teCancCteComplementar,
  teCTeSubstituicao,
  teCTeAnulacao,
  teLiberacaoEPEC,
  teLiberacaoPrazoCanc,
  teAutorizadoRedespacho,
  teautorizadoRedespIntermed,
  teAutorizadoSubcontratacao,
  teautorizadoServMultimodal,
  teCancSubst,
  teAlteracaoPoltrona,
  teComprEntrega,
  teCancComprEntrega,
  teInclusaoDFe,
  teAutorizadoSubstituicao,
  teAutorizadoAjuste,
  teLiberacaoPrazoCancelado,
  tePagamentoOperacao,
  teExcessoBagagem,
  teEncerramentoFisco,
  teComprEntregaNFe,
  teCancComprEntregaNFe,
  teAtorInteressadoNFe,
  teComprEntregaCTe,
  teCancComprEntregaCTe,
  teConfirmaServMDFe,
  teAlteracaoPagtoServMDFe,
  teCancPrestDesacordo,
  teInsucessoEntregaCTe,
  teCancInsucessoEntregaCTe,
  teInsucessoEntregaNFe,
  teCancInsucessoEntregaNFe,
  teConcFinanceira,
  teCancConcFinanceira,
  teRegistroPassagemMDFe,
  teCancGenerico,
  tePagIntegLibCredPresAdq,
  teImporALCZFM,
  tePerecPerdaRouboFurtoTranspContratFornec,
  teFornecNaoRealizPagAntec,
  teSolicApropCredPres,
  teDestItemConsPessoal,
  tePerecPerdaRouboFurtoTranspContratAqu,
  teAceiteDebitoApuracaoNotaCredito,
  teImobilizacaoItem,
  teSolicApropCredCombustivel,
  teSolicApropCredBensServicos,
  teManifPedTransfCredIBSSucessao,
  teManifPedTransfCredCBSSucessao
};
template <>
std::string_view ToCode<TZeltTipoEvento>(TZeltTipoEvento value);
// Kinds of document reuse each other's codes; this reads those of the NF-e.
template <>
std::optional<TZeltTipoEvento> FromCode<TZeltTipoEvento>(std::string_view text);
inline constexpr auto& TipoEventoParaCodigo = ToCode<TZeltTipoEvento>;
inline constexpr auto& TextoParaTipoEventoNFe = FromCodeOrFallback<TZeltTipoEvento>;
std::string_view TipoEventoParaNome(TZeltTipoEvento tipo);  // names the event's folder; some have none

using TStrToTpEvento = std::optional<TZeltTipoEvento> (*)(std::string_view codigo);

// Names ignore case, and the first converter of a name stays; "NFe" is always there. Not synchronized: register at
// start.
void RegistrarConversorTipoEvento(TStrToTpEvento conversor, std::string_view nome_dfe);
// Nothing for an unknown code or kind of document, which callers take as teNaoMapeado.
std::optional<TZeltTipoEvento> CodigoParaTipoEventoDFe(std::string_view codigo, std::string_view nome_dfe);

enum class TqrmTipoAutor : std::uint8_t {
  taEmpresaEmitente,
  taEmpresaDestinataria,
  taEmpresa,
  taFisco,
  taRFB,
  taOutros
};
template <>
inline constexpr auto kCodes<TqrmTipoAutor> = Codes("1", "2", "3", "5", "6", "9");
inline constexpr auto& TipoAutorParaTexto = ToCode<TqrmTipoAutor>;
inline constexpr auto& TextoParaTipoAutor = FromCodeOrFallback<TqrmTipoAutor>;

enum class TAutorizacao : std::uint8_t { taNaoPermite, taPermite, taNaoInformar };
template <>
inline constexpr auto kCodes<TAutorizacao> = Codes("0", "1", "");
inline constexpr auto& AutorizacaoParaTexto = ToCode<TAutorizacao>;
inline constexpr auto& TextoParaAutorizacao = FromCodeOrFallback<TAutorizacao>;

enum class TtpMotivo : std::uint8_t { tmNaoEncontrado, tmRecusa, tmInexistente, tmOutro };
template <>
inline constexpr auto kCodes<TtpMotivo> = Codes("1", "2", "3", "4");
inline constexpr auto& TpMotivoParaTexto = ToCode<TtpMotivo>;
inline constexpr auto& TextoParaTpMotivo = FromCodeOrFallback<TtpMotivo>;

enum class TIndAceitacao : std::uint8_t { iaNaoAceite, iaAceite };

}  // namespace zelt
