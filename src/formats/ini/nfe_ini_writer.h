// Writes an NF-e or NFC-e in its INI form.
#pragma once

#include <string>

namespace zelt {

struct TNFe;

class TNFeIniWriter {
 public:
  explicit TNFeIniWriter(const TNFe& nfe) : NFe(&nfe) {}

  // Throws EZeltNFeException when the access key is invalid, or when a list is too long for its section numbers.
  std::string GravarIni() const;

  const TNFe* NFe;  // not owned
};

}  // namespace zelt
