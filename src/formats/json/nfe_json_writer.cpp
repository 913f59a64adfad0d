#include "formats/json/nfe_json_writer.h"

#include "formats/json/objects.h"

namespace zelt {

std::string TNFeJSONWriter::GerarJSON() const {
  JsonMapper json;
  // The mapping is shared with the reader; a mapper that writes stores nothing.
  MapDocument(json, const_cast<TNFe&>(*NFe));
  return json.Written().ToJSON();
}

}  // namespace zelt
