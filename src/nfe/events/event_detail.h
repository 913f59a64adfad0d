// What an event says: the detEvento group. Each type of event uses a few of these fields.
#pragma once

#include "common/amount.h"
#include "common/object_list.h"
#include "document/codes/events.h"
#include "document/codes/identification.h"
#include "document/codes/payment.h"
#include "document/codes/tax_reform.h"
#include "document/model/item.h"
#include "document/model/parties.h"

namespace zelt {

struct TDestinatario {
  std::string UF;
  std::string CNPJCPF;
  std::string idEstrangeiro;
  std::string IE;
};

struct TitemPedidoCollectionItem {
  int numItem = 0;
  Amount qtdeItem;
};
using TitemPedidoCollection = TZeltObjectList<TitemPedidoCollectionItem>;

struct TdetPagCollectionItem {
  TqrmIndicadorPagamento indPag{};
  TqrmFormaPagamento tPag{};
  std::string xPag;
  Amount vPag;
  DateTime dPag;
  std::string CNPJPag;
  std::string UFPag;
  std::string CNPJIF;
  TqrmBandeiraCartao tBand = TqrmBandeiraCartao::bcNaoInformada;
  std::string cAut;
  std::string CNPJReceb;
  std::string UFReceb;
};
using TdetPagCollection = TZeltObjectList<TdetPagCollectionItem>;

struct TgIBSgCBS {
  TcCredPres cCredPres = TcCredPres::cpNenhum;
  double pCredPres = 0;
  double vCredPres = 0;
};

struct TgCredPresCollectionItem {
  int nItem = 0;
  double vBC = 0;
  TgIBSgCBS gIBS;
  TgIBSgCBS gCBS;
};
using TgCredPresCollection = TZeltObjectList<TgCredPresCollectionItem>;

// An invoice's item that leaves the stock, with the taxes it carried.
template <class Stock>
struct StockItem {
  int nItem = 0;
  double vIBS = 0;
  double vCBS = 0;
  Stock gControleEstoque;
};

struct TgControleEstoque {
  double qConsumo = 0;
  std::string uConsumo;
};
struct TgConsumoCollectionItem : StockItem<TgControleEstoque> {
  TDFeReferenciado DFeReferenciado;
};
using TgConsumoCollection = TZeltObjectList<TgConsumoCollectionItem>;

struct TgControleEstoquePerecimento {
  double qPerecimento = 0;
  std::string uPerecimento;
};
using TgPerecimentoCollectionItem = StockItem<TgControleEstoquePerecimento>;
using TgPerecimentoCollection = TZeltObjectList<TgPerecimentoCollectionItem>;

struct TgControleEstoqueImobilizacao {
  double qImobilizado = 0;
  std::string uImobilizado;
};
using TgImobilizacaoCollectionItem = StockItem<TgControleEstoqueImobilizacao>;
using TgImobilizacaoCollection = TZeltObjectList<TgImobilizacaoCollectionItem>;

struct TgControleEstoqueComb {
  double qComb = 0;
  std::string uComb;
};
using TgConsumoCombCollectionItem = StockItem<TgControleEstoqueComb>;
using TgConsumoCombCollection = TZeltObjectList<TgConsumoCombCollectionItem>;

struct TgCreditoCollectionItem {
  int nItem = 0;
  double vCredIBS = 0;
  double vCredCBS = 0;
};
using TgCreditoCollection = TZeltObjectList<TgCreditoCollectionItem>;

class TDetEvento {
 public:
  // As read from a document; the writer has its own.
  std::string versao;
  std::string descEvento;

  // Correction letter. Setting an empty condition of use stores the standard one.
  std::string xCorrecao;
  const std::string& xCondUso() const { return condition_of_use_; }
  void SetxCondUso(std::string_view text);

  // Cancellations and manifestations
  std::string nProt;
  std::string xJust;
  std::string chNFeRef;     // the invoice that takes the place of the cancelled one
  std::string nProtEvento;  // these two name an event being cancelled
  std::string tpEventoAut;

  // The author
  int cOrgaoAutor = 0;
  TqrmTipoAutor tpAutor{};
  std::string verAplic;

  // EPEC
  DateTime dhEmi;
  TTipoNFe tpNF{};
  std::string IE;
  TDestinatario dest;
  Amount vNF;
  Amount vICMS;
  Amount vST;

  // Extension of a deadline
  TitemPedidoCollection itemPedido;
  std::string idPedidoCancelado;

  // Delivery, made or failed
  DateTime dhEntrega;
  std::string nDoc;
  std::string xNome;
  double latGPS = 0;
  double longGPS = 0;
  std::string hashComprovante;
  DateTime dhHashComprovante;
  DateTime dhTentativaEntrega;
  int nTentativa = 0;
  TtpMotivo tpMotivo{};
  std::string xJustMotivo;
  std::string hashTentativaEntrega;
  DateTime dhHashTentativaEntrega;
  std::string UF;  // whose offset dates the attempt

  // Interested actor
  TautXMLCollection autXML;
  TAutorizacao tpAutorizacao{};

  // Financial settlement
  TdetPagCollection detPag;

  // Tax reform
  TgCredPresCollection gCredPres;
  TgConsumoCollection gConsumo;
  TgPerecimentoCollection gPerecimento;
  TgImobilizacaoCollection gImobilizacao;
  TgConsumoCombCollection gConsumoComb;
  TgCreditoCollection gCredito;
  TIndAceitacao indAceitacao{};

 private:
  std::string condition_of_use_;
};

}  // namespace zelt
