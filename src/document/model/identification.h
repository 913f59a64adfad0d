// The identification of an invoice and the documents it refers to.
#pragma once

#include <string>

#include "common/date_time.h"
#include "common/object_list.h"
#include "document/codes/identification.h"
#include "document/codes/payment.h"
#include "document/codes/tax_reform.h"

namespace zelt {

// A paper invoice of model 1 or 1A.
struct TRefNF {
  int cUF = 0;
  std::string AAMM;
  std::string CNPJ;
  int modelo = 0;
  int serie = 0;
  int nNF = 0;
};

// A rural producer's invoice.
struct TRefNFP {
  int cUF = 0;
  std::string AAMM;
  std::string CNPJCPF;
  std::string IE;
  std::string modelo;
  int serie = 0;
  int nNF = 0;
};

// A fiscal printer's coupon.
struct TRefECF {
  TqrmECFModRef modelo = TqrmECFModRef::ECFModRefVazio;
  std::string nECF;
  std::string nCOO;
};

// A reference uses one of these; the others stay empty.
struct TNFrefCollectionItem {
  std::string refNFe;
  std::string refNFeSig;
  std::string refCTe;
  TRefNF RefNF;
  TRefECF RefECF;
  TRefNFP RefNFP;
};
using TNFrefCollection = TZeltObjectList<TNFrefCollectionItem>;

struct TgCompraGov {
  TtpEnteGov tpEnteGov = TtpEnteGov::tcgNenhum;
  double pRedutor = 0;
  TtpOperGov tpOperGov = TtpOperGov::togNenhum;
};

struct TgPagAntecipadoCollectionItem {
  std::string refNFe;
};
using TgPagAntecipadoCollection = TZeltObjectList<TgPagAntecipadoCollectionItem>;

struct TIde {
  int cUF = 0;
  int cNF = 0;  // the access key's random code
  std::string natOp;
  TqrmIndicadorPagamento indPag = TqrmIndicadorPagamento::ipVista;  // before layout 4.00
  int modelo = 0;                                                   // 55 or 65
  int serie = 0;
  int nNF = 0;
  DateTime dEmi;
  DateTime dSaiEnt;
  DateTime hSaiEnt;  // before layout 3.10
  TTipoNFe tpNF = TTipoNFe::tnEntrada;
  TqrmDestinoOperacao idDest = TqrmDestinoOperacao::doInterna;
  int cMunFG = 0;
  TNFrefCollection NFref;
  TZeltTipoImpressao tpImp = TZeltTipoImpressao::tiSemGeracao;
  TZeltTipoEmissao tpEmis = TZeltTipoEmissao::teNormal;
  int cDV = 0;
  TZeltTipoAmbiente tpAmb = TZeltTipoAmbiente::taProducao;
  TqrmFinalidadeNFe finNFe = TqrmFinalidadeNFe::fnNormal;
  TqrmConsumidorFinal indFinal = TqrmConsumidorFinal::cfNao;
  TqrmPresencaComprador indPres = TqrmPresencaComprador::pcNao;
  TindIntermed indIntermed = TindIntermed::iiSemOperacao;
  TZeltProcessoEmissao procEmi = TZeltProcessoEmissao::peAplicativoContribuinte;
  std::string verProc;
  DateTime dhCont;
  std::string xJust;
  int cMunFGIBS = 0;
  TtpNFDebito tpNFDebito = TtpNFDebito::tdNenhum;
  TtpNFCredito tpNFCredito = TtpNFCredito::tcNenhum;
  TgCompraGov gCompraGov;
  TgPagAntecipadoCollection gPagAntecipado;
  DateTime dPrevEntrega;
};

}  // namespace zelt
