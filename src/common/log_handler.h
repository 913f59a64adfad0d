// The event by which a component hands its log to the caller.
#pragma once

#include <functional>
#include <string>

namespace zelt {

// Receives one log line. Setting `tratado` tells the sender that the line needs nothing more.
using TZeltGravarLog = std::function<void(const std::string& linha, bool& tratado)>;

}  // namespace zelt
