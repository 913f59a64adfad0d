// The carrier, its vehicles and the volumes.
#include <array>

#include "common/code_checks.h"
#include "common/text.h"
#include "common/validator.h"
#include "document/writer/groups.h"

namespace zelt::writer {
namespace {

void WriteTransporta(const Context& context, XmlGroup transp, const TTransporta& carrier) {
  if (!AnyFilled(carrier.CNPJCPF, carrier.xNome, carrier.IE, carrier.xEnder, carrier.xMun, carrier.UF)) return;
  const XmlGroup g = transp.Child("transporta");
  const bool exempt = TrimView(carrier.IE) == "ISENTO";
  if (!IsBlank(carrier.CNPJCPF)) g.CnpjOrCpf("X04", "X05", carrier.CNPJCPF);
  g.Field("X06", "xNome", tcStr, 1, 60, 0, carrier.xNome, "Razão social ou Nome");
  g.Field("X07", "IE", tcStr, 2, 14, 0, exempt ? carrier.IE : FiltrarDigitos(carrier.IE), "Inscrição Estadual")
      .Check(exempt || !context.options.ValidarInscricoes || carrier.IE.empty() || IECorreta(carrier.IE, carrier.UF));
  g.Field("X08", "xEnder", tcStr, 1, 60, 0, carrier.xEnder, "Endereço Completo");
  g.Field("X09", "xMun", tcStr, 1, 60, 0, carrier.xMun, "Nome do município");
  g.Field("X10", "UF", tcStr, 1, 2, 0, carrier.UF, "Sigla da UF").Check(IsBlank(carrier.UF) || UFCorreta(carrier.UF));
}

void WriteRetTransp(XmlGroup transp, const TretTransp& tax) {
  if (!AnyPositive(tax.vServ, tax.vBCRet, tax.pICMSRet, tax.vICMSRet, tax.cMunFG) && IsBlank(tax.CFOP)) return;
  const XmlGroup g = transp.Child("retTransp");
  g.Field("X12", "vServ", kMoney, 1, tax.vServ,
          "Valor total dos Serviços sob não incidência ou não Tributados pelo ICMS  / Valor do Serviço");
  g.Field("X13", "vBCRet", kMoney, 1, tax.vBCRet, "BC da Retenção do ICMS");
  g.Field("X14", "pICMSRet", tcDe2, 1, 5, 1, tax.pICMSRet, "Alíquota da Retenção");
  g.Field("X15", "vICMSRet", kMoney, 1, tax.vICMSRet, "Valor do ICMS Retido");
  g.Field("X16", "CFOP", tcEsp, 4, 4, 1, FiltrarDigitos(tax.CFOP), "CFOP");
  g.Field("X17", "cMunFG", tcStr, 7, 7, 1, std::to_string(tax.cMunFG), "Código do Município FG")
      .Check(CodigoMunicipioCorreto(tax.cMunFG));
}

void WriteVehicle(XmlGroup g, const std::array<std::string_view, 3>& ids, const TveicTransp& vehicle) {
  g.Field(ids[0], "placa", tcStr, 6, 7, 1, vehicle.placa, "Placa do Veículo");
  g.Field(ids[1], "UF", tcStr, 2, 2, 0, vehicle.UF, "Sigla da UF").Check(vehicle.UF.empty() || UFCorreta(vehicle.UF));
  g.Field(ids[2], "RNTC", tcStr, 1, 20, 0, vehicle.RNTC, "Registro Nacional de Transportador de Carga (ANTT)");
}

void WriteVol(XmlGroup g, const TVolCollectionItem& volume) {
  g.Field("X27", "qVol", tcInt, 1, 15, 1, volume.qVol, "Quantidade de volumes transportados");
  g.Field("X28", "esp", tcStr, 1, 60, 0, volume.esp, "Espécie dos volumes transportados");
  g.Field("X29", "marca", tcStr, 1, 60, 0, volume.marca, "Marca dos volumes transportados");
  g.Field("X30", "nVol", tcStr, 1, 60, 0, volume.nVol, "Numeração dos volumes transportados");
  g.Field("X31", "pesoL", tcDe3, 1, 15, 0, volume.pesoL, "Peso Líquido (em kg)");
  g.Field("X32", "pesoB", tcDe3, 1, 15, 0, volume.pesoB, "Peso Bruto (em kg)");
  for (const auto& seal : volume.Lacres) {
    g.Child("lacres").Field("X34", "nLacre", tcStr, 1, 60, 1, seal.nLacre, "Número dos Lacres");
  }
}

}  // namespace

void WriteTransp(const Context& context, XmlGroup inf_nfe) {
  const TTransp& transp = context.nfe.Transp;
  const XmlGroup g = inf_nfe.Child("transp");
  g.Field("X02", "modFrete", tcStr, 1, 1, 1, ModalidadeFreteParaTexto(transp.modFrete), "Modalidade do Frete");
  WriteTransporta(context, g, transp.Transporta);
  WriteRetTransp(g, transp.retTransp);
  if (const auto& truck = transp.veicTransp; AnyFilled(truck.placa, truck.UF, truck.RNTC)) {
    WriteVehicle(g.Child("veicTransp"), {"X19", "X20", "X21"}, truck);
  }
  g.About("X22", "reboque", "Reboque").Limit(transp.Reboque.Count(), 5);
  for (const auto& trailer : transp.Reboque) WriteVehicle(g.Child("reboque"), {"X23", "X24", "X25"}, trailer);
  g.Field("X25a", "vagao", tcStr, 1, 20, 0, transp.vagao, "Identificação do vagão");
  g.Field("X25b", "balsa", tcStr, 1, 20, 0, transp.balsa, "Identificação da balsa");
  for (const auto& volume : transp.Vol) WriteVol(g.Child("vol"), volume);
}

}  // namespace zelt::writer
