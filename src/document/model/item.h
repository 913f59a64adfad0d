// An item of an invoice: its product and its taxes.
#pragma once

#include <string>

#include "common/amount.h"
#include "common/object_list.h"
#include "document/codes/identification.h"
#include "document/model/item_taxes.h"
#include "document/model/observation.h"
#include "document/model/product_details.h"

namespace zelt {

struct TProd {
  std::string cProd;
  int nItem = 0;  // from 1
  std::string cEAN;
  std::string xProd;
  std::string NCM;
  std::string EXTIPI;
  std::string CFOP;
  std::string uCom;
  Amount qCom;
  double vUnCom = 0;
  Amount vProd;
  std::string cEANTrib;
  std::string uTrib;
  Amount qTrib;
  double vUnTrib = 0;
  Amount vFrete;
  Amount vSeg;
  Amount vDesc;
  Amount vOutro;
  TqrmIndicadorTotal IndTot = TqrmIndicadorTotal::itSomaTotalNFe;
  TDICollection DI;
  std::string xPed;
  std::string nItemPed;
  TdetExportCollection detExport;
  TRastroCollection rastro;
  TveicProd veicProd;
  TMedCollection med;
  TArmaCollection arma;
  TComb comb;
  std::string nRECOPI;
  std::string nFCI;
  TNVECollection NVE;
  std::string CEST;
  TqrmIndEscala indEscala = TqrmIndEscala::ieNenhum;
  std::string CNPJFab;
  std::string cBenef;
  std::string cBarra;
  std::string cBarraTrib;
  TCredPresumidoCollection CredPresumido;  // gCred
  TIndicadorEx indBemMovelUsado = TIndicadorEx::tieNenhum;
  TTpCredPresIBSZFM tpCredPresIBSZFM = TTpCredPresIBSZFM::tcpNenhum;
};

struct TDFeReferenciado {
  std::string chaveAcesso;
  int nItem = 0;
};

struct TDetCollectionItem {
  TProd Prod;
  TImposto Imposto;
  Amount pDevol;     // impostoDevol
  Amount vIPIDevol;  // impostoDevol
  std::string infAdProd;
  TobsItem obsCont;
  TobsItem obsFisco;
  Amount vItem;
  TDFeReferenciado DFeReferenciado;
};
using TDetCollection = TZeltObjectList<TDetCollectionItem>;

}  // namespace zelt
