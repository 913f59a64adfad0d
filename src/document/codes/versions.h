// The document model, and the versions of the layout and of the QR code.
#pragma once

#include "document/codes/code_table.h"

namespace zelt {

enum class TqrmModeloDF : std::uint8_t { moNFe, moNFCe };
template <>
inline constexpr auto kCodes<TqrmModeloDF> = Codes("55", "65");
inline constexpr auto& ModeloDFParaTexto = ToCode<TqrmModeloDF>;
inline constexpr auto& TextoParaModeloDF = FromCodeOrFallback<TqrmModeloDF>;
std::string_view ModeloDFParaNome(TqrmModeloDF modelo);  // "NFe" or "NFCe"

enum class TqrmVersaoDF : std::uint8_t { ve200, ve300, ve310, ve400 };
template <>
inline constexpr auto kCodes<TqrmVersaoDF> = Codes("2.00", "3.00", "3.10", "4.00");
inline constexpr auto& VersaoDFParaTexto = ToCode<TqrmVersaoDF>;
double VersaoDFParaNumero(TqrmVersaoDF versao);
// The latest layout that is not above the number, and at least 2.00. NaN gives 3.10.
TqrmVersaoDF NumeroParaVersaoDF(double numero);

enum class TqrmVersaoQrCode : std::uint8_t { veqr000, veqr100, veqr200, veqr300 };
template <>
inline constexpr auto kCodes<TqrmVersaoQrCode> = Codes("0", "1", "2", "3");
inline constexpr auto& VersaoQrCodeParaTexto = ToCode<TqrmVersaoQrCode>;
inline constexpr auto& TextoParaVersaoQrCode = FromCodeOrFallback<TqrmVersaoQrCode>;
double VersaoQrCodeParaNumero(TqrmVersaoQrCode versao);

}  // namespace zelt
