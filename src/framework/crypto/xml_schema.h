// Validation against XSD files. Compiling one costs fifty validations, so each is kept while its file is unchanged.
#pragma once

#include "framework/crypto/xml_tree.h"

namespace zelt::xml_tree {

enum class Validation { kValid, kInvalid, kNoParserContext, kBadSchema, kNoValidationContext };

// The reasons go to the caller's ErrorTrap.
Validation Validate(xmlDoc* document, const std::string& schema_file);

}  // namespace zelt::xml_tree
