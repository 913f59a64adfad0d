// The hooks for Elgin's and Epson's USB libraries.
#pragma once

#include "printing/dialects/printer_hook.h"

namespace zelt {

extern const HookClass kElginHook;
extern const HookClass kEpsonHook;

}  // namespace zelt
