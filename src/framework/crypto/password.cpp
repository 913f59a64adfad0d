/*
 * Scrambles and unscrambles with the same function and key, so the two fields must always change
 * together.
 */
#include "framework/crypto/password.h"

#include "common/encoding.h"
#include "platform/portable/openssl.h"

namespace zelt {

std::string Password::Plain() const { return EmbaralharComChave(scrambled_, key_); }

bool Password::Change(std::string_view value) {
  if (value == Plain()) return false;
  // The extra byte keeps the key from being empty when the password is.
  key_ = platform::openssl::RandomBytes(value.size() + 1);
  scrambled_ = EmbaralharComChave(value, key_);
  return true;
}

}  // namespace zelt
