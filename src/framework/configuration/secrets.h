// Secrets as they are kept in a settings file: AES-256-GCM under a salted key derived from the operator's own.
#pragma once

#include "platform/bytes.h"

namespace zelt {

// Base64 of a version byte, salt, nonce, cipher text and tag. Empty without a secret or without a key.
std::string EncryptSecret(std::string_view secret, BytesView key);
// Empty when the text was not made with this key, or was changed.
std::string DecryptSecret(std::string_view stored, BytesView key);

}  // namespace zelt
