// A sale to print, and what outside programs read from its PDF.
#pragma once

#include <fmt/core.h>

#include "common/access_key.h"
#include "common/strings.h"
#include "support/invoices/invoices.h"
#include "support/tools.h"

namespace zelt::test {

inline constexpr char kKey[] = "35260311222333000181650010000001231481516230";

inline TNFe AuthorizedSale(int items = 1) {
  TNFe nfe = PlainNFCe(items);
  nfe.Ide.tpAmb = TZeltTipoAmbiente::taProducao;
  nfe.infNFe.ID = std::string("NFe") + kKey;
  nfe.infNFeSupl = {fmt::format("https://nfce.example/qrcode?p={}|2|1|1|{}", kKey, Repeat("0A1B2C3D", 5)),
                    "https://nfce.example/consulta"};
  nfe.procNFe.cStat = 100;
  nfe.procNFe.nProt = "135260000012345";
  nfe.procNFe.dhRecbto = DateTime(2026, 3, 10, 14, 30, 2);
  return nfe;
}

// In reading order, with one blank for each run of blanks and line ends.
inline std::string PdfText(BytesView pdf) {
  const TempFolder folder;
  std::string text;
  for (const char c : ToolOutput({"pdftotext", "-layout", "-enc", "UTF-8", folder.Write("cupom.pdf", pdf), "-"})) {
    const bool blank = IsBlank({&c, 1});
    if (!blank || (!text.empty() && text.back() != ' ')) text += blank ? ' ' : c;
  }
  return text;
}

inline testing::AssertionResult HasInOrder(std::string_view text, const Strings& parts) {
  std::size_t position = 0;
  for (const std::string& part : parts) {
    position = text.find(part, position);
    if (position == text.npos) return testing::AssertionFailure() << "no \"" << part << "\" in its place in: " << text;
    position += part.size();
  }
  return testing::AssertionSuccess();
}

}  // namespace zelt::test
