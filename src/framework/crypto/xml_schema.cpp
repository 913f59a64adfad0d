#include "framework/crypto/xml_schema.h"

#include <libxml/xmlschemas.h>

#include <map>
#include <mutex>

#include "platform/file_system.h"

namespace zelt::xml_tree {
namespace {

struct Compiled {
  std::pair<std::uint64_t, std::int64_t> size_and_date;
  std::shared_ptr<xmlSchema> schema;  // a validation keeps it even when another thread replaces it
  Validation failure = Validation::kBadSchema;
};

Compiled SchemaOf(const std::string& file) {
  static std::mutex lock;
  static std::map<std::string, Compiled> cache;

  const platform::FileInfo info = platform::Stat(file).value_or(platform::FileInfo());
  const std::pair size_and_date(info.size, info.modified);
  const std::lock_guard guard(lock);
  Compiled& entry = cache[file];
  if (entry.schema && entry.size_and_date == size_and_date) return entry;

  const Handle<xmlSchemaParserCtxt, xmlSchemaFreeParserCtxt> parser(xmlSchemaNewParserCtxt(file.c_str()));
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
