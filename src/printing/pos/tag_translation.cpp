// What each tag becomes, and how it changes the printer's state.
#include <fmt/core.h>

#include "common/encoding.h"
#include "common/numbers.h"
#include "common/text.h"
#include "printing/pos/pos_printer.h"
#include "printing/pos/tag_table.h"

namespace zelt {
namespace {

using enum TZeltPosTipoFonte;
using enum TZeltPosTipoAlinhamento;
using Commands = TZeltPosComandos;

struct StyleTags {
  std::string_view on, off;
  TZeltPosTipoFonte style;
};

// Font B is kept as one more style, with "</fb>" switching it on and "</fa>" off.
constexpr StyleTags kStyleTags[] = {{"<e>", "</e>", ftExpandido},   {"<a>", "</a>", ftAlturaDupla},
                                    {"<n>", "</n>", ftNegrito},     {"<s>", "</s>", ftSublinhado},
                                    {"<c>", "</c>", ftCondensado},  {"<i>", "</i>", ftItalico},
                                    {"<in>", "</in>", ftInvertido}, {"</fb>", "</fa>", ftFonteB}};

const StyleTags* FindStyle(std::string_view tag) {
  for (const StyleTags& row : kStyleTags) {
    if (tag == row.on || tag == row.off) return &row;
  }
  return nullptr;
}

// The member pointer lets one constant table serve whichever dialect is in use: the bytes are read
// from its Cmd at the moment of translation.
struct CommandTag {
  std::string_view tag;
  Bytes Commands::*command;
};

constexpr CommandTag kCommandTags[] = {
    {"</ae>", &Commands::AlinhadoEsquerda}, {"</ad>", &Commands::AlinhadoDireita},
    {"</ce>", &Commands::AlinhadoCentro},   {"</fn>", &Commands::FonteNormal},
    {"</reset>", &Commands::Zera},          {"</beep>", &Commands::Beep},
    {"<mp>", &Commands::LigaModoPagina},    {"</mp_imprimir>", &Commands::ImprimePagina}};

// Keeps the low eight bits, so 300 becomes 44.
constexpr std::uint8_t AsByte(int number) { return static_cast<std::uint8_t>(number); }

// Blocks that print nothing and change a setting, when their content is a number.
struct NumberSetting {
  std::string_view tag;
  void (*set)(PrinterContext&, int);
};

// clang-format off
constexpr NumberSetting kNumberSettings[] = {
    {"<qrcode_tipo>",    [](PrinterContext& p, int n) { p.ConfigQRCode.SetTipo(n); }},
    {"<qrcode_largura>", [](PrinterContext& p, int n) { p.ConfigQRCode.SetLarguraModulo(n); }},
    {"<qrcode_error>",   [](PrinterContext& p, int n) { p.ConfigQRCode.SetErrorLevel(n); }},
    {"<mp_esquerda>",    [](PrinterContext& p, int n) { p.ConfigModoPagina.Esquerda = n; }},
    {"<mp_topo>",        [](PrinterContext& p, int n) { p.ConfigModoPagina.Topo = n; }},
    {"<mp_altura>",      [](PrinterContext& p, int n) { p.ConfigModoPagina.Altura = n; }},
    {"<mp_largura>",     [](PrinterContext& p, int n) { p.ConfigModoPagina.Largura = n; }},
    {"<mp_espaco>",      [](PrinterContext& p, int n) { p.ConfigModoPagina.EspacoEntreLinhas = AsByte(n); }},
    {"<barra_largura>",  [](PrinterContext& p, int n) { p.ConfigBarras.LarguraLinha = n; }},
    {"<barra_altura>",   [](PrinterContext& p, int n) { p.ConfigBarras.Altura = n; }},
    {"<logo_kc1>",       [](PrinterContext& p, int n) { p.ConfigLogo.KeyCode1 = AsByte(n); }},
    {"<logo_kc2>",       [](PrinterContext& p, int n) { p.ConfigLogo.KeyCode2 = AsByte(n); }},
    {"<logo_fatorx>",    [](PrinterContext& p, int n) { p.ConfigLogo.FatorX = AsByte(n); }},
    {"<logo_fatory>",    [](PrinterContext& p, int n) { p.ConfigLogo.FatorY = AsByte(n); }},
};
// clang-format on

bool ReadBoolean(std::string_view text, bool fallback) {
  // Any number but zero counts as true. Other text is true for "True", false for "False", and
  // otherwise gives the fallback, so an unreadable value keeps the current setting.
  if (const auto number = TryStrToFloat(text)) return *number != 0;
  return SameText(text, "True") || (fallback && !SameText(text, "False"));
}

}  // namespace

// Asks the dialect first; an answer of no bytes still counts as an answer, and just an absent one
// leads to DefaultTag. An unsupported tag yields nothing and leaves the state alone.
Bytes TZeltPosPrinter::TraduzirTag(std::string_view tag) {
  if (!SupportsTag(tag)) return {};
  const std::optional<Bytes> own = PosPrinter().TraduzirTag(tag);
  const Bytes result = own ? *own : DefaultTag(tag);
  // Done even when the dialect gave its own bytes, so the recorded state follows the tags in both
  // cases. It comes after the command is built, which therefore sees the state from before the
  // tag.
  AtualizarEstadoTag(tag);
  GravarLog(fmt::format("TraduzirTag({}) -> {}", tag, result), true);
  return result;
}

Bytes TZeltPosPrinter::DefaultTag(std::string_view tag) {
  TZeltPosPrinterClass& dialect = PosPrinter();
  const Commands& cmd = dialect.Cmd;
  if (const StyleTags* row = FindStyle(tag)) return dialect.ComandoFonte(row->style, tag == row->on);
  for (const CommandTag& row : kCommandTags) {
    if (tag == row.tag) return cmd.*row.command;
  }
  if (IsOneOf(tag, "</corte>", "</corte_parcial>", "</corte_total>")) {
    // "</corte>" follows the configured TipoCorte; the other two name their own kind.
    const bool partial = tag == "</corte>" ? TipoCorte == TZeltPosTipoCorte::ctParcial : tag == "</corte_parcial>";
    const Bytes feed = dialect.ComandoPuloLinhas(LinhasEntreCupons);
    // With CortaPapel off the paper is still fed, by LinhasEntreCupons lines.
    return CortaPapel ? feed + (partial ? cmd.CorteParcial : cmd.CorteTotal) : feed;
  }
  if (tag == "</zera>") return cmd.Zera + dialect.ComandoInicializa();
  if (tag == "</linha_simples>") return Repeat("-", Colunas());
  if (tag == "</linha_dupla>") return Repeat("=", Colunas());
  if (tag == "</pular_linhas>") return dialect.ComandoPuloLinhas(LinhasEntreCupons);
  if (tag == "</abre_gaveta>") return dialect.ComandoGaveta(1);
  if (tag == "</logo>") return ConfigLogo.IgnorarLogo ? Bytes() : dialect.ComandoLogo();
  if (tag == "</lf>") return dialect.ComandoPuloLinhas(1);
  if (tag == "</cr>") return "\r";
  // The page is printed before the mode is left.
  if (tag == "</mp>") return cmd.ImprimePagina + cmd.DesligaModoPagina;
  if (tag == "</mp_configurar>") return dialect.ComandoConfiguraModoPagina();
  return {};
}

void TZeltPosPrinter::AtualizarEstadoTag(std::string_view tag) {
  if (const StyleTags* row = FindStyle(tag)) {
    FonteStatus.Set(row->style, tag == row->on);
  } else if (tag == "</fn>") {
    // Replaces the whole set, so font B goes too, whereas a reset keeps it.
    FonteStatus = {ftNormal};
  } else if (IsOneOf(tag, "</ae>", "</ce>", "</ad>")) {
    Alinhamento = tag == "</ae>" ? alEsquerda : tag == "</ce>" ? alCentro : alDireita;
  } else if (IsOneOf(tag, "<mp>", "</mp>")) {
    modo_pagina_ = tag == "<mp>";
  } else if (IsOneOf(tag, "</zera>", "</reset>")) {
    // By default "</zera>" also sends the initialisation bytes; "</reset>" sends the reset alone,
    // so the flag goes false.
    inicializada_ = tag == "</zera>";
    ResetStyles();
  }
}

void TZeltPosPrinter::ResetStyles() { FonteStatus.KeepOnly({ftNormal, ftFonteB}); }

Bytes TZeltPosPrinter::TraduzirTagBloco(std::string_view tag, BytesView conteudo) {
  if (!SupportsTag(tag)) return Bytes(conteudo);
  // The dialect's answer ends the matter: no setting is changed here and nothing is logged.
  if (const std::optional<Bytes> own = PosPrinter().TraduzirTagBloco(tag, conteudo)) return *own;
  const Bytes result = ApplySetting(tag, conteudo) ? Bytes() : DefaultBlock(tag, conteudo);
  GravarLog(fmt::format("TraduzirTagBloco({}, {}) -> {}", tag, conteudo, result), true);
  return result;
}

// True means that the tag is a setting, not that its value was accepted. For
// "<barra_altura>abc</barra_altura>" the height stays as it was, and "abc" is kept out of the
// print because the caller skips DefaultBlock.
bool TZeltPosPrinter::ApplySetting(std::string_view tag, BytesView conteudo) {
  for (const NumberSetting& row : kNumberSettings) {
    if (tag != row.tag) continue;
    if (const auto number = TryStrToInt(conteudo)) row.set(*this, *number);
    return true;
  }
  if (tag == "<mp_direcao>") {
    // Unlike the numbers above, unreadable content does not keep the old direction but sets 0.
    ConfigModoPagina.Direcao = static_cast<TZeltPosDirecao>(StrToIntDef(conteudo, 0));
  } else if (tag == "<barra_mostrar>") {
    ConfigBarras.MostrarCodigo = ReadBoolean(conteudo, ConfigBarras.MostrarCodigo);
  } else if (tag == "<logo_imprimir>") {
    // The stored flag is the opposite of the tag's, so the fallback is turned round going in and
    // the result coming out. "1" gives false, and unreadable text leaves the flag as it is.
    ConfigLogo.IgnorarLogo = !ReadBoolean(conteudo, !ConfigLogo.IgnorarLogo);
  } else {
    return false;
  }
  return true;
}

// Aligned text is filled up to the current width with no alignment command, so there is nothing to
// undo afterwards. The special blocks are tested before the bar codes, which is how "<qrcode>"
// reaches ComandoQrCode although BarCodeTags holds it too. A tag with no case here passes its
// content on.
Bytes TZeltPosPrinter::DefaultBlock(std::string_view tag, BytesView conteudo) {
  TZeltPosPrinterClass& dialect = PosPrinter();
  if (tag == "<ae>") return CompletarDireitaAnsi(conteudo, Colunas());
  if (tag == "<ad>") return CompletarEsquerdaAnsi(conteudo, Colunas());
  if (tag == "<ce>") return CompletarCentroAnsi(conteudo, Colunas());
  // Content that is no number opens drawer 1.
  if (tag == "<abre_gaveta>") return dialect.ComandoGaveta(StrToIntDef(conteudo, 1));
  if (tag == "<qrcode>") return dialect.ComandoQrCode(conteudo);
  if (tag == "<bmp>") return ComandoImagemBloco(conteudo);
  if (tag == "<mp_pos>") return dialect.ComandoPosicionaModoPagina(ParsePoint(conteudo));
  for (const TagDefinition& bar_code : BarCodeTags()) {
    if (tag == bar_code.name) return dialect.ComandoCodBarras(tag, AjustarCodBarras(conteudo, tag));
  }
  return Bytes(conteudo);
}

// ASCII art, a BMP file in Base64, or the path of one.
Bytes TZeltPosPrinter::ComandoImagemBloco(BytesView conteudo) {
  const BytesView text = TrimView(conteudo);
  if (text.empty()) return {};
  // Tested before Base64, whose alphabet also has 0 and 1. The first ten characters decide.
  if (EhTextoBinario(text.substr(0, 10))) {
    return PosPrinter().ComandoImprimirImagemRasterStr(AscIIParaRaster(SplitLines(text)));
  }
  if (EhBase64(text)) return PosPrinter().ComandoImprimirImagemStream(DecodeBase64(text));
  return PosPrinter().ComandoImprimirImagemArquivo(DecodificarUTF8(text));
}

}  // namespace zelt
