// Codes of the IPI, PIS, COFINS and ISSQN.
#pragma once

#include "document/codes/code_table.h"

namespace zelt {

enum class TqrmCstIpi : std::uint8_t {
  ipi00,
  ipi49,
  ipi50,
  ipi99,
  ipi01,
  ipi02,
  ipi03,
  ipi04,
  ipi05,
  ipi51,
  ipi52,
  ipi53,
  ipi54,
  ipi55
};
template <>
inline constexpr auto kCodes<TqrmCstIpi> = Codes("00", "49", "50", "99", "01", "02", "03", "04", "05", "51", "52", "53",
                                                 "54", "55");
inline constexpr auto& CstIpiParaTexto = ToCode<TqrmCstIpi>;
inline constexpr auto& TextoParaCstIpi = FromCodeOrFallback<TqrmCstIpi>;

enum class TCSTPis : std::uint8_t {
  pis01,
  pis02,
  pis03,
  pis04,
  pis05,
  pis06,
  pis07,
  pis08,
  pis09,
  pis49,
  pis50,
  pis51,
  pis52,
  pis53,
  pis54,
  pis55,
  pis56,
  pis60,
  pis61,
  pis62,
  pis63,
  pis64,
  pis65,
  pis66,
  pis67,
  pis70,
  pis71,
  pis72,
  pis73,
  pis74,
  pis75,
  pis98,
  pis99
};
template <>
inline constexpr auto kCodes<TCSTPis> = Codes("01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50", "51",
                                              "52", "53", "54", "55", "56", "60", "61", "62", "63", "64", "65", "66",
                                              "67", "70", "71", "72", "73", "74", "75", "98", "99");
inline constexpr auto& CSTPisParaCodigo = ToCode<TCSTPis>;
inline constexpr auto& CSTPisParaTexto = ToCode<TCSTPis>;
inline constexpr auto& TextoParaCSTPis = FromCodeOrFallback<TCSTPis>;

enum class TCSTCofins : std::uint8_t {
  cof01,
  cof02,
  cof03,
  cof04,
  cof05,
  cof06,
  cof07,
  cof08,
  cof09,
  cof49,
  cof50,
  cof51,
  cof52,
  cof53,
  cof54,
  cof55,
  cof56,
  cof60,
  cof61,
  cof62,
  cof63,
  cof64,
  cof65,
  cof66,
  cof67,
  cof70,
  cof71,
  cof72,
  cof73,
  cof74,
  cof75,
  cof98,
  cof99
};
template <>
inline constexpr auto kCodes<TCSTCofins> = kCodes<TCSTPis>;
inline constexpr auto& CSTCofinsParaCodigo = ToCode<TCSTCofins>;
inline constexpr auto& CSTCofinsParaTexto = ToCode<TCSTCofins>;
inline constexpr auto& TextoParaCSTCofins = FromCodeOrFallback<TCSTCofins>;

enum class TIndSomaPISST : std::uint8_t { ispNenhum, ispPISSTNaoCompoe, ispPISSTCompoe };
template <>
inline constexpr auto kCodes<TIndSomaPISST> = Codes("", "0", "1");
inline constexpr auto& IndSomaPISSTParaTexto = ToCode<TIndSomaPISST>;
inline constexpr auto& TextoParaIndSomaPISST = FromCodeOrFallback<TIndSomaPISST>;

enum class TIndSomaCOFINSST : std::uint8_t { iscNenhum, iscCOFINSSTNaoCompoe, iscCOFINSSTCompoe };
template <>
inline constexpr auto kCodes<TIndSomaCOFINSST> = Codes("", "0", "1");
inline constexpr auto& IndSomaCOFINSSTParaTexto = ToCode<TIndSomaCOFINSST>;
inline constexpr auto& TextoParaIndSomaCOFINSST = FromCodeOrFallback<TIndSomaCOFINSST>;

enum class TqrmISSQNcSitTrib : std::uint8_t {
  ISSQNcSitTribVazio,
  ISSQNcSitTribNORMAL,
  ISSQNcSitTribRETIDA,
  ISSQNcSitTribSUBSTITUTA,
  ISSQNcSitTribISENTA
};
template <>
inline constexpr auto kCodes<TqrmISSQNcSitTrib> = Codes("", "N", "R", "S", "I");
inline constexpr auto& ISSQNcSitTribParaTexto = ToCode<TqrmISSQNcSitTrib>;
inline constexpr auto& TextoParaISSQNcSitTrib = FromCodeOrFallback<TqrmISSQNcSitTrib>;

enum class TqrmindISS : std::uint8_t {
  iiExigivel,
  iiNaoIncidencia,
  iiIsencao,
  iiExportacao,
  iiImunidade,
  iiExigSuspDecisaoJudicial,
  iiExigSuspProcessoAdm
};
template <>
inline constexpr auto kCodes<TqrmindISS> = Codes("1", "2", "3", "4", "5", "6", "7");
inline constexpr auto& IndISSParaTexto = ToCode<TqrmindISS>;
inline constexpr auto& TextoParaIndISS = FromCodeOrFallback<TqrmindISS>;

enum class TqrmindISSRet : std::uint8_t { iirSim, iirNao };

enum class TindIncentivo : std::uint8_t { iiSim, iiNao };
template <>
inline constexpr auto kCodes<TindIncentivo> = Codes("1", "2");
inline constexpr auto& IndIncentivoParaCodigo = ToCode<TindIncentivo>;
inline constexpr auto& IndIncentivoParaTexto = ToCode<TindIncentivo>;
inline constexpr auto& TextoParaIndIncentivo = FromCodeOrFallback<TindIncentivo>;

enum class TRegTribISSQN : std::uint8_t {
  RTISSMicroempresaMunicipal,
  RTISSEstimativa,
  RTISSSociedadeProfissionais,
  RTISSCooperativa,
  RTISSMEI,
  RTISSMEEPP,
  RTISSNenhum
};
template <>
inline constexpr auto kCodes<TRegTribISSQN> = Codes("1", "2", "3", "4", "5", "6", "0");
template <>
inline constexpr auto kFallback<TRegTribISSQN> = TRegTribISSQN::RTISSNenhum;
inline constexpr auto& RegTribISSQNParaCodigo = ToCode<TRegTribISSQN>;
inline constexpr auto& RegTribISSQNParaTexto = ToCode<TRegTribISSQN>;
inline constexpr auto& TextoParaRegTribISSQN = FromCodeOrFallback<TRegTribISSQN>;

}  // namespace zelt
