/*
 * Stateless conversions between integers, strings of 0 and 1, and byte strings in either order;
 * the big-endian writer reverses the little-endian one.
 */
#include "common/bits.h"

#include <algorithm>

#include "common/exceptions.h"

namespace zelt {

std::string InteiroParaBinario(std::int64_t valor, int largura) {
  std::string bits(std::max(largura, 0), '0');
  // Fills from the right: 5 in width 4 gives 0101. Digits beyond the width are dropped, and a
  // negative value leaves zeros.
  for (auto bit = bits.rbegin(); bit != bits.rend() && valor > 0; ++bit, valor /= 2) *bit += valor % 2;
  return bits;
}

int BinarioParaInteiro(std::string_view bits) {
  std::uint32_t value = 0;
  for (const char bit : bits) value = value << 1 | (bit == '1');
  return static_cast<int>(value);
}

Bytes InteiroParaBytesLE(std::int64_t valor, int quantidade) {
  Bytes bytes;
  // Keeps the low byte each time: 0x1234 in two bytes gives 34 12.
  for (; quantidade > 0; --quantidade, valor >>= 8) bytes += static_cast<char>(valor);
  return bytes;
}

Bytes InteiroParaBytesBE(std::int64_t valor, int quantidade) {
  const Bytes reversed = InteiroParaBytesLE(valor, quantidade);
  return {reversed.rbegin(), reversed.rend()};
}

int BytesParaInteiro(BytesView bytes) {
  if (bytes.size() > 4) throw EConvertError("Valor fora da faixa permitida");
  std::uint32_t value = 0;
  // Unsigned bytes keep 0x80 and above from being sign-extended.
  for (const unsigned char byte : bytes) value = value << 8 | byte;
  return static_cast<int>(value);
}

std::uint32_t FromLittleEndian(BytesView bytes) {
  std::uint32_t value = 0;
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | static_cast<unsigned char>(*byte);
  return value;
}

}  // namespace zelt
