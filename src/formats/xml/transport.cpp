#include "formats/xml/groups.h"

namespace zelt::xml_reading {
namespace {

void ReadVehicle(TZeltXmlNode node, TveicTransp& vehicle) {
  Read(node, {{"placa", vehicle.placa}, {"UF", vehicle.UF}, {"RNTC", vehicle.RNTC}});
}

void LerVol(TZeltXmlNode node, TVolCollectionItem& vol) {
  Read(node, {{"qVol", vol.qVol},
              {"esp", vol.esp},
              {"marca", vol.marca},
              {"nVol", vol.nVol},
              {"pesoL", vol.pesoL},
              {"pesoB", vol.pesoB}});
  for (TZeltXmlNode seal : node.FindAll("lacres")) Read(seal, {{"nLacre", vol.Lacres.New().nLacre}});
}

}  // namespace

void LerTransp(TZeltXmlNode node, TTransp& transp) {
  Read(node, {{"modFrete", transp.modFrete}, {"vagao", transp.vagao}, {"balsa", transp.balsa}});
  TTransporta& carrier = transp.Transporta;
  ReadParty(node.Find("transporta"), carrier.CNPJCPF,
            {{"xNome", carrier.xNome},
             {"IE", carrier.IE},
             {"xEnder", carrier.xEnder},
             {"xMun", carrier.xMun},
             {"UF", carrier.UF}});
  TretTransp& ret = transp.retTransp;
  Read(node.Find("retTransp"), {{"vServ", ret.vServ},
                                {"vBCRet", ret.vBCRet},
                                {"pICMSRet", ret.pICMSRet},
                                {"vICMSRet", ret.vICMSRet},
                                {"CFOP", ret.CFOP},
                                {"cMunFG", ret.cMunFG}});
  ReadVehicle(node.Find("veicTransp"), transp.veicTransp);
  ReadList(node, "reboque", transp.Reboque, ReadVehicle);
  ReadList(node, "vol", transp.Vol, LerVol);
}

}  // namespace zelt::xml_reading
