// Reads the documents that carry events: retEnvEvento, procEventoNFe, envEvento, a bare evento, and NFeDFe.
#pragma once

#include "nfe/events/event.h"

namespace zelt {

struct TRetInfEventoCollectionItem {
  TRetInfEvento RetInfEvento;
};
using TRetInfEventoCollection = TZeltObjectList<TRetInfEventoCollectionItem>;

struct TRetEventoNFe {
  // Reads XmlRetorno, adding to the lists. Never throws: after a failure, what was read so far stays.
  bool LerXml();

  std::string XmlRetorno;

  std::string versao;
  std::int64_t idLote = 0;
  TZeltTipoAmbiente tpAmb = TZeltTipoAmbiente::taProducao;
  std::string verAplic;
  int cOrgao = 0;
  int cStat = 0;
  std::string xMotivo;
  TInfEvento InfEvento;  // the document's first event
  TRetInfEventoCollection retEvento;
  TSignature signature;
  std::string XML;  // left to the owner
};

}  // namespace zelt
