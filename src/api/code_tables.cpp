/*
 * Turns the codes and names that hosts pass into the model's enumeration values. Runs of
 * consecutive integers go through Numbered, which uses the code as a position in a list; codes
 * with several spellings go through Spelled, and those written as in the model through AsInModel,
 * which also sets an upper limit. Codes that fall outside such a run or table are handled in the
 * reader itself. Whether an unknown code throws or becomes a fixed value differs from reader to
 * reader, and callers depend on that choice. Nothing is stored between calls, so their order is
 * free.
 */
#include "api/code_tables.h"

#include <algorithm>
#include <initializer_list>

#include "api/conversions.h"
#include "common/strings.h"

namespace zelt::api {
namespace {

// The values of the consecutive codes from `first` on.
template <class Enum>
std::optional<Enum> Numbered(int code, int first, std::initializer_list<Enum> values) {
  // With `first` 1 and six values, code 6 has index 5 and passes, while 7 has index 6 and is
  // refused. Testing the lower bound first also keeps the subtraction from overflowing on a very
  // negative code.
  if (code < first || code - first >= static_cast<int>(values.size())) return std::nullopt;
  return values.begin()[code - first];
}

// The form for readers without a fallback. Those that have one, or that return an optional, call
// the overload without an argument name and handle the empty result themselves.
template <class Enum>
Enum Numbered(const char* argument, int code, int first, std::initializer_list<Enum> values) {
  const std::optional<Enum> value = Numbered(code, first, values);
  if (!value) ThrowInvalidArgument(argument, std::to_string(code));
  return *value;
}

template <class Enum>
struct Row {
  Enum value;
  // Unused places stay empty views. A row with more than four spellings needs a larger array.
  std::array<std::string_view, 4> spellings;
};

template <class Enum>
Enum Spelled(const char* argument, std::string_view code, std::initializer_list<Row<Enum>> rows) {
  for (const Row<Enum>& row : rows) {
    // The count also runs over the unused places, which equal an empty code. Without the first
    // test, an empty CRT would match the row of "1" and "01" and be read as crtSimplesNacional.
    // The comparison is exact: blanks are not trimmed and case matters.
    if (!code.empty() && std::count(row.spellings.begin(), row.spellings.end(), code) > 0) return row.value;
  }
  ThrowInvalidArgument(argument, code);
}

// For codes that are spelled as in the model, of which hosts have those up to `last`.
template <class Enum>
Enum AsInModel(const char* argument, std::string_view code, Enum last) {
  const std::optional<Enum> value = code.empty() ? std::nullopt : FromCode<Enum>(code);
  // The limit compares positions in the enumeration, so it depends on the order of declaration
  // there. A value added after `last` stays refused until the caller's limit is raised; one
  // inserted before it is accepted at once.
  if (!value || *value > last) ThrowInvalidArgument(argument, code);
  return *value;
}

}  // namespace

TqrmIndicadorPagamento LerIndPag(int code) {
  using enum TqrmIndicadorPagamento;
  // Never throws: 0 and 1 are looked up, 9 means none, and the rest, such as 2 or -1, becomes
  // ipOutras.
  return code == 9 ? ipNenhum : Numbered(code, 0, {ipVista, ipPrazo}).value_or(ipOutras);
}

// Only 0 is an entry; every other number counts as an exit and none is refused.
TTipoNFe LerTipoNFe(int code) { return code == 0 ? TTipoNFe::tnEntrada : TTipoNFe::tnSaida; }

TZeltTipoEmissao LerTipoEmissao(int code) {
  using enum TZeltTipoEmissao;
  // 9 is taken out first because the list ends at 7. Adding it there would need a value for 8,
  // which now throws.
  if (code == 9) return teOffLine;
  return Numbered("tpEmis", code, 1, {teNormal, teContingencia, teSCAN, teDPEC, teFSDA, teSVCAN, teSVCRS});
}

TZeltTipoAmbiente LerTipoAmbiente(int code) {
  // Only 1 selects production. Any other number, 0 included, selects the test environment, so a
  // mistaken code does not issue a real invoice.
  return code == 1 ? TZeltTipoAmbiente::taProducao : TZeltTipoAmbiente::taHomologacao;
}

TqrmFinalidadeNFe LerFinalidadeNFe(int code) {
  using enum TqrmFinalidadeNFe;
  // 5 and 6, here fnCredito and fnDebito, are the same raw numbers that LerTpNFCredito and
  // LerTpNFDebito compare with, so the three have to change together.
  return Numbered("finNFe", code, 1, {fnNormal, fnComplementar, fnAjuste, fnDevolucao, fnCredito, fnDebito});
}

TtpNFCredito LerTpNFCredito(int code, int finNFe) {
  using enum TtpNFCredito;
  // For other purposes the code is not even looked at: 99 gives tcNenhum when finNFe is 1, but
  // throws when it is 5. Hosts may therefore leave anything in the argument on ordinary invoices.
  if (finNFe != 5) return tcNenhum;
  return Numbered("tpNFCredito", code, 0, {tcNenhum, tcMultaJuros, tcApropriacaoCreditoPresumido, tcRetorno});
}

TtpNFDebito LerTpNFDebito(int code, int finNFe) {
  using enum TtpNFDebito;
  // The debit counterpart, tied to purpose 6. Codes 0 to 7 are then valid, and 8 throws.
  if (finNFe != 6) return tdNenhum;
  return Numbered("tpNFDebito", code, 0,
                  {tdNenhum, tdTransferenciaCreditoCooperativa, tdAnulacao, tdDebitosNaoProcessadas, tdMultaJuros,
                   tdTransferenciaCreditoSucessao, tdPagamentoAntecipado, tdPerdaEmEstoque});
}

TZeltTipoImpressao LerTipoImpressao(int code) {
  using enum TZeltTipoImpressao;
  return Numbered("tpImp", code, 0, {tiSemGeracao, tiRetrato, tiPaisagem, tiSimplificado, tiNFCe, tiMsgEletronica});
}

TqrmConsumidorFinal LerConsumidorFinal(int code) {
  using enum TqrmConsumidorFinal;
  return Numbered("indFinal", code, 0, {cfNao, cfConsumidorFinal});
}

TqrmDestinoOperacao LerDestinoOperacao(int code) {
  using enum TqrmDestinoOperacao;
  // Counts from 1, unlike the readers around it, so an argument left at 0 is refused.
  return Numbered("idDest", code, 1, {doInterna, doInterestadual, doExterior});
}

TqrmPresencaComprador LerPresencaComprador(int code) {
  using enum TqrmPresencaComprador;
  // As with the emission type, 9 lies apart from the run. The list covers 0 to 5, and 6 to 8
  // throw.
  if (code == 9) return pcOutros;
  return Numbered(
      "indPres", code, 0,
      {pcNao, pcPresencial, pcInternet, pcTeleatendimento, pcEntregaDomicilio, pcPresencialForaEstabelecimento});
}

TindIntermed LerIndIntermed(int code) {
  using enum TindIntermed;
  return Numbered("indIntermed", code, 0, {iiSemOperacao, iiOperacaoSemIntermediador, iiOperacaoComIntermediador});
}

TqrmIndicadorTotal LerIndTot(int code) {
  using enum TqrmIndicadorTotal;
  return Numbered("indTot", code, 0, {itNaoSomaTotalNFe, itSomaTotalNFe});
}

TqrmMotivoDesoneracaoICMS LerMotDesICMS(int code) {
  using enum TqrmMotivoDesoneracaoICMS;
  // The position in the list is the code less one: 7 picks index 6, mdiSuframa, and 9 the last,
  // mdiOutros. Reordering the values would silently change what hosts' codes mean.
  return Numbered("motDesICMS", code, 1,
                  {mdiTaxi, mdiDeficienteFisico, mdiProdutorAgropecuario, mdiFrotistaLocadora, mdiDiplomaticoConsular,
                   mdiAmazoniaLivreComercio, mdiSuframa, mdiVendaOrgaosPublicos, mdiOutros});
}

TqrmModalidadeFrete LerModFrete(int code) {
  using enum TqrmModalidadeFrete;
  // 0 to 4 are looked up and everything else means no freight, so neither 9 nor a wrong code is
  // reported to the host.
  return Numbered(code, 0,
                  {mfContaEmitente, mfContaDestinatario, mfContaTerceiros, mfProprioRemetente, mfProprioDestinatario})
      .value_or(mfSemFrete);
}

std::optional<TqrmDeterminacaoBaseIcms> LerModBC(int code) {
  using enum TqrmDeterminacaoBaseIcms;
  // 4 and 5 are empty here although LerModBCST knows them. A caller has to test each result before
  // using it.
  return Numbered(code, 0, {dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao});
}

std::optional<TqrmDeterminacaoBaseIcmsST> LerModBCST(int code) {
  using enum TqrmDeterminacaoBaseIcmsST;
  // The same number means something else than in LerModBC: 0 is dbisPrecoTabelado here and
  // dbiMargemValorAgregado there, so the two lists cannot be merged.
  return Numbered(
      code, 0,
      {dbisPrecoTabelado, dbisListaNegativa, dbisListaPositiva, dbisListaNeutra, dbisMargemValorAgregado, dbisPauta});
}

TqrmCRT LerCRT(std::string_view code) {
  using enum TqrmCRT;
  return Spelled<TqrmCRT>("CRT", code,
                          {{crtSimplesNacional, {"1", "01"}},
                           {crtSimplesExcessoReceita, {"2", "02"}},
                           {crtRegimeNormal, {"3", "03"}},
                           {crtMEI, {"4", "04"}}});
}

TCSOSNIcms LerCSOSN(std::string_view code) { return AsInModel("CST (CSOSN)", code, TCSOSNIcms::csosn900); }

TCSTIcms LerCSTIcms(std::string_view code) {
  using enum TCSTIcms;
  // The three-character numeric spellings all begin with 0. A code that starts with another digit,
  // such as "110", throws, so a host must not put the origin in front.
  return Spelled<TCSTIcms>("CST", code,
                           {{cst00, {"00", "000"}},
                            {cst10, {"10", "010"}},
                            {cst20, {"20", "020"}},
                            {cst30, {"30", "030"}},
                            {cst40, {"40", "040"}},
                            {cst41, {"41", "041"}},
                            {cst50, {"50", "050"}},
                            {cst51, {"51", "051"}},
                            {cst60, {"60", "060", "61", "061"}},
                            {cst70, {"70", "070"}},
                            {cst90, {"90", "090"}},
                            {cstPart10, {"P10"}},
                            {cstPart90, {"P90"}},
                            {cstRep41, {"S41"}}});
}

TOrigemMercadoria LerOrigem(std::string_view code) {
  return AsInModel("orig", code, TOrigemMercadoria::oeNacionalConteudoImportacaoSuperior70);
}

TCSTIBSCBS LerCSTIBSCBS(std::string_view code) {
  using enum TCSTIBSCBS;
  // The lenient one among the text readers: it trims, and both a blank and an unknown code become
  // cst000 instead of throwing.
  return IsBlank(code) ? cst000 : TentarCodigoParaCSTIBSCBS(TrimView(code)).value_or(cst000);
}

TqrmFormaPagamento LerFormaPagamento(std::string_view code) {
  using enum TqrmFormaPagamento;
  // Codes below 10 may come with or without the leading zero, so "3" and "03" are the same. Gaps
  // are refused: "6" and "20" throw.
  return Spelled<TqrmFormaPagamento>("tPag", code,
                                     {{fpDinheiro, {"1", "01"}},
                                      {fpCheque, {"2", "02"}},
                                      {fpCartaoCredito, {"3", "03"}},
                                      {fpCartaoDebito, {"4", "04"}},
                                      {fpCreditoLoja, {"5", "05"}},
                                      {fpValeAlimentacao, {"10"}},
                                      {fpValeRefeicao, {"11"}},
                                      {fpValePresente, {"12"}},
                                      {fpValeCombustivel, {"13"}},
                                      {fpDuplicataMercantil, {"14"}},
                                      {fpBoletoBancario, {"15"}},
                                      {fpDepositoBancario, {"16"}},
                                      {fpPagamentoInstantaneo, {"17"}},
                                      {fpTransfBancario, {"18"}},
                                      {fpProgramaFidelidade, {"19"}},
                                      {fpSemPagamento, {"90"}},
                                      {fpPagamentoPosterior, {"91"}},
                                      {fpRegimeEspecial, {"98"}},
                                      {fpOutro, {"99"}}});
}

TqrmBandeiraCartao LerBandeira(std::string_view code) {
  using enum TqrmBandeiraCartao;
  // "99" is accepted for bcOutros beside "5" and "05"; the numbers between them throw.
  return Spelled<TqrmBandeiraCartao>("tBand", code,
                                     {{bcVisa, {"1", "01"}},
                                      {bcMasterCard, {"2", "02"}},
                                      {bcAmericanExpress, {"3", "03"}},
                                      {bcSorocred, {"4", "04"}},
                                      {bcOutros, {"5", "05", "99"}}});
}

TtpIntegra LerTpIntegra(std::string_view code) { return AsInModel("tpIntegra", code, TtpIntegra::tiPagNaoIntegrado); }

TtpGuia LerTpGuia(std::string_view code) {
  // "0" is decided before the model's codes are consulted. An empty code is not taken for it and
  // throws in AsInModel.
  return code == "0" ? TtpGuia::tpgNenhum : AsInModel("tpGuia", code, TtpGuia::tpgGuiaFlorestal);
}

TZeltTipoEvento LerTipoEvento(std::string_view name) {
  // In the order of the enumeration, from teCCe on.
  // clang-format off
  constexpr auto kNames = Codes(
      "CCe", "teCancelamento", "teManifDestConfirmacao", "teManifDestCiencia", "teManifDestDesconhecimento",
      "teManifDestOperNaoRealizada", "teEncerramento", "teEPEC", "teInclusaoCondutor", "teMultiModal",
      "teRegistroPassagem", "teRegistroPassagemBRId", "teEPECNFe", "teRegistroCTe", "teRegistroPassagemNFeCancelado",
      "teRegistroPassagemNFeRFID", "teCTeCancelado", "teMDFeCancelado", "teVistoriaSuframa", "tePedProrrog1",
      "tePedProrrog2", "teCanPedProrrog1", "teCanPedProrrog2", "teEventoFiscoPP1", "teEventoFiscoPP2",
      "teEventoFiscoCPP1", "teEventoFiscoCPP2", "teRegistroPassagemNFe", "teConfInternalizacao", "teCTeAutorizado",
      "teMDFeAutorizado");
  // clang-format on
  constexpr auto kFirst = static_cast<std::size_t>(TZeltTipoEvento::teCCe);
  // Catches a name added or dropped on one side only, since the last name would no longer land on
  // teMDFeAutorizado. Two names swapped go unnoticed, so the order still has to be compared by
  // eye.
  static_assert(static_cast<TZeltTipoEvento>(kFirst + kNames.size() - 1) == TZeltTipoEvento::teMDFeAutorizado);

  const auto found = std::find(kNames.begin(), kNames.end(), name);
  if (found == kNames.end()) ThrowInvalidArgument("tpEvento", name);
  // The position is the offset from teCCe: "teCancelamento" is at index 1 and gives the value
  // after teCCe. The first name has no prefix, so "teCCe" itself is not found and throws.
  return static_cast<TZeltTipoEvento>(kFirst + (found - kNames.begin()));
}

TZeltPosPrinterModelo LerModeloImpressora(std::string_view name) {
  using enum TZeltPosPrinterModelo;
  // Printers are chosen by exact name, case included; a number in the text is refused.
  return Spelled<TZeltPosPrinterModelo>("modelo", name,
                                        {{ppTexto, {"ppTexto"}},
                                         {ppEscPosEpson, {"ppEscPosEpson"}},
                                         {ppEscBematech, {"ppEscBematech"}},
                                         {ppEscDaruma, {"ppEscDaruma"}},
                                         {ppEscDiebold, {"ppEscDiebold"}},
                                         {ppEscVox, {"ppEscElgin"}}});
}

TZeltPosPaginaCodigo LerPaginaCodigo(std::string_view name) {
  using enum TZeltPosPaginaCodigo;
  return Spelled<TZeltPosPaginaCodigo>("paginaCodigo", name,
                                       {{pcNone, {"pcNone"}},
                                        {pc437, {"pc437"}},
                                        {pc850, {"pc850"}},
                                        {pc852, {"pc852"}},
                                        {pc860, {"pc860"}},
                                        {pcUTF8, {"pcUTF8"}},
                                        {pc1252, {"pc1252"}}});
}

}  // namespace zelt::api
