// Writes an NF-e or NFC-e in its JSON form.
#pragma once

#include <string>

namespace zelt {

struct TNFe;

class TNFeJSONWriter {
 public:
  explicit TNFeJSONWriter(const TNFe& nfe) : NFe(&nfe) {}

  std::string GerarJSON() const;  // compact; the model is neither checked nor changed

  const TNFe* NFe;  // not owned
};

}  // namespace zelt
