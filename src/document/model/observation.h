// A named remark, on an item or on the whole invoice.
#pragma once

#include <string>

namespace zelt {

struct TobsItem {
  std::string xCampo;
  std::string xTexto;
};

}  // namespace zelt
