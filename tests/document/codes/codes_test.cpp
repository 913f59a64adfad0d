/*
 * Checks the tables that tie enum values to the code texts of fiscal documents, and the readers
 * and writers built on them. The value of an enumerator doubles as its index in the table, so the
 * first test walks whole tables and the later ones probe single codes. They separate three ways of
 * reading: FromCode gives nothing for an unknown text, the lenient readers fall back on a value,
 * and the strict ones throw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/exceptions.h"
#include "document/codes/events.h"
#include "document/codes/icms.h"
#include "document/codes/identification.h"
#include "document/codes/payment.h"
#include "document/codes/processes.h"
#include "document/codes/products.h"
#include "document/codes/services.h"
#include "document/codes/tax_reform.h"
#include "document/codes/taxes.h"
#include "document/codes/transport.h"
#include "document/codes/versions.h"
#include "support/errors.h"

namespace zelt {
namespace {

// A code missing from a table, or one too many, would shift every code after it.
template <auto... Last>
void ExpectTablesToEndAt() {
  // ASSERT_EQ returns from this lambda alone, so a table of the wrong size skips its own loop
  // while the fold below still checks the remaining enums.
  const auto check = []<class Enum>(Enum last) {
    SCOPED_TRACE(ToCode(last));
    ASSERT_EQ(kCodes<Enum>.size(), static_cast<std::size_t>(last) + 1);
    // Reading each code back to its own index also catches duplicates: two equal codes would
    // resolve to the same value, and one of the two indexes would fail.
    for (std::size_t i = 0; i < kCodes<Enum>.size(); ++i) EXPECT_EQ(FromCode<Enum>(kCodes<Enum>[i]), Enum(i));
  };
  (check(Last), ...);
}

TEST(Codes, LongTablesHaveOneDistinctCodeForEachValue) {
  ExpectTablesToEndAt<TZeltTipoEmissao::teOffLine, TOrigemMercadoria::oeVazio, TCSOSNIcms::csosn900, TCSTPis::pis99,
                      TCSTCofins::cof99, TqrmCstIpi::ipi55, TqrmMotivoDesoneracaoICMS::mdiSolicitadoFisco,
                      TqrmTipoViaTransp::tvPorReboque, TqrmFormaPagamento::fpPagamentoPosterior,
                      TqrmBandeiraCartao::bcOutros, TCSTIBSCBS::cst830, TcCredPres::cp13,
                      TtpNFDebito::tdDesenquadramentodoSN, TtpGuia::tpgGuiaFlorestal,
                      TSchemaNFe::schManifPedTransfCredCBSSucessao, TSchemaDFe::schprocCTeSimp>();
}

TEST(Codes, LenientReadersIgnoreCaseTrimNothingAndFallBack) {
  EXPECT_EQ(TextoParaIndEscala("s"), TqrmIndEscala::ieRelevante);
  EXPECT_EQ(TextoParaIndEscala(""), TqrmIndEscala::ieNenhum);
  // The blank is not trimmed, so this is an unknown text although 1 alone could be a code.
  EXPECT_FALSE(FromCode<TqrmFinalidadeNFe>(" 1"));
  EXPECT_FALSE(FromCode<TqrmFinalidadeNFe>(""));
  EXPECT_EQ(TextoParaTipoAmbiente("3"), TZeltTipoAmbiente::taProducao);
  EXPECT_EQ(TextoParaCstIpi("1"), TqrmCstIpi::ipi00);

  // These three do not fall back on their first value.
  EXPECT_EQ(TextoParaCRT("7"), TqrmCRT::crtRegimeNormal);
  // The empty text is unknown to this reader and lands on the value that leaves the item out of
  // the total.
  EXPECT_EQ(TextoParaIndicadorTotal(""), TqrmIndicadorTotal::itNaoSomaTotalNFe);
  EXPECT_EQ(TextoParaRegTribISSQN("9"), TRegTribISSQN::RTISSNenhum);
}

TEST(Codes, TheEmptyTextStandsForACodeNotGiven) {
  EXPECT_EQ(FromCode<TqrmCRT>(""), TqrmCRT::crtRegimeNormal);
  // A code not given is held as 255, far outside the table, so it cannot be mistaken for a listed
  // value; writing it gives the empty text again.
  EXPECT_EQ(static_cast<int>(TextoParaBandeiraCartao("")), 255);
  EXPECT_EQ(static_cast<int>(TextoParaDeterminacaoBaseIcmsST("")), 255);
  EXPECT_EQ(static_cast<int>(TextoParaMotivoDesoneracaoICMS("")), 255);
  EXPECT_EQ(TextoParaMotivoDesoneracaoICMS("13"), TqrmMotivoDesoneracaoICMS::mdiTaxi);
  EXPECT_EQ(BandeiraCartaoParaTexto(TqrmBandeiraCartao::bcNaoInformada), "");
}

TEST(Codes, StrictReadersNameTheTypeAndTheText) {
  // Even the strict reader accepts the empty text here, because ipNenhum is what it stands for.
  EXPECT_EQ(CodigoParaIndicadorPagamento(""), TqrmIndicadorPagamento::ipNenhum);
  // The two blanks before the 1 in the message are the separator and the blank of the rejected
  // text itself, which is quoted untouched.
  EXPECT_EQ(test::ErrorOf<EZeltException>([] { CodigoParaTipoAmbiente(" 1"); }),
            "Valor string inválido para TZeltTipoAmbiente:  1");
}

TEST(Codes, IcmsVariantsShareACodeButAreReadByTheirOwnText) {
  using enum TCSTIcms;
  // Variants such as cst10 and cstPart10 are written with the same code, so the code alone cannot
  // bring the variant back. Reading needs the longer text, for example 10PART, in either letter
  // case; a plain 10 gives cst10.
  const struct {
    TCSTIcms cst;
    const char *code, *read_from;
  } cases[] = {{cst10, "10", "10"},       {cst90, "90", "90"},         {cstICMSOutraUF, "90", "91"},
               {cstICMSSN, "SN", "sn"},   {cstPart10, "10", "10PART"}, {cstPart90, "90", "90part"},
               {cstRep41, "41", "41rep"}, {cstRep60, "60", "60rep"},   {cst61, "61", "61"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CSTIcmsParaTexto(c.cst), c.code);
    EXPECT_EQ(TextoParaCSTIcms(c.read_from), c.cst) << c.read_from;
  }
  EXPECT_EQ(CSTIcmsParaCodigo(cst74), "74");
  // cst01 is in the enum but has no code: it is written as empty text, and 01 is not read as any
  // value.
  EXPECT_EQ(CSTIcmsParaTexto(cst01), "");
  EXPECT_FALSE(FromCode<TCSTIcms>("01"));
  // Several codes share one XML group, so 400 goes under 102 and 203 under 202.
  EXPECT_EQ(CSOSNIcmsParaGrupo(TCSOSNIcms::csosn400), "102");
  EXPECT_EQ(CSOSNIcmsParaGrupo(TCSOSNIcms::csosn203), "202");
}

TEST(Codes, Descriptions) {
  EXPECT_EQ(FormaPagamentoParaDescricao(TqrmFormaPagamento::fpPagamentoInstantaneoEstatico, "x"), "PIX - Estático");
  EXPECT_EQ(FormaPagamentoParaDescricao(TqrmFormaPagamento::fpOutro, "Crediário"), "Crediário");
  EXPECT_EQ(FormaPagamentoParaDescricao(TqrmFormaPagamento::fpOutro, ""), "Outro");
  EXPECT_EQ(BandeiraCartaoParaDescricao(TqrmBandeiraCartao::bcGreenCard), "GreenCard");
  EXPECT_EQ(IndicadorProcessoParaDescricao(TqrmIndicadorProcesso::ipJusticaEstadual), "JUSTIÇA ESTADUAL");
}

TEST(Codes, VersionsAndStates) {
  using enum TqrmVersaoDF;
  // Numbers between versions settle on a known one: 3.05 gives 3.00 and 4.01 gives 4.00. NAN
  // compares false with every number, and must still end in a defined version, 3.10.
  const std::pair<double, TqrmVersaoDF> cases[] = {
      {1, ve200}, {3.05, ve300}, {3.1, ve310}, {4.01, ve400}, {NAN, ve310}};
  for (const auto& [number, version] : cases) EXPECT_EQ(NumeroParaVersaoDF(number), version) << number;
  EXPECT_EQ(VersaoDFParaNumero(ve310), 3.1);
  EXPECT_EQ(VersaoQrCodeParaNumero(TqrmVersaoQrCode::veqr300), 3);

  EXPECT_EQ(SiglaUFParaCodigoUF("SP"), 35);
  EXPECT_EQ(SiglaUFParaCodigoUF("sp"), -1);
  EXPECT_EQ(CodigoUFParaSiglaUF(53), "DF");
  EXPECT_EQ(CodigoUFParaSiglaUF(90), "");
}

TEST(Codes, EachKindOfDocumentReadsItsOwnEventCodes) {
  using enum TZeltTipoEvento;
  int of_nfe = 0;
  for (int i = 0; i <= static_cast<int>(teManifPedTransfCredCBSSucessao); ++i) {
    const auto type = static_cast<TZeltTipoEvento>(i);
    EXPECT_EQ(TipoEventoParaCodigo(type).size(), 6u) << i;
    // The comparison adds 1 when a code read as an NF-e event returns the same type. Types of
    // other documents can share a code, as 110112 below does, or have none for NF-e, so the sum is
    // smaller than the enum.
    of_nfe += FromCode<TZeltTipoEvento>(ToCode(type)) == type;
  }
  EXPECT_EQ(of_nfe, 50);
  EXPECT_EQ(TextoParaTipoEventoNFe("110114"), teNaoMapeado);
  EXPECT_EQ(TipoEventoParaNome(teCancSubst), "CancelamentoPorSubstituicao");
  EXPECT_FALSE(CodigoParaTipoEventoDFe("110112", "CTe"));

  // This converter ignores its argument, so teEncerramento in the answers below shows that the
  // registered converter was asked.
  const TStrToTpEvento closing = [](std::string_view) { return std::optional(teEncerramento); };
  RegistrarConversorTipoEvento(closing, "MDFe");
  // Registering for NF-e does not displace its built-in table: 110112 still gives teCancSubst. The
  // document name matches in any letter case.
  RegistrarConversorTipoEvento(closing, "NFE");
  EXPECT_EQ(CodigoParaTipoEventoDFe("110112", "mdfe"), teEncerramento);
  EXPECT_EQ(CodigoParaTipoEventoDFe("110112", "nfe"), teCancSubst);
}

TEST(Codes, ServicesAndTheirSchemas) {
  using enum TLayOut;
  EXPECT_EQ(ServicoParaLayOut("recepcaoevento"), LayNFeEventoAN);
  EXPECT_EQ(LayOutParaServico(LayNFCeEPEC), "EventoEPEC");
  EXPECT_EQ(LayOutParaServico(LayURLConsultaNFCe), "");
  EXPECT_FALSE(FromCode<TLayOut>(""));
  EXPECT_EQ(SchemaNFeParaNome(LayOutParaSchemaNFe(LayNfeConsulta)), "consSitNFe");
  // A layout without a schema of its own yields schErro instead of throwing.
  EXPECT_EQ(LayOutParaSchemaNFe(LayNFeURLQRCode), TSchemaNFe::schErro);
  EXPECT_EQ(SchemaEventoParaTexto(TSchemaNFe::schcancNFe), "e110111");
  EXPECT_EQ(SchemaEventoParaTexto(TSchemaNFe::schEnvEventoCancNFe), "");

  // The file name loses its version and extension and gains the sch prefix before the lookup. The
  // error text below shows the result of those steps for an unknown name, schabc; a name that
  // already has the prefix does not get a second one.
  EXPECT_EQ(NomeSchemaParaSchemaDFe("procEventoNFe_v1.00.xsd"), TSchemaDFe::schprocEventoNFe);
  EXPECT_EQ(NomeSchemaParaSchemaDFe("schprocnfe"), TSchemaDFe::schprocNFe);
  EXPECT_EQ(test::ErrorOf([] { NomeSchemaParaSchemaDFe("abc_v1.00.xsd"); }),
            "\"schabc\" não é um valor TSchemaDFe válido.");
}

}  // namespace
}  // namespace zelt
