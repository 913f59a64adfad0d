// The clean-up that a text gets on its way into a document.
#pragma once

#include <string>
#include <string_view>

namespace zelt {

// Every control character but tab, LF and CR becomes a blank.
void BlankForbiddenControls(std::string& text);

// For a tree, which escapes by itself. The result is trimmed.
std::string ProcessarConteudoXml(bool RetirarEspacos, std::string_view Texto, bool RetirarAcentos = true,
                                 bool TrocarQuebras = true, std::string_view QuebraLinha = ";");
// For XML built as text: also limited to the ANSI page, and escaped.
std::string FiltrarTextoXml(bool RetirarEspacos, std::string_view Texto, bool RetirarAcentos = true,
                            bool TrocarQuebras = true, std::string_view QuebraLinha = {});

// True of a text that the first filter leaves as it is, whatever its options.
bool IsPlainText(std::string_view text);

}  // namespace zelt
