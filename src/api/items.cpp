// The exports that add items to the current invoice, and fill all of an item but its taxes.
#include "api/code_tables.h"
#include "api/conversions.h"
#include "api/guard.h"
#include "api/state.h"
#include "document/model/nfe.h"

using namespace zelt;
using namespace zelt::api;

bool DURVO_CALL Produto(const char* cProd, const char* cEAN, const char* xProd, const char* NCM, int32_t,
                        const char* EXTIPI, const char* uCom, const char* cEANTrib, const char* uTrib, int32_t, int32_t,
                        int32_t, int32_t, int32_t, int32_t, const char* cBenef, int32_t CFOP, int32_t indTot,
                        int32_t nItem, double qCom, double vUnCom, double vProd, double qTrib, double vUnTrib,
                        double vFrete, double vSeg, double vDesc, double vOutro, double pGLP, double pGNn, double pGNi,
                        double vPart, const char* cProdANP, const char* UFCons, const char* CODIF, const char* qTemp,
                        const char* CEST, const char* descANP, const char* UFOrig) {
  return Succeeds([&] {
    TDetCollectionItem item;  // appended once every argument is converted
    TProd& product = item.Prod;
    product.nItem = nItem;
    product.cProd = Text(cProd);
    product.cEAN = Text(cEAN);
    product.xProd = Text(xProd);
    product.NCM = Text(NCM);
    product.EXTIPI = Text(EXTIPI);
    product.CFOP = std::to_string(CFOP);
    product.uCom = Text(uCom);
    product.qCom = Fixed(NAMED(qCom));
    product.vUnCom = Real(NAMED(vUnCom));
    product.vProd = Fixed(NAMED(vProd));
    product.cEANTrib = Text(cEANTrib);
    product.uTrib = Text(uTrib);
    product.qTrib = Fixed(NAMED(qTrib));
    product.vUnTrib = Real(NAMED(vUnTrib));
    product.vOutro = Fixed(NAMED(vOutro));
    product.vFrete = Fixed(NAMED(vFrete));
    product.vSeg = Fixed(NAMED(vSeg));
    product.vDesc = Fixed(NAMED(vDesc));
    product.IndTot = LerIndTot(indTot);
    product.CEST = Text(CEST);
    product.cBenef = Text(cBenef);
    if (IsGiven(cProdANP)) {
      TComb& fuel = product.comb;
      fuel.cProdANP = Integer(cProdANP);
      fuel.UFcons = Text(UFCons);
      fuel.CODIF = Text(CODIF);
      fuel.descANP = Text(descANP);
      fuel.pGLP = Fixed(NAMED(pGLP));
      fuel.pGNn = Fixed(NAMED(pGNn));
      fuel.pGNi = Fixed(NAMED(pGNi));
      fuel.vPart = Fixed(NAMED(vPart));
      if (IsGiven(UFOrig)) {
        fuel.origComb.New() = {
            .indImport = TindImport::iiNacional, .cUFOrig = SiglaUFParaCodigoUF(Text(UFOrig)), .pOrig = 100};
      }
      if (IsGiven(qTemp)) fuel.qTemp = Decimal(NAMED(qTemp));
    }
    CurrentModel().Det.New(std::move(item));
  });
}

int32_t DURVO_CALL NFeDetExport(int32_t, double qExport, int32_t, int32_t, const char* chNFe, const char* nDraw,
                                const char* nRE) {
  return Succeeds([&] {
    TdetExportCollectionItem detail;
    detail.nDraw = Text(nDraw);
    detail.nRE = Text(nRE);
    detail.qExport = Fixed(NAMED(qExport));
    detail.chNFe = Text(chNFe);
    LastItem().Prod.detExport.New(std::move(detail));
  });
}

int32_t DURVO_CALL DFeReferenciadoItem(int32_t nItem, int32_t nItemReferenciado, const char* chaveAcesso) {
  return Succeeds([&] {
    TDetCollectionItem* const item = FindItem(nItem);
    if (!item) return;
    item->DFeReferenciado.chaveAcesso = Text(chaveAcesso);
    if (nItemReferenciado > 0) item->DFeReferenciado.nItem = nItemReferenciado;
  });
}

int32_t DURVO_CALL TotalItem(int32_t nItem, double vItem) {
  SucceedsQuietly([&] {
    if (TDetCollectionItem* const item = FindItem(nItem)) item->vItem = Fixed(NAMED(vItem));
  });
  return 1;
}
