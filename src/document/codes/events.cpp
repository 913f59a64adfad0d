#include "document/codes/events.h"

#include <string>
#include <vector>

#include "common/strings.h"

namespace zelt {
namespace {

using enum TZeltTipoEvento;

struct EventType {
  TZeltTipoEvento type;
  std::string_view code;
  std::string_view name;
  bool of_nfe = false;
};

constexpr bool kNFe = true;

constexpr EventType kEventTypes[] = {
    {teNaoMapeado, "-99999", "NaoMapeado", kNFe},
    {teCCe, "110110", "CCe", kNFe},
    {teCancelamento, "110111", "Cancelamento", kNFe},
    {teManifDestConfirmacao, "210200", "ManifDestConfirmacao", kNFe},
    {teManifDestCiencia, "210210", "ManifDestCiencia", kNFe},
    {teManifDestDesconhecimento, "210220", "ManifDestDesconhecimento", kNFe},
    {teManifDestOperNaoRealizada, "210240", "ManifDestOperNaoRealizada", kNFe},
    {teEncerramento, "110112", "Encerramento"},
    {teEPEC, "110113", "EPEC"},
    {teInclusaoCondutor, "110114", "InclusaoCondutor"},
    {teMultiModal, "110160", "MultiModal"},
    {teRegistroPassagem, "310620", "RegistroPassagem"},
    {teRegistroPassagemBRId, "510620", "RegistroPassagemBRId"},
    {teEPECNFe, "110140", "EPECNFe", kNFe},
    {teRegistroCTe, "610600", "RegistroCTe", kNFe},
    {teRegistroPassagemNFeCancelado, "610501", "RegistroPassagemNFeCancelado"},
    {teRegistroPassagemNFeRFID, "610550", "RegistroPassagemNFeRFID"},
    {teCTeCancelado, "610601", "CTeCancelado", kNFe},
    {teMDFeCancelado, "610611", "MDFeCancelado"},
    {teVistoriaSuframa, "990900", "VistoriaSuframa", kNFe},
    {tePedProrrog1, "111500", "PedProrrog1", kNFe},
    {tePedProrrog2, "111501", "PedProrrog2", kNFe},
    {teCanPedProrrog1, "111502", "CanPedProrrog1", kNFe},
    {teCanPedProrrog2, "111503", "CanPedProrrog2", kNFe},
    {teEventoFiscoPP1, "411500", "EventoFiscoPP1"},
    {teEventoFiscoPP2, "411501", "EventoFiscoPP2"},
    {teEventoFiscoCPP1, "411502", "EventoFiscoCPP1"},
    {teEventoFiscoCPP2, "411503", "EventoFiscoCPP2"},
    {teRegistroPassagemNFe, "610500", "RegistroPassagemNFe", kNFe},
    {teConfInternalizacao, "990910", "ConfInternalizacao", kNFe},
    {teCTeAutorizado, "000000", "CTeAutorizado"},
    {teMDFeAutorizado, "610610", "MDFeAutorizado", kNFe},
    {tePrestDesacordo, "610110", "PrestDesacordo"},
    {teGTV, "110170", "GTV"},
    {teMDFeAutorizado2, "310610", "MDFeAutorizado2"},
    {teNaoEmbarque, "110115", "NaoEmbarque"},
    {teMDFeCancelado2, "310611", "MDFeCancelado2"},
    {teMDFeAutorizadoComCTe, "610614", "MDFeAutorizadoComCTe", kNFe},
    {teRegPasNfeProMDFe, "610510", "RegPasNfeProMDFe", kNFe},
    {teRegPasNfeProMDFeCte, "610514", "RegPasNfeProMDFeCte", kNFe},
    {teRegPasAutMDFeComCte, "610554", "RegPasAutMDFeComCte", kNFe},
    {teCancelamentoMDFeAutComCTe, "610615", "CancelamentoMDFeAutComCTe", kNFe},
    {teAverbacaoExportacao, "790700", "AverbacaoExportacao", kNFe},
    {teAutCteComplementar, "240130", "AutCteComplementar"},
    {teCancCteComplementar, "240131", "CancCteComplementar"},
    {teCTeSubstituicao, "240140", "CTeSubstituicao"},
    {teCTeAnulacao, "240150", "CTeAnulacao"},
    {teLiberacaoEPEC, "240160", "LiberacaoEPEC"},
    {teLiberacaoPrazoCanc, "240170", "LiberacaoPrazoCanc"},
    {teAutorizadoRedespacho, "440130", "AutorizadoRedespacho"},
    {teautorizadoRedespIntermed, "440140", "AutorizadoRedespIntermed"},
    {teAutorizadoSubcontratacao, "440150", "AutorizadoSubcontratacao"},
    {teautorizadoServMultimodal, "440160", "AutorizadoServMultimodal"},
    {teCancSubst, "110112", "CancelamentoPorSubstituicao", kNFe},
    {teAlteracaoPoltrona, "110116", "AlteracaoPoltrona"},
    {teComprEntrega, "110180", "", kNFe},
    {teCancComprEntrega, "110181", ""},
    {teInclusaoDFe, "110115", ""},
    {teAutorizadoSubstituicao, "240140", ""},
    {teAutorizadoAjuste, "240150", ""},
    {teLiberacaoPrazoCancelado, "240170", ""},
    {tePagamentoOperacao, "110116", ""},
    {teExcessoBagagem, "110117", "ExcessoBagagem"},
    {teEncerramentoFisco, "310112", "EncerramentoFisco"},
    {teComprEntregaNFe, "110130", "ComprEntregaNFe", kNFe},
    {teCancComprEntregaNFe, "110131", "CancComprEntregaNFe", kNFe},
    {teAtorInteressadoNFe, "110150", "AtorInteressadoNFe", kNFe},
    {teComprEntregaCTe, "610130", "ComprEntregaCTe", kNFe},
    {teCancComprEntregaCTe, "610131", "CancComprEntregaCTe", kNFe},
    {teConfirmaServMDFe, "110117", ""},
    {teAlteracaoPagtoServMDFe, "110118", ""},
    {teCancPrestDesacordo, "610111", "CancPrestDesacordo"},
    {teInsucessoEntregaCTe, "110190", "InsucessoEntregaCTe"},
    {teCancInsucessoEntregaCTe, "110191", "CancInsucessoEntregaCTe"},
    {teInsucessoEntregaNFe, "110192", "", kNFe},
    {teCancInsucessoEntregaNFe, "110193", "", kNFe},
    {teConcFinanceira, "110750", "ConcFinanceira", kNFe},
    {teCancConcFinanceira, "110751", "CancConcFinanceira", kNFe},
    {teRegistroPassagemMDFe, "510630", "RegistroPassagemMDFe", kNFe},
    {teCancGenerico, "110001", "CancGenerico", kNFe},
    {tePagIntegLibCredPresAdq, "112110", "PagIntegLibCredPresAdq", kNFe},
    {teImporALCZFM, "112120", "ImporALCZFM", kNFe},
    {tePerecPerdaRouboFurtoTranspContratFornec, "112130", "PerecPerdaRouboFurtoTranspContratFornec", kNFe},
    {teFornecNaoRealizPagAntec, "112140", "FornecNaoRealizPagAntec", kNFe},
    {teSolicApropCredPres, "211110", "SolicApropCredPres", kNFe},
    {teDestItemConsPessoal, "211120", "DestItemConsPessoal", kNFe},
    {tePerecPerdaRouboFurtoTranspContratAqu, "211124", "PerecPerdaRouboFurtoTranspContratAqu", kNFe},
    {teAceiteDebitoApuracaoNotaCredito, "211128", "AceiteDebitoApuracaoNotaCredito", kNFe},
    {teImobilizacaoItem, "211130", "ImobilizacaoItem", kNFe},
    {teSolicApropCredCombustivel, "211140", "SolicApropCredCombustivel", kNFe},
    {teSolicApropCredBensServicos, "211150", "SolicApropCredBensServicos", kNFe},
    {teManifPedTransfCredIBSSucessao, "212110", "ManifPedTransfCredIBSSucessao", kNFe},
    {teManifPedTransfCredCBSSucessao, "212120", "ManifPedTransfCredCBSSucessao", kNFe},
};

const EventType& Find(TZeltTipoEvento type) {
  static constexpr EventType kUnknown{};
  for (const EventType& row : kEventTypes) {
    if (row.type == type) return row;
  }
  return kUnknown;
}

struct Converter {
  std::string document_kind;
  TStrToTpEvento convert;
};

std::vector<Converter>& Converters() {
  static std::vector<Converter> converters = {{"NFe", FromCode<TZeltTipoEvento>}};
  return converters;
}

const Converter* FindConverter(std::string_view nome_dfe) {
  for (const Converter& converter : Converters()) {
    if (SameText(converter.document_kind, nome_dfe)) return &converter;
  }
  return nullptr;
}

}  // namespace

template <>
std::string_view ToCode<TZeltTipoEvento>(TZeltTipoEvento value) {
  return Find(value).code;
}

template <>
std::optional<TZeltTipoEvento> FromCode<TZeltTipoEvento>(std::string_view text) {
  for (const EventType& row : kEventTypes) {
    if (row.of_nfe && row.code == text) return row.type;
  }
  return std::nullopt;
}

std::string_view TipoEventoParaNome(TZeltTipoEvento tipo) { return Find(tipo).name; }

// A host that registers again on every start must not grow the list.
void RegistrarConversorTipoEvento(TStrToTpEvento conversor, std::string_view nome_dfe) {
  if (!FindConverter(nome_dfe)) Converters().push_back({std::string(nome_dfe), conversor});
}

std::optional<TZeltTipoEvento> CodigoParaTipoEventoDFe(std::string_view codigo, std::string_view nome_dfe) {
  const Converter* converter = FindConverter(nome_dfe);
  return converter ? converter->convert(codigo) : std::nullopt;
}

}  // namespace zelt
