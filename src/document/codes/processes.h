// Codes of a referenced process.
#pragma once

#include "document/codes/code_table.h"

namespace zelt {

enum class TqrmIndicadorProcesso : std::uint8_t {
  ipSEFAZ,
  ipJusticaFederal,
  ipJusticaEstadual,
  ipSecexRFB,
  ipCONFAZ,
  ipOutros
};
template <>
inline constexpr auto kCodes<TqrmIndicadorProcesso> = Codes("0", "1", "2", "3", "4", "9");
inline constexpr auto& IndicadorProcessoParaTexto = ToCode<TqrmIndicadorProcesso>;
inline constexpr auto& TextoParaIndicadorProcesso = FromCodeOrFallback<TqrmIndicadorProcesso>;

inline std::string_view IndicadorProcessoParaDescricao(TqrmIndicadorProcesso origem) {
  static constexpr auto kNames =
      Codes("SEFAZ", "JUSTIÇA FEDERAL", "JUSTIÇA ESTADUAL", "SECEX / RFB", "CONFAZ", "OUTROS");
  return BuscarTextoPorEnumerado(static_cast<std::size_t>(origem), kNames);
}

enum class TtpAto : std::uint8_t {
  taNenhum,
  taTermoAcordo,
  taRegimeEspecial,
  taAutorizacaoEspecifica,
  taAjusteSNIEF,
  taConvenioICMS
};
template <>
inline constexpr auto kCodes<TtpAto> = Codes("", "08", "10", "12", "14", "15");
inline constexpr auto& TpAtoParaTexto = ToCode<TtpAto>;
inline constexpr auto& TextoParaTpAto = FromCodeOrFallback<TtpAto>;

}  // namespace zelt
