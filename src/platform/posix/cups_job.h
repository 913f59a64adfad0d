// Print jobs through CUPS, for raw data and for pages.
#pragma once

#include "platform/bytes.h"

namespace zelt::platform {

// Queues one document of the given MIME type. All of it is queued, or the job is withdrawn and Failure thrown.
// The options are written as for lp: "copies=2 sides=one-sided".
void SubmitCupsJob(const std::string& printer, const std::string& title, const char* format, BytesView bytes,
                   const std::string& options = {});

}  // namespace zelt::platform
