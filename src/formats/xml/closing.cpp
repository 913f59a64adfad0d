/*
 * Fills the closing groups of the invoice model from their XML elements: remarks, export,
 * purchase, sugar cane and agricultural data. Simple children go through Read tables, and repeated
 * ones mostly through ReadList, which empties the list before it refills it. Both do nothing when
 * the group's element is absent, so the model then keeps what it had.
 */
#include "common/strings.h"
#include "formats/xml/groups.h"

namespace zelt::xml_reading {

void LerObs(TZeltXmlNode node, TobsItem& obs) {
  // Read's result doubles as the presence test: the xCampo attribute is taken from an existing
  // element, and without one both fields stay as they are.
  if (Read(node, {{"xTexto", obs.xTexto}})) obs.xCampo = node.Attribute("xCampo").Content();
}

void LerInfAdic(TZeltXmlNode node, TInfAdic& info) {
  Read(node, {{"infAdFisco", info.infAdFisco}, {"infCpl", info.infCpl}});
  ReadList(node, "obsCont", info.obsCont, LerObs);
  ReadList(node, "obsFisco", info.obsFisco, LerObs);
  ReadList(node, "procRef", info.procRef, [](TZeltXmlNode child, TprocRefCollectionItem& process) {
    Read(child, {{"nProc", process.nProc}, {"indProc", process.indProc}, {"tpAto", process.tpAto}});
  });
}

void LerExporta(TZeltXmlNode node, TExporta& exporta) {
  Read(node, {{"UFEmbarq", exporta.UFembarq},
              {"xLocEmbarq", exporta.xLocEmbarq},
              {"UFSaidaPais", exporta.UFSaidaPais},
              {"xLocExporta", exporta.xLocExporta},
              {"xLocDespacho", exporta.xLocDespacho}});
}

void LerCompra(TZeltXmlNode node, TCompra& compra) {
  Read(node, {{"xNEmp", compra.xNEmp}, {"xPed", compra.xPed}, {"xCont", compra.xCont}});
}

void LerCana(TZeltXmlNode node, Tcana& cana) {
  Read(node, {{"safra", cana.safra},
              {"ref", cana.ref},
              {"qTotMes", cana.qTotMes},
              {"qTotAnt", cana.qTotAnt},
              {"qTotGer", cana.qTotGer},
              {"vFor", cana.vFor},
              {"vTotDed", cana.vTotDed},
              {"vLiqFor", cana.vLiqFor}});
  ReadList(node, "forDia", cana.fordia, [](TZeltXmlNode child, TForDiaCollectionItem& day) {
    // The day is an attribute of forDia, which a Read row cannot reach because rows look up child
    // elements.
    day.dia = StrToInt(child.Attribute("dia").Content());
    Read(child, {{"qtde", day.qtde}});
  });
  ReadList(node, "deduc", cana.deduc, [](TZeltXmlNode child, TDeducCollectionItem& deduction) {
    Read(child, {{"xDed", deduction.xDed}, {"vDed", deduction.vDed}});
  });
}

void LerAgropecuario(TZeltXmlNode node, Tagropecuario& agro) {
  for (TZeltXmlNode child : node.FindAll("defensivo")) {
    // New() appends without the Clear() that ReadList does, so entries already in the list remain.
    TdefensivoCollectionItem& pesticide = agro.defensivo.New();
    Read(child, {{"nReceituario", pesticide.nReceituario}, {"CPFRespTec", pesticide.CPFRespTec}});
  }
  TguiaTransito& guide = agro.guiaTransito;
  // An unknown tpGuia throws, while an empty one is accepted. nGuia passes through an integer, so
  // "007" is stored as "7".
  Read(node.Find("guiaTransito"), {{"UFGuia", guide.UFGuia},
                                   Strict("tpGuia", guide.tpGuia),
                                   {"serieGuia", guide.serieGuia},
                                   Number("nGuia", guide.nGuia)});
}

}  // namespace zelt::xml_reading
