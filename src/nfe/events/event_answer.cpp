/*
 * Turns a document that carries events into a TRetEventoNFe, and through it into one more item of
 * a batch. LerXml picks the first event by the kind of root, then reads the batch's answer where
 * the root can hold one, and the signature last. LerXMLFromString runs this on a fresh reader and
 * copies the results into the new item, filling in defaults that the document left out. The Read
 * functions write straight into the caller's structures, which is why a failure midway leaves the
 * earlier values in place.
 */
#include "nfe/events/event_answer.h"

#include "common/files.h"
#include "common/text.h"
#include "document/xml/xml_document.h"
#include "formats/xml/fields.h"
#include "nfe/events/event_batch.h"

namespace zelt {
namespace {

using namespace xml_reading;

// A code whose absence leaves the field alone.
template <class Enum>
Field IfGiven(std::string_view tag, Enum& field) {
  // An absent or empty tag returns before Assign, so the default survives: without tBand a payment
  // stays at bcNaoInformada. The lambda captures nothing and gets the field as its argument.
  return {tag, field, [](TZeltXmlNode node, Enum& to) {
            if (!NodeText(node).empty()) Assign(node, to);
          }};
}

// CNPJ wins when both tags have text. The suffix extends both names, so "Dest" looks for CNPJDest
// and then CPFDest.
std::string TaxIdOf(TZeltXmlNode node, const std::string& suffix = {}) {
  return TextoOuPadrao(NodeText(node.FindAnyNs("CNPJ" + suffix)), NodeText(node.FindAnyNs("CPF" + suffix)));
}

void ReadPayment(TZeltXmlNode node, TdetPagCollectionItem& payment) {
  ReadAnyNs(node, {Strict("indPag", payment.indPag),
                   IfGiven("tPag", payment.tPag),
                   {"xPag", payment.xPag},
                   {"vPag", payment.vPag},
                   {"dPag", payment.dPag},
                   {"CNPJPag", payment.CNPJPag},
                   {"UFPag", payment.UFPag},
                   {"CNPJIF", payment.CNPJIF},
                   IfGiven("tBand", payment.tBand),
                   {"cAut", payment.cAut},
                   {"CNPJReceb", payment.CNPJReceb},
                   {"UFReceb", payment.UFReceb}});
}

// One reader serves all types of event, so it asks for every tag it knows, whichever type the
// event has.
void ReadDetail(TZeltXmlNode node, TDetEvento& det) {
  if (!node) return;
  // An absent xCondUso arrives here as empty text and stores the standard condition, even for an
  // event that is not a correction letter.
  det.SetxCondUso(NodeText(node.FindAnyNs("xCondUso")));
  ReadAnyNs(node, {{"descEvento", det.descEvento},
                   {"xCorrecao", det.xCorrecao},
                   {"nProt", det.nProt},
                   {"xJust", det.xJust},
                   {"chNFeRef", det.chNFeRef},
                   {"cOrgaoAutor", det.cOrgaoAutor},
                   IfGiven("tpAutor", det.tpAutor),
                   {"verAplic", det.verAplic},
                   {"dhEmi", det.dhEmi},
                   IfGiven("tpNF", det.tpNF),
                   {"IE", det.IE},
                   {"dhEntrega", det.dhEntrega},
                   {"nDoc", det.nDoc},
                   {"xNome", det.xNome},
                   {"latGPS", det.latGPS},
                   {"longGPS", det.longGPS},
                   {"hashComprovante", det.hashComprovante},
                   {"dhHashComprovante", det.dhHashComprovante},
                   {"nProtEvento", det.nProtEvento},
                   {"idPedidoCancelado", det.idPedidoCancelado},
                   IfGiven("tpAutorizacao", det.tpAutorizacao),
                   {"dhTentativaEntrega", det.dhTentativaEntrega},
                   {"nTentativa", det.nTentativa},
                   {"tpMotivo", det.tpMotivo},
                   {"xJustMotivo", det.xJustMotivo},
                   {"hashTentativaEntrega", det.hashTentativaEntrega},
                   {"dhHashTentativaEntrega", det.dhHashTentativaEntrega}});
  // The three totals vNF, vICMS and vST sit inside dest in the document but belong to the event in
  // the model, so they are read from this node into det.
  const TZeltXmlNode recipient = node.FindAnyNs("dest");
  if (recipient) det.dest.CNPJCPF = TaxIdOf(recipient);
  ReadAnyNs(recipient, {{"UF", det.dest.UF},
                        {"idEstrangeiro", det.dest.idEstrangeiro},
                        {"IE", det.dest.IE},
                        {"vNF", det.vNF},
                        {"vICMS", det.vICMS},
                        {"vST", det.vST}});

  // Takes one autXML at most and adds an entry only when the tag exists.
  if (const TZeltXmlNode actor = node.FindAnyNs("autXML")) det.autXML.New().CNPJCPF = TaxIdOf(actor);
  for (const TZeltXmlNode child : node.FindAll("itemPedido")) {
    TitemPedidoCollectionItem& item = det.itemPedido.New();
    // The item's number is an attribute while its quantity is a child tag, hence the two ways of
    // reading. A missing or malformed number becomes 0.
    item.numItem = StrToIntDef(ObterConteudoAtributo(child.Attribute("numItem")), 0);
    ReadAnyNs(child, {{"qtdeItem", item.qtdeItem}});
  }
  for (const TZeltXmlNode child : node.FindAll("detPag")) ReadPayment(child, det.detPag.New());
}

// Without an infEvento the event keeps its defaults, and LerXml can still succeed.
void ReadEvent(TZeltXmlNode evento, TInfEvento& event) {
  const TZeltXmlNode node = evento.FindAnyNs("infEvento");
  if (!node) return;
  event.id = ObterConteudoAtributo(node.Attribute("Id"));
  // A code of 0 counts as not set, and cOrgao() then answers from the key, which may be read
  // later.
  event.SetcOrgao(NodeInt(node.FindAnyNs("cOrgao")));
  event.CNPJ = TaxIdOf(node);
  ReadAnyNs(node, {{"tpAmb", event.tpAmb},
                   {"chNFe", event.chNFe},
                   {"dhEvento", event.dhEvento},
                   {"tpEvento", event.tpEvento},
                   {"nSeqEvento", event.nSeqEvento},
                   {"verEvento", event.versaoEvento}});
  ReadDetail(node.FindAnyNs("detEvento"), event.detEvento);
}

// Keeps the raw infEvento beside the parsed fields, in the same structure.
void ReadRegistration(TZeltXmlNode node, TRetInfEvento& answer) {
  answer.XML = node.OuterXml();
  answer.Id = ObterConteudoAtributo(node.Attribute("Id"));
  ReadAnyNs(node, {{"tpAmb", answer.tpAmb},
                   {"verAplic", answer.verAplic},
                   {"cOrgao", answer.cOrgao},
                   {"cStat", answer.cStat},
                   {"xMotivo", answer.xMotivo},
                   {"chNFe", answer.chNFe},
                   {"tpEvento", answer.tpEvento},
                   {"xEvento", answer.xEvento},
                   {"nSeqEvento", answer.nSeqEvento},
                   {"emailDest", answer.emailDest},
                   {"cOrgaoAutor", answer.cOrgaoAutor},
                   {"dhRegEvento", answer.dhRegEvento},
                   {"nProt", answer.nProt}});
  answer.CNPJDest = TaxIdOf(node, "Dest");
  for (const TZeltXmlNode key : node.FindAll("chNFePend")) answer.chNFePend.New().ChavePend = NodeText(key);
}

void ReadBatch(TZeltXmlNode root, TRetEventoNFe& batch) {
  batch.versao = ObterConteudoAtributo(root.Attribute("versao"));
  batch.idLote = NodeInt64(root.FindAnyNs("idLote"));
  ReadAnyNs(root, {IfGiven("tpAmb", batch.tpAmb),
                   {"verAplic", batch.verAplic},
                   {"cOrgao", batch.cOrgao},
                   {"cStat", batch.cStat},
                   {"xMotivo", batch.xMotivo}});
  // A retEvento without infEvento adds nothing, so positions in batch.retEvento can differ from
  // those in the document.
  for (const TZeltXmlNode child : root.FindAll("retEvento")) {
    if (const TZeltXmlNode info = child.FindAnyNs("infEvento")) {
      ReadRegistration(info, batch.retEvento.New().RetInfEvento);
    }
  }
}

// Null when the document holds none.
TZeltXmlNode FindEvent(TZeltXmlNode root) {
  // Compares the local name, so a namespace prefix on the root does not matter. In NFeDFe the
  // event lies under two nested procEventoNFe tags, and both steps are needed. A retEnvEvento
  // holds answers and no request, so it yields null.
  const std::string_view kind = root.LocalName();
  if (kind == "evento") return root;
  if (kind == "NFeDFe") return root.FindAnyNs("procEventoNFe").FindAnyNs("procEventoNFe").FindAnyNs("evento");
  return IsOneOf(kind, "procEventoNFe", "envEvento") ? root.FindAnyNs("evento") : TZeltXmlNode();
}

}  // namespace

// The try covers the whole body, so an error from parsing or from any reader becomes false.
// Calling it twice on one object appends the answers again.
bool TRetEventoNFe::LerXml() try {
  TZeltXmlDocument document;
  document.LoadFromXml(XmlRetorno);
  const TZeltXmlNode root = document.Root();
  ReadEvent(FindEvent(root), InfEvento);
  // A bare evento has no batch fields to read and skips this step.
  if (IsOneOf(root.LocalName(), "procEventoNFe", "envEvento", "NFeDFe", "retEnvEvento")) ReadBatch(root, *this);
  LerSignatureNo(root.Find("Signature"), signature);
  return true;
} catch (const std::exception&) {
  return false;
}

bool TEventoNFe::LerXML(const std::string& CaminhoArquivo) {
  // Splitting and joining gives the text the line ends of JoinLines before it is parsed and kept
  // in the item's XML.
  return LerXMLFromString(JoinLines(SplitLines(ReadFileText(CaminhoArquivo))));
}

bool TEventoNFe::LerXMLFromString(std::string_view AXML) {
  TRetEventoNFe reader;
  reader.XmlRetorno = AXML;
  const bool read = reader.LerXml();

  // Added whatever the result, so callers must check the return value to tell an empty event from
  // a real one.
  TInfEventoCollectionItem& item = Evento.New();
  item.XML = AXML;
  item.InfEvento = reader.InfEvento;
  // Stores the resolved code in the item. With no cOrgao and a key that starts with 35, the item
  // holds 35 from here on, even if its key changes later.
  item.InfEvento.SetcOrgao(reader.InfEvento.cOrgao());
  // Matters when the document had no detEvento: the copied condition is then empty, and setting it
  // again stores the standard text.
  item.InfEvento.detEvento.SetxCondUso(reader.InfEvento.detEvento.xCondUso());
  item.signature = reader.signature;
  // The item has room for one answer, so the first is taken.
  if (!reader.retEvento.Empty()) item.RetInfEvento = reader.retEvento[0].RetInfEvento;
  return read;
}

}  // namespace zelt
