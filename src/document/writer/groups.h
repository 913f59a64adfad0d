// What the writers of the NF-e's groups share, and their entry points. Each appends its elements, if any, to the
// parent that it is given.
#pragma once

#include "document/model/nfe.h"
#include "document/model/positive.h"
#include "document/writer/nfe_xml_writer.h"

namespace zelt::writer {

using enum TZeltTipoCampo;

// How the alerts describe most lists that grow too long, whatever they hold.
inline constexpr char kItemNumber[] = "Numero do item";

// The state of one generation.
struct Context {
  TNFe& nfe;
  const TNFeXmlWriterOptions& options;
  int version;                       // in hundredths: 310 is layout 3.10
  TZeltTipoCampo FormatoValor4ou2;   // rates
  int rate_length;                   // their greatest length: 7 with four decimals, else 5
  TZeltTipoCampo FormatoValor10ou4;  // unit prices
  bool GerarGrupoIBSCBSTot = false;  // some item had an IBSCBS group
};

// Children of infNFe.
void WriteIde(const Context& context, XmlGroup inf_nfe);
void WriteParties(const Context& context, XmlGroup inf_nfe);  // emit to autXML
void WriteItems(Context& context, XmlGroup inf_nfe);
void WriteTotal(const Context& context, XmlGroup inf_nfe);
void WriteTransp(const Context& context, XmlGroup inf_nfe);
void WriteCobr(const Context& context, XmlGroup inf_nfe);
void WritePag(const Context& context, XmlGroup inf_nfe);
void WriteClosingGroups(const Context& context, XmlGroup inf_nfe);  // infIntermed to cana
void WriteInfAdic(XmlGroup inf_nfe, const TInfAdic& info);
void WriteInfRespTec(const Context& context, XmlGroup inf_nfe, int id_csrt, std::string_view csrt,
                     std::string_view key);
void WriteAgropecuario(const Context& context, XmlGroup inf_nfe);

// Children of ide.
void WriteCompraGov(const Context& context, XmlGroup ide);
void WritePagAntecipado(const Context& context, XmlGroup ide);

// Children of det.
void WriteImposto(Context& context, XmlGroup det, TDetCollectionItem& item);
void WriteImpostoDevol(XmlGroup det, const TDetCollectionItem& item);
void WriteObsItem(XmlGroup det, const TDetCollectionItem& item);
void WriteDFeReferenciado(XmlGroup det, const TDFeReferenciado& v);

// Children of prod.
void WriteCredPresumido(const Context& context, XmlGroup prod, const TProd& product);   // the gCred list
void WriteForeignTrade(const Context& context, XmlGroup prod, const TProd& product);    // DI and detExport
void WriteProductDetails(const Context& context, XmlGroup prod, const TProd& product);  // rastro to arma
void WriteComb(const Context& context, XmlGroup prod, const TComb& comb);

// Children of total.
void WriteISTot(const Context& context, XmlGroup total);
void WriteIBSCBSTot(const Context& context, XmlGroup total);

}  // namespace zelt::writer
