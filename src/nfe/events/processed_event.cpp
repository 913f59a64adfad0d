/*
 * Escapes the version, which lands in an attribute, but pastes the content as it is, since that is
 * markup already.
 */
#include "nfe/events/processed_event.h"

#include <fmt/core.h>

#include "common/xml_text.h"
#include "document/xml/xml_writer.h"

namespace zelt {

std::string ProcessedEvent(std::string_view version, std::string_view content) {
  return fmt::format(R"(<procEventoNFe versao="{}" xmlns="{}">{}</procEventoNFe>)", EscapeXml(version), kNFeNamespace,
                     content);
}

}  // namespace zelt
