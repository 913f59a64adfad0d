// The carrier, the vehicles and the volumes.
#pragma once

#include <string>

#include "common/amount.h"
#include "common/object_list.h"
#include "document/codes/transport.h"

namespace zelt {

struct TTransporta {
  std::string CNPJCPF;
  std::string xNome;
  std::string IE;
  std::string xEnder;
  std::string xMun;
  std::string UF;
};

struct TretTransp {
  Amount vServ;
  Amount vBCRet;
  Amount pICMSRet;
  Amount vICMSRet;
  std::string CFOP;
  int cMunFG = 0;
};

// Trailers use this type too, through the alias below, so a field added for the towing vehicle
// also appears on every trailer.
struct TveicTransp {
  std::string placa;
  std::string UF;
  std::string RNTC;
};
using TReboqueCollectionItem = TveicTransp;
using TReboqueCollection = TZeltObjectList<TReboqueCollectionItem>;

struct TLacresCollectionItem {
  std::string nLacre;
};
using TLacresCollection = TZeltObjectList<TLacresCollectionItem>;

// Seals belong to their volume and are copied along with it.
struct TVolCollectionItem {
  int qVol = 0;
  std::string esp;
  std::string marca;
  std::string nVol;
  Amount pesoL;
  Amount pesoB;
  TLacresCollection Lacres;
};
using TVolCollection = TZeltObjectList<TVolCollectionItem>;

struct TTransp {
  // Starts at a real arrangement, freight on the issuer's account, so an invoice without freight
  // has to say so explicitly.
  TqrmModalidadeFrete modFrete = TqrmModalidadeFrete::mfContaEmitente;
  TTransporta Transporta;
  TretTransp retTransp;
  TveicTransp veicTransp;
  TVolCollection Vol;
  TReboqueCollection Reboque;
  std::string vagao;
  std::string balsa;
};

}  // namespace zelt
