// What batches, vehicles, medicines and weapons add to a product.
#include <array>

#include "common/strings.h"
#include "document/writer/groups.h"

namespace zelt::writer {
namespace {

// Until layout 4.00 gave batches a group of their own, these rows were the medicine's.
template <class Batch>
void WriteBatch(XmlGroup g, const std::array<std::string_view, 4>& ids, const Batch& batch) {
  g.Field(ids[0], "nLote", tcStr, 1, 20, 1, batch.nLote, "Número do Lote do medicamento");
  g.Field(ids[1], "qLote", tcDe3, 0, 11, 1, batch.qLote, "Quantidade de produto no Lote do medicamento");
  g.Field(ids[2], "dFab", tcDat, 10, 10, 1, batch.dFab, "Data de fabricação");
  g.Field(ids[3], "dVal", tcDat, 10, 10, 1, batch.dVal, "Data de validade");
}

void WriteRastro(XmlGroup g, const TRastroCollectionItem& batch) {
  WriteBatch(g, {"I81", "I82", "I83", "I84"}, batch);
  g.Field("I85", "cAgreg", tcStr, 1, 20, 0, batch.cAgreg, "Código de Agregação");
}

void WriteVeicProd(XmlGroup g, const TveicProd& vehicle, int version) {
  g.Field("J02", "tpOp", tcStr, 1, 1, 1, TipoOperacaoParaTexto(vehicle.tpOP), "Tipo da operação");
  g.Field("J03", "chassi", tcStr, 17, 17, 1, vehicle.chassi, "Número do chassi");
  g.Field("J04", "cCor", tcStr, 1, 4, 1, vehicle.cCor, "Cor do Veículo");
  g.Field("J05", "xCor", tcStr, 1, 40, 1, vehicle.xCor, "Descrição da Cor");
  g.Field("J06", "pot", tcStr, 1, 4, 1, vehicle.pot, "Potência Motor");
  g.Field("J07", version >= 200 ? "cilin" : "CM3", tcStr, 4, 4, 1, vehicle.Cilin, "Cilindradas");
  g.Field("J08", "pesoL", tcStr, 0, 9, 1, vehicle.pesoL, "Peso Líquido (em kg)");
  g.Field("J09", "pesoB", tcStr, 0, 9, 1, vehicle.pesoB, "Peso Bruto (em kg)");
  g.Field("J10", "nSerie", tcStr, 0, 9, 1, vehicle.nSerie, "Número de série");
  g.Field("J11", "tpComb", tcStr, 1, 2, 1, vehicle.tpComb, "Tipo de combustível");
  g.Field("J12", "nMotor", tcStr, 0, 21, 1, vehicle.nMotor, "Número de Motor");
  g.Field("J13", version >= 200 ? "CMT" : "CMKG", tcStr, 9, 9, 1, vehicle.CMT, "Capacidade Máxima de Tração");
  g.Field("J14", "dist", tcStr, 0, 4, 1, vehicle.dist, "Distância entre os eixos");
  g.Field("J16", "anoMod", tcInt, 0, 4, 1, vehicle.anoMod, "Ano do Modelo de Fabricação");
  g.Field("J17", "anoFab", tcInt, 0, 4, 1, vehicle.anoFab, "Ano de Fabricação");
  g.Field("J18", "tpPint", tcStr, 0, 1, 1, vehicle.tpPint, "Tipo de Pintura");
  g.Field("J19", "tpVeic", tcInt, 0, 2, 1, vehicle.tpVeic, "Tipo de Veículo");
  g.Field("J20", "espVeic", tcInt, 0, 1, 1, vehicle.espVeic, "Espécie de veículo");
  g.Field("J21", "VIN", tcStr, 0, 1, 1, vehicle.VIN, "Condição do VIN");
  g.Field("J22", "condVeic", tcStr, 0, 1, 1, CondicaoVeiculoParaTexto(vehicle.condVeic), "Condições do Veículo");
  g.Field("J23", "cMod", tcStr, 0, 6, 1, vehicle.cMod, "Modelo do Veículo");
  if (version < 200) return;
  g.Field("J24", "cCorDENATRAN", tcStr, 0, 2, 1, vehicle.cCorDENATRAN, "Código da Cor DENATRAN");
  g.Field("J25", "lota", tcInt, 1, 3, 1, vehicle.lota, "Indicador de lotação");
  g.Field("J26", "tpRest", tcInt, 1, 1, 1, vehicle.tpRest, "Restrição");
}

void WriteMed(XmlGroup g, const TMedCollectionItem& med, int version) {
  if (version >= 400) {
    g.Field("K01a", "cProdANVISA", tcStr, 6, 13, 1, med.cProdANVISA, "Código de Produto da ANVISA");
    g.Field("K01b", "xMotivoIsencao", tcStr, 1, 255, 0, med.xMotivoIsencao, "Código de Produto da ANVISA");
  } else {
    WriteBatch(g, {"K02", "K03", "K04", "K05"}, med);
  }
  g.Field("K06", "vPMC", tcDe2, 0, 15, 1, med.vPMC, "Preço Máximo ao Consumidor");
}

void WriteArma(XmlGroup g, const TArmaCollectionItem& weapon) {
  g.Field("L02", "tpArma", tcStr, 1, 1, 1, TipoArmaParaTexto(weapon.tpArma), "Indicador do tipo de arma de fogo");
  g.Field("L03", "nSerie", tcStr, 1, 15, 1, weapon.nSerie, "Número de série");
  g.Field("L04", "nCano", tcStr, 1, 15, 1, weapon.nCano, "Numero de série do cano");
  g.Field("L05", "descr", tcStr, 1, 256, 1, weapon.descr, "Descrição completa");
}

}  // namespace

void WriteProductDetails(const Context& context, XmlGroup prod, const TProd& product) {
  const int version = context.version;
  if (version >= 400) {
    for (const auto& batch : product.rastro) WriteRastro(prod.Child("rastro"), batch);
    prod.About("I80", "rastro", kItemNumber).Limit(product.rastro.Count(), 500);
  }
  if (!IsBlank(product.veicProd.chassi)) WriteVeicProd(prod.Child("veicProd"), product.veicProd, version);
  for (const auto& med : product.med) WriteMed(prod.Child("med"), med, version);
  prod.About("K01", "med", kItemNumber).Limit(product.med.Count(), version >= 400 ? 1 : 500);
  for (const auto& weapon : product.arma) WriteArma(prod.Child("arma"), weapon);
  prod.About("L01", "arma", kItemNumber).Limit(product.arma.Count(), 500);
}

}  // namespace zelt::writer
