// Codes of the tax reform: IBS, CBS and the selective tax.
#pragma once

#include "common/strings.h"
#include "document/codes/code_table.h"

namespace zelt {

enum class TtpNFDebito : std::uint8_t {
  tdNenhum,
  tdTransferenciaCreditoCooperativa,
  tdAnulacao,
  tdDebitosNaoProcessadas,
  tdMultaJuros,
  tdTransferenciaCreditoSucessao,
  tdPagamentoAntecipado,
  tdPerdaEmEstoque,
  tdDesenquadramentodoSN
};
template <>
inline constexpr auto kCodes<TtpNFDebito> = Codes("", "01", "02", "03", "04", "05", "06", "07", "08");
template <>
inline constexpr std::string_view kTypeName<TtpNFDebito> = "TtpNFDebito";
inline constexpr auto& TpNFDebitoParaCodigo = ToCode<TtpNFDebito>;
inline constexpr auto& CodigoParaTpNFDebito = FromCodeOrThrow<TtpNFDebito>;

enum class TtpNFCredito : std::uint8_t {
  tcNenhum,
  tcMultaJuros,
  tcApropriacaoCreditoPresumido,
  tcRetorno,
  tcReducaoValores,
  tcTransferenciaCreditoSucessao
};
template <>
inline constexpr auto kCodes<TtpNFCredito> = Codes("", "01", "02", "03", "04", "05");
template <>
inline constexpr std::string_view kTypeName<TtpNFCredito> = "TtpNFCredito";
inline constexpr auto& TpNFCreditoParaCodigo = ToCode<TtpNFCredito>;
inline constexpr auto& CodigoParaTpNFCredito = FromCodeOrThrow<TtpNFCredito>;

enum class TtpEnteGov : std::uint8_t { tcgNenhum, tcgUniao, tcgEstados, tcgDistritoFederal, tcgMunicipios };
template <>
inline constexpr auto kCodes<TtpEnteGov> = Codes("", "1", "2", "3", "4");
template <>
inline constexpr std::string_view kTypeName<TtpEnteGov> = "TtpEnteGov";
inline constexpr auto& TpEnteGovParaCodigo = ToCode<TtpEnteGov>;
inline constexpr auto& TentarCodigoParaTpEnteGov = FromCode<TtpEnteGov>;
inline constexpr auto& CodigoParaTpEnteGov = FromCodeOrThrow<TtpEnteGov>;

enum class TtpOperGov : std::uint8_t { togNenhum, togFornecimento, togRecebimentoPag };
template <>
inline constexpr auto kCodes<TtpOperGov> = Codes("", "1", "2");
template <>
inline constexpr std::string_view kTypeName<TtpOperGov> = "TtpOperGov";
inline constexpr auto& TpOperGovParaCodigo = ToCode<TtpOperGov>;
inline constexpr auto& TentarCodigoParaTpOperGov = FromCode<TtpOperGov>;
inline constexpr auto& CodigoParaTpOperGov = FromCodeOrThrow<TtpOperGov>;

enum class TCSTIS : std::uint8_t { cstisNenhum, cstis000 };
template <>
inline constexpr auto kCodes<TCSTIS> = Codes("", "000");
template <>
inline constexpr std::string_view kTypeName<TCSTIS> = "TCSTIS";
inline constexpr auto& CSTISParaCodigo = ToCode<TCSTIS>;
inline constexpr auto& CodigoParaCSTIS = FromCodeOrThrow<TCSTIS>;

enum class TCSTIBSCBS : std::uint8_t {
  cstNenhum,
  cst000,
  cst010,
  cst011,
  cst200,
  cst220,
  cst221,
  cst222,
  cst400,
  cst410,
  cst510,
  cst515,
  cst550,
  cst620,
  cst800,
  cst810,
  cst811,
  cst820,
  cst830
};
template <>
inline constexpr auto kCodes<TCSTIBSCBS> = Codes("", "000", "010", "011", "200", "220", "221", "222", "400", "410",
                                                 "510", "515", "550", "620", "800", "810", "811", "820", "830");
template <>
inline constexpr std::string_view kTypeName<TCSTIBSCBS> = "TCSTIBSCBS";
inline constexpr auto& CSTIBSCBSParaCodigo = ToCode<TCSTIBSCBS>;
inline constexpr auto& TentarCodigoParaCSTIBSCBS = FromCode<TCSTIBSCBS>;
inline constexpr auto& CodigoParaCSTIBSCBS = FromCodeOrThrow<TCSTIBSCBS>;

// Whether an item of this situation has the group gIBSCBS in an invoice of this model.
constexpr bool IsTaxedByRate(TCSTIBSCBS cst, int model) {
  using enum TCSTIBSCBS;
  return IsOneOf(cst, cst000, cst200, cst220, cst510) || (model == 55 && IsOneOf(cst, cst515, cst550, cst830));
}

enum class TcCredPres : std::uint8_t {
  cpNenhum,
  cp01,
  cp02,
  cp03,
  cp04,
  cp05,
  cp06,
  cp07,
  cp08,
  cp09,
  cp10,
  cp11,
  cp12,
  cp13
};
template <>
inline constexpr auto kCodes<TcCredPres> = Codes("", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11",
                                                 "12", "13");
template <>
inline constexpr std::string_view kTypeName<TcCredPres> = "TcCredPres";
inline constexpr auto& CCredPresParaCodigo = ToCode<TcCredPres>;
inline constexpr auto& TentarCodigoParaCCredPres = FromCode<TcCredPres>;
inline constexpr auto& CodigoParaCCredPres = FromCodeOrThrow<TcCredPres>;

enum class TTpCredPresIBSZFM : std::uint8_t {
  tcpNenhum,
  tcpSemCredito,
  tcpBensConsumoFinal,
  tcpBensCapital,
  tcpBensIntermediarios,
  tcpBensInformaticaOutros
};
template <>
inline constexpr auto kCodes<TTpCredPresIBSZFM> = Codes("", "0", "1", "2", "3", "4");
template <>
inline constexpr std::string_view kTypeName<TTpCredPresIBSZFM> = "TTpCredPresIBSZFM";
inline constexpr auto& TpCredPresIBSZFMParaCodigo = ToCode<TTpCredPresIBSZFM>;
inline constexpr auto& CodigoParaTpCredPresIBSZFM = FromCodeOrThrow<TTpCredPresIBSZFM>;

}  // namespace zelt
