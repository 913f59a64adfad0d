// Codes of the ICMS.
#pragma once

#include "document/codes/code_table.h"

namespace zelt {

enum class TOrigemMercadoria : std::uint8_t {
  oeNacional,
  oeEstrangeiraImportacaoDireta,
  oeEstrangeiraAdquiridaBrasil,
  oeNacionalConteudoImportacaoSuperior40,
  oeNacionalProcessosBasicos,
  oeNacionalConteudoImportacaoInferiorIgual40,
  oeEstrangeiraImportacaoDiretaSemSimilar,
  oeEstrangeiraAdquiridaBrasilSemSimilar,
  oeNacionalConteudoImportacaoSuperior70,
  oeReservadoParaUsoFuturo,
  oeVazio
};
template <>
inline constexpr auto kCodes<TOrigemMercadoria> = Codes("0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "");
inline constexpr auto& OrigemMercadoriaParaCodigo = ToCode<TOrigemMercadoria>;
inline constexpr auto& OrigemMercadoriaParaTexto = ToCode<TOrigemMercadoria>;
inline constexpr auto& TextoParaOrigemMercadoria = FromCodeOrFallback<TOrigemMercadoria>;

enum class TCSTIcms : std::uint8_t {
  cstVazio,
  cst00,
  cst10,
  cst20,
  cst30,
  cst40,
  cst41,
  cst45,
  cst50,
  cst51,
  cst60,
  cst70,
  cst80,
  cst81,
  cst90,
  cstICMSOutraUF,
  cstICMSSN,
  cstPart10,
  cstPart90,
  cstRep41,
  cstRep60,
  cst02,
  cst15,
  cst53,
  cst61,
  cst01,
  cst12,
  cst13,
  cst14,
  cst21,
  cst72,
  cst73,
  cst74
};
template <>
inline constexpr auto kCodes<TCSTIcms> = Codes("", "00", "10", "20", "30", "40", "41", "45", "50", "51", "60", "70",
                                               "80", "81", "90", "90", "SN", "10", "90", "41", "60", "02", "15", "53",
                                               "61", "01", "12", "13", "14", "21", "72", "73", "74");
// Reading tells apart the values that share a code ("10part", "41rep", "91"...) and knows none after cst61.
template <>
std::optional<TCSTIcms> FromCode<TCSTIcms>(std::string_view text);
inline constexpr auto& CSTIcmsParaCodigo = ToCode<TCSTIcms>;
inline constexpr auto& TextoParaCSTIcms = FromCodeOrFallback<TCSTIcms>;
std::string_view CSTIcmsParaTexto(TCSTIcms cst);  // empty after cst61

enum class TCSOSNIcms : std::uint8_t {
  csosnVazio,
  csosn101,
  csosn102,
  csosn103,
  csosn201,
  csosn202,
  csosn203,
  csosn300,
  csosn400,
  csosn500,
  csosn900
};
template <>
inline constexpr auto kCodes<TCSOSNIcms> = Codes("", "101", "102", "103", "201", "202", "203", "300", "400", "500",
                                                 "900");
inline constexpr auto& CSOSNIcmsParaCodigo = ToCode<TCSOSNIcms>;
inline constexpr auto& CSOSNIcmsParaTexto = ToCode<TCSOSNIcms>;
inline constexpr auto& TextoParaCSOSNIcms = FromCodeOrFallback<TCSOSNIcms>;
std::string_view CSOSNIcmsParaGrupo(TCSOSNIcms csosn);  // what follows "ICMSSN" in the name of its group

enum class TqrmDeterminacaoBaseIcms : std::uint8_t {
  dbiMargemValorAgregado,
  dbiPauta,
  dbiPrecoTabelado,
  dbiValorOperacao,
  dbiNenhum
};
template <>
inline constexpr auto kCodes<TqrmDeterminacaoBaseIcms> = Codes("0", "1", "2", "3", "");
inline constexpr auto& DeterminacaoBaseIcmsParaTexto = ToCode<TqrmDeterminacaoBaseIcms>;
inline constexpr auto& TextoParaDeterminacaoBaseIcms = FromCodeOrFallback<TqrmDeterminacaoBaseIcms>;

enum class TqrmDeterminacaoBaseIcmsST : std::uint8_t {
  dbisPrecoTabelado,
  dbisListaNegativa,
  dbisListaPositiva,
  dbisListaNeutra,
  dbisMargemValorAgregado,
  dbisPauta,
  dbisValordaOperacao,
  dbisNaoInformada = 255
};
template <>
inline constexpr auto kCodes<TqrmDeterminacaoBaseIcmsST> = Codes("0", "1", "2", "3", "4", "5", "6");
template <>
inline constexpr std::optional<TqrmDeterminacaoBaseIcmsST> kWhenEmpty<TqrmDeterminacaoBaseIcmsST> =
    TqrmDeterminacaoBaseIcmsST::dbisNaoInformada;
inline constexpr auto& DeterminacaoBaseIcmsSTParaTexto = ToCode<TqrmDeterminacaoBaseIcmsST>;
inline constexpr auto& TextoParaDeterminacaoBaseIcmsST = FromCodeOrFallback<TqrmDeterminacaoBaseIcmsST>;

enum class TqrmMotivoDesoneracaoICMS : std::uint8_t {
  mdiTaxi,
  mdiDeficienteFisico,
  mdiProdutorAgropecuario,
  mdiFrotistaLocadora,
  mdiDiplomaticoConsular,
  mdiAmazoniaLivreComercio,
  mdiSuframa,
  mdiVendaOrgaosPublicos,
  mdiOutros,
  mdiDeficienteCondutor,
  mdiDeficienteNaoCondutor,
  mdiOrgaoFomento,
  mdiOlimpiadaRio2016,
  mdiSolicitadoFisco,
  mdiNaoInformado = 255
};
template <>
inline constexpr auto kCodes<TqrmMotivoDesoneracaoICMS> = Codes("1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                                                                "12", "16", "90");
template <>
inline constexpr std::optional<TqrmMotivoDesoneracaoICMS> kWhenEmpty<TqrmMotivoDesoneracaoICMS> =
    TqrmMotivoDesoneracaoICMS::mdiNaoInformado;
inline constexpr auto& MotivoDesoneracaoICMSParaTexto = ToCode<TqrmMotivoDesoneracaoICMS>;
inline constexpr auto& TextoParaMotivoDesoneracaoICMS = FromCodeOrFallback<TqrmMotivoDesoneracaoICMS>;

enum class TmotRedAdRem : std::uint8_t { motTranspColetivo, motOutros };
template <>
inline constexpr auto kCodes<TmotRedAdRem> = Codes("1", "9");
inline constexpr auto& MotRedAdRemParaTexto = ToCode<TmotRedAdRem>;
inline constexpr auto& TextoParaMotRedAdRem = FromCodeOrFallback<TmotRedAdRem>;

}  // namespace zelt
