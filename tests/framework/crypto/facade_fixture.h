// What the tests of the security facade share.
#pragma once

#include <gtest/gtest.h>

#include "common/exceptions.h"
#include "framework/crypto/dfe_ssl.h"
#include "support/certificates.h"
#include "support/errors.h"

namespace zelt::test {

// Hands the PFX over in memory, with the password that Pfx() uses when it gets no argument.
inline void UseCertificate(TDFeSSL& ssl, TSSLCryptLib library,
                           const TestCertificate& certificate = ClientCertificate()) {
  ssl.SetSSLCryptLib(library);
  ssl.SetSenha(kPfxPassword);
  ssl.SetDadosPFX(certificate.Pfx());
}

template <class Action>
std::string DFeError(Action&& action) {
  return ErrorOf<EZeltDFeException>(action);
}

// Loads explicitly, so a test sees the loading error without signing or sending something first.
inline std::string LoadError(TDFeSSL& ssl) {
  return DFeError([&] { ssl.CarregarCertificado(); });
}

// A failure prints the whole text, which a bare check of starts_with would hide.
inline testing::AssertionResult StartsWith(const std::string& text, std::string_view start) {
  if (text.starts_with(start)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << text;
}

}  // namespace zelt::test
