#include "framework/address_table.h"

#include <fmt/core.h>

#include "common/exceptions.h"
#include "common/numbers.h"

namespace zelt {

AddressTable::AddressTable(const Strings& lines, std::string_view name) : ini_(JoinLines(lines)), name_(name) {}

ServiceAddress AddressTable::Find(std::string section, std::string_view service, double version) const {
  for (std::string visited;;) {
    ServiceAddress address{.Versao = version};
    address.URL = LerDeParams(section, service, address.Versao);
    address.Servico = LerDeParams(ini_.ReadString(section, "WSDL"), service, address.Versao);
    address.SoapAction = LerDeParams(ini_.ReadString(section, "SoapAction"), service, address.Versao);
    if (!address.URL.empty()) return address;

    if (Contains(visited, section)) {
      throw EZeltDFeException(
          fmt::format(R"(Redirecionamento circular detectado: Sessão "{}" no arquivo "{}")", section, name_));
    }
    visited += ';' + section;
    if (!ini_.SectionExists(section)) {
      throw EZeltDFeException(fmt::format(R"(Sessão "{}", não encontrada no arquivo "{}")", section, name_));
    }
    const std::string next = ini_.ReadString(section, "Usar");
    if (next.empty()) {
      throw EZeltDFeException(fmt::format(R"(URL para o serviço "{}" não encontrada na sessão "{}" no arquivo "{}")",
                                          service, section, name_));
    }
    section = next;
  }
}

std::string AddressTable::LerDeParams(std::string_view NomeSessao, std::string_view NomeServico, double& Versao) const {
  const TMemIniFile::Section* section = ini_.FindSection(NomeSessao);
  if (!section) return {};

  const std::string prefix = std::string(NomeServico) + '_';
  const std::string* value = section->Find(prefix + FormatFixed(Versao, 2));
  if (!value || value->empty()) {
    double best = 0;
    for (const TMemIniFile::Entry& entry : section->Entries()) {
      if (!SameText(Slice(entry.key, 0, prefix.size()), prefix)) continue;
      const double version = TextoParaFloatPadrao(Slice(entry.key, prefix.size()), 0);
      if (version > best && version <= Versao) {
        best = version;
        value = &entry.value;
      }
    }
    Versao = best;
  }
  return Versao > 0 ? *value : ini_.ReadString(NomeSessao, NomeServico);
}

}  // namespace zelt
