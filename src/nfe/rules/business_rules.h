// Checks an invoice against the authority's rejection rules before it is sent. Every rule runs, and none changes it.
#pragma once

#include "document/codes/versions.h"
#include "document/model/nfe.h"

namespace zelt {

class TNFeValidarRegras {
 public:
  explicit TNFeValidarRegras(const TNFe& nfe) : NFe(nfe) {}

  // `Agora` is the present moment in the invoice's time zone.
  bool Validar(DateTime Agora);
  const std::string& Log() const { return log_; }  // the rules that ran, with their times

  const TNFe& NFe;
  // What the component is configured for.
  TqrmVersaoDF VersaoDF = TqrmVersaoDF::ve200;
  TZeltTipoAmbiente Ambiente = TZeltTipoAmbiente::taProducao;
  int tpEmis = 0;  // the emission form's code in the layout, 1 being normal
  int CodigoUF = 0;
  std::string UF;

  std::string Erros;  // a heading and a line for each violation, or nothing

 private:
  std::string log_;
};

}  // namespace zelt
