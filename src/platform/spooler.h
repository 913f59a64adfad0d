// The system's print queues: the Windows spooler, or CUPS.
#pragma once

#include <string>
#include <vector>

#include "platform/bytes.h"

namespace zelt::platform {

std::vector<std::string> InstalledPrinters();  // empty also when there is no spooler
std::string DefaultPrinter();                  // empty when there is none

// The step of the Failure that a printer which cannot be opened gives.
inline constexpr char kOpenPrinterStep[] = "OpenPrinter";

// One job whose bytes reach the printer unchanged. All of them are queued, or the job is withdrawn and Failure thrown.
void PrintRaw(const std::string& printer, const std::string& document, BytesView bytes);

}  // namespace zelt::platform
