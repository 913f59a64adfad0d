// The guards between the host and the library, one for each way of reporting a failure. Each runs an export's body in
// the standard floating-point mode and lets no exception out.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "durvo_nfe.h"

namespace zelt::api {

// A lambda by reference, which takes no allocation: nothing can fail before the guard is up.
template <class Result>
struct Body : std::function<Result()> {
  template <class Lambda>
  Body(const Lambda& lambda) : std::function<Result()>(std::cref(lambda)) {}
};

// These tell whether the body ran to its end. Its failure is kept as UltimoErro, shown in a message box, or dropped.
bool Succeeds(const Body<void>& body) noexcept;
bool SucceedsOrShows(const Body<void>& body) noexcept;
bool SucceedsQuietly(const Body<void>& body) noexcept;

// What stands around the message in a failed call's text.
struct FailureForm {
  std::string_view before;
  std::string_view after;
  bool shown = false;  // also in a message box
};

inline constexpr FailureForm kMessageAlone{};
inline constexpr FailureForm kErrorForm{"ER|"};

inline constexpr char kOk[] = "OK";
inline constexpr char kUnknownParameter[] =
    "Parâmetro não encontrado, talvez seja necessário atualizar a biblioteca Durvo.NFe";

// The body's text or the failure's, kept until the next one. Hosts may hold on to the fixed texts for good.
DurvoText Answer(const FailureForm& form, const Body<std::string>& body) noexcept;
// The same in 8 bits, for a body whose success is "OK".
const char* AnswerOk(const FailureForm& form, const Body<void>& body) noexcept;

}  // namespace zelt::api
