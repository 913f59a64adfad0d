// Integers as bits and bytes.
#pragma once

#include <cstdint>

#include "platform/bytes.h"

namespace zelt {

constexpr bool TestarBit(std::uint32_t valor, int bit) { return (valor >> bit & 1) != 0; }
constexpr void LigarBit(std::uint32_t& valor, int bit) { valor |= 1u << bit; }

std::string InteiroParaBinario(std::int64_t valor, int largura);
int BinarioParaInteiro(std::string_view bits);

Bytes InteiroParaBytesLE(std::int64_t valor, int quantidade = 2);
Bytes InteiroParaBytesBE(std::int64_t valor, int quantidade = 2);
int BytesParaInteiro(BytesView bytes);            // most significant first; more than 4 bytes throw EConvertError
std::uint32_t FromLittleEndian(BytesView bytes);  // of up to 4 bytes

}  // namespace zelt
