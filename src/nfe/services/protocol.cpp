/*
 * Takes a protocol from an answer into the invoice's text and then to disk. JoinProtocol prefers
 * the protocol text as it was received and otherwise writes one from the invoice's procNFe, so
 * those fields have to be filled before it runs. StoreProcessed writes whatever text the invoice
 * holds, so it belongs after JoinProtocol.
 */
#include "nfe/services/protocol.h"

#include "common/exceptions.h"
#include "common/files.h"
#include "common/signature_text.h"
#include "document/xml/node_values.h"
#include "document/xml/processed_invoice.h"
#include "document/xml/xml_writer.h"
#include "nfe/nfe_component.h"

namespace zelt {
namespace {

// A text cut out of an answer may be broken, or lean on a prefix that was declared around it.
bool StandsAlone(std::string_view protocol) {
  // A prefixed `<nfe:protNFe` is turned down here even if it would parse, and so is an empty text;
  // JoinProtocol then writes a protocol of its own.
  if (!TrimView(protocol).starts_with("<protNFe")) return false;
  try {
    TZeltXmlDocument document;
    document.LoadFromXml(protocol);
    return static_cast<bool>(document.Root().Find("infProt"));
  } catch (const EZeltXmlException&) {
    return false;
  }
}

}  // namespace

void ProtocolFields::ReadProtocol(TZeltXmlNode infProt, std::string_view tagDFe) {
  if (!infProt) return;
  Id = ObterConteudoAtributo(infProt.Attribute("Id"));
  tpAmb = TextoParaTipoAmbiente(NodeText(infProt.FindAnyNs("tpAmb")));
  verAplic = NodeText(infProt.FindAnyNs("verAplic"));
  // The key's element is named after the document: "NFe" gives chNFe.
  chDFe = NodeText(infProt.FindAnyNs("ch" + std::string(tagDFe)));
  nProt = NodeText(infProt.FindAnyNs("nProt"));
  digVal = NodeText(infProt.FindAnyNs("digVal"));
  cStat = NodeInt(infProt.FindAnyNs("cStat"));
  xMotivo = NodeText(infProt.FindAnyNs("xMotivo"));
  cMsg = NodeInt(infProt.FindAnyNs("cMsg"));
  xMsg = NodeText(infProt.FindAnyNs("xMsg"));
  dhRecbto = NodeDateTime(infProt.FindAnyNs("dhRecbto"));  // last, since it can throw
}

void ProtocolFields::CopyTo(TProcNFe& target) const {
  target.tpAmb = tpAmb;
  target.verAplic = verAplic;
  target.chNFe = chDFe;
  target.dhRecbto = dhRecbto;
  target.nProt = nProt;
  target.digVal = digVal;
  target.cStat = cStat;
  target.xMotivo = xMotivo;
  target.cMsg = cMsg;
  target.xMsg = xMsg;
}

bool ProtocolFields::Authorizes() const { return TZeltNFe::CstatProcessado(cStat) && !nProt.empty(); }

void ThrowDigestMismatch(const NotaFiscal& invoice) {
  throw EZeltNFeException("DigestValue do documento " + invoice.NumID() + " não confere.");
}

void JoinProtocol(NotaFiscal& invoice, std::string_view protNFe, std::string_view version) {
  const TConfiguracoesNFe& config = invoice.Owner().Configuracoes;
  TGerador generator;
  config.CopyWriterOptions(generator.Opcoes);
  ObterTimeZoneConf() = config.WebServices.TimeZoneConf;

  // Work is done on a copy, so the invoice's procNFe keeps its own version and texts, and a throw
  // further down leaves the invoice as it was.
  TProcNFe parts = invoice.NFe.procNFe;
  parts.Versao = version;
  // Starts from the original text, not from a new writing of the model, since the signature covers
  // those bytes.
  parts.XML_NFe = InserirNamespace(invoice.XMLOriginal(), "NFe", kNFeNamespace);
  parts.XML_prot = protNFe;
  if (!StandsAlone(protNFe)) {
    // The schema takes no empty message.
    parts.XML_prot = ReplaceFirst(ProtocolFromFields(parts, "NFe"), "<cMsg>0</cMsg><xMsg></xMsg>", "");
  }
  // The writer's text reaches the invoice only after this check.
  if (!GerarXML(parts, generator)) throw EZeltNFeException("NFe não encontrada no XML");
  invoice.SetXMLOriginal(std::move(generator.ArquivoFormatoXML));
}

void StoreProcessed(TZeltNFe& component, NotaFiscal& invoice) {
  const bool has_file = !invoice.NomeArq.empty() && FileExists(invoice.NomeArq);
  if (has_file) {
    // A bare name was found in the working folder, and Gravar would put it elsewhere.
    component.Gravar(invoice.NomeArq, invoice.XMLOriginal(), ".");
    // The file just written already has the default name, so a second writing would only repeat
    // it. Under another name, the text ends up in both places.
    if (invoice.NomeArq == invoice.CalcularNomeArquivoCompleto()) return;
  }
  // Also reached when the invoice has no file yet, which makes this its first one.
  invoice.GravarXML();
}

}  // namespace zelt
