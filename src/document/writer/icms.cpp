// An item's ICMS: one group for each tax situation, put together from shared blocks.
#include <array>

#include "document/writer/item_taxes.h"

namespace zelt::writer {
namespace {

using enum TCSTIcms;
using enum TCSOSNIcms;

using BlockIds = std::array<std::string_view, 3>;
// The position in a BlockIds matters: here base, rate and value of the FCP, and in kReliefIds the
// relieved value, its reason and the deduction flag. The ids go with the fields as labels; the
// tags stay the same whichever set is passed.
constexpr BlockIds kFcpIds = {"N17a", "N17b", "N17c"};
constexpr BlockIds kReliefIds = {"N27a", "N28", "N28b"};

constexpr FieldFormat kAdRem{tcDe4, 1, 5};

constexpr std::string_view kOrigin = "Origem da mercadoria";
constexpr std::string_view kIcmsValue = "Valor do ICMS";
constexpr std::string_view kIcmsRate = "Alíquota do imposto";
constexpr std::string_view kBaseMode = "Modalidade de determinação da BC do ICMS";
constexpr std::string_view kBaseReduction = "Percentual da Redução de BC";
constexpr std::string_view kReliefReason = "Motivo da desoneração do ICMS";
constexpr std::string_view kStBase = "Valor da BC do ICMS ST";
constexpr std::string_view kStValue = "Valor do ICMS Substituição Tributaria";
constexpr std::string_view kFcpBase = "Valor da Base de Cálculo do FCP";
constexpr std::string_view kFcpRate = "Percentual do ICMS relativo ao Fundo de Combate à Pobreza (FCP)";
constexpr std::string_view kFcpValue = "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP)";
constexpr std::string_view kFcpStBase = "Valor da Base de Cálculo do FCP por Substituição Tributária";
constexpr std::string_view kFcpStValue = "Valor do FCP retido por Substituição Tributária";

// Fills the group that the item's situation calls for.
struct IcmsBody {
  // Shared blocks.

  void OwnBase(int occurs = 1) const { g.Field("N15", "vBC", kMoney, occurs, v.vBC, kIcmsBase); }
  // The format is a parameter because Icms10 passes kShortRate while the other callers pass the
  // layout's own rate format.
  void Reduction(FieldFormat format, int occurs) const {
    g.Field("N14", "pRedBC", format, occurs, v.pRedBC, kBaseReduction);
  }
  void BaseMode(int occurs = 1) const {
    g.Field("N13", "modBC", tcStr, 1, 1, occurs, DeterminacaoBaseIcmsParaTexto(v.modBC), kBaseMode);
  }

  void OwnTax() const {
    g.Field("N16", "pICMS", rate, 1, v.pICMS, kIcmsRate);
    g.Field("N17", "vICMS", kMoney, 1, v.vICMS, kIcmsValue);
  }

  // The reduction comes before the base here but after it in OptionalOperation. Elements appear in
  // call order and the NF-e layout prescribes their sequence, so the two blocks can't be merged.
  void ReducedOperation() const {
    BaseMode();
    Reduction(rate, 1);
    OwnBase();
    OwnTax();
  }

  // The base or the tax must be positive for the block to appear; a lone pRedBC or pICMS isn't
  // enough. Once open, everything but the reduction is required.
  void OptionalOperation() const {
    if (!AnyPositive(v.vBC, v.vICMS)) return;
    BaseMode();
    OwnBase();
    Reduction(rate, 0);
    OwnTax();
  }

  // The block needs layout 4.00 and one positive figure. With occurs at 1, a pFCP of 2 and a vFCP
  // of 5 also bring in a zero vBCFCP; with occurs at 0, as for cst90, that zero is left out.
  void Fcp(int occurs = 1, const BlockIds& ids = kFcpIds) const {
    if (version < 400 || !AnyPositive(v.vBCFCP, v.pFCP, v.vFCP)) return;
    g.Field(ids[0], "vBCFCP", kMoney, occurs, v.vBCFCP, kFcpBase);
    FcpTax(occurs, ids);
  }

