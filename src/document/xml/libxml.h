// What the node and the document share of their use of libxml2.
#pragma once

#include <string>
#include <string_view>

#include "platform/bytes.h"

struct _xmlDoc;

namespace zelt::libxml {

inline std::string_view View(const unsigned char* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// Must come before any other use of libxml2; NewDocument and Parse see to it themselves.
void Initialize();

// The text as a built tree may hold it.
std::string Storable(std::string_view text);

// The caller owns these.
_xmlDoc* NewDocument();
_xmlDoc* Parse(BytesView xml);

// An output callback whose context is a std::string.
int AppendToString(void* context, const char* bytes, int size) noexcept;

}  // namespace zelt::libxml
