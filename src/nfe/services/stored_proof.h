// A stored document with its protocol is the taxpayer's proof, which a later answer must not damage.
#pragma once

#include "common/files.h"
#include "common/xml_text.h"

namespace zelt {

inline bool HoldsProtocol(const std::string& file) {
  return FileExists(file) && !ConteudoTagXml(ReadFileBytes(file), "nProt").empty();
}

}  // namespace zelt
