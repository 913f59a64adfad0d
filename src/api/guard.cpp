/*
 * Runs the exports' bodies and turns whatever they throw into a return value. Every guard gives
 * Attempt the body and a report, which receives the message of a failure and decides where it
 * goes. The guards that return text hand out pointers to static storage, so the caller frees
 * nothing, but a later call can overwrite what an earlier pointer shows.
 */
#include "api/guard.h"

#include "api/state.h"
#include "platform/code_page.h"
#include "platform/floating_point.h"
#include "platform/process.h"
#include "platform/unicode.h"

namespace zelt::api {
namespace {

template <class Action, class Report>
bool Attempt(const Action& action, const Report& report) noexcept {
  // Declared outside the try blocks so that the mode also covers the report.
  const platform::StandardFloatingPoint mode;
  try {
    // The report runs inside the outer block because it may throw as well, for instance when its
    // text cannot be allocated. Letting that out of a noexcept function would end the host's
    // process.
    try {
      action();
      return true;
    } catch (const std::exception& error) {
      report(error.what());
    } catch (...) {
      report("Erro desconhecido");
    }
  } catch (...) {
    // No memory is left even for the message.
  }
  return false;
}

std::string FailureText(const FailureForm& form, const char* message) {
  if (form.shown) platform::ShowMessage(message);
  return std::string(form.before).append(message).append(form.after);
}

// An array is UTF-8, and never longer in UTF-16.
template <const auto& text>
const char16_t* Lasting() {
  static char16_t units[sizeof text];
  // Static storage starts as zeros and the last unit is never written, which terminates the text:
  // for "OK" the array has three units and two are copied.
  ToUtf16(text).copy(units, sizeof text - 1);
  return units;
}

const char16_t* Keep(const std::string& text) {
  // The fixed texts are returned before the shared buffer is touched, so an "OK" does not disturb
  // a longer answer that the host still reads.
  if (text == kOk) return Lasting<kOk>();
  if (text == kNoInvoice) return Lasting<kNoInvoice>();
  if (text == kUnknownParameter) return Lasting<kUnknownParameter>();
  static std::u16string UltimoRetorno;
  UltimoRetorno = ToUtf16(text);
  return UltimoRetorno.c_str();
}

}  // namespace

bool Succeeds(const Body<void>& body) noexcept {
  // Written on failure only: a success leaves the older message, so the host should look at the
  // returned value first.
  return Attempt(body, [](const char* message) { UltimoErro() = message; });
}

bool SucceedsOrShows(const Body<void>& body) noexcept { return Attempt(body, platform::ShowMessage); }

bool SucceedsQuietly(const Body<void>& body) noexcept {
  return Attempt(body, [](const char*) {});
}

DurvoText Answer(const FailureForm& form, const Body<std::string>& body) noexcept {
  // Stays in place if even the failure text cannot be built, so the host never gets a null
  // pointer.
  const char16_t* text = u"ER|Out of memory";
  Attempt([&] { text = Keep(body()); }, [&](const char* message) { text = Keep(FailureText(form, message)); });
  return reinterpret_cast<DurvoText>(text);
}

const char* AnswerOk(const FailureForm& form, const Body<void>& body) noexcept {
  const char* failure = "ER|Out of memory";
  const bool done = Attempt(body, [&](const char* message) {
    // A buffer of its own, apart from the one in Keep, so the 8-bit and 16-bit answers do not
    // overwrite each other.
    static Bytes UltimoRetorno;
    UltimoRetorno = platform::ToHostText(FailureText(form, message));
    failure = UltimoRetorno.c_str();
  });
  return done ? kOk : failure;
}

}  // namespace zelt::api
