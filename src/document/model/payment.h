// Billing and payments.
#pragma once

#include <string>

#include "common/amount.h"
#include "common/date_time.h"
#include "common/object_list.h"
#include "document/codes/payment.h"

namespace zelt {

struct TFat {
  std::string nFat;
  Amount vOrig;
  Amount vDesc;
  Amount vLiq;
};

// One instalment of the bill; an invoice paid in three parts has three entries in TCobr::Dup.
struct TDupCollectionItem {
  std::string nDup;
  DateTime dVenc;
  Amount vDup;
};
using TDupCollection = TZeltObjectList<TDupCollectionItem>;

struct TCobr {
  TFat Fat;
  TDupCollection Dup;
};

struct TpagCollectionItem {
  // A fresh payment already counts as cash, whereas tpIntegra, tBand and indPag start at values
  // that mean not stated.
  TqrmFormaPagamento tPag = TqrmFormaPagamento::fpDinheiro;
  std::string xPag;
  Amount vPag;
  TtpIntegra tpIntegra = TtpIntegra::tiNaoInformado;
  std::string CNPJ;  // the card institution's
  TqrmBandeiraCartao tBand = TqrmBandeiraCartao::bcNaoInformada;
  std::string cAut;
  TqrmIndicadorPagamento indPag = TqrmIndicadorPagamento::ipNenhum;
  DateTime dPag;
  std::string CNPJPag;
  std::string UFPag;
  std::string CNPJReceb;
  std::string idTermPag;
};

// Derives from the list so that the change is held once for the whole invoice. Copying it into a
// plain list would drop vTroco.
struct TpagCollection : TZeltObjectList<TpagCollectionItem> {
  Amount vTroco;
};

}  // namespace zelt
