// The carrier, the vehicles and the volumes.
#include "formats/ini/sections.h"

namespace zelt {
namespace {

// Maps the transport data between the model and INI text: one section for the carrier, the
// retained tax and the vehicle, then a list of trailers and a list of volumes. The list calls hand
// each element to a small function here, and MapVolume in turn opens the nested list of seals.
void MapTrailer(IniMapper& ini, TveicTransp& trailer) {
  ini.Fields({{"placa", trailer.placa}, {"UF", trailer.UF}, {"RNTC", trailer.RNTC}});
}

void MapSeal(IniMapper& ini, TLacresCollectionItem& seal) { ini.Fields({{"nLacre", seal.nLacre}}); }

void MapVolume(IniMapper& ini, TVolCollectionItem& volume) {
  // Unlike other whole numbers, this one does not pass to its second name when the first has a bad value.
  std::string count = std::to_string(volume.qVol);
  ini.Fields({{"qVol|Quantidade", count},
              {"esp|Especie", volume.esp},
              {"marca", volume.marca},
              {"nVol|Numeracao", volume.nVol},
              {"pesoL|PesoLiquido", volume.pesoL},
              {"pesoB|PesoBruto", volume.pesoB}});
  // The count travels through a local text, so the number has to be stored back by hand after a
  // read. Text that is not a number gives 0: "12" becomes 12 and "abc" becomes 0. On writing the
  // model stays as it is.
  if (ini.Reading()) volume.qVol = StrToIntDef(count, 0);
  ini.List("lacres|*Lacre", 3, UnlessEnd("nLacre"), volume.Lacres, MapSeal);
}

}  // namespace

void MapTransport(const IniMapper& ini, TTransp& transport) {
  TTransporta& carrier = transport.Transporta;
  TretTransp& retained = transport.retTransp;
  TveicTransp& vehicle = transport.veicTransp;
  // One flat section feeds four structures, so the keys must differ where the members do not: UF
  // is the carrier's state and UFPlaca the vehicle's.
  ini.Section("Transportador|transp", {{"modFrete|FretePorConta", transport.modFrete, "0"},
                                       {"CNPJCPF", carrier.CNPJCPF},
                                       {"xNome|NomeRazao", carrier.xNome},
                                       {"IE", carrier.IE},
                                       {"xEnder|Endereco", carrier.xEnder},
                                       {"xMun|Cidade", carrier.xMun},
                                       {"UF", carrier.UF},
                                       {"vServ|ValorServico", retained.vServ},
                                       {"vBCRet|ValorBase", retained.vBCRet},
                                       {"pICMSRet|Aliquota", retained.pICMSRet},
                                       {"vICMSRet|Valor", retained.vICMSRet},
                                       {"CFOP", retained.CFOP},
                                       {"cMunFG|CidadeCod", retained.cMunFG},
                                       {"Placa", vehicle.placa},
                                       {"UFPlaca", vehicle.UF},
                                       {"RNTC", vehicle.RNTC},
                                       {"vagao", transport.vagao},
                                       {"balsa", transport.balsa}});
  ini.List("Reboque", 3, UnlessEnd("placa"), transport.Reboque, MapTrailer);
  // These are the same six keys, with the same second names, that MapVolume maps. A key added
  // there belongs here too, or a volume that holds nothing else would not pass this test.
  const IniMapper::ReadTest has_a_value =
      IfFilled("qVol|Quantidade", "esp|Especie", "marca", "nVol|Numeracao", "pesoL|PesoLiquido", "pesoB|PesoBruto");
  ini.List("Volume|vol", 3, has_a_value, transport.Vol, MapVolume);
}

}  // namespace zelt
