// A password that never lies in memory as plain text: it is scrambled under a random key, renewed at each change.
#pragma once

#include "platform/bytes.h"

namespace zelt {

class Password {
 public:
  std::string Plain() const;
  bool Change(std::string_view value);  // false when it is the one already held

 private:
  Bytes scrambled_, key_;
};

}  // namespace zelt
