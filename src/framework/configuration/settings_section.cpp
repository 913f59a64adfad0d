/*
 * Moves single settings to or from an INI section. Text alone touches the file; Secret and Number
 * convert around it.
 */
#include "framework/configuration/settings_section.h"

#include "framework/configuration/secrets.h"

namespace zelt {

void SettingsSection::Text(std::string_view key, std::string_view value, const Setter<std::string_view>& set) const {
  if (name_.empty()) return;
  if (target_) {
    target_->WriteString(name_, key, value);
  } else if (const std::string* stored = ini_.Find(name_, key)) {
    set(*stored);
  }
}

void SettingsSection::Secret(std::string_view key, std::string_view value, const Setter<std::string_view>& set) const {
  // Encryption is skipped while reading, where Text ignores the value.
  Text(key, target_ ? EncryptSecret(value, secrets_key_) : "",
       [&](std::string_view stored) { set(DecryptSecret(stored, secrets_key_)); });
}

void SettingsSection::Number(std::string_view key, int value, const Setter<int>& set) const {
  Text(key, std::to_string(value), [&](std::string_view stored) {
    // Text that is no integer never reaches the setter, so the setting keeps its value.
    if (const auto number = TryStrToInt(stored)) set(*number);
  });
}

}  // namespace zelt
