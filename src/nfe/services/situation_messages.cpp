/*
 * Writes the question about one invoice's situation and reads the answer. Read takes the header
 * first, because the status decides whether the protocol and the old-style cancellation are read.
 * Events are read whatever the status.
 */
#include "nfe/services/situation_messages.h"

#include "common/text.h"
#include "formats/xml/fields.h"

namespace zelt {

using xml_reading::ReadAnyNs;

std::string TConsSitNFe::GerarXML() const {
  return RootElement("consSitNFe", Versao,
                     TextElement("tpAmb", TipoAmbienteParaTexto(tpAmb)) + TextElement("xServ", "CONSULTAR") +
                         TextElement("chNFe", chNFe));
}

std::string TConsSitNFe::ObterNomeArquivo() const { return FiltrarDigitos(chNFe) + "-ped-sit.xml"; }

void TRetConsSitNFe::Read(TZeltXmlNode root) {
  ReadHeader(root);
  ReadAnyNs(root, {{"nRec", nRec}, {"dhRecbto", dhRecbto}, {"chNFe", chNfe}});

  const bool cancelled = IsOneOf(cStat, 101, 151, 155);
  if (const TZeltXmlNode protocol = root.FindAnyNs("protNFe");
      protocol && (cancelled || IsOneOf(cStat, 100, 104, 150))) {
    // Cut from the received text, so it stays as it came. front() relies on the condition above
    // having found a protNFe.
    XMLprotNFe = ChildTexts(XmlRetorno, root, "protNFe").front();
    protNFe.ReadProtocol(protocol.FindAnyNs("infProt"));
  }

  // Reset first, so a reused object keeps no earlier cancellation.
  retCancNFe = {};
  if (const TZeltXmlNode info = root.FindAnyNs("retCancNFe").FindAnyNs("infCanc"); info && cancelled) {
    retCancNFe.ReadHeader(info);
    ReadAnyNs(info, {{"chNFe", retCancNFe.chNFE}, {"dhRecbto", retCancNFe.dhRecbto}, {"nProt", retCancNFe.nProt}});
  }

  procEventoNFe.Clear();
  for (const std::string& text : ChildTexts(XmlRetorno, root, "procEventoNFe")) {
    TRetEventoNFe& event = procEventoNFe.New().RetEventoNFe;
    // The text must be in place before LerXml parses it.
    event.XML = event.XmlRetorno = text;
    event.LerXml();
  }
}

}  // namespace zelt
