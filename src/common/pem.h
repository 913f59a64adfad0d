// PEM text, and OpenSSL's account of its last error.
#pragma once

#include "platform/bytes.h"

namespace zelt {

bool EhTextoPEM(std::string_view texto);
// The DER bytes of the first certificate or private key; empty when there is none.
Bytes DecodificarPEM(std::string_view texto);

std::string TextoErroOpenSSL();

}  // namespace zelt
