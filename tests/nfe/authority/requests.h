// Requests written by hand.
#pragma once

#include <fmt/core.h>

#include <string>

namespace zelt::test {

// The content goes in as it is, so the caller escapes special characters; the root name is used
// for both the opening and the closing tag.
inline std::string Message(std::string_view root, std::string_view version, std::string_view content) {
  return fmt::format(R"(<{0} xmlns="http://www.portalfiscal.inf.br/nfe" versao="{1}">{2}</{0}>)", root, version,
                     content);
}

// `element` names the wrapper around the document, such as nfeDadosMsgZip for a compressed one.
// The document brings its own namespace.
inline std::string Envelope(std::string_view document, std::string_view element = "nfeDadosMsg") {
  return fmt::format(R"(<s:Envelope xmlns:s="http://www.w3.org/2003/05/soap-envelope"><s:Body><{0} xmlns="urn:x">{1})"
                     "</{0}></s:Body></s:Envelope>",
                     element, document);
}

inline std::string StatusQuery() {
  return Message("consStatServ", "4.00", "<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ>");
}

}  // namespace zelt::test
