// Turns a TNFe into the XML of an NF-e or NFC-e.
#pragma once

#include <string>

#include "document/codes/options.h"
#include "document/model/nfe.h"
#include "document/xml/xml_writer.h"

namespace zelt {

struct TNFeXmlWriterOptions : TZeltXmlWriterOptions {
  bool AjustarTagNro = false;  // pads a house number of one or two digits to three
  bool GerarTagIPIparaNaoTributado = true;
  bool NormatizarMunicipios = false;  // looks up an address's missing municipality code or name
  TZeltTagAssinatura GerarTagAssinatura = TZeltTagAssinatura::taSomenteSeAssinada;
  std::string PathArquivoMunicipios;
  bool ValidarInscricoes = false;
  bool ValidarListaServicos = false;
  bool CamposFatObrigatorios = true;
  TForcarGeracaoTag ForcarGerarTagRejeicao938 = TForcarGeracaoTag::fgtNunca;
  TForcarGeracaoTag ForcarGerarTagRejeicao906 = TForcarGeracaoTag::fgtNunca;
};

class TNFeXmlWriter : public XmlWriterWith<TNFeXmlWriterOptions> {
 public:
  explicit TNFeXmlWriter(TNFe& nfe) : NFe(nfe) {}

  // Always answers false: the outcome is in Document and ListaDeAlertas. It changes the invoice, which gets its access
  // key, "SEM GTIN" for an empty bar code and the texts that the test environment demands.
  bool GerarXml() override;
  std::string ObterNomeArquivo() const override;
  // The infNFeSupl element alone, to be spliced into a signed text. It replaces Document and the alerts.
  std::string SupplementXml();

  TNFe& NFe;
  // The technical responsible's security code. Only its hash is written.
  int IdCSRT = 0;
  std::string CSRT;
};

}  // namespace zelt
