// Codes of transport and transit guides.
#pragma once

#include "document/codes/code_table.h"

namespace zelt {

enum class TqrmModalidadeFrete : std::uint8_t {
  mfContaEmitente,
  mfContaDestinatario,
  mfContaTerceiros,
  mfProprioRemetente,
  mfProprioDestinatario,
  mfSemFrete
};
template <>
inline constexpr auto kCodes<TqrmModalidadeFrete> = Codes("0", "1", "2", "3", "4", "9");
inline constexpr auto& ModalidadeFreteParaTexto = ToCode<TqrmModalidadeFrete>;
inline constexpr auto& TextoParaModalidadeFrete = FromCodeOrFallback<TqrmModalidadeFrete>;

enum class TModal : std::uint8_t { mdRodoviario, mdAereo, mdAquaviario, mdFerroviario, mdDutoviario, mdMultimodal };
template <>
inline constexpr auto kCodes<TModal> = Codes("01", "02", "03", "04", "05", "06");
inline constexpr auto& TextoParaModal = FromCodeOrFallback<TModal>;

enum class TtpGuia : std::uint8_t { tpgNenhum, tpgGTA, tpgTTA, tpgDTA, tpgATV, tpgPTV, tpgGTV, tpgGuiaFlorestal };
template <>
inline constexpr auto kCodes<TtpGuia> = Codes("", "1", "2", "3", "4", "5", "6", "7");
template <>
inline constexpr std::string_view kTypeName<TtpGuia> = "TtpGuia";
inline constexpr auto& TpGuiaParaCodigo = ToCode<TtpGuia>;
inline constexpr auto& CodigoParaTpGuia = FromCodeOrThrow<TtpGuia>;

}  // namespace zelt
