// Where the host prepares correction letters for TZeltNFe::EnviarCartaCorrecao.
#pragma once

#include "nfe/events/event_batch.h"

namespace zelt {

class TCartaCorrecao {
 public:
  TEventoNFe CCe;
};

}  // namespace zelt
