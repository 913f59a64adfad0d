// The web services, the schemas of their requests and the codes of their answers.
#pragma once

#include "document/codes/code_table.h"

namespace zelt {

enum class TSchemaNFe : std::uint8_t {
  schErro,
  schNfe,
  schcancNFe,
  schInutNFe,
  schEnvCCe,
  schEnvEventoCancNFe,
  schEnvConfRecebto,
  schEnvEPEC,
  schconsReciNFe,
  schconsSitNFe,
  schconsStatServ,
  schconsCad,
  schenvEvento,
  schconsNFeDest,
  schdownloadNFe,
  schretEnviNFe,
  schadmCscNFCe,
  schdistDFeInt,
  scheventoEPEC,
  schCancSubst,
  schPedProrrog1,
  schPedProrrog2,
  schCanPedProrrog1,
  schCanPedProrrog2,
  schManifDestConfirmacao,
  schManifDestCiencia,
  schManifDestDesconhecimento,
  schManifDestOperNaoRealizada,
  schCompEntrega,
  schCancCompEntrega,
  schAtorInteressadoNFe,
  schInsucessoEntregaNFe,
  schCancInsucessoEntregaNFe,
  schConcFinanceira,
  schCancConcFinanceira,
  schCancGenerico,
  schPagIntegLibCredPresAdq,
  schImporALCZFM,
  schPerecPerdaRouboFurtoTranspContratFornec,
  schFornecNaoRealizPagAntec,
  schSolicApropCredPres,
  schDestItemConsPessoal,
  schPerecPerdaRouboFurtoTranspContratAqu,
  schAceiteDebitoApuracaoNotaCredito,
  schImobilizacaoItem,
  schSolicApropCredCombustivel,
  schSolicApropCredBensServicos,
  schManifPedTransfCredIBSSucessao,
  schManifPedTransfCredCBSSucessao
};
// The names start the schemas' file names.
template <>
inline constexpr auto kCodes<TSchemaNFe> =
    Codes("Erro", "Nfe", "cancNFe", "InutNFe", "EnvCCe", "EnvEventoCancNFe", "EnvConfRecebto", "EnvEPEC", "consReciNFe",
          "consSitNFe", "consStatServ", "consCad", "envEvento", "consNFeDest", "downloadNFe", "retEnviNFe",
          "admCscNFCe", "distDFeInt", "eventoEPEC", "CancSubst", "PedProrrog1", "PedProrrog2", "CanPedProrrog1",
          "CanPedProrrog2", "ManifDestConfirmacao", "ManifDestCiencia", "ManifDestDesconhecimento",
          "ManifDestOperNaoRealizada", "CompEntrega", "CancCompEntrega", "AtorInteressadoNFe", "InsucessoEntregaNFe",
          "CancInsucessoEntregaNFe", "ConcFinanceira", "CancConcFinanceira", "CancGenerico", "PagIntegLibCredPresAdq",
          "ImporALCZFM", "PerecPerdaRouboFurtoTranspContratFornec", "FornecNaoRealizPagAntec", "SolicApropCredPres",
          "DestItemConsPessoal", "PerecPerdaRouboFurtoTranspContratAqu", "AceiteDebitoApuracaoNotaCredito",
          "ImobilizacaoItem", "SolicApropCredCombustivel", "SolicApropCredBensServicos",
          "ManifPedTransfCredIBSSucessao", "ManifPedTransfCredCBSSucessao");
inline constexpr auto& SchemaNFeParaNome = ToCode<TSchemaNFe>;
std::string_view SchemaEventoParaTexto(TSchemaNFe schema);  // "e110111"; empty for what is not an event

// The codes are the keys of the address table; the three URLs have none.
enum class TLayOut : std::uint8_t {
  LayNfeRecepcao,
  LayNfeRetRecepcao,
  LayNfeCancelamento,
  LayNfeInutilizacao,
  LayNfeConsulta,
  LayNfeStatusServico,
  LayNfeCadastro,
  LayNFeCCe,
  LayNFeEvento,
  LayNFeEventoAN,
  LayNFeConsNFeDest,
  LayNFeDownloadNFe,
  LayNfeAutorizacao,
  LayNfeRetAutorizacao,
  LayAdministrarCSCNFCe,
  LayDistDFeInt,
  LayNFCeEPEC,
  LayNFeURLQRCode,
  LayURLConsultaNFe,
  LayURLConsultaNFCe
};
template <>
inline constexpr auto kCodes<TLayOut> = Codes("NfeRecepcao", "NfeRetRecepcao", "NfeCancelamento", "NfeInutilizacao",
                                              "NfeConsultaProtocolo", "NfeStatusServico", "NfeConsultaCadastro",
                                              "RecepcaoEvento", "RecepcaoEvento", "RecepcaoEvento", "NfeConsultaDest",
                                              "NfeDownloadNF", "NfeAutorizacao", "NfeRetAutorizacao",
                                              "AdministrarCSCNFCe", "NFeDistribuicaoDFe", "EventoEPEC");
inline constexpr auto& LayOutParaServico = ToCode<TLayOut>;
inline constexpr auto& ServicoParaLayOut = FromCodeOrFallback<TLayOut>;
TSchemaNFe LayOutParaSchemaNFe(TLayOut layout);

// The schema of a document that the distribution service returns.
enum class TSchemaDFe : std::uint8_t {
  schresNFe,
  schresEvento,
  schprocNFe,
  schprocEventoNFe,
  schresCTe,
  schprocCTe,
  schprocCTeOS,
  schprocEventoCTe,
  schresMDFe,
  schprocMDFe,
  schprocEventoMDFe,
  schresBPe,
  schprocBPe,
  schprocEventoBPe,
  schprocGTVe,
  schprocCTeSimp
};
template <>
inline constexpr auto kCodes<TSchemaDFe> = Codes("resNFe", "resEvento", "procNFe", "procEventoNFe", "resCTe", "procCTe",
                                                 "procCTeOS", "procEventoCTe", "resMDFe", "procMDFe", "procEventoMDFe",
                                                 "resBPe", "procBPe", "procEventoBPe", "procGTVe", "procCTeSimp");
TSchemaDFe NomeSchemaParaSchemaDFe(std::string_view nome);  // from "resNFe_v1.01.xsd"; throws when unknown

enum class TSituacaoDFe : std::uint8_t { snAutorizado, snDenegado, snCancelado, snEncerrado };
template <>
inline constexpr auto kCodes<TSituacaoDFe> = Codes("1", "2", "3", "4");
inline constexpr auto& SituacaoDFeParaTexto = ToCode<TSituacaoDFe>;
inline constexpr auto& TextoParaSituacaoDFe = FromCodeOrFallback<TSituacaoDFe>;

enum class TqrmIndOperacao : std::uint8_t { ioConsultaCSC, ioNovoCSC, ioRevogaCSC };
template <>
inline constexpr auto kCodes<TqrmIndOperacao> = Codes("1", "2", "3");
inline constexpr auto& IndOperacaoParaTexto = ToCode<TqrmIndOperacao>;
inline constexpr auto& TextoParaIndOperacao = FromCodeOrFallback<TqrmIndOperacao>;

}  // namespace zelt
