// The issuer, the recipient, the places and who may download the XML.
#include "formats/json/objects.h"

namespace zelt {
namespace {

// Address and Place are separate types with the same field names, so one template serves both.
template <class AddressOrPlace>
void MapLocation(JsonMapper& json, AddressOrPlace& at) {
  json.Fields({{"xLgr", at.xLgr},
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

void MapAddress(JsonMapper& json, Address& address) {
  MapLocation(json, address);
  // Defaults belong to reading only. The writer passes a model whose const was cast away, and this
  // return keeps it unchanged. If the address object is absent, this routine is not run and no
  // default is set.
  if (!json.Reading()) return;
  if (address.cPais == 0) address.cPais = kBrazilCountryCode;
  if (address.xPais.empty()) address.xPais = "BRASIL";
}

// The shared location members go between two tables, so the number and name come first and the
// contact data last. Unlike an address, a place gets no default country.
void MapPlace(JsonMapper& json, Place& place) {
  json.Fields({JsonField::CnpjOrCpf(place.CNPJCPF), {"xNome", place.xNome}});
  MapLocation(json, place);
  json.Fields({{"email", place.Email}, {"IE", place.IE}});
}

void MapIssuer(JsonMapper& json, TEmit& emit) {
  json.Fields({JsonField::CnpjOrCpf(emit.CNPJCPF),
               {"xNome", emit.xNome},
               {"xFant", emit.xFant},
               {"IE", emit.IE},
               {"IEST", emit.IEST},
               {"IM", emit.IM},
               {"CNAE", emit.CNAE},
               {"CRT", emit.CRT}});
  // Written even when the whole address is blank, and so also makes "emit" count as set.
  json.Object("enderEmit", kAlways, emit.EnderEmit, MapAddress);
}

void MapTaxOffice(JsonMapper& json, TAvulsa& office) {
  json.Fields({{"CNPJ", office.CNPJ},
               {"xOrgao", office.xOrgao},
               {"matr", office.matr},
               {"xAgente", office.xAgente},
               {"fone", office.fone},
               {"UF", office.UF},
               {"nDAR", office.nDAR},
               {"dEmi", office.dEmi},
               {"vDAR", office.vDAR},
               {"repEmi", office.repEmi},
               {"dPag", office.dPag}});
}

void MapRecipient(JsonMapper& json, TDest& dest) {
  // A blank CNPJCPF adds neither key, which leaves "idEstrangeiro" to identify a foreign
  // recipient.
  json.Fields({JsonField::CnpjOrCpf(dest.CNPJCPF),
               {"idEstrangeiro", dest.idEstrangeiro},
               {"xNome", dest.xNome},
               {"indIEDest", dest.indIEDest},
               {"IE", dest.IE},
               {"ISUF", dest.ISUF},
               {"IM", dest.IM},
               {"email", dest.Email}});
  json.Object("enderDest", kAlways, dest.EnderDest, MapAddress);
}

void MapDownloader(JsonMapper& json, TautXMLCollectionItem& item) { json.Fields({JsonField::CnpjOrCpf(item.CNPJCPF)}); }

}  // namespace

void MapParties(JsonMapper& json, TNFe& nfe) {
  json.Object("emit", kAlways, nfe.Emit, MapIssuer);
  json.Object("avulsa", !IsBlank(nfe.Avulsa.CNPJ), nfe.Avulsa, MapTaxOffice);
  TDest& dest = nfe.Dest;
  // One of the three is enough; an address or e-mail alone does not bring the recipient into the
  // JSON.
  const bool identified = !IsBlank(dest.xNome) || !IsBlank(dest.CNPJCPF) || !IsBlank(dest.idEstrangeiro);
  // Object also answers false when a writer leaves "dest" out, so Reading() is tested as well to
  // keep the writer from changing the model. The call comes first because it must run in both
  // directions.
  if (!json.Object("dest", identified, dest, MapRecipient) && json.Reading()) {
    dest.indIEDest = TindIEDest::inNaoContribuinte;
  }
  // A place needs a number or a street to be written. One with only xNome filled is left out.
  json.Object("retirada", !IsBlank(nfe.Retirada.CNPJCPF) || !IsBlank(nfe.Retirada.xLgr), nfe.Retirada, MapPlace);
  json.Object("entrega", !IsBlank(nfe.Entrega.CNPJCPF) || !IsBlank(nfe.Entrega.xLgr), nfe.Entrega, MapPlace);
  json.List("autXML", nfe.autXML, MapDownloader);
}

}  // namespace zelt
