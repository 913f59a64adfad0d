// What the branches of a configuration share: the way up to their component, and the settings file.
#pragma once

namespace zelt {

class SettingsSection;
class TConfiguracoes;
class TDFeSSL;
class TZeltDFe;

// Assigning a branch copies its settings; it stays in its own configuration.
class ConfigurationBranch {
 public:
  ConfigurationBranch() = default;
  ConfigurationBranch(const ConfigurationBranch&) = delete;
  ConfigurationBranch& operator=(const ConfigurationBranch&) { return *this; }
  virtual ~ConfigurationBranch() = default;

 protected:
  // Writes or reads the branch's keys. `family` is the document family's own section.
  virtual void Persist(const SettingsSection& family) = 0;

  // Null in a configuration that belongs to no component.
  TZeltDFe* Owner() const { return owner_; }
  TDFeSSL* Facade() const;

 private:
  friend class TConfiguracoes;

  TZeltDFe* owner_ = nullptr;
};

}  // namespace zelt