  // There is no test of layout or amounts here, so callers must make it first. Icms00 calls this
  // directly because its group has no vBCFCP, which leaves ids[0] unused.
  void FcpTax(int occurs, const BlockIds& ids) const {
    g.Field(ids[1], "pFCP", rate, occurs, v.pFCP, kFcpRate);
    g.Field(ids[2], "vFCP", kMoney, occurs, v.vFCP, kFcpValue);
  }

  // Nothing here tests the amounts, so callers for which substitution is optional must do so
  // first. The margin format applies to pMVAST alone; pRedBCST and pICMSST keep the common rate
  // format.
  void Substitution(FieldFormat margin) const {
    g.Field("N18", "modBCST", tcStr, 1, 1, 1, DeterminacaoBaseIcmsSTParaTexto(v.modBCST),
            "Modalidade de determinação da BC do ICMS ST");
    g.Field("N19", "pMVAST", margin, 0, v.pMVAST, "Percentual da margem de valor Adicionado do ICMS ST");
    g.Field("N20", "pRedBCST", rate, 0, v.pRedBCST, "Percentual da Redução de BC do ICMS ST");
    g.Field("N21", "vBCST", kMoney, 1, v.vBCST, kStBase);
    g.Field("N22", "pICMSST", rate, 1, v.pICMSST, "Alíquota do imposto do ICMS ST");
    g.Field("N23", "vICMSST", kMoney, 1, v.vICMSST, kStValue);
  }

  // It makes its own test of layout and amounts, so it can follow Substitution without a
  // condition, and it may write its fields even where Substitution was skipped.
  void FcpSubstitution(int occurs = 1) const {
    if (version < 400 || !AnyPositive(v.vBCFCPST, v.pFCPST, v.vFCPST)) return;
    g.Field("N23a", "vBCFCPST", kMoney, occurs, v.vBCFCPST, kFcpStBase);
    g.Field("N23b", "pFCPST", rate, occurs, v.pFCPST, "Percentual do FCP retido por Substituição Tributária");
    g.Field("N23d", "vFCPST", kMoney, occurs, v.vFCPST, kFcpStValue);
  }

  void SubstitutionWithFcp() const {
    Substitution(rate);
    FcpSubstitution();
  }

  // The lowest layout varies by situation: 3.00 for Icms70, 3.10 for the others. Without a
  // positive vICMSDeson the reason is dropped too, whatever motDesICMS holds. The deduction flag
  // joins the block only from 4.00.
  void Relief(int since, const BlockIds& ids = kReliefIds) const {
    if (version < since || v.vICMSDeson <= 0) return;
    g.Field(ids[0], "vICMSDeson", kMoney, 1, v.vICMSDeson, "Valor do ICMS Desoneração");
    g.Field(ids[1], "motDesICMS", tcStr, 1, 2, 1, MotivoDesoneracaoICMSParaTexto(v.motDesICMS), kReliefReason);
    if (version >= 400) g.Field(ids[2], "indDeduzDeson", tcStr, 1, 1, 0, IndicadorExParaCodigo(v.indDeduzDeson));
  }

  void SubstitutionRelief() const {
    if (version < 400 || v.vICMSSTDeson <= 0) return;
    g.Field("N33a", "vICMSSTDeson", kMoney, 1, v.vICMSSTDeson, "Valor do ICMS- ST desonerado");
    g.Field("N33b", "motDesICMSST", tcStr, 1, 2, 1, MotivoDesoneracaoICMSParaTexto(v.motDesICMSST),
            "Motivo da desoneração do ICMS- ST");
  }

  // Sharing between states follows from the data as well as the CST: a cst10 or cst90 item with
  // UFST or a nonzero pBCOp counts as shared, and the two Part situations count even with both
  // unset.
  bool IsShared() const { return !v.UFST.empty() || v.pBCOp != 0 || IsOneOf(v.CST, cstPart10, cstPart90); }

