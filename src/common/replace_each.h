// Replaces many texts at once, in time linear in the text and the texts sought, however many there are and however
// they overlap: a secret that an answer lists a thousand times over must not cost a thousand passes over it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zelt {

// Every byte that lies in an occurrence of one of the parts goes, and each run of such bytes becomes one `new_text`.
// Case counts, and empty parts are ignored.
std::string ReplaceEach(std::string_view text, std::span<const std::string> parts, std::string_view new_text);

}  // namespace zelt
