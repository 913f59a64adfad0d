// The groups that close an invoice: additional information, export, purchase, sugar cane and agriculture.
#pragma once

#include <string>

#include "common/amount.h"
#include "common/object_list.h"
#include "document/codes/processes.h"
#include "document/codes/transport.h"
#include "document/model/observation.h"

namespace zelt {

using TobsContCollectionItem = TobsItem;
using TobsContCollection = TZeltObjectList<TobsContCollectionItem>;
using TobsFiscoCollectionItem = TobsItem;
using TobsFiscoCollection = TZeltObjectList<TobsFiscoCollectionItem>;

struct TprocRefCollectionItem {
  std::string nProc;
  TqrmIndicadorProcesso indProc = TqrmIndicadorProcesso::ipSEFAZ;
  TtpAto tpAto = TtpAto::taNenhum;
};
using TprocRefCollection = TZeltObjectList<TprocRefCollectionItem>;

struct TInfAdic {
  std::string infAdFisco;
  std::string infCpl;
  TobsContCollection obsCont;
  TobsFiscoCollection obsFisco;
  TprocRefCollection procRef;
};

struct TExporta {
  std::string UFembarq;    // before layout 3.10
  std::string xLocEmbarq;  // before layout 3.10
  std::string UFSaidaPais;
  std::string xLocExporta;
  std::string xLocDespacho;
};

struct TCompra {
  std::string xNEmp;
  std::string xPed;
  std::string xCont;
};

struct TForDiaCollectionItem {
  int dia = 0;
  Amount qtde;
};
using TForDiaCollection = TZeltObjectList<TForDiaCollectionItem>;

struct TDeducCollectionItem {
  std::string xDed;
  Amount vDed;
};
using TDeducCollection = TZeltObjectList<TDeducCollectionItem>;

struct Tcana {
  std::string safra;
  std::string ref;
  TForDiaCollection fordia;
  double qTotMes = 0;
  double qTotAnt = 0;
  double qTotGer = 0;
  TDeducCollection deduc;
  Amount vFor;
  Amount vTotDed;
  Amount vLiqFor;
};

struct TdefensivoCollectionItem {
  std::string nReceituario;
  std::string CPFRespTec;
};
using TdefensivoCollection = TZeltObjectList<TdefensivoCollectionItem>;

struct TguiaTransito {
  std::string UFGuia;
  TtpGuia tpGuia = TtpGuia::tpgNenhum;
  std::string serieGuia;
  std::string nGuia;
};

struct Tagropecuario {
  TdefensivoCollection defensivo;
  TguiaTransito guiaTransito;
};

}  // namespace zelt
