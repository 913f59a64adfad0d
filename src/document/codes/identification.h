// Codes of the identification group and of the parties.
#pragma once

#include "document/codes/code_table.h"

namespace zelt {

inline constexpr int kBrazilCountryCode = 1058;

enum class TZeltTipoAmbiente : std::uint8_t { taProducao, taHomologacao };
template <>
inline constexpr auto kCodes<TZeltTipoAmbiente> = Codes("1", "2");
template <>
inline constexpr std::string_view kTypeName<TZeltTipoAmbiente> = "TZeltTipoAmbiente";
inline constexpr auto& TipoAmbienteParaCodigo = ToCode<TZeltTipoAmbiente>;
inline constexpr auto& TentarCodigoParaTipoAmbiente = FromCode<TZeltTipoAmbiente>;
inline constexpr auto& CodigoParaTipoAmbiente = FromCodeOrThrow<TZeltTipoAmbiente>;
inline constexpr auto& TipoAmbienteParaTexto = ToCode<TZeltTipoAmbiente>;
inline constexpr auto& TextoParaTipoAmbiente = FromCodeOrFallback<TZeltTipoAmbiente>;

enum class TZeltTipoEmissao : std::uint8_t {
  teNormal,
  teContingencia,
  teSCAN,
  teDPEC,
  teFSDA,
  teSVCAN,
  teSVCRS,
  teSVCSP,
  teOffLine
};
template <>
inline constexpr auto kCodes<TZeltTipoEmissao> = Codes("1", "2", "3", "4", "5", "6", "7", "8", "9");
inline constexpr auto& TipoEmissaoParaTexto = ToCode<TZeltTipoEmissao>;
inline constexpr auto& TextoParaTipoEmissao = FromCodeOrFallback<TZeltTipoEmissao>;

enum class TZeltTipoImpressao : std::uint8_t {
  tiSemGeracao,
  tiRetrato,
  tiPaisagem,
  tiSimplificado,
  tiNFCe,
  tiMsgEletronica
};
template <>
inline constexpr auto kCodes<TZeltTipoImpressao> = Codes("0", "1", "2", "3", "4", "5");
inline constexpr auto& TipoImpressaoParaCodigo = ToCode<TZeltTipoImpressao>;
inline constexpr auto& TipoImpressaoParaTexto = ToCode<TZeltTipoImpressao>;
inline constexpr auto& TextoParaTipoImpressao = FromCodeOrFallback<TZeltTipoImpressao>;

enum class TZeltProcessoEmissao : std::uint8_t {
  peAplicativoContribuinte,
  peAvulsaFisco,
  peAvulsaContribuinte,
  peContribuinteAplicativoFisco
};
template <>
inline constexpr auto kCodes<TZeltProcessoEmissao> = Codes("0", "1", "2", "3");
inline constexpr auto& ProcessoEmissaoParaCodigo = ToCode<TZeltProcessoEmissao>;
inline constexpr auto& ProcessoEmissaoParaTexto = ToCode<TZeltProcessoEmissao>;
inline constexpr auto& TextoParaProcessoEmissao = FromCodeOrFallback<TZeltProcessoEmissao>;

enum class TTipoNFe : std::uint8_t { tnEntrada, tnSaida };
template <>
inline constexpr auto kCodes<TTipoNFe> = Codes("0", "1");
inline constexpr auto& TipoNFeParaCodigo = ToCode<TTipoNFe>;
inline constexpr auto& TipoNFeParaTexto = ToCode<TTipoNFe>;
inline constexpr auto& TextoParaTipoNFe = FromCodeOrFallback<TTipoNFe>;

enum class TqrmFinalidadeNFe : std::uint8_t { fnNormal, fnComplementar, fnAjuste, fnDevolucao, fnCredito, fnDebito };
template <>
inline constexpr auto kCodes<TqrmFinalidadeNFe> = Codes("1", "2", "3", "4", "5", "6");
inline constexpr auto& FinalidadeNFeParaTexto = ToCode<TqrmFinalidadeNFe>;
inline constexpr auto& TextoParaFinalidadeNFe = FromCodeOrFallback<TqrmFinalidadeNFe>;

enum class TqrmDestinoOperacao : std::uint8_t { doInterna, doInterestadual, doExterior };
template <>
inline constexpr auto kCodes<TqrmDestinoOperacao> = Codes("1", "2", "3");
inline constexpr auto& DestinoOperacaoParaTexto = ToCode<TqrmDestinoOperacao>;
inline constexpr auto& TextoParaDestinoOperacao = FromCodeOrFallback<TqrmDestinoOperacao>;

enum class TqrmConsumidorFinal : std::uint8_t { cfNao, cfConsumidorFinal };
template <>
inline constexpr auto kCodes<TqrmConsumidorFinal> = Codes("0", "1");
inline constexpr auto& ConsumidorFinalParaTexto = ToCode<TqrmConsumidorFinal>;
inline constexpr auto& TextoParaConsumidorFinal = FromCodeOrFallback<TqrmConsumidorFinal>;

enum class TqrmPresencaComprador : std::uint8_t {
  pcNao,
  pcPresencial,
  pcInternet,
  pcTeleatendimento,
  pcEntregaDomicilio,
  pcPresencialForaEstabelecimento,
  pcOutros
};
template <>
inline constexpr auto kCodes<TqrmPresencaComprador> = Codes("0", "1", "2", "3", "4", "5", "9");
inline constexpr auto& PresencaCompradorParaTexto = ToCode<TqrmPresencaComprador>;
inline constexpr auto& TextoParaPresencaComprador = FromCodeOrFallback<TqrmPresencaComprador>;

enum class TindIntermed : std::uint8_t { iiSemOperacao, iiOperacaoSemIntermediador, iiOperacaoComIntermediador };
template <>
inline constexpr auto kCodes<TindIntermed> = Codes("", "0", "1");
inline constexpr auto& IndIntermedParaTexto = ToCode<TindIntermed>;
inline constexpr auto& TextoParaIndIntermed = FromCodeOrFallback<TindIntermed>;

enum class TqrmECFModRef : std::uint8_t { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };
template <>
inline constexpr auto kCodes<TqrmECFModRef> = Codes("", "2B", "2C", "2D");
inline constexpr auto& ECFModRefParaTexto = ToCode<TqrmECFModRef>;
inline constexpr auto& TextoParaECFModRef = FromCodeOrFallback<TqrmECFModRef>;

enum class TqrmCRT : std::uint8_t { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtMEI };
template <>
inline constexpr auto kCodes<TqrmCRT> = Codes("1", "2", "3", "4");
template <>
inline constexpr auto kFallback<TqrmCRT> = TqrmCRT::crtRegimeNormal;
template <>
inline constexpr std::optional<TqrmCRT> kWhenEmpty<TqrmCRT> = TqrmCRT::crtRegimeNormal;
inline constexpr auto& CRTParaTexto = ToCode<TqrmCRT>;
inline constexpr auto& TextoParaCRT = FromCodeOrFallback<TqrmCRT>;

enum class TindIEDest : std::uint8_t { inContribuinte, inIsento, inNaoContribuinte };
template <>
inline constexpr auto kCodes<TindIEDest> = Codes("1", "2", "9");
inline constexpr auto& IndIEDestParaCodigo = ToCode<TindIEDest>;
inline constexpr auto& IndIEDestParaTexto = ToCode<TindIEDest>;
inline constexpr auto& TextoParaIndIEDest = FromCodeOrFallback<TindIEDest>;

// A yes or no that may be left out.
enum class TIndicadorEx : std::uint8_t { tieNenhum, tieSim, tieNao };
template <>
inline constexpr auto kCodes<TIndicadorEx> = Codes("", "1", "0");
inline constexpr auto& IndicadorExParaCodigo = ToCode<TIndicadorEx>;
inline constexpr auto& IndicadorExParaTexto = ToCode<TIndicadorEx>;
inline constexpr auto& TextoParaIndicadorEx = FromCodeOrFallback<TIndicadorEx>;

int SiglaUFParaCodigoUF(std::string_view sigla);   // -1 when unknown; case matters
std::string_view CodigoUFParaSiglaUF(int codigo);  // empty when unknown, as the national codes are

}  // namespace zelt
