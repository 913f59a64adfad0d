#include "support/invoices/invoices.h"

namespace zelt::test {
namespace {

// Rounded to cents. The rate is in hundredths of a percent.
Amount Tax(Amount base, int rate) { return Amount::FromScaled((base.Scaled() * rate + 500'000) / 1'000'000 * 100); }

TNFe Sale(int model, int items) {
  TNFe nfe;
  nfe.infNFe.Versao = 4.00;
  TIde& ide = nfe.Ide;
  ide.cUF = 35;
  ide.cNF = 48151623;
  ide.natOp = "Venda de produção própria";
  ide.modelo = model;
  ide.serie = 1;
  ide.nNF = 123;
  ide.dEmi = DateTime(2026, 3, 10, 14, 30);
  ide.tpNF = TTipoNFe::tnSaida;
  ide.cMunFG = kSaoPauloCity;
  ide.tpAmb = TZeltTipoAmbiente::taHomologacao;
  ide.indPres = TqrmPresencaComprador::pcPresencial;
  ide.verProc = "Caixa 1.0";

  nfe.Emit.CNPJCPF = kIssuerCnpj;
  nfe.Emit.xNome = "Armazém São João Ltda";
  nfe.Emit.xFant = "Empório Pão & Café";
  nfe.Emit.IE = "110042490114";
  nfe.Emit.EnderEmit = {"Praça da Sé", "100",   "Térreo", "Sé",     kSaoPauloCity, "São Paulo",
                        "SP",          1001000, 1058,     "BRASIL", "1133334444"};

  nfe.Transp.modFrete = TqrmModalidadeFrete::mfSemFrete;
  nfe.InfAdic.infCpl = "Obrigado pela preferência";
  nfe.pag.New();
  for (int i = 0; i < items; ++i) AddItem(nfe);
  SumTotals(nfe);
  return nfe;
}

}  // namespace

TDetCollectionItem& AddItem(TNFe& nfe) {
  TDetCollectionItem& item = nfe.Det.New();
  const int number = nfe.Det.Count();
  TProd& prod = item.Prod;
  prod.nItem = number;
  prod.cProd = "P" + std::to_string(number);
  prod.cEAN = prod.cEANTrib = "7891234567895";
  prod.xProd = "Açúcar orgânico " + std::to_string(number);
  prod.NCM = "17019900";
  prod.CFOP = "5102";
  prod.uCom = prod.uTrib = "UN";
  prod.qCom = prod.qTrib = 2;
  prod.vUnCom = prod.vUnTrib = 5 + number;
  prod.vProd = 2 * (5 + number);

  TImposto& tax = item.Imposto;
  tax.ICMS.CST = TCSTIcms::cst00;
  tax.ICMS.modBC = TqrmDeterminacaoBaseIcms::dbiValorOperacao;
  tax.ICMS.vBC = tax.PIS.vBC = tax.COFINS.vBC = prod.vProd;
  tax.ICMS.pICMS = 18;
  tax.ICMS.vICMS = Tax(prod.vProd, 1800);
  tax.PIS.pPIS = Amount(1.65);
  tax.PIS.vPIS = Tax(prod.vProd, 165);
  tax.COFINS.pCOFINS = Amount(7.6);
  tax.COFINS.vCOFINS = Tax(prod.vProd, 760);
  return item;
}

void SumTotals(TNFe& nfe) {
  TICMSTot sum;
  for (const auto& item : nfe.Det) {
    sum.vProd += item.Prod.vProd;
    sum.vFrete += item.Prod.vFrete;
    sum.vSeg += item.Prod.vSeg;
    sum.vDesc += item.Prod.vDesc;
    sum.vOutro += item.Prod.vOutro;
    sum.vBC += item.Imposto.ICMS.vBC;
    sum.vICMS += item.Imposto.ICMS.vICMS;
    sum.vPIS += item.Imposto.PIS.vPIS;
    sum.vCOFINS += item.Imposto.COFINS.vCOFINS;
    sum.vTotTrib += item.Imposto.vTotTrib;
  }
  sum.vNF = sum.vProd + sum.vFrete + sum.vSeg + sum.vOutro - sum.vDesc;
  nfe.Total.ICMSTot = sum;
  if (!nfe.pag.Empty()) nfe.pag[0].vPag = sum.vNF + nfe.pag.vTroco;
}

TNFe PlainNFe(int items) {
  TNFe nfe = Sale(55, items);
  nfe.Ide.tpImp = TZeltTipoImpressao::tiRetrato;
  nfe.Dest.CNPJCPF = kBuyerCnpj;
  nfe.Dest.xNome = "Confeitaria Conceição Ltda";
  nfe.Dest.IE = "244000008113";
  nfe.Dest.EnderDest = {
      "Rua Barão de Jaguara", "25", "", "Cambuí", 3509502, "Campinas", "SP", 13015001, 1058, "BRASIL"};
  nfe.pag[0].tPag = TqrmFormaPagamento::fpBoletoBancario;
  return nfe;
}

TNFe PlainNFCe(int items) {
  TNFe nfe = Sale(65, items);
  nfe.Ide.tpImp = TZeltTipoImpressao::tiNFCe;
  nfe.Ide.indFinal = TqrmConsumidorFinal::cfConsumidorFinal;
  nfe.Dest.indIEDest = TindIEDest::inNaoContribuinte;
  return nfe;
}

}  // namespace zelt::test
