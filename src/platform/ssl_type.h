// The TLS version that a connection must use.
#pragma once

namespace zelt {

enum class TSSLType { LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_TLSv1_3, LT_SSHv2 };

constexpr const char* SSLTypeName(TSSLType type) {
  constexpr const char* kNames[] = {"LT_all",     "LT_SSLv2",   "LT_SSLv3",   "LT_TLSv1",
                                    "LT_TLSv1_1", "LT_TLSv1_2", "LT_TLSv1_3", "LT_SSHv2"};
  const auto index = static_cast<unsigned>(type);
  return kNames[index <= static_cast<unsigned>(TSSLType::LT_SSHv2) ? index : 0];
}

}  // namespace zelt
