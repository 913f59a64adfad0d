#include "framework/integrator/envelope.h"

#include <fmt/core.h>

#include "common/xml_text.h"

namespace zelt {
namespace {

void WriteValue(TGerador& generator, std::string_view tag, TZeltTipoCampo kind, const FieldValue& value) {
  generator.wCampo(kind, "", tag, 1, 99, 1, value, "", !Contains(value.AsText(), kCdataOpen));
}

void WriteParameters(TGerador& generator, std::span<const TParametro> parameters) {
  generator.wGrupo("Parametros");
  for (const TParametro& parameter : parameters) {
    generator.wGrupo("Parametro");
    WriteValue(generator, "Nome", TZeltTipoCampo::tcStr, parameter.name);
    WriteValue(generator, "Valor", parameter.kind, parameter.value);
    generator.wGrupo("/Parametro");
  }
  generator.wGrupo("/Parametros");
}

}  // namespace

void WriteEnvelope(TGerador& generator, const TMetodo& method, std::span<const TParametro> parameters,
                   std::span<const TParametro> constructor) {
  generator.ArquivoFormatoXML.clear();
  generator.ListaDeAlertas.clear();
  generator.wGrupo("Integrador");
  generator.wGrupo("Identificador");
  WriteValue(generator, "Valor", TZeltTipoCampo::tcInt, method.session);
  generator.wGrupo("/Identificador");
  generator.wGrupo(fmt::format(R"(Componente Nome="{}")", method.component));
  generator.wGrupo(fmt::format(R"(Metodo Nome="{}")", method.name));
  if (!constructor.empty()) {
    generator.wGrupo("Construtor");
    WriteParameters(generator, constructor);
    generator.wGrupo("/Construtor");
  }
  WriteParameters(generator, parameters);
  for (const char* group : {"/Metodo", "/Componente", "/Integrador"}) generator.wGrupo(group);
}

std::string_view FindParameterValue(std::string_view envelope, std::string_view name) {
  const std::string label = fmt::format("<Nome>{}</Nome>", name);
  const std::size_t found = FindText(envelope, label);
  if (found == envelope.npos) return {};
  const std::string_view rest = envelope.substr(found + label.size());
  return TrimView(rest.substr(0, FindText(rest, "</Parametro>")));
}

std::string MaskValidatorKey(std::string_view text) {
  // As a parameter of a command, and as an element of an answer that repeats it.
  const std::string value(FindParameterValue(text, kValidatorKeyName));
  const std::string element = ExtrairTagXml(text, kValidatorKeyName, {.include_tags = true, .ignore_case = true});
  std::string masked(text);
  if (!value.empty() && value != "<Valor/>") masked = ReplaceAll(masked, value, "<Valor>***</Valor>");
  if (!element.empty()) masked = ReplaceAll(masked, element, fmt::format("<{0}>***</{0}>", kValidatorKeyName));
  return masked;
}

}  // namespace zelt
