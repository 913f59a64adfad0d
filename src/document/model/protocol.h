// The authority's protocol for an invoice, and the texts or files from which the two are joined.
#pragma once

#include <string>

#include "common/date_time.h"
#include "document/codes/identification.h"

namespace zelt {

struct TProcNFe {
  std::string PathNFe;
  std::string PathRetConsReciNFe;
  std::string PathRetConsSitNFe;
  TZeltTipoAmbiente tpAmb = TZeltTipoAmbiente::taProducao;
  std::string verAplic;
  std::string chNFe;
  DateTime dhRecbto;
  std::string nProt;  // empty until the invoice is authorized
  std::string digVal;
  int cStat = 0;
  std::string xMotivo;
  std::string Versao;
  int cMsg = 0;
  std::string xMsg;
  std::string XML_NFe;   // the signed invoice
  std::string XML_prot;  // its protNFe element
};

}  // namespace zelt
