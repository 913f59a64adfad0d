// Raw bytes, told apart from text by name.
#pragma once

#include <string>
#include <string_view>

namespace zelt {

// Data that is not UTF-8 text: digests, printer commands, text in a code page.
using Bytes = std::string;
using BytesView = std::string_view;

// The same memory, as C libraries take it.
inline const unsigned char* In(BytesView bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
inline unsigned char* Out(Bytes& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

}  // namespace zelt
