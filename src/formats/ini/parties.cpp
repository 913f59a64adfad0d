// Who takes part in the invoice, and where the goods are picked up and delivered.
#include "common/states.h"
#include "common/text.h"
#include "formats/ini/sections.h"

namespace zelt {
namespace {

void MapAddress(IniMapper& ini, Address& address) {
  ini.Fields({{"xLgr|Logradouro", address.xLgr},
              IniField::IfGiven("nro|Numero", address.nro),
              IniField::IfGiven("xCpl|Complemento", address.xCpl),
              {"xBairro|Bairro", address.xBairro},
              {"cMun|CidadeCod", address.cMun},
              {"xMun|Cidade", address.xMun},
              {"UF", address.UF},
              {"CEP", address.CEP},
              {"cPais|PaisCod", address.cPais, "1058"},
              {"xPais|Pais", address.xPais, "BRASIL"},
              {"Fone", address.fone}});
}

// Besides the issuer, a reader fills two fields of Ide from the issuer's address, so MapAddress
// has to run before them, and Ide's own section must have been mapped earlier.
void MapIssuer(IniMapper ini, TEmit& issuer, TIde& ide) {
  ini.Fields({{"CNPJ|*CNPJCPF|CPF", issuer.CNPJCPF},
              {"xNome|Razao", issuer.xNome},
              {"xFant|Fantasia", issuer.xFant},
              {"IE", issuer.IE},
              {"IEST", issuer.IEST},
              {"IM", issuer.IM},
              {"CNAE", issuer.CNAE},
              {"CRT", issuer.CRT, "3"}});
  MapAddress(ini, issuer.EnderEmit);
  if (!ini.Reading()) return;

  // Replaces whatever cUF held: UF "SP" gives 35, unless this section has a "cUF" key of its own.
  ide.cUF = UFParaCodigoUF(issuer.EnderEmit.UF);
  ini.Fields({IniField("cUF", ide.cUF).OrCurrent()});
  // Unlike cUF, a cMunFG set earlier is kept. If it is 0 it takes the issuer's cMun, which a
  // "cMunFG" or "CidadeCod" key in this section may replace.
  if (ide.cMunFG != 0) return;
  ide.cMunFG = issuer.EnderEmit.cMun;
  ini.Fields({IniField("cMunFG|CidadeCod", ide.cMunFG).OrCurrent()});
}

// CNPJ decides in both directions: without it the section is neither read nor written, whatever
// else is filled.
void MapTaxOffice(const IniMapper& ini, TAvulsa& office) {
  ini.Section("Avulsa", IfFilled("CNPJ"), !office.CNPJ.empty(),
              {{"CNPJ", office.CNPJ},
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

void MapRecipient(IniMapper ini, TDest& recipient) {
  // The test is meant for the writer; a new recipient still has an empty idEstrangeiro when
  // reading starts, and the key has to be looked up all the same.
  ini.Fields(!recipient.idEstrangeiro.empty(), {{"idEstrangeiro", recipient.idEstrangeiro}});
  ini.Fields({{"CNPJ|*CNPJCPF|CPF", recipient.CNPJCPF},
              {"xNome|NomeRazao", recipient.xNome},
              {"indIEDest", recipient.indIEDest, "1"},
              {"IE", recipient.IE},
              {"ISUF", recipient.ISUF},
              {"IM", recipient.IM},
              {"Email", recipient.Email}});
  MapAddress(ini, recipient.EnderDest);
}

// Reading hangs on a filled "xLgr", writing on CNPJCPF. The section is mapped in two steps and the
// writer stops after the first, so the keys from "xNome" to "IE" are taken in but not put out.
void MapPlace(const IniMapper& ini, std::string_view name, Place& place) {
  const bool mapped = ini.Section(name, IfFilled("xLgr"), !place.CNPJCPF.empty(),
                                  {{"CNPJ|CPF|*CNPJCPF", place.CNPJCPF},
                                   {"xLgr", place.xLgr},
                                   {"nro", place.nro},
                                   {"xCpl", place.xCpl},
                                   {"xBairro", place.xBairro},
                                   {"cMun", place.cMun},
                                   {"xMun", place.xMun},
                                   {"UF", place.UF}});
  // Leaving when no place was read also keeps the country defaults below out of an empty place.
  if (!mapped || !ini.Reading()) return;
  ini.Section(name, {{"xNome", place.xNome},
                     {"CEP", place.CEP},
                     {"cPais|PaisCod", place.cPais, "1058"},
                     {"xPais|Pais", place.xPais, "BRASIL"},
                     {"Fone", place.fone},
                     {"Email", place.Email},
                     {"IE", place.IE}});
}

}  // namespace

void MapParties(const IniMapper& ini, TNFe& nfe) {
  MapIssuer(ini.At("Emitente|emit"), nfe.Emit, nfe.Ide);
  MapTaxOffice(ini, nfe.Avulsa);
  MapRecipient(ini.At("Destinatario|dest"), nfe.Dest);
  MapPlace(ini, "Retirada", nfe.Retirada);
  MapPlace(ini, "Entrega", nfe.Entrega);
}

// Written with two digits; read with three, or else two.
void MapDownloaders(const IniMapper& ini, TautXMLCollection& downloaders) {
  // Position 1 is looked up in "autXML001", then in "autXML01". Punctuation is dropped, so
  // "11.222.333/0001-81" becomes "11222333000181". A value without digits counts as missing, and
  // the shorter name is still tried.
  const auto number_at = [&](int position) {
    for (const int digits : {3, 2}) {
      std::string number = FiltrarDigitos(ini.EntryAt("autXML", digits, position).Value("CNPJ|CPF|CNPJCPF"));
      if (!number.empty()) return number;
    }
    return std::string();
  };
  // Asks by position instead of looking into the section it is given: that one has the two-digit
  // name and may not exist when the number stands under the three-digit one. The first position
  // without a number ends the list.
  const auto more = [&](const IniMapper& entry) { return !number_at(entry.Position()).empty(); };
  ini.List("autXML", 2, more, downloaders, [&](IniMapper& entry, TautXMLCollectionItem& downloader) {
    if (entry.Reading()) {
      downloader.CNPJCPF = number_at(entry.Position());
    } else {
      entry.Put("CNPJCPF", downloader.CNPJCPF);
    }
  });
}

}  // namespace zelt
