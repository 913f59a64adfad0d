// Every export, by name, as a call with null pointers and zeros that gives its result as text.
#pragma once

#include <functional>

#include "platform/code_page.h"
#include "support/host/library.h"

namespace zelt::test {

inline std::string Shown(bool result) { return result ? "true" : "false"; }
inline std::string Shown(int32_t result) { return std::to_string(result); }
inline std::string Shown(DurvoText result) { return result ? TextOf(result) : "null"; }
inline std::string Shown(const char* result) { return platform::FromHostText(result); }

template <class Result, class... Arguments>
std::function<std::string()> NullCall(Result(DURVO_CALL* function)(Arguments...)) {
  return [function] { return Shown(function(Arguments{}...)); };
}

inline std::vector<std::pair<std::string, std::function<std::string()>>> NullCalls(const Library& library) {
#define DURVO_NULL_CALL(name) {#name, NullCall(library.name)},
  return {DURVO_EXPORTS(DURVO_NULL_CALL)};
#undef DURVO_NULL_CALL
}

}  // namespace zelt::test
