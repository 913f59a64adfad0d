// One section of a settings file, being written or being read, so that a branch lists its keys once for both.
#pragma once

#include <functional>
#include <type_traits>

#include "common/ini_file.h"
#include "platform/bytes.h"

namespace zelt {

// A key that is missing, or whose value does not convert, leaves its setting alone. A section without a name is
// skipped.
class SettingsSection {
 public:
  static SettingsSection ToWrite(TMemIniFile& ini, std::string_view name, BytesView secrets_key) {
    return {ini, &ini, name, secrets_key};
  }
  static SettingsSection ToRead(const TMemIniFile& ini, std::string_view name, BytesView secrets_key) {
    return {ini, nullptr, name, secrets_key};
  }
  SettingsSection Named(std::string_view name) const { return {ini_, target_, name, secrets_key_}; }

  template <class T>
  using Setter = std::function<void(T)>;

  void Text(std::string_view key, std::string_view value, const Setter<std::string_view>& set) const;
  void Secret(std::string_view key, std::string_view value, const Setter<std::string_view>& set) const;
  void Number(std::string_view key, int value, const Setter<int>& set) const;
  void Flag(std::string_view key, bool value, const Setter<bool>& set) const { Number(key, value, set); }

  // Enumerations are stored as their ordinals.
  template <class Enum>
  void Choice(std::string_view key, Enum value, Enum last, const Setter<std::type_identity_t<Enum>>& set) const {
    Number(key, static_cast<int>(value), [&](int ordinal) {
      if (ordinal >= 0 && ordinal <= static_cast<int>(last)) set(static_cast<Enum>(ordinal));
    });
  }

  // The same for settings that are plain members.
  void Text(std::string_view key, std::string& member) const { Text(key, member, Into(member)); }
  void Number(std::string_view key, int& member) const { Number(key, member, Into(member)); }
  void Flag(std::string_view key, bool& member) const { Flag(key, member, Into(member)); }
  template <class Enum>
  void Choice(std::string_view key, Enum& member, Enum last) const {
    Choice(key, member, last, Into(member));
  }

 private:
  SettingsSection(const TMemIniFile& ini, TMemIniFile* target, std::string_view name, BytesView secrets_key)
      : ini_(ini), target_(target), name_(name), secrets_key_(secrets_key) {}

  template <class T>
  struct Into {
    explicit Into(T& member) : member(member) {}
    void operator()(const auto& value) const { member = value; }
    T& member;
  };

  const TMemIniFile& ini_;
  TMemIniFile* target_;  // null while reading
  std::string_view name_;
  BytesView secrets_key_;
};

}  // namespace zelt
