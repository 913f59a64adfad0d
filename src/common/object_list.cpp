#include "common/object_list.h"

#include <string>

#include "common/exceptions.h"

namespace zelt {

void ThrowListIndexError(int index) { throw EListError("List index out of bounds (" + std::to_string(index) + ")"); }

void ThrowListNotSorted() {
  throw std::runtime_error("Lista de Objetos não foi ordenada por chamada ao método \"Sort\"");
}

}  // namespace zelt
