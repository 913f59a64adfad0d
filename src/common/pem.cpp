#include "common/pem.h"

#include <fmt/core.h>
#include <openssl/err.h>

#include "common/encoding.h"
#include "common/strings.h"

namespace zelt {
namespace {

bool IsBoundary(std::string_view line, const std::string& word) {
  const std::string upper = UpperCase(line);
  return Contains(upper, word + " CERTIFICATE") || Contains(upper, word + " RSA") || Contains(upper, word + " PRIVATE");
}

}  // namespace

bool EhTextoPEM(std::string_view texto) { return texto.find("END", texto.find("BEGIN")) != texto.npos; }

Bytes DecodificarPEM(std::string_view texto) {
  if (!EhTextoPEM(texto)) return {};
  std::string body;
  bool inside = false;
  for (const std::string& line : SplitLines(texto)) {
    if (!inside) {
      inside = IsBoundary(line, "BEGIN");
    } else if (IsBoundary(line, "END")) {
      break;
    } else if (IsBlank(line)) {
      body.clear();  // what came before was the block's header
    } else {
      body += line;
    }
  }
  return DecodeBase64(body);
}

std::string TextoErroOpenSSL() {
  const unsigned long code = ERR_get_error();
  char text[1024];
  ERR_error_string_n(code, text, sizeof text);
  return fmt::format("Error: {} - {}", code, text);
}

}  // namespace zelt
