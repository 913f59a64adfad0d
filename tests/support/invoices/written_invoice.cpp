#include "document/writer/nfe_xml_writer.h"
#include "support/invoices/invoices.h"

namespace zelt::test {

WrittenInvoice WriteInvoice(TNFe& nfe, bool keep_accents) {
  TNFeXmlWriter writer(nfe);
  writer.Opcoes.RetirarAcentos = !keep_accents;
  writer.GerarXml();
  return {writer.Document.Xml(), writer.ListaDeAlertas};
}

}  // namespace zelt::test