  void Share() const {
    if (!IsShared()) return;
    // pBCOp goes out before UFST although its id is the higher one; the order of the calls sets
    // the order in the XML, not the ids.
    g.Field("N25", "pBCOp", rate, 1, v.pBCOp, "Percentual da BC operação própria");
    g.Field("N24", "UFST", tcStr, 2, 2, 1, v.UFST, "UF para qual é devido o ICMS ST");
  }

  // The option holds either in both environments or in the one that matches tpAmb. With tpAmb at
  // taProducao, fgtSomenteProducao gives true and fgtSomenteHomologacao gives false, as does any
  // other value but fgtSempre.
  bool Forces(TForcarGeracaoTag option) const {
    const bool production = context.nfe.Ide.tpAmb == TZeltTipoAmbiente::taProducao;
    return option == TForcarGeracaoTag::fgtSempre ||
           option == (production ? TForcarGeracaoTag::fgtSomenteProducao : TForcarGeracaoTag::fgtSomenteHomologacao);
  }

  // The result serves two ways: as a condition in RetainedBefore, and as an occurs count
  // elsewhere, where true becomes 1 (required) and false becomes 0 (optional).
  bool ForcesRetained() const { return Forces(context.options.ForcarGerarTagRejeicao938); }

  // The caller chooses the id and the obligation of pST, since cst60 and CSOSN 500 require it and
  // the ICMSST group doesn't unless forced. Below 4.00 just vICMSSTRet is written.
  void RetainedTax(std::string_view rate_id, int rate_occurs) const {
    if (version >= 400) {
      g.Field(rate_id, "pST", rate, rate_occurs, v.pST, "Alíquota suportada pelo Consumidor Final");
      g.Field("N26b", "vICMSSubstituto", kMoney, ForcesRetained(), v.vICMSSubstituto, "Valor do ICMS Substituto");
    }
    g.Field("N27", "vICMSSTRet", kMoney, 1, v.vICMSSTRet, "Valor do ICMS Substituição Tributaria Retido");
  }

  bool HasRetainedFcp() const { return AnyPositive(v.vBCFCPSTRet, v.pFCPSTRet, v.vFCPSTRet); }

  // Serves cst60 and CSOSN 500, which differ in the id of the FCP base. The retained tax, its FCP
  // and the effective tax are tested separately, so each block can appear without the others.
  void RetainedBefore(std::string_view fcp_base_id) const {
    // Forcing opens the block even when all four amounts are zero, and the required fields then go
    // out as zeros.
    if (AnyPositive(v.vBCSTRet, v.pST, v.vICMSSubstituto, v.vICMSSTRet) || ForcesRetained()) {
      g.Field("N26", "vBCSTRet", kMoney, 1, v.vBCSTRet, "Valor da BC do ICMS ST Retido");
      RetainedTax("N26.1", 1);
    }
    // Below 4.00 the retained base and tax are all there is; the return also leaves out the
    // effective tax.
    if (version < 400) return;
    if (HasRetainedFcp()) {
      g.Field(fcp_base_id, "vBCFCPSTRet", kMoney, 1, v.vBCFCPSTRet, kFcpStBase);
      g.Field("N27b", "pFCPSTRet", rate, 1, v.pFCPSTRet,
              "Percentual do FCP retido anteriormente por Substituição Tributária");
      g.Field("N27d", "vFCPSTRet", kMoney, 1, v.vFCPSTRet, kFcpStValue);
    }
    Effective();
  }

  // Forcing takes both a sale to a final consumer and an option that fits the environment.
  // Otherwise one positive figure is needed, and then all four fields are written, zeros included.
  void Effective() const {
    const bool forced = context.nfe.Ide.indFinal == TqrmConsumidorFinal::cfConsumidorFinal &&
                        Forces(context.options.ForcarGerarTagRejeicao906);
    if (!forced && !AnyPositive(v.pRedBCEfet, v.vBCEfet, v.pICMSEfet, v.vICMSEfet)) return;
    g.Field("N34", "pRedBCEfet", rate, 1, v.pRedBCEfet, "Percentual de redução da base de cálculo efetiva");
    g.Field("N35", "vBCEfet", kMoney, 1, v.vBCEfet, "Valor da base de cálculo efetiva");
    g.Field("N36", "pICMSEfet", rate, 1, v.pICMSEfet, "Alíquota do ICMS efetiva");
    g.Field("N37", "vICMSEfet", kMoney, 1, v.vICMSEfet, "Valor do ICMS efetivo");
  }

