/*
 * Turns text or a file's content into a parsed tree, checks its outline and lets MapDocument fill
 * the model from the root.
 */
#include "formats/json/nfe_json_reader.h"

#include "common/files.h"
#include "formats/json/objects.h"

namespace zelt {
namespace {

const TZeltJSONObject& Required(const TZeltJSONObject& parent, const std::string& name) {
  if (const TZeltJSONObject* object = parent.GetAsJSONObject(name)) return *object;
  throw std::runtime_error("Objeto JSON incorreto. Chave \"" + name + "\" não encontrada");
}

}  // namespace

bool TNFeJSONReader::LerJSON(std::string_view texto_ou_arquivo) {
  const std::string text = LerTextoOuArquivo(std::string(texto_ou_arquivo));
  if (!EhTextoJSON(text)) throw std::runtime_error("String JSON informada não é válida");
  const TZeltJSONObject root = TZeltJSONObject::Parse(text);
  // The result is dropped: this only throws if an object is missing, before the model is touched.
  Required(Required(root, "NFe"), "infNFe");

  JsonMapper json(root);
  MapDocument(json, *NFe);
  return true;
}

}  // namespace zelt
