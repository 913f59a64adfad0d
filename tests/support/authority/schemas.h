// A complete set of schemas: the authority's own from the folder NFE_SCHEMAS, and our permissive stand-ins
// (support/stand_in_schemas/) under the names that it lacks. Without NFE_SCHEMAS there are only stand-ins.
#pragma once

#include <string>

namespace zelt::test {

// Copies the set into a folder, which it creates.
void WriteSchemaFolder(const std::string& folder);
// The set in a temporary folder that lasts as long as the process; with its separator.
const std::string& CompleteSchemaFolder();

// The source of one file of the set, such as "enviNFe_v4.00.xsd"; empty when the set has none of that name.
std::string SchemaSource(const std::string& name);

}  // namespace zelt::test
