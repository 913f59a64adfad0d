#include "formats/xml/groups.h"

namespace zelt::xml_reading {
namespace {

template <class Location>
bool ReadLocation(TZeltXmlNode node, Location& at) {
  return Read(node, {{"xLgr", at.xLgr},
                     {"nro", at.nro},
                     {"xCpl", at.xCpl},
                     {"xBairro", at.xBairro},
                     {"cMun", at.cMun},
                     {"xMun", at.xMun},
                     {"UF", at.UF},
                     {"CEP", at.CEP},
                     {"cPais", at.cPais},
                     {"xPais", at.xPais},
                     {"fone", at.fone}});
}

void LerEndereco(TZeltXmlNode node, Address& address) {
  if (!ReadLocation(node, address)) return;
  if (address.cPais == 0) address.cPais = kBrazilCountryCode;
  if (address.xPais.empty()) address.xPais = "BRASIL";
}

}  // namespace

void LerEmit(TZeltXmlNode node, TEmit& emit) {
  ReadParty(node, emit.CNPJCPF,
            {{"xNome", emit.xNome},
             {"xFant", emit.xFant},
             {"IE", emit.IE},
             {"IEST", emit.IEST},
             {"IM", emit.IM},
             {"CNAE", emit.CNAE},
             {"CRT", emit.CRT}});
  LerEndereco(node.Find("enderEmit"), emit.EnderEmit);
}

void LerAvulsa(TZeltXmlNode node, TAvulsa& avulsa) {
  Read(node, {{"CNPJ", avulsa.CNPJ},
              {"xOrgao", avulsa.xOrgao},
              {"matr", avulsa.matr},
              {"xAgente", avulsa.xAgente},
              {"fone", avulsa.fone},
              {"UF", avulsa.UF},
              {"nDAR", avulsa.nDAR},
              {"dEmi", avulsa.dEmi},
              {"vDAR", avulsa.vDAR},
              {"repEmi", avulsa.repEmi},
              {"dPag", avulsa.dPag}});
}

void LerDest(TZeltXmlNode node, int version, TDest& dest) {
  if (!node) dest.indIEDest = TindIEDest::inNaoContribuinte;
  ReadParty(node, dest.CNPJCPF, {{"xNome", dest.xNome}, {"IE", dest.IE}, {"ISUF", dest.ISUF}, {"email", dest.Email}});
  if (version >= kLayout3)
    Read(node, {{"idEstrangeiro", dest.idEstrangeiro}, {"indIEDest", dest.indIEDest}, {"IM", dest.IM}});
  LerEndereco(node.Find("enderDest"), dest.EnderDest);
}

void LerLocal(TZeltXmlNode node, Place& place) {
  ReadParty(node, place.CNPJCPF, {{"xNome", place.xNome}, {"email", place.Email}, {"IE", place.IE}});
  ReadLocation(node, place);
}

void LerInfIntermed(TZeltXmlNode node, TinfIntermed& intermed) {
  Read(node, {{"CNPJ", intermed.CNPJ}, {"idCadIntTran", intermed.idCadIntTran}});
}

void LerInfRespTec(TZeltXmlNode node, TinfRespTec& resp) {
  Read(node, {{"CNPJ", resp.CNPJ},
              {"xContato", resp.xContato},
              {"email", resp.email},
              {"fone", resp.fone},
              {"idCSRT", resp.idCSRT},
              {"hashCSRT", resp.hashCSRT}});
}

}  // namespace zelt::xml_reading
