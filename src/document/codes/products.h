// Codes of a product and its details.
#pragma once

#include "document/codes/code_table.h"

namespace zelt {

inline constexpr char kNoGtin[] = "SEM GTIN";    // in place of a bar code
inline constexpr int kLiquefiedGas = 210203001;  // the oil agency's product code

enum class TqrmIndicadorTotal : std::uint8_t { itSomaTotalNFe, itNaoSomaTotalNFe };
template <>
inline constexpr auto kCodes<TqrmIndicadorTotal> = Codes("1", "0");
template <>
inline constexpr auto kFallback<TqrmIndicadorTotal> = TqrmIndicadorTotal::itNaoSomaTotalNFe;
inline constexpr auto& IndicadorTotalParaTexto = ToCode<TqrmIndicadorTotal>;
inline constexpr auto& TextoParaIndicadorTotal = FromCodeOrFallback<TqrmIndicadorTotal>;

enum class TqrmIndEscala : std::uint8_t { ieRelevante, ieNaoRelevante, ieNenhum };
template <>
inline constexpr auto kCodes<TqrmIndEscala> = Codes("S", "N", "");
inline constexpr auto& IndEscalaParaTexto = ToCode<TqrmIndEscala>;
inline constexpr auto& TextoParaIndEscala = FromCodeOrFallback<TqrmIndEscala>;

enum class TqrmTipoViaTransp : std::uint8_t {
  tvMaritima,
  tvFluvial,
  tvLacustre,
  tvAerea,
  tvPostal,
  tvFerroviaria,
  tvRodoviaria,
  tvConduto,
  tvMeiosProprios,
  tvEntradaSaidaFicta,
  tvCourier,
  tvEmMaos,
  tvPorReboque
};
template <>
inline constexpr auto kCodes<TqrmTipoViaTransp> = Codes("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                                        "13");
inline constexpr auto& TipoViaTranspParaTexto = ToCode<TqrmTipoViaTransp>;
inline constexpr auto& TextoParaTipoViaTransp = FromCodeOrFallback<TqrmTipoViaTransp>;

enum class TqrmTipoIntermedio : std::uint8_t { tiContaPropria, tiContaOrdem, tiEncomenda };
template <>
inline constexpr auto kCodes<TqrmTipoIntermedio> = Codes("1", "2", "3");
inline constexpr auto& TipoIntermedioParaTexto = ToCode<TqrmTipoIntermedio>;
inline constexpr auto& TextoParaTipoIntermedio = FromCodeOrFallback<TqrmTipoIntermedio>;

enum class TqrmTipoOperacao : std::uint8_t { toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros };
template <>
inline constexpr auto kCodes<TqrmTipoOperacao> = Codes("1", "2", "3", "0");
inline constexpr auto& TipoOperacaoParaTexto = ToCode<TqrmTipoOperacao>;
inline constexpr auto& TextoParaTipoOperacao = FromCodeOrFallback<TqrmTipoOperacao>;

enum class TqrmCondicaoVeiculo : std::uint8_t { cvAcabado, cvInacabado, cvSemiAcabado };
template <>
inline constexpr auto kCodes<TqrmCondicaoVeiculo> = Codes("1", "2", "3");
inline constexpr auto& CondicaoVeiculoParaTexto = ToCode<TqrmCondicaoVeiculo>;
inline constexpr auto& TextoParaCondicaoVeiculo = FromCodeOrFallback<TqrmCondicaoVeiculo>;

enum class TqrmTipoArma : std::uint8_t { taUsoPermitido, taUsoRestrito };
template <>
inline constexpr auto kCodes<TqrmTipoArma> = Codes("0", "1");
inline constexpr auto& TipoArmaParaTexto = ToCode<TqrmTipoArma>;
inline constexpr auto& TextoParaTipoArma = FromCodeOrFallback<TqrmTipoArma>;

enum class TindImport : std::uint8_t { iiNacional, iiImportado };
template <>
inline constexpr auto kCodes<TindImport> = Codes("0", "1");
inline constexpr auto& IndImportParaTexto = ToCode<TindImport>;
inline constexpr auto& TextoParaIndImport = FromCodeOrFallback<TindImport>;

}  // namespace zelt
