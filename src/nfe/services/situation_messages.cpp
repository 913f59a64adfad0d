#include "nfe/services/situation_messages.h"

#include "common/text.h"
#include "document/xml/node_values.h"

namespace zelt {

std::string TConsSitNFe::GerarXML() const {
  return RootElement("consSitNFe", Versao,
                     TextElement("tpAmb", TipoAmbienteParaTexto(tpAmb)) + TextElement("xServ", "CONSULTAR") +
                         TextElement("chNFe", chNFe));
}

std::string TConsSitNFe::ObterNomeArquivo() const { return FiltrarDigitos(chNFe) + "-ped-sit.xml"; }

void TRetConsSitNFe::Read(TZeltXmlNode root) {
  ReadHeader(root);
  nRec = NodeText(root.FindAnyNs("nRec"));
  dhRecbto = NodeDateTime(root.FindAnyNs("dhRecbto"));
  chNfe = NodeText(root.FindAnyNs("chNFe"));

  const bool cancelled = IsOneOf(cStat, 101, 151, 155);
  if (const TZeltXmlNode protocol = root.FindAnyNs("protNFe");
      protocol && (cancelled || IsOneOf(cStat, 100, 104, 150))) {
    XMLprotNFe = ChildTexts(XmlRetorno, root, "protNFe").front();
    protNFe.ReadProtocol(protocol.FindAnyNs("infProt"));
  }

  retCancNFe = {};
  if (const TZeltXmlNode info = root.FindAnyNs("retCancNFe").FindAnyNs("infCanc"); info && cancelled) {
    retCancNFe.ReadHeader(info);
    retCancNFe.chNFE = NodeText(info.FindAnyNs("chNFe"));
    retCancNFe.dhRecbto = NodeDateTime(info.FindAnyNs("dhRecbto"));
    retCancNFe.nProt = NodeText(info.FindAnyNs("nProt"));
  }

  procEventoNFe.Clear();
  for (const std::string& text : ChildTexts(XmlRetorno, root, "procEventoNFe")) {
    TRetEventoNFe& event = procEventoNFe.New().RetEventoNFe;
    event.XML = event.XmlRetorno = text;
    event.LerXml();
  }
}

}  // namespace zelt
