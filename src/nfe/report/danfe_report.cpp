/*
 * Gives the DANFE renderings their common ground: a two-way link to the component, print entry
 * points that throw until overridden, and the texts and values for items and notes. ManterXProd
 * joins an item's name, additional text and order reference, each addition bringing its own
 * leading separator. The lists of notes instead end each entry with the component's line break
 * mark, so they can be printed one after another. Net values take their discount from the same
 * method that callers can ask for it, which keeps both in step. The archive folder follows the
 * document selected by IndexImpressaoIndividual.
 */
#include "nfe/report/danfe_report.h"

#include <fmt/core.h>

#include <utility>

#include "common/exceptions.h"
#include "common/finally.h"
#include "common/masks.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/validator.h"
#include "nfe/nfe_component.h"

namespace zelt {
namespace {

// The guard behind the item methods: an index out of range gives them an empty text or 0 instead
// of a read past the list.
bool HasItem(const TNFe& nfe, int index) { return index >= 0 && index < nfe.Det.Count(); }

// Goes through the text once and never searches what it has inserted, so a new text that contains
// the old one cannot loop. An empty old text leaves everything as it was. Replacing "x" by "-"
// turns "aXbxc" into "a-b-c".
std::string ReplaceIgnoringCase(std::string_view text, std::string_view old_text, std::string_view new_text) {
  std::string result;
  for (std::size_t hit; !old_text.empty() && (hit = FindText(text, old_text)) != text.npos;) {
    result.append(text.substr(0, hit)).append(new_text);
    text.remove_prefix(hit + old_text.size());
  }
  return result.append(text);
}

// Every entry is followed by the separator, the last one too, and a closing space is added if
// there was any entry: A and B with "|" give "A|B| ". An empty list gives an empty text.
template <class List, class Describe>
std::string Listed(const List& entries, const std::string& separator, Describe describe) {
  std::string text;
  for (const auto& entry : entries) text += describe(entry) + separator;
  return entries.Empty() ? text : text + " ";
}

std::string Observation(const TobsItem& entry) { return entry.xCampo + ": " + entry.xTexto; }

}  // namespace

// Breaks the link from this side, so the component is not left pointing at a destroyed report.
TZeltDFeDANFeReport::~TZeltDFeDANFeReport() { SetZeltNFe(nullptr); }

void TZeltDFeDANFeReport::SetZeltNFe(TZeltNFe* component) {
  if (component == component_) return;
  // component_ changes before either SetDANFE call, so a call back into this setter with the same
  // component would end at the first line. The old component is only cleared if it still points
  // here; it may have been given another report meanwhile.
  if (TZeltNFe* const old = std::exchange(component_, component); old && old->DANFE() == this) old->SetDANFE(nullptr);
  if (component) component->SetDANFE(this);
}

// ClassName() is virtual, so the message names the concrete rendering that lacks the entry point.
void TZeltDFeDANFeReport::ErroNaoImplementado(std::string_view entry_point) const {
  throw EZeltNFeException(fmt::format("{} não implementado em: {}", entry_point, ClassName()));
}

// The virtual ImprimirDANFE reads the flag while it runs, and the second step clears it so that
// the next document is not marked as cancelled. The flag ends as false even if the caller had set
// it before.
void TZeltDFeDANFeReport::ImprimirDANFECancelado(const TNFe* ANFe) {
  Cancelada = true;
  Finally([&] { ImprimirDANFE(ANFe); }, [&] { Cancelada = false; });
}

void TZeltDFeDANFeReport::ImprimirDANFE(const TNFe*) { ErroNaoImplementado(__func__); }
void TZeltDFeDANFeReport::ImprimirDANFEResumido(const TNFe*) { ErroNaoImplementado(__func__); }
void TZeltDFeDANFeReport::ImprimirDANFEPDF(const TNFe*) { ErroNaoImplementado(__func__); }
void TZeltDFeDANFeReport::ImprimirDANFEPDF(Bytes&, const TNFe*) { ErroNaoImplementado(__func__); }
void TZeltDFeDANFeReport::ImprimirDANFEResumidoPDF(const TNFe*) { ErroNaoImplementado(__func__); }
void TZeltDFeDANFeReport::ImprimirDANFEResumidoPDF(Bytes&, const TNFe*) { ErroNaoImplementado(__func__); }
void TZeltDFeDANFeReport::ImprimirEVENTO(const TNFe*) { ErroNaoImplementado(__func__); }
void TZeltDFeDANFeReport::ImprimirEVENTOPDF(const TNFe*) { ErroNaoImplementado(__func__); }
void TZeltDFeDANFeReport::ImprimirEVENTOPDF(Bytes&, const TNFe*) { ErroNaoImplementado(__func__); }
void TZeltDFeDANFeReport::ImprimirINUTILIZACAO(const TNFe*) { ErroNaoImplementado(__func__); }
void TZeltDFeDANFeReport::ImprimirINUTILIZACAOPDF(const TNFe*) { ErroNaoImplementado(__func__); }
void TZeltDFeDANFeReport::ImprimirINUTILIZACAOPDF(Bytes&, const TNFe*) { ErroNaoImplementado(__func__); }
void TZeltDFeDANFeReport::ImprimirCupomVerde(const std::string&, const std::string&, const TNFe*) {
  ErroNaoImplementado(__func__);
}

// The component's setting decides which mark stands for a line break; "|" serves while no
// component is linked.
std::string TZeltDFeDANFeReport::CaractereQuebraDeLinha() const {
  return component_ ? component_->Configuracoes.WebServices.QuebradeLinha : "|";
}

std::string TZeltDFeDANFeReport::SeparadorDetalhamentos() const { return QuebraLinhaEmDetalhamentos ? kCrLf : " - "; }

// The product code steps in when the EAN is blank or holds the marker for having none.
std::string TZeltDFeDANFeReport::ManterCodigo(std::string_view scEAN, std::string_view scProd) const {
  return Trim(ImprimeCodigoEan && !IsOneOf(TrimView(scEAN), "", kNoGtin) ? scEAN : scProd);
}

std::string TZeltDFeDANFeReport::ManterNomeImpresso(std::string_view sXNome, std::string_view sXFant) const {
  return std::string(ImprimeNomeFantasia && !sXFant.empty() ? sXFant : sXNome);
}

// The taxable unit goes on a second line, and a blank one adds no line. ManterQuantidades and
// ManterValoresUnitarios follow the same pattern, so the three columns of an item stay level.
std::string TZeltDFeDANFeReport::ManterUnidades(std::string_view sUCom, std::string_view sUTrib) const {
  return Trim(sUCom) + (IsBlank(sUTrib) ? "" : kCrLf + Trim(sUTrib));
}

// A taxable quantity of 0 counts as not stated and adds no second line.
std::string TZeltDFeDANFeReport::ManterQuantidades(double dQCom, double dQTrib) const {
  return FormatarQuantidade(dQCom) + (dQTrib > 0 ? kCrLf + FormatarQuantidade(dQTrib) : "");
}

std::string TZeltDFeDANFeReport::ManterValoresUnitarios(double dVCom, double dVTrib) const {
  return FormatarValorUnitario(dVCom) + (dVTrib > 0 ? kCrLf + FormatarValorUnitario(dVTrib) : "");
}

std::string TZeltDFeDANFeReport::ManterVprod(double dVProd, double dvDesc) const {
  return FormatarValorBr(ImprimeTotalLiquido ? dVProd - dvDesc : dVProd);
}

// With the option off this prints a formatted zero, not an empty text.
std::string TZeltDFeDANFeReport::ManterdvTotTrib(double dvTotTrib) const {
  return FormatarValorBr(ExibeTotalTributosItem ? dvTotTrib : 0);
}

std::string TZeltDFeDANFeReport::ManterCst(TqrmCRT dCRT, TCSOSNIcms dCSOSN, TCSTIcms dCST) const {
  using enum TCSTIcms;
  // The regime normally decides, but these four CST codes are printed as CST under any regime, and
  // the CSOSN is then not looked at.
  const bool by_cst = IsOneOf(dCRT, TqrmCRT::crtSimplesExcessoReceita, TqrmCRT::crtRegimeNormal) ||
                      IsOneOf(dCST, cst02, cst15, cst53, cst61);
  return std::string(by_cst ? CSTIcmsParaTexto(dCST) : CSOSNIcmsParaTexto(dCSOSN));
}

std::string TZeltDFeDANFeReport::TrataDocumento(std::string_view sCNPJCPF) const {
  if (sCNPJCPF.empty()) return {};
  // The length is measured on the text as given, so the number must come without its mask: 14
  // characters make a CNPJ, any other length a CPF.
  return (TamanhoTexto(sCNPJCPF) == kCnpjLength ? " CNPJ: " : " CPF: ") + MascararCNPJouCPF(sCNPJCPF);
}

std::string TZeltDFeDANFeReport::ManterXProd(const TNFe& aNFE, int inItem) const {
  if (!HasItem(aNFE, inItem)) return {};
  return aNFE.Det[inItem].Prod.xProd + ManterinfAdProd(aNFE, inItem) + ManterXPedNItemPed(aNFE, inItem);
}

std::string TZeltDFeDANFeReport::ManterinfAdProd(const TNFe& aNFE, int inItem) const {
  if (ExibeInforAdicProduto != TinfAdcProd::infDescricao || !HasItem(aNFE, inItem)) return {};
  const std::string separator = SeparadorDetalhamentos();
  // Line break marks inside the text become the same separator that leads it. With "|" as the mark
  // and QuebraLinhaEmDetalhamentos off, "A|B" gives " - A - B".
  const std::string text = ReplaceIgnoringCase(Trim(aNFE.Det[inItem].infAdProd), CaractereQuebraDeLinha(), separator);
  return text.empty() ? text : separator + text;
}

// Needs a valid index, which ManterXProd has checked before it calls this.
std::string TZeltDFeDANFeReport::ManterXPedNItemPed(const TNFe& aNFE, int inItem) const {
  const auto& product = aNFE.Det[inItem].Prod;
  if (!ImprimeXPedNItemPed || (product.xPed.empty() && product.nItemPed.empty())) return {};
  // The leading ";" is a placeholder for the separator, giving " - N.Pedido = 12  N.Item = 3" when
  // line breaks are off.
  return ReplaceAll(";N.Pedido = " + product.xPed + "  N.Item = " + product.nItemPed, ";", SeparadorDetalhamentos());
}

std::string TZeltDFeDANFeReport::ManterInfAdFisco(const TNFe& ANFe) const {
  const TInfAdic& notes = ANFe.InfAdic;
  const std::string text = RemoverFinal(notes.infAdFisco), line_break = CaractereQuebraDeLinha();
  // A break is only wanted when other notes follow. Text that already ends with the mark does not
  // get a second one.
  const bool last = notes.infCpl.empty() && notes.obsFisco.Empty() && notes.procRef.Empty() && notes.obsCont.Empty();
  return text.empty() || last || text.ends_with(line_break) ? text : text + line_break;
}

std::string TZeltDFeDANFeReport::ManterInfCompl(const TNFe& ANFe) const { return ANFe.InfAdic.infCpl; }

std::string TZeltDFeDANFeReport::ManterInfContr(const TNFe& ANFe) const {
  return ImprimeInfContr ? Listed(ANFe.InfAdic.obsCont, CaractereQuebraDeLinha(), Observation) : "";
}

std::string TZeltDFeDANFeReport::ManterObsFisco(const TNFe& ANFe) const {
  return Listed(ANFe.InfAdic.obsFisco, CaractereQuebraDeLinha(), Observation);
}

std::string TZeltDFeDANFeReport::ManterProcreferenciado(const TNFe& ANFe) const {
  return Listed(ANFe.InfAdic.procRef, CaractereQuebraDeLinha(), [](const TprocRefCollectionItem& entry) {
    return fmt::format("PROCESSO OU ATO CONCESSÓRIO Nº: {} - ORIGEM: {}", entry.nProc,
                       IndicadorProcessoParaDescricao(entry.indProc));
  });
}

// With all flags set, a product of 100 with discount 10, other costs 5, freight 8 and insurance 2
// gives 105.
double TZeltDFeDANFeReport::CalcularValorLiquidoItem(const TNFe& ANFE, int ANItem,
                                                     TValorLiquidoFlag ATipoCalculo) const {
  if (!HasItem(ANFE, ANItem)) return 0;
  const auto& product = ANFE.Det[ANItem].Prod;
  Amount value = product.vProd;
  // Taken from CalcularValorDescontoItem so that ExibeICMSDesoneradoComoDesconto affects the net
  // value too.
  if (ATipoCalculo.TVLDesconto) value -= Amount(CalcularValorDescontoItem(ANFE, ANItem));
  if (ATipoCalculo.TVLOutros) value += product.vOutro;
  // A single condition for both flags, so the pair is added once even when both are set.
  if (ATipoCalculo.TVLFrete || ATipoCalculo.TVLSeguros) value += product.vFrete + product.vSeg;
  return value.ToDouble();
}

double TZeltDFeDANFeReport::CalcularValorDescontoItem(const TNFe& ANFE, int ANItem) const {
  if (!HasItem(ANFE, ANItem)) return 0;
  const auto& item = ANFE.Det[ANItem];
  // With the option on, a discount of 10 and a relieved ICMS of 4 show as 14; with it off, as 10.
  return (item.Prod.vDesc + (ExibeICMSDesoneradoComoDesconto ? item.Imposto.ICMS.vICMSDeson : 0)).ToDouble();
}

// Uses the document's stated totals and does not add up the items.
double TZeltDFeDANFeReport::CalcularValorDescontoTotal(const TNFe& ANFE) const {
  const auto& totals = ANFE.Total.ICMSTot;
  return (totals.vDesc + (ExibeICMSDesoneradoComoDesconto ? totals.vICMSDeson : 0)).ToDouble();
}

// Renderings of these two names count their documents from 1.
int TZeltDFeDANFeReport::FirstIndex() const { return IsOneOf(ClassName(), "TZeltNFeDANFCEFR", "TZeltNFeDANFEFR"); }

// Reached through PathPDF when UsaSeparadorPathPDF is on. An empty collection must return first,
// because the clamp needs at least one document. Otherwise the index is made to count from 0 and
// held in range: in a collection of three, 5 selects the last document, and 1 selects the first
// for a rendering that counts from 1.
std::string TZeltDFeDANFeReport::SepararPathPDF(const std::string& aInitialPath) const {
  if (!component_ || component_->NotasFiscais.Empty()) return aInitialPath;
  const TNotasFiscais& invoices = component_->NotasFiscais;
  // The index may be left from a larger collection.
  const TNFe& nfe = invoices[std::clamp(IndexImpressaoIndividual - FirstIndex(), 0, invoices.Count() - 1)].NFe;

  // A model of 0 takes the component's configured name, a known code takes its own, and any other
  // code leaves the name empty.
  std::string model = nfe.Ide.modelo == 0 ? component_->GetNomeModeloDFe() : "";
  if (const auto known = FromCode<TqrmModeloDF>(std::to_string(nfe.Ide.modelo))) model = ModeloDFParaNome(*known);
  TArquivosConfNFe& files = component_->Configuracoes.Arquivos;
  // The folder's date is the emission date or today's, as EmissaoPathNFe says, so without that
  // option a reprint on another day can lead to another folder.
  return files.GetPath(aInitialPath, files.AdicionarLiteral ? model : "", nfe.Emit.CNPJCPF, nfe.Emit.IE,
                       files.EmissaoPathNFe ? nfe.Ide.dEmi : DateTime::Now(), model);
}

}  // namespace zelt
