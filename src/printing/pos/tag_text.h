// Putting outside values into tag text, and taking tag text to the printer's code page.
//
// A product's name must never act as a tag or as a printer command, yet it has to be wrapped and padded together with
// the tags around it. That takes two steps:
//
//   Buffer.Add(SealLiterals(QuebrarLinhas("<n>" + Literal(xProd) + "</n>", columns)));
#pragma once

#include "platform/bytes.h"
#include "printing/pos/pos_types.h"

namespace zelt {

// The value without its control characters (line breaks stay), and with a one-character stand-in for each "<".
std::string Literal(std::string_view value);
// Once the layout is done: turns each stand-in into tag text that prints a "<", inside a block as well.
std::string SealLiterals(std::string_view laid_out);

// The block that prints a bitmap file, whatever characters its path has.
std::string ImageTag(std::string_view path);

int PaginaCodigoWindows(TZeltPosPaginaCodigo pagina);  // 0 for pcNone
// pcNone drops the accents.
Bytes EncodeForPrinter(std::string_view text, TZeltPosPaginaCodigo pagina);
// The same for a text whose tags will be translated: the path in a "<bmp>" block is not for the printer, and stays.
Bytes EncodeTagText(std::string_view text, TZeltPosPaginaCodigo pagina);

}  // namespace zelt
