// The XML of a command to the fiscal integrator.
#pragma once

#include <span>

#include "document/xml/text_generator.h"

namespace zelt {

inline constexpr char kValidatorKeyName[] = "chaveAcessoValidador";

struct TMetodo {
  int session;
  std::string_view component;
  std::string_view name;
};

// It copies neither text, so it is only good as an argument.
struct TParametro {
  std::string_view name;
  FieldValue value;
  TZeltTipoCampo kind = TZeltTipoCampo::tcStr;
};

// Replaces the generator's text and alerts. A value that holds a CDATA section is written as it is.
void WriteEnvelope(TGerador& generator, const TMetodo& method, std::span<const TParametro> parameters,
                   std::span<const TParametro> constructor = {});

// The value of the first such parameter, in any letter case, as an element: "<Valor>...</Valor>". Empty when absent.
std::string_view FindParameterValue(std::string_view envelope, std::string_view name);

// For logs and backup copies.
std::string MaskValidatorKey(std::string_view text);

}  // namespace zelt
