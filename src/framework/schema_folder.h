// Finds the XSD file for a document and a layout version.
#pragma once

#include "common/strings.h"

namespace zelt {

struct SchemaFile {
  std::string path;  // empty when no file serves
  double version = 0;
};

// The folder is listed once; files added to it later are not seen.
class SchemaFolder {
 public:
  // "<name>_v<version>.xsd", else the highest version below it. Throws EZeltDFeException when there is no XSD at all.
  SchemaFile Find(const std::string& folder, std::string_view name, double version);

 private:
  std::string folder_;
  Strings files_;
};

std::string ExtrairVersaoSchema(std::string_view arquivo);
std::string FormatarVersaoSchema(double versao);
double ConverterVersaoSchema(std::string_view versao);

}  // namespace zelt
