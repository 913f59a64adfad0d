// Certificates made at test time. A process generates only a few keys, and its certificates share them.
#pragma once

#include <string>

#include "platform/bytes.h"

namespace zelt::test {

inline constexpr char kTestCnpj[] = "11222333000181";
inline constexpr char kPfxPassword[] = "senha-secreta";  // Wine imports no PFX whose password has accents

enum class PfxCipher {
  kAes,
  kLegacy,  // RC2 and 3DES, like the A1 files that authorities issue
};

struct TestCertificate {
  Bytes Pfx(const std::string& password = kPfxPassword, PfxCipher cipher = PfxCipher::kLegacy) const;

  std::string certificate_pem;
  std::string key_pem;
  std::string issuer_pem;  // empty for a root
  Bytes der;
  std::string serial;  // upper-case hexadecimal
};

struct ClientOptions {
  std::string number = kTestCnpj;  // a CNPJ, or a person's CPF
  std::string name = "PADARIA SÃO JOÃO LTDA";
  bool number_in_subject = true;  // it is always in the alternative names
  int days_left = 3650;           // by the library's clock; negative for an expired certificate
  int key_bits = 2048;
};

// Under Wine, and for a host that runs there, keys are drawn until Wine can sign with them. Call it before the first.
void DrawKeysForWine();

const TestCertificate& RootCertificate();
const TestCertificate& ServerCertificate();  // for localhost and 127.0.0.1
const TestCertificate& ClientCertificate();  // with the default options

// In the ICP-Brasil style, issued by the root.
TestCertificate MakeClientCertificate(const ClientOptions& options);
// For one DNS name. An untrusted one is issued by a root that nobody knows.
TestCertificate MakeServerCertificate(const std::string& host, bool trusted = true);

}  // namespace zelt::test
