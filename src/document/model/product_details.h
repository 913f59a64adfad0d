// What some products carry besides the usual fields: import, export, batches, vehicles, medicines, weapons and fuel.
#pragma once

#include <string>

#include "common/amount.h"
#include "common/date_time.h"
#include "common/object_list.h"
#include "document/codes/products.h"

namespace zelt {

struct TAdiCollectionItem {
  int nAdicao = 0;
  // Goes into the XML under the slightly different name nSeqAdic.
  int nSeqAdi = 0;
  std::string cFabricante;
  Amount vDescDI;
  std::string nDraw;
};
using TAdiCollection = TZeltObjectList<TAdiCollectionItem>;

// Owns its additions by value, so copying a declaration copies them too. WriteDI puts them after
// the declaration's own fields, one adi element for each.
struct TDICollectionItem {
  std::string nDi;
  DateTime dDi;
  std::string xLocDesemb;
  std::string UFDesemb;
  DateTime dDesemb;
  // Starts at the sea route, for which WriteDI treats vAFRMM as required. Any other route has to
  // be set explicitly.
  TqrmTipoViaTransp tpViaTransp = TqrmTipoViaTransp::tvMaritima;
  Amount vAFRMM;
  TqrmTipoIntermedio tpIntermedio = TqrmTipoIntermedio::tiContaPropria;
  std::string CNPJ;
  std::string UFTerceiro;
  std::string cExportador;
  TAdiCollection adi;
};
using TDICollection = TZeltObjectList<TDICollectionItem>;

struct TNVECollectionItem {
  std::string NVE;
};
using TNVECollection = TZeltObjectList<TNVECollectionItem>;

// May consist of nDraw alone. When nRE and chNFe are both empty, WriteDetExport leaves out the
// exportInd group, and qExport with it.
struct TdetExportCollectionItem {
  std::string nDraw;
  std::string nRE;
  std::string chNFe;
  Amount qExport;
};
using TdetExportCollection = TZeltObjectList<TdetExportCollectionItem>;

struct TRastroCollectionItem {
  std::string nLote;
  Amount qLote;
  DateTime dFab;
  DateTime dVal;
  std::string cAgreg;
};
using TRastroCollection = TZeltObjectList<TRastroCollectionItem>;

struct TCredPresumidoCollectionItem {
  std::string cCredPresumido;
  // This pair is double where the other structs in this header use Amount, so either value can be
  // NaN or infinite. A test for content should use AnyPresent, which counts such values, rather
  // than AnyPositive.
  double pCredPresumido = 0;
  double vCredPresumido = 0;
};
using TCredPresumidoCollection = TZeltObjectList<TCredPresumidoCollectionItem>;

struct TveicProd {
  // "02 - GASOLINA"; tpComb itself when it is not a known code.
  std::string CombDescricao() const;

  TqrmTipoOperacao tpOP = TqrmTipoOperacao::toVendaConcessionaria;
  std::string chassi;
  std::string cCor;
  std::string xCor;
  std::string pot;
  std::string Cilin;
  std::string pesoL;
  std::string pesoB;
  std::string nSerie;
  // Kept as text so that a code outside the known table survives unchanged; CombDescricao reads it
  // as a number only to look up the name.
  std::string tpComb;
  std::string nMotor;
  std::string CMT;
  std::string dist;
  int anoMod = 0;
  int anoFab = 0;
  std::string tpPint;
  int tpVeic = 0;
  int espVeic = 0;
  std::string VIN;
  TqrmCondicaoVeiculo condVeic = TqrmCondicaoVeiculo::cvAcabado;
  std::string cMod;
  std::string cCorDENATRAN;
  int lota = 0;
  int tpRest = 0;
};

// Carries a batch and dates of its own. They are separate from any TRastroCollectionItem, and
// nothing here keeps the two in step.
struct TMedCollectionItem {
  std::string cProdANVISA;
  std::string xMotivoIsencao;
  std::string nLote;
  Amount qLote;
  DateTime dFab;
  DateTime dVal;
  Amount vPMC;
};
using TMedCollection = TZeltObjectList<TMedCollectionItem>;

// Has room for one serial number, so several weapons need several entries.
struct TArmaCollectionItem {
  TqrmTipoArma tpArma = TqrmTipoArma::taUsoPermitido;
  std::string nSerie;
  std::string nCano;
  std::string descr;
};
using TArmaCollection = TZeltObjectList<TArmaCollectionItem>;

struct TCIDE {
  Amount qBCProd;
  Amount vAliqProd;
  Amount vCIDE;
};

struct TICMSComb {
  Amount vBCICMS;
  Amount vICMS;
  Amount vBCICMSST;
  Amount vICMSST;
};

struct TICMSInter {
  Amount vBCICMSSTDest;
  Amount vICMSSTDest;
};

struct TICMSCons {
  Amount vBCICMSSTCons;
  Amount vICMSSTCons;
  std::string UFcons;
};

// The readings of a fuel pump.
struct Tencerrante {
  int nBico = 0;
  int nBomba = 0;
  int nTanque = 0;
  Amount vEncIni;
  Amount vEncFin;
};

struct TorigCombCollectionItem {
  TindImport indImport = TindImport::iiNacional;
  int cUFOrig = 0;
  Amount pOrig;
};
using TorigCombCollection = TZeltObjectList<TorigCombCollectionItem>;

// The tax groups and the pump readings are held by value and so exist even when unused; only
// origComb can vary in length.
struct TComb {
  int cProdANP = 0;
  Amount pMixGN;
  std::string descANP;
  Amount pGLP;
  Amount pGNn;
  Amount pGNi;
  Amount vPart;
  std::string CODIF;
  Amount qTemp;
  // Separate from ICMSCons.UFcons, so setting one leaves the other untouched.
  std::string UFcons;
  TCIDE CIDE;
  TICMSComb ICMS;
  TICMSInter ICMSInter;
  TICMSCons ICMSCons;
  Tencerrante encerrante;
  Amount pBio;
  TorigCombCollection origComb;
};

}  // namespace zelt