  void SimplesCredit() const {
    g.Field("N29", "pCredSN", rate, 1, v.pCredSN, "Alíquota aplicável de cálculo do crédito (Simples Nacional).");
    g.Field("N30", "vCredICMSSN", kMoney, 1, v.vCredICMSSN,
            "Valor crédito do ICMS que pode ser aproveitado nos termos do art. 23 da LC 123 (Simples Nacional)");
  }

  // The quantity is required in each group that uses this. The rate is required for cst02 and
  // cst15 but optional for cst53, hence the parameter.
  void SinglePhaseBase(int rate_occurs) const {
    g.Field("N15", "qBCMono", kQuantity, 1, v.qBCMono, "Quantidade tributada");
    g.Field("N15", "adRemICMS", kAdRem, rate_occurs, v.adRemICMS, "Alíquota ad rem do imposto");
  }

  // Bodies of the normal regime.

  void Icms00() const {
    BaseMode();
    OwnBase();
    OwnTax();
    // This test stands in for the one in Fcp. It leaves out vBCFCP, because a base alone would
    // have no field to go to in this group.
    if (version >= 400 && AnyPositive(v.pFCP, v.vFCP)) FcpTax(1, kFcpIds);
  }

  // Serves both cst10 and cstPart10, with IsShared telling them apart where the layouts differ.
  void Icms10() const {
    BaseMode();
    OwnBase();
    // The reduction belongs to the shared form, so a pRedBC on an ordinary cst10 item isn't
    // written.
    if (IsShared()) Reduction(kShortRate, 0);
    OwnTax();
    Fcp();
    SubstitutionWithFcp();
    Share();
    SubstitutionRelief();
  }

  void Icms20() const {
    ReducedOperation();
    Fcp();
    Relief(310);
  }

  void Icms30() const {
    SubstitutionWithFcp();
    Relief(310);
  }

  // Situations 40, 41 and 50 share this body and the group ICMS40; the CST written by WriteIcms is
  // what distinguishes them. From 3.10 the group has nothing more unless there is a relieved
  // value.
  void Icms40() const {
    if (version >= 310) return Relief(310, {"N13a", "N13b", "N13c"});
    g.Field("N17", "vICMS", kMoney, 0, v.vICMS, kIcmsValue);
    // Before 3.10 the relieved amount travels in vICMS itself, so the reason depends on that value
    // and not on vICMSDeson.
    if (v.vICMS > 0) {
      g.Field("N28", "motDesICMS", tcStr, 1, 1, 0, MotivoDesoneracaoICMSParaTexto(v.motDesICMS), kReliefReason);
    }
  }

