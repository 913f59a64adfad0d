#include "formats/xml/nfe_xml_reader.h"

#include "common/numbers.h"
#include "common/strings.h"
#include "common/xml_text.h"
#include "formats/item_limit.h"
#include "formats/xml/groups.h"

namespace zelt {
namespace {

using namespace xml_reading;

std::string RequiredAttribute(TZeltXmlNode node, const std::string& name) {
  const TZeltXmlAttribute attribute = node.Attribute(name);
  if (!attribute) throw std::runtime_error("Não encontrei o atributo: " + name);
  return attribute.Content();
}

void LerProtNFe(TZeltXmlNode node, TProcNFe& p) {
  Read(node.Find("infProt"), {{"tpAmb", p.tpAmb},
                              {"verAplic", p.verAplic},
                              {"chNFe", p.chNFe},
                              {"dhRecbto", p.dhRecbto},
                              {"nProt", p.nProt},
                              {"digVal", p.digVal},
                              {"cStat", p.cStat},
                              {"xMotivo", p.xMotivo},
                              {"cMsg", p.cMsg},
                              {"xMsg", p.xMsg}});
}

void LerInfNFe(TZeltXmlNode node, TNFe& nfe) {
  if (!node) throw std::runtime_error("Arquivo xml incorreto.");
  nfe.infNFe.ID = RequiredAttribute(node, "Id");
  nfe.infNFe.Versao = TextoParaFloat(RequiredAttribute(node, "versao"));
  const int version = nfe.infNFe.VersionInHundredths();

  LerIde(node.Find("ide"), version, nfe.Ide);
  LerEmit(node.Find("emit"), nfe.Emit);
  LerAvulsa(node.Find("avulsa"), nfe.Avulsa);
  LerDest(node.Find("dest"), version, nfe.Dest);
  LerLocal(node.Find("retirada"), nfe.Retirada);
  LerLocal(node.Find("entrega"), nfe.Entrega);
  for (TZeltXmlNode party : node.FindAll("autXML")) nfe.autXML.New().CNPJCPF = ObterCNPJCPFNo(party);
  for (TZeltXmlNode item : node.FindAll("det")) {
    LerDet(item, nfe);
    CheckItemsRead(nfe.Det.Count());
  }
  LerTotal(node.Find("total"), version, nfe.Total);
  LerTransp(node.Find("transp"), nfe.Transp);
  LerCobr(node.Find("cobr"), nfe.Cobr);
  LerPag(node, version, nfe.pag);
  LerInfIntermed(node.Find("infIntermed"), nfe.infIntermed);
  LerInfAdic(node.Find("infAdic"), nfe.InfAdic);
  LerExporta(node.Find("exporta"), nfe.exporta);
  LerCompra(node.Find("compra"), nfe.compra);
  LerCana(node.Find("cana"), nfe.cana);
  LerInfRespTec(node.Find("infRespTec"), nfe.infRespTec);
  LerAgropecuario(node.Find("agropecuario"), nfe.agropecuario);
}

void LerInfNFeSupl(TZeltXmlNode node, TinfNFeSupl& supl) {
  if (!Read(node, {{"qrCode", supl.qrCode}, {"urlChave", supl.urlChave}})) return;
  // Some issuers escape the markers instead of writing a CDATA section.
  supl.qrCode = WithoutCdataMarks(supl.qrCode);
}

}  // namespace

bool TNFeXmlReader::LerXml() {
  if (!NFe) throw std::runtime_error("Destino não informado, informe a classe [TNFe] de destino.");
  if (Arquivo.empty()) throw std::runtime_error("Arquivo xml da Nfe não carregado.");
  Document.Clear();
  Document.LoadFromXml(Arquivo);

  TZeltXmlNode invoice = Document.Root();
  if (invoice.LocalName() == "nfeProc") {
    LerProtNFe(invoice.Find("protNFe"), NFe->procNFe);
    invoice = invoice.Find("NFe");
    if (!invoice) return true;
  }
  LerInfNFe(invoice.Find("infNFe"), *NFe);
  LerInfNFeSupl(invoice.Find("infNFeSupl"), NFe->infNFeSupl);
  LerSignatureNo(invoice.Find("Signature"), NFe->signature);
  return true;
}

}  // namespace zelt
