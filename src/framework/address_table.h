// The authorities' web-service addresses: an INI table with one section for each model, authority and environment.
#pragma once

#include "common/ini_file.h"

namespace zelt {

struct ServiceAddress {
  double Versao = 0;
  std::string URL;
  std::string Servico;  // the service's namespace and SOAP action, where the table overrides them
  std::string SoapAction;
};

class AddressTable {
 public:
  // The name is for messages.
  AddressTable(const Strings& lines, std::string_view name);

  // Follows the sections' "Usar" until one has the address; `Versao` is 0 when that key has no version. Throws
  // EZeltDFeException when none has.
  ServiceAddress Find(std::string section, std::string_view service, double version) const;

  // The service's key with the highest version not above `Versao`, which then takes that version; else the key without
  // a version, and 0. A missing section leaves `Versao` alone.
  std::string LerDeParams(std::string_view NomeSessao, std::string_view NomeServico, double& Versao) const;

 private:
  TMemIniFile ini_;
  std::string name_;
};

}  // namespace zelt
