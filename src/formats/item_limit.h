// The most items that a reader takes.
#pragma once

#include "common/exceptions.h"

namespace zelt {

// The layout allows 990, and the writer reports more. An empty item is a few bytes of text but kilobytes of model, so
// without a limit a small document could exhaust a 32-bit host.
inline constexpr int kMaxItemsRead = 2000;

inline void CheckItemsRead(int count) {
  if (count > kMaxItemsRead) throw EZeltNFeException("Quantidade de itens excede o máximo que pode ser lido");
}

}  // namespace zelt
