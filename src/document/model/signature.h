// The values of a document's XML signature; all but the URI are Base64.
#pragma once

#include <string>

namespace zelt {

struct TSignature {
  void Clear() { *this = {}; }

  std::string URI;  // "#" and the Id of the signed element
  std::string DigestValue;
  std::string SignatureValue;
  std::string X509Certificate;
};

}  // namespace zelt
