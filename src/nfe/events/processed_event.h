// The processed event, procEventoNFe: a signed event and its registration, as they are stored.
#pragma once

#include <string>
#include <string_view>

namespace zelt {

inline constexpr char kProcessedEventSuffix[] = "-procEventoNFe.xml";  // follows the digits of the event's Id

// The content is the evento and retEvento elements, and is not touched.
std::string ProcessedEvent(std::string_view version, std::string_view content);

}  // namespace zelt
