// What every fuzz target runs in. An exception is a fine outcome. Besides what libFuzzer and the sanitizers report, it
// is a finding when an input makes the library open a socket or a device, or write outside the scratch folder.
#pragma once

#include <exception>
#include <string>

#include "platform/bytes.h"

namespace zelt::fuzz {

// Each target defines this. The clock is a fake one, and starts at the same moment for each input.
void Fuzz(BytesView input);

// With its separator; emptied before each input.
const std::string& ScratchFolder();

[[noreturn]] void Finding(std::string_view what);

// Runs each step, whether or not the one before it threw.
template <class... Steps>
void Attempt(const Steps&... steps) {
  const auto attempt = [](const auto& step) {
    try {
      step();
    } catch (const std::exception&) {
    }
  };
  (attempt(steps), ...);
}

// Removes the input's first byte, by which a target chooses among its variants; 0 when there is none.
unsigned TakeByte(BytesView& input);

}  // namespace zelt::fuzz
