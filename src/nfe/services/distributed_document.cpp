/*
 * Turns one decoded document from the distribution service into the fields of its collection item.
 * LerDocumentoDecodificado parses the bytes and lets the name of the root element pick one of four
 * readers: for a summary, an event summary, a whole document or a whole event. The readers share
 * helpers that take whichever node holds the fields, so a flat summary and a nested document end
 * up in the same struct. Elements are looked up whatever their namespace. A root that no reader
 * claims leaves the item as it was.
 */
#include "nfe/services/distributed_document.h"

#include "common/text.h"
#include "common/xml_text.h"
#include "document/xml/xml_document.h"
#include "formats/xml/fields.h"

namespace zelt {
namespace {

using enum TSituacaoDFe;
using xml_reading::ReadAnyNs;

// Maps the status in a protocol to the document's situation. A status that is not listed leaves
// the situation alone, which in a fresh item is snAutorizado.
constexpr std::pair<int, TSituacaoDFe> kSituations[] = {
    {100, snAutorizado}, {101, snCancelado}, {110, snDenegado}, {132, snEncerrado}};

std::string Text(TZeltXmlNode parent, std::string_view name) { return NodeText(parent.FindAnyNs(name)); }

void LerGrupo_ide(TZeltXmlNode node, TresDFe& summary) {
  ReadAnyNs(node, {{"dhEmi", summary.dhEmi}, {"tpNF", summary.tpNF}});
  // Older NF-e layouts carry only a date, in dEmi. It is tried only when dhEmi gave nothing, so
  // dhEmi wins if both are there.
  if (summary.dhEmi.IsZero()) ReadAnyNs(node, {{"dEmi", summary.dhEmi}});
}

void LerGrupo_emit(TZeltXmlNode node, TresDFe& summary) {
  summary.CNPJCPF = ObterCNPJCPFNo(node);
  ReadAnyNs(node, {{"xNome", summary.xNome}, {"IE", summary.IE}});
}

void LerGrupo_infProt(TZeltXmlNode node, TresDFe& summary) {
  ReadAnyNs(node, {{"digVal", summary.digVal}, {"dhRecbto", summary.dhRecbto}, {"nProt", summary.nProt}});
  for (const auto& [status, situation] : kSituations) {
    if (status == NodeInt(node.FindAnyNs("cStat"))) summary.cSitDFe = situation;
  }
}

// A summary has, directly under its root, the elements that a whole document has in groups.
void LerResumo(TZeltXmlNode root, const std::string& kind, TresDFe& summary) {
  // The key's element is named after the kind: "NFe" gives chNFe.
  summary.chDFe = Text(root, "ch" + kind);
  LerGrupo_ide(root, summary);
  LerGrupo_emit(root, summary);
  LerGrupo_infProt(root, summary);
  // Comes after LerGrupo_infProt, so a situation that the summary states itself prevails over one
  // derived from cStat.
  ReadAnyNs(root, {{"vNF", summary.vNF}, {"cSitNFe", summary.cSitDFe}});
}

void LerDocumento(TZeltXmlNode root, const std::string& kind, TresDFe& summary) {
  // The inner group repeats the kind, "NFe" giving NFe/infNFe, except that a CT-e spells it
  // infCte.
  const TZeltXmlNode info = root.FindAnyNs(kind).FindAnyNs(kind == "CTe" ? "infCte" : "inf" + kind);
  // The Id puts a prefix before the key: "NFe" and 44 characters make 47, of which the last 44 are
  // the key.
  summary.chDFe = DireitaTexto(ObterConteudoAtributo(info.Attribute("Id")), 44);
  LerGrupo_ide(info.FindAnyNs("ide"), summary);
  LerGrupo_emit(info.FindAnyNs("emit"), summary);
  ReadAnyNs(info.FindAnyNs("total").FindAnyNs("ICMSTot"), {{"vNF", summary.vNF}});
  // The total of a CT-e goes into the same field as that of an invoice.
  ReadAnyNs(info.FindAnyNs("vPrest"), {{"vTPrest", summary.vNF}});
  // The protocol lies beside the document under the root, not inside it: for "NFe" the path is
  // protNFe/infProt.
  LerGrupo_infProt(root.FindAnyNs("prot" + kind).FindAnyNs("infProt"), summary);
}

void ReadEventIdentity(TZeltXmlNode node, const std::string& kind, DistributedEvent& event) {
  ReadAnyNs(node, {{"cOrgao", event.cOrgao}, {"nSeqEvento", event.nSeqEvento}});
  event.chDFe = Text(node, "ch" + kind);
  // Codes are looked up for this kind of document. An unknown one becomes teNaoMapeado instead of
  // stopping the read.
  event.tpEvento = CodigoParaTipoEventoDFe(Text(node, "tpEvento"), kind).value_or(TZeltTipoEvento::teNaoMapeado);
}

void LerResumoEvento(TZeltXmlNode root, const std::string& kind, TresEvento& summary) {
  ReadEventIdentity(root, kind, summary);
  summary.CNPJCPF = ObterCNPJCPFNo(root);
  ReadAnyNs(root, {{"dhEvento", summary.dhEvento},
                   {"xEvento", summary.xEvento},
                   {"dhRecbto", summary.dhRecbto},
                   {"nProt", summary.nProt}});
}

void LerGrupo_detEvento(TZeltXmlNode node, TprocEvento_DetEvento& detail) {
  detail.versao = ObterConteudoAtributo(node.Attribute("versao"));
  ReadAnyNs(node, {{"descEvento", detail.descEvento},
                   {"nProt", detail.nProt},
                   {"xJust", detail.xJust},
                   {"xCorrecao", detail.xCorrecao},
                   {"tpAutor", detail.tpAutor},
                   {"verAplic", detail.verAplic}});
  ReadAnyNs(node.FindAnyNs("CTe"), {{"chCTe", detail.CTe.chCTe},
                                    {"modal", detail.CTe.modal},
                                    {"dhEmi", detail.CTe.dhEmi},
                                    {"nProt", detail.CTe.nProt},
                                    {"dhRecbto", detail.CTe.dhRecbto}});
  ReadAnyNs(node.FindAnyNs("emit"), {{"CNPJ", detail.emit.CNPJ}, {"IE", detail.emit.IE}, {"xNome", detail.emit.xNome}});

  // Emptied first, so that reading into a used item does not add to its old list.
  detail.itensAverbados.Clear();
  for (const TZeltXmlNode child : node.FindAllAnyNs("itensAverbados")) {
    EndorsedExportItem& item = detail.itensAverbados.New();
    ReadAnyNs(child, {{"dhEmbarque", item.dhEmbarque},
                      {"dhAverbacao", item.dhAverbacao},
                      {"nDue", item.nDue},
                      {"nItem", item.nItem},
                      {"nItemDue", item.nItemDue},
                      {"qItem", item.qItem},
                      {"motAlteracao", item.motAlteracao}});
  }
}

void LerGrupo_retEvento(TZeltXmlNode info, const std::string& kind, TprocEvento_RetInfEvento& registration) {
  ReadEventIdentity(info, kind, registration);
  registration.Id = ObterConteudoAtributo(info.Attribute("Id"));
  ReadAnyNs(info, {{"tpAmb", registration.tpAmb},
                   {"verAplic", registration.verAplic},
                   {"cStat", registration.cStat},
                   {"xMotivo", registration.xMotivo},
                   {"xEvento", registration.xEvento},
                   {"CNPJDest", registration.CNPJDest},
                   {"dhRegEvento", registration.dhRegEvento},
                   {"nProt", registration.nProt}});
}

// The NF-e calls the two halves "evento" and "retEvento"; other kinds of document add their name.
TZeltXmlNode EventInfo(TZeltXmlNode root, const std::string& half, const std::string& kind) {
  // For a CT-e the first lookup finds "eventoCTe". For an NF-e there is no "eventoNFe", and the
  // plain name is used.
  const TZeltXmlNode named = root.FindAnyNs(half + kind);
  return (named ? named : root.FindAnyNs(half)).FindAnyNs("infEvento");
}

void LerEvento(TZeltXmlNode root, const std::string& kind, TprocEvento& event) {
  // The request and its registration each repeat key, type and sequence, and each is kept in its
  // own struct.
  const TZeltXmlNode info = EventInfo(root, "evento", kind);
  ReadEventIdentity(info, kind, event);
  event.Id = ObterConteudoAtributo(info.Attribute("Id"));
  event.CNPJ = ObterCNPJCPFNo(info);
  ReadAnyNs(info, {{"tpAmb", event.tpAmb}, {"dhEvento", event.dhEvento}, {"verEvento", event.verEvento}});
  LerGrupo_detEvento(info.FindAnyNs("detEvento"), event.detEvento);
  LerGrupo_retEvento(EventInfo(root, "retEvento", kind), kind, event.RetinfEvento);
}

}  // namespace

void LerDocumentoDecodificado(BytesView documento, const std::string& tpDFe, TdocZipCollectionItem& item) {
  std::string text = ConverterXmlParaUTF8(documento);
  TZeltXmlDocument document;
  document.LoadFromXml(text);
  const TZeltXmlNode root = document.Root();
  // Whole documents have roots that start with the kind in lower case: "CTe" gives cteProc,
  // cteOSProc and cteSimpProc. Summaries and events keep the kind's own spelling.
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
  // Set last. If parsing or a reader throws, or the root is unknown, a new item's XML stays empty,
  // and callers take that as the sign not to name or store it.
  item.XML = std::move(text);  // not the parsed tree's, so that signed bytes stay as they came
}

}  // namespace zelt
