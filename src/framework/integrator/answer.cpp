#include "framework/integrator/answer.h"

#include "document/xml/text_reader.h"

namespace zelt {

void TIntegradorResposta::LerResposta(std::string_view XML) {
  using enum TZeltTipoCampo;
  Clear();
  TLeitor reader;
  reader.Arquivo = XML;
  if (reader.rExtrai(1, "Integrador").empty()) return;
  reader.rExtrai(2, "Identificador");
  Identificador = reader.rCampo<tcInt>("Valor");
  reader.rExtrai(2, "IntegradorResposta");
  Codigo = reader.rCampo<tcStr>("Codigo");
  Valor = reader.rCampo<tcStr>("Valor");
}

}  // namespace zelt
