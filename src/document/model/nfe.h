// An NF-e or NFC-e in memory. It is plain data: it validates nothing, sums nothing, and a copy is a deep copy.
#pragma once

#include <string>

#include "document/model/closing.h"
#include "document/model/identification.h"
#include "document/model/item.h"
#include "document/model/parties.h"
#include "document/model/payment.h"
#include "document/model/protocol.h"
#include "document/model/signature.h"
#include "document/model/totals.h"
#include "document/model/transport.h"

namespace zelt {

struct TinfNFe {
  // 400 for layout 4.00, so that versions compare exactly.
  int VersionInHundredths() const;
  // As the documents write it, "4.00". A version that is no number is written as the one it is laid out for.
  std::string VersionText() const;

  std::string ID;  // "NFe" and the access key
  double Versao = 0;
};

// The QR code of an NFC-e.
struct TinfNFeSupl {
  std::string qrCode;
  std::string urlChave;
};

struct TNFe {
  TNFe();  // both addresses start in Brazil
  TNFe(const TNFe&);
  TNFe(TNFe&&) noexcept;
  TNFe& operator=(const TNFe&);
  TNFe& operator=(TNFe&&) noexcept;
  ~TNFe();

  TinfNFe infNFe;
  TIde Ide;
  TEmit Emit;
  TAvulsa Avulsa;
  TDest Dest;
  TRetirada Retirada;
  TEntrega Entrega;
  TautXMLCollection autXML;
  TDetCollection Det;
  TTotal Total;
  TTransp Transp;
  TCobr Cobr;
  TpagCollection pag;
  TinfIntermed infIntermed;
  TInfAdic InfAdic;
  TExporta exporta;
  TCompra compra;
  Tcana cana;
  TinfNFeSupl infNFeSupl;
  TSignature signature;
  TProcNFe procNFe;
  TinfRespTec infRespTec;
  Tagropecuario agropecuario;
};

}  // namespace zelt
