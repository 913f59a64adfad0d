// The time-stamped log files of the printer and its ports. They are written in the ANSI code page.
#pragma once

#include <string_view>

#include "common/log_handler.h"

namespace zelt {

// "-- 05/03 14:07:09:123 text". Does nothing without a file.
void WriteDeviceLog(const std::string& file, std::string_view text);

// Offers the text to the handler. Unless that takes it, the file gets "-- 05/03 14:07:09:123 - text", or the bare text.
void WritePrinterLog(const TZeltGravarLog& handler, const std::string& file, std::string_view text,
                     bool describe_controls, bool time_stamp);

}  // namespace zelt
