#include "nfe/services/distributed_document.h"

#include "common/text.h"
#include "common/xml_text.h"
#include "document/xml/node_values.h"
#include "document/xml/xml_document.h"

namespace zelt {
namespace {

using enum TSituacaoDFe;

constexpr std::pair<int, TSituacaoDFe> kSituations[] = {
    {100, snAutorizado}, {101, snCancelado}, {110, snDenegado}, {132, snEncerrado}};

std::string Text(TZeltXmlNode parent, std::string_view name) { return NodeText(parent.FindAnyNs(name)); }
int Int(TZeltXmlNode parent, std::string_view name) { return NodeInt(parent.FindAnyNs(name)); }
DateTime Moment(TZeltXmlNode parent, std::string_view name) { return NodeDateTime(parent.FindAnyNs(name)); }

void LerGrupo_ide(TZeltXmlNode node, TresDFe& summary) {
  summary.dhEmi = Moment(node, "dhEmi");
  if (summary.dhEmi.IsZero()) summary.dhEmi = NodeDateTime(node.FindAnyNs("dEmi"), TZeltTipoCampo::tcDat);
  summary.tpNF = FromCodeOrFallback<TTipoNFe>(Text(node, "tpNF"));
}

void LerGrupo_emit(TZeltXmlNode node, TresDFe& summary) {
  summary.CNPJCPF = ObterCNPJCPFNo(node);
  summary.xNome = Text(node, "xNome");
  summary.IE = Text(node, "IE");
}

void LerGrupo_infProt(TZeltXmlNode node, TresDFe& summary) {
  summary.digVal = Text(node, "digVal");
  summary.dhRecbto = Moment(node, "dhRecbto");
  summary.nProt = Text(node, "nProt");
  for (const auto& [status, situation] : kSituations) {
    if (status == Int(node, "cStat")) summary.cSitDFe = situation;
  }
}

// A summary has, directly under its root, the elements that a whole document has in groups.
void LerResumo(TZeltXmlNode root, const std::string& kind, TresDFe& summary) {
  summary.chDFe = Text(root, "ch" + kind);
  LerGrupo_ide(root, summary);
  LerGrupo_emit(root, summary);
  LerGrupo_infProt(root, summary);
  summary.vNF = Amount(NodeDecimal(root.FindAnyNs("vNF")));
  summary.cSitDFe = TextoParaSituacaoDFe(Text(root, "cSitNFe"));
}

void LerDocumento(TZeltXmlNode root, const std::string& kind, TresDFe& summary) {
  const TZeltXmlNode info = root.FindAnyNs(kind).FindAnyNs(kind == "CTe" ? "infCte" : "inf" + kind);
  summary.chDFe = DireitaTexto(ObterConteudoAtributo(info.Attribute("Id")), 44);
  LerGrupo_ide(info.FindAnyNs("ide"), summary);
  LerGrupo_emit(info.FindAnyNs("emit"), summary);
  const TZeltXmlNode freight = info.FindAnyNs("vPrest");
  summary.vNF = Amount(NodeDecimal(freight ? freight.FindAnyNs("vTPrest")
                                           : info.FindAnyNs("total").FindAnyNs("ICMSTot").FindAnyNs("vNF")));
  LerGrupo_infProt(root.FindAnyNs("prot" + kind).FindAnyNs("infProt"), summary);
}

void ReadEventIdentity(TZeltXmlNode node, const std::string& kind, DistributedEvent& event) {
  event.cOrgao = Int(node, "cOrgao");
  event.chDFe = Text(node, "ch" + kind);
  event.tpEvento = CodigoParaTipoEventoDFe(Text(node, "tpEvento"), kind).value_or(TZeltTipoEvento::teNaoMapeado);
  event.nSeqEvento = Int(node, "nSeqEvento");
}

void LerResumoEvento(TZeltXmlNode root, const std::string& kind, TresEvento& summary) {
  ReadEventIdentity(root, kind, summary);
  summary.CNPJCPF = ObterCNPJCPFNo(root);
  summary.dhEvento = Moment(root, "dhEvento");
  summary.xEvento = Text(root, "xEvento");
  summary.dhRecbto = Moment(root, "dhRecbto");
  summary.nProt = Text(root, "nProt");
}

void LerGrupo_detEvento(TZeltXmlNode node, TprocEvento_DetEvento& detail) {
  detail.versao = ObterConteudoAtributo(node.Attribute("versao"));
  detail.descEvento = Text(node, "descEvento");
  detail.nProt = Text(node, "nProt");
  detail.xJust = Text(node, "xJust");
  detail.xCorrecao = Text(node, "xCorrecao");
  detail.tpAutor = Int(node, "tpAutor");
  detail.verAplic = Text(node, "verAplic");

  const TZeltXmlNode freight = node.FindAnyNs("CTe"), issuer = node.FindAnyNs("emit");
  detail.CTe = {Text(freight, "chCTe"), TextoParaModal(Text(freight, "modal")), Moment(freight, "dhEmi"),
                Text(freight, "nProt"), Moment(freight, "dhRecbto")};
  detail.emit = {Text(issuer, "CNPJ"), Text(issuer, "IE"), Text(issuer, "xNome")};

  detail.itensAverbados.Clear();
  for (const TZeltXmlNode item : node.FindAllAnyNs("itensAverbados")) {
    detail.itensAverbados.New() = {.dhEmbarque = Moment(item, "dhEmbarque"),
                                   .dhAverbacao = Moment(item, "dhAverbacao"),
                                   .nDue = Text(item, "nDue"),
                                   .nItem = Int(item, "nItem"),
                                   .nItemDue = Int(item, "nItemDue"),
                                   .qItem = NodeDecimal(item.FindAnyNs("qItem"), TZeltTipoCampo::tcDe4),
                                   .motAlteracao = Int(item, "motAlteracao")};
  }
}

void LerGrupo_retEvento(TZeltXmlNode info, const std::string& kind, TprocEvento_RetInfEvento& registration) {
  ReadEventIdentity(info, kind, registration);
  registration.Id = ObterConteudoAtributo(info.Attribute("Id"));
  registration.tpAmb = TextoParaTipoAmbiente(Text(info, "tpAmb"));
  registration.verAplic = Text(info, "verAplic");
  registration.cStat = Int(info, "cStat");
  registration.xMotivo = Text(info, "xMotivo");
  registration.xEvento = Text(info, "xEvento");
  registration.CNPJDest = Text(info, "CNPJDest");
  registration.dhRegEvento = Moment(info, "dhRegEvento");
  registration.nProt = Text(info, "nProt");
}

// The NF-e calls the two halves "evento" and "retEvento"; other kinds of document add their name.
TZeltXmlNode EventInfo(TZeltXmlNode root, const std::string& half, const std::string& kind) {
  const TZeltXmlNode named = root.FindAnyNs(half + kind);
  return (named ? named : root.FindAnyNs(half)).FindAnyNs("infEvento");
}

void LerEvento(TZeltXmlNode root, const std::string& kind, TprocEvento& event) {
  const TZeltXmlNode info = EventInfo(root, "evento", kind);
  ReadEventIdentity(info, kind, event);
  event.Id = ObterConteudoAtributo(info.Attribute("Id"));
  event.tpAmb = TextoParaTipoAmbiente(Text(info, "tpAmb"));
  event.CNPJ = ObterCNPJCPFNo(info);
  event.dhEvento = Moment(info, "dhEvento");
  event.verEvento = Text(info, "verEvento");
  LerGrupo_detEvento(info.FindAnyNs("detEvento"), event.detEvento);
  LerGrupo_retEvento(EventInfo(root, "retEvento", kind), kind, event.RetinfEvento);
}

}  // namespace

void LerDocumentoDecodificado(BytesView documento, const std::string& tpDFe, TdocZipCollectionItem& item) {
  std::string text = ConverterXmlParaUTF8(documento);
  TZeltXmlDocument document;
  document.LoadFromXml(text);
  const TZeltXmlNode root = document.Root();
  const std::string name(root.Name()), lower = LowerCase(tpDFe);

  if (name == "res" + tpDFe) {
    LerResumo(root, tpDFe, item.resDFe);
  } else if (name == "resEvento") {
    LerResumoEvento(root, tpDFe, item.resEvento);
  } else if (IsOneOf(name, lower + "Proc", lower + "OSProc", lower + "SimpProc", "GTVeProc")) {
    LerDocumento(root, tpDFe, item.resDFe);
  } else if (name == "procEvento" + tpDFe) {
    LerEvento(root, tpDFe, item.procEvento);
  } else {
    return;
  }
  item.XML = std::move(text);  // not the parsed tree's, so that signed bytes stay as they came
}

}  // namespace zelt