  void Icms51() const {
    const int occurs = IsOneOf(context.nfe.Ide.cUF, 33, 41);  // Rio de Janeiro and Paraná want the zeros too
    // A base mode of dbiNenhum is left out in every state, even where occurs is 1. For cUF 35,
    // occurs is 0 and a zero pDif disappears; for cUF 41 it is 1 and the zero is written.
    if (v.modBC != TqrmDeterminacaoBaseIcms::dbiNenhum) BaseMode(occurs);
    Reduction(rate, occurs);
    g.Field("N14a", "cBenefRBC", tcStr, 8, 10, 0, v.cBenefRBC,
            "Código de Benefício Fiscal na UF aplicado ao item quando houver RBC.");
    OwnBase(occurs);
    g.Field("N16", "pICMS", rate, occurs, v.pICMS, kIcmsRate);
    // The order is the tax on the operation, the deferral rate, the deferred part and the tax
    // still due. All are written as given; none is worked out from the others.
    g.Field("N16a", "vICMSOp", kMoney, occurs, v.vICMSOp, kIcmsValue);
    g.Field("N16b", "pDif", rate, occurs, v.pDif, "Percentual do diferimento");
    g.Field("N16c", "vICMSDif", kMoney, occurs, v.vICMSDif, kIcmsValue);
    g.Field("N17", "vICMS", kMoney, occurs, v.vICMS, kIcmsValue);
    Fcp();
    // Deferred FCP has its own test, apart from the one in Fcp. With pFCPDif at 100, vFCPDif at 3
    // and vFCPEfet at 0, the first two are written and the optional vFCPEfet is left out.
    if (version < 400 || !AnyPositive(v.pFCPDif, v.vFCPDif, v.vFCPEfet)) return;
    g.Field("N17d", "pFCPDif", rate, 1, v.pFCPDif,
            "Percentual do diferimento do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
    g.Field("N17e", "vFCPDif", kMoney, 1, v.vFCPDif,
            "Valor do ICMS relativo ao Fundo de Combate à Pobreza (FCP) diferido");
    g.Field("N17f", "vFCPEfet", kMoney, 0, v.vFCPEfet,
            "Valor efetivo do ICMS relativo ao Fundo de Combate à Pobreza (FCP)");
  }

  // The source fields change with the layout: from 2.00 the Ret fields are read, before that vBCST
  // and vICMSST. An item must fill the set that fits its layout.
  void Icms60() const {
    if (version >= 200) return RetainedBefore("N23a");
    g.Field("N21", "vBCST", kMoney, 1, v.vBCST, kStBase);
    g.Field("N23", "vICMSST", kMoney, 1, v.vICMSST, kStValue);
  }

  void Icms70() const {
    ReducedOperation();
    Fcp(1, {"N23a", "N23b", "N23d"});
    SubstitutionWithFcp();
    Relief(300);
    SubstitutionRelief();
  }

  // Serves cst90 and cstPart90. FCP, relief and substitution relief belong to the plain form
  // alone, while Share writes for cstPart90 in any case and for cst90 just when it has sharing
  // data.
  void Icms90() const {
    const bool plain = v.CST == cst90;
    OptionalOperation();
    if (plain) Fcp(0);
    // Substitution has no test of its own, so this one decides. A positive pICMSST is enough here,
    // unlike for CSOSN 900 in Simples.
    if (AnyPositive(v.vBCST, v.vICMSST, v.pICMSST)) Substitution(kShortRate);
    if (plain) FcpSubstitution(0);
    if (plain) Relief(310);
    Share();
    if (plain) SubstitutionRelief();
  }

  // Serves cstRep41 and cstRep60. The bases and taxes, both retained and for the destination
  // state, are required, so they appear even at zero; the retained FCP fields are optional one by
  // one.
  void PassedOn() const {
    constexpr std::string_view kDestinationBase = "BC do ICMS ST da UF de destino";
    g.Field("N26", "vBCSTRet", kMoney, 1, v.vBCSTRet, "BC do ICMS ST retido");
    RetainedTax("N26a", ForcesRetained());
    if (HasRetainedFcp()) {
      g.Field("N27a", "vBCFCPSTRet", kMoney, 0, v.vBCFCPSTRet, kFcpBase);
      g.Field("N27b", "pFCPSTRet", rate, 0, v.pFCPSTRet, kFcpRate);
      g.Field("N27c", "vFCPSTRet", kMoney, 0, v.vFCPSTRet, kFcpValue);
    }
    g.Field("N31", "vBCSTDest", kMoney, 1, v.vBCSTDest, kDestinationBase);
    g.Field("N32", "vICMSSTDest", kMoney, 1, v.vICMSSTDest, kDestinationBase);
    Effective();
  }

  // Bodies of single-phase fuel taxation.

  void Icms02() const {
    SinglePhaseBase(1);
    g.Field("N17", "vICMSMono", kMoney, 1, v.vICMSMono, "Valor do ICMS próprio");
  }

  void Icms15() const {
    // The group starts with the whole of cst02's body, so a change to Icms02 also changes this
    // one.
    Icms02();
    g.Field("N15", "qBCMonoReten", kQuantity, 1, v.qBCMonoReten, "Quantidade tributada sujeita a retenção");
    g.Field("N15", "adRemICMSReten", kAdRem, 1, v.adRemICMSReten, "Alíquota ad rem do imposto com retenção ");
    g.Field("N17", "vICMSMonoReten", kMoney, 1, v.vICMSMonoReten, "Valor do ICMS com retenção");
    // The reduction relates to the taxed quantity, so without one both the percentage and its
    // reason are left out. With a quantity, both are required, even at a zero percentage.
    if (v.qBCMono == 0) return;
    g.Field("N15", "pRedAdRem", kShortRate, 1, v.pRedAdRem, "Percentual de redução do valor da alíquota adrem do ICMS");
    g.Field("N33b", "motRedAdRem", tcStr, 1, 1, 1, MotRedAdRemParaTexto(v.motRedAdRem), "Motivo da redução do adrem");
  }

  // Apart from the quantity everything is optional here, so a fully deferred tax can go without
  // vICMSMono.
  void Icms53() const {
    SinglePhaseBase(0);
    g.Field("N15", "vICMSMonoOp", kMoney, 0, v.vICMSMonoOp, "Valor do ICMS da operação");
    g.Field("N15", "pDif", tcDe4, 1, 5, 0, v.pDif, "Percentual do diferimento");
    g.Field("N43", "vICMSMonoDif", kMoney, 0, v.vICMSMonoDif, "Valor do ICMS diferido");
    g.Field("N39", "vICMSMono", kMoney, 0, v.vICMSMono, "Valor do ICMS próprio");
  }

  void Icms61() const {
    g.Field("N15", "qBCMonoRet", kQuantity, 1, v.qBCMonoRet, "Quantidade tributada retida anteriormente");
    g.Field("N15", "adRemICMSRet", kAdRem, 1, v.adRemICMSRet, "Alíquota ad rem do imposto retido anteriormente");
    g.Field("N17", "vICMSMonoRet", kMoney, 1, v.vICMSMonoRet, "Valor do ICMS retido anteriormente");
  }

  // Works by CSOSN: 101 adds the credit, 201 the substitution and the credit, 202 and 203 the
  // substitution, 500 the tax retained before. 102, 103, 300 and 400 end after the code, and 900
  // writes whatever blocks have amounts.
  void Simples() const {
    const bool origin_required = !IsOneOf(v.CSOSN, csosn102, csosn103, csosn300, csosn400, csosn900);
    g.Field("N11", "orig", tcStr, 1, 1, origin_required, OrigemMercadoriaParaCodigo(v.orig), kOrigin);
    g.Field("N12a", "CSOSN", tcStr, 3, 3, 1, CSOSNIcmsParaCodigo(v.CSOSN),
            "Código de Situação da Operação – Simples Nacional");
    if (IsOneOf(v.CSOSN, csosn201, csosn202, csosn203)) SubstitutionWithFcp();
    if (IsOneOf(v.CSOSN, csosn101, csosn201)) SimplesCredit();
    if (v.CSOSN == csosn500) RetainedBefore("N27a");
    if (v.CSOSN == csosn900) {
      OptionalOperation();
      if (AnyPositive(v.vBCST, v.vICMSST)) Substitution(rate);
      FcpSubstitution();
      // The rate decides: a vCredICMSSN without a positive pCredSN isn't written for CSOSN 900,
      // whereas 101 and 201 write both regardless.
      if (v.pCredSN > 0) SimplesCredit();
    }
  }

  // WriteIcms fills context, g and v by position in braces, so their order is fixed. version and
  // rate are then derived from context, which must stay declared before them. The references make
  // an IcmsBody fit only for use while the note and item exist.
  const Context& context;
  XmlGroup g;
  const TICMS& v;
  int version = context.version;
  FieldFormat rate = Rate(context);
};

struct Situation {
  TCSTIcms cst;
  std::string_view group;
  // Null means that the group holds just the origin and the CST, as for cst80 and cst81.
  void (IcmsBody::*body)() const = nullptr;
};

// One row per CST, the first match winning. Several rows may share a group or a body, so a change
// to a body affects each situation that names it.
constexpr Situation kSituations[] = {
    {cst00, "ICMS00", &IcmsBody::Icms00},
    {cst10, "ICMS10", &IcmsBody::Icms10},
    {cst20, "ICMS20", &IcmsBody::Icms20},
    {cst30, "ICMS30", &IcmsBody::Icms30},
    {cst40, "ICMS40", &IcmsBody::Icms40},
    {cst41, "ICMS40", &IcmsBody::Icms40},
    {cst50, "ICMS40", &IcmsBody::Icms40},
    {cst51, "ICMS51", &IcmsBody::Icms51},
    {cst60, "ICMS60", &IcmsBody::Icms60},
    {cst70, "ICMS70", &IcmsBody::Icms70},
    {cst80, "ICMS80"},
    {cst81, "ICMS81"},
    {cst90, "ICMS90", &IcmsBody::Icms90},
    {cstPart10, "ICMSPart", &IcmsBody::Icms10},
    {cstPart90, "ICMSPart", &IcmsBody::Icms90},
    {cstRep41, "ICMSST", &IcmsBody::PassedOn},
    {cstRep60, "ICMSST", &IcmsBody::PassedOn},
    {cst02, "ICMS02", &IcmsBody::Icms02},
    {cst15, "ICMS15", &IcmsBody::Icms15},
    {cst53, "ICMS53", &IcmsBody::Icms53},
    {cst61, "ICMS61", &IcmsBody::Icms61},
};

// The special case must come before the search: below 4.00 cstRep60 goes to ICMS60, while its row
// in the table says ICMSST. A CST without a row gets a group named ICMS and no body.
Situation SituationOf(TCSTIcms cst, int version) {
  if (cst == cstRep60 && version < 400) return {cst, "ICMS60", &IcmsBody::PassedOn};
  for (const Situation& situation : kSituations) {
    if (situation.cst == cst) return situation;
  }
  return {cst, "ICMS"};
}

}  // namespace

void WriteIcms(const Context& context, XmlGroup imposto, const TICMS& icms) {
  const XmlGroup outer = imposto.Child("ICMS");
  const bool single_phase = IsOneOf(icms.CST, cst02, cst15, cst53, cst61);  // the same in every regime
  // The single-phase fuel situations are tested first, so a Simples issuer with cst61 gets ICMS61,
  // not an ICMSSN group. For other items of such issuers the CSOSN decides and the CST is ignored.
  if (!single_phase && IsOneOf(context.nfe.Emit.CRT, TqrmCRT::crtSimplesNacional, TqrmCRT::crtMEI)) {
    // Simples writes the origin and the code itself, since the origin isn't required for every
    // CSOSN; the bodies below rely on this function for both.
    return IcmsBody{context, outer.Child("ICMSSN" + std::string(CSOSNIcmsParaGrupo(icms.CSOSN))), icms}.Simples();
  }

  const Situation situation = SituationOf(icms.CST, context.version);
  const XmlGroup g = outer.Child(situation.group);
  g.Field("N11", "orig", tcStr, 1, 1, 1, OrigemMercadoriaParaCodigo(icms.orig), kOrigin);
  g.Field("N12", "CST", tcStr, 2, 2, 1, CSTIcmsParaCodigo(icms.CST), kTaxSituation);
  // The test is needed because calling through a null member pointer is undefined. The body adds
  // to g after the origin and CST, so those two come first in the group.
  if (situation.body) (IcmsBody{context, g, icms}.*situation.body)();
}

}  // namespace zelt::writer
