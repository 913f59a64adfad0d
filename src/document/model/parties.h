// Who takes part in an invoice, and where the goods are picked up and delivered.
#pragma once

#include <string>

#include "common/amount.h"
#include "common/date_time.h"
#include "common/object_list.h"
#include "document/codes/identification.h"

namespace zelt {

struct Address {
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int cMun = 0;
  std::string xMun;
  std::string UF;
  int CEP = 0;
  int cPais = 0;
  std::string xPais;
  std::string fone;
};
using TenderEmit = Address;
using TEnderDest = Address;

struct TEmit {
  std::string CNPJCPF;
  std::string xNome;
  std::string xFant;
  TenderEmit EnderEmit;
  std::string IE;
  std::string IEST;
  std::string IM;
  std::string CNAE;
  TqrmCRT CRT = TqrmCRT::crtRegimeNormal;
};

// The tax office that issues an invoice on a taxpayer's behalf.
struct TAvulsa {
  std::string CNPJ;
  std::string xOrgao;
  std::string matr;
  std::string xAgente;
  std::string fone;
  std::string UF;
  std::string nDAR;
  DateTime dEmi;
  Amount vDAR;
  std::string repEmi;
  DateTime dPag;
};

struct TDest {
  std::string CNPJCPF;
  std::string idEstrangeiro;
  std::string xNome;
  TEnderDest EnderDest;
  TindIEDest indIEDest = TindIEDest::inContribuinte;
  std::string IE;
  std::string ISUF;
  std::string IM;
  std::string Email;
};

struct Place {
  std::string CNPJCPF;
  std::string xNome;
  std::string xLgr;
  std::string nro;
  std::string xCpl;
  std::string xBairro;
  int cMun = 0;
  std::string xMun;
  std::string UF;
  int CEP = 0;
  int cPais = 0;
  std::string xPais;
  std::string fone;
  std::string Email;
  std::string IE;
};
using TRetirada = Place;
using TEntrega = Place;

// Someone allowed to download the XML.
struct TautXMLCollectionItem {
  std::string CNPJCPF;
};
using TautXMLCollection = TZeltObjectList<TautXMLCollectionItem>;

// The marketplace that brokered the sale.
struct TinfIntermed {
  std::string CNPJ;
  std::string idCadIntTran;
};

// The maker of the issuing software.
struct TinfRespTec {
  std::string CNPJ;
  std::string xContato;
  std::string email;
  std::string fone;
  int idCSRT = 0;
  std::string hashCSRT;
};

}  // namespace zelt
