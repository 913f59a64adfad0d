#include "framework/crypto/xml_schema.h"

#include <libxml/uri.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "document/xml/libxml.h"
#include "platform/file_system.h"

namespace zelt::xml_tree {
namespace {

struct Compiled {
  std::pair<std::uint64_t, std::int64_t> size_and_date;
  std::shared_ptr<xmlSchema> schema;  // a validation keeps it even when another thread replaces it
  Validation failure = Validation::kBadSchema;
};

// libxml2 finds the includes by reading the file's name as a URI. Left to itself, it takes a "#" for the end of the
// path, and the two separators that begin a network share's name for one.
std::string UriOf(std::string file) {
  std::replace(file.begin(), file.end(), platform::kPathSeparator, '/');
  if (file.starts_with("//")) file[0] = file[1] = platform::kPathSeparator;
  return Take(xmlURIEscapeStr(In(file), In("/;&=+$,")));
}

Compiled SchemaOf(const std::string& file) {
  static std::mutex lock;
  static std::map<std::string, Compiled> cache;

  const platform::FileInfo info = platform::Stat(file).value_or(platform::FileInfo());
  const std::pair size_and_date(info.size, info.modified);
  const std::lock_guard guard(lock);
  Compiled& entry = cache[file];
  if (entry.schema && entry.size_and_date == size_and_date) return entry;

  const Handle<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt> parser(xmlSchemaNewParserCtxt(UriOf(file).c_str()));
  if (!parser) return {.failure = Validation::kNoParserContext};
  return entry = {size_and_date, Handle<xmlSchema, xmlSchemaFree>(xmlSchemaParse(parser.get()))};
}

}  // namespace

Validation Validate(xmlDoc* document, const std::string& schema_file) {
  const Compiled compiled = SchemaOf(schema_file);
  if (!compiled.schema) return compiled.failure;
  const Handle<xmlSchemaValidCtxt, xmlSchemaFreeValidCtxt> validator(xmlSchemaNewValidCtxt(compiled.schema.get()));
  if (!validator) return Validation::kNoValidationContext;
  return xmlSchemaValidateDoc(validator.get(), document) == 0 ? Validation::kValid : Validation::kInvalid;
}

}  // namespace zelt::xml_tree
