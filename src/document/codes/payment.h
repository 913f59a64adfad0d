// Codes of a payment.
#pragma once

#include <string>

#include "document/codes/code_table.h"

namespace zelt {

enum class TqrmIndicadorPagamento : std::uint8_t { ipVista, ipPrazo, ipOutras, ipNenhum };
template <>
inline constexpr auto kCodes<TqrmIndicadorPagamento> = Codes("0", "1", "2", "");
template <>
inline constexpr std::string_view kTypeName<TqrmIndicadorPagamento> = "TqrmIndicadorPagamento";
inline constexpr auto& IndicadorPagamentoParaTexto = ToCode<TqrmIndicadorPagamento>;
inline constexpr auto& IndicadorPagamentoParaCodigo = ToCode<TqrmIndicadorPagamento>;
inline constexpr auto& TextoParaIndicadorPagamento = FromCodeOrFallback<TqrmIndicadorPagamento>;
inline constexpr auto& CodigoParaIndicadorPagamento = FromCodeOrThrow<TqrmIndicadorPagamento>;

enum class TqrmFormaPagamento : std::uint8_t {
  fpDinheiro,
  fpCheque,
  fpCartaoCredito,
  fpCartaoDebito,
  fpCreditoLoja,
  fpValeAlimentacao,
  fpValeRefeicao,
  fpValePresente,
  fpValeCombustivel,
  fpDuplicataMercantil,
  fpBoletoBancario,
  fpDepositoBancario,
  fpPagamentoInstantaneo,
  fpTransfBancario,
  fpProgramaFidelidade,
  fpSemPagamento,
  fpRegimeEspecial,
  fpOutro,
  fpPagamentoInstantaneoEstatico,
  fpCreditoEmLojaPorDevolucao,
  fpFalhaHardware,
  fpPagamentoPosterior
};
template <>
inline constexpr auto kCodes<TqrmFormaPagamento> = Codes("01", "02", "03", "04", "05", "10", "11", "12", "13", "14",
                                                         "15", "16", "17", "18", "19", "90", "98", "99", "20", "21",
                                                         "22", "91");
inline constexpr auto& FormaPagamentoParaTexto = ToCode<TqrmFormaPagamento>;
inline constexpr auto& TextoParaFormaPagamento = FromCodeOrFallback<TqrmFormaPagamento>;
// For fpOutro, `xPag` itself unless it is empty.
std::string FormaPagamentoParaDescricao(TqrmFormaPagamento forma, std::string_view xPag = {});

enum class TtpIntegra : std::uint8_t { tiNaoInformado, tiPagIntegrado, tiPagNaoIntegrado };
template <>
inline constexpr auto kCodes<TtpIntegra> = Codes("", "1", "2");
inline constexpr auto& TpIntegraParaCodigo = ToCode<TtpIntegra>;
inline constexpr auto& TpIntegraParaTexto = ToCode<TtpIntegra>;
inline constexpr auto& TextoParaTpIntegra = FromCodeOrFallback<TtpIntegra>;

enum class TqrmBandeiraCartao : std::uint8_t {
  bcVisa,
  bcMasterCard,
  bcAmericanExpress,
  bcSorocred,
  bcDinersClub,
  bcElo,
  bcHipercard,
  bcAura,
  bcCabal,
  bcAlelo,
  bcBanesCard,
  bcCalCard,
  bcCredz,
  bcDiscover,
  bcGoodCard,
  bcGreenCard,
  bcHiper,
  bcJcB,
  bcMais,
  bcMaxVan,
  bcPolicard,
  bcRedeCompras,
  bcSodexo,
  bcValeCard,
  bcVerocheque,
  bcVR,
  bcTicket,
  bcOutros,
  bcNaoInformada = 255
};
template <>
inline constexpr auto kCodes<TqrmBandeiraCartao> = Codes("01", "02", "03", "04", "05", "06", "07", "08", "09", "10",
                                                         "11", "12", "13", "14", "15", "16", "17", "18", "19", "20",
                                                         "21", "22", "23", "24", "25", "26", "27", "99");
template <>
inline constexpr std::optional<TqrmBandeiraCartao> kWhenEmpty<TqrmBandeiraCartao> = TqrmBandeiraCartao::bcNaoInformada;
inline constexpr auto& BandeiraCartaoParaTexto = ToCode<TqrmBandeiraCartao>;
inline constexpr auto& TextoParaBandeiraCartao = FromCodeOrFallback<TqrmBandeiraCartao>;
std::string_view BandeiraCartaoParaDescricao(TqrmBandeiraCartao bandeira);

}  // namespace zelt
