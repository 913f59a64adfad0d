/*
 * Builds Daruma commands and settles which of two character widths the printer uses. Configurar
 * asks the printer for its data through LerInfo, takes the column count and model from that text,
 * sends the matching width setting itself and records success in configurado_. Until that has
 * happened, ComandoInicializa puts a default width setting in front of the reset. The names
 * "Colunas" and "Modelo" must stay the same in LerInfo and Configurar, because one writes them and
 * the other looks them up.
 */
#include "printing/dialects/esc_daruma.h"

#include "printing/dialects/commands.h"

namespace zelt {
namespace {

using namespace escpos;
using enum TZeltPosTipoStatus;

// The limit is inclusive: model 20000 still counts as older, and 20001 does not.
constexpr int kLastOlderModel = 20000;
constexpr double kOlderCondensedRatio = 0.8421;

struct Symbology {
  std::string_view tag;
  int type;
};

// The four code128 tags share type 5, so the command does not tell the printer which subset was
// asked for.
constexpr Symbology kSymbologies[] = {{"<ean13>", 1},   {"<ean8>", 2},     {"<std>", 3},      {"<inter>", 4},
                                      {"<code128>", 5}, {"<code128a>", 5}, {"<code128b>", 5}, {"<code128c>", 5},
                                      {"<code39>", 6},  {"<code93>", 7},   {"<upca>", 8},     {"<codabar>", 9},
                                      {"<msi>", 10},    {"<code11>", 11}};

// Decodes the answer to the query 05. stOffLine is reported when its bit is clear, so 0x10 reports
// nothing and 0x00 reports offline.
constexpr StatusBit kFirstStatus[] = {{0x01, kSet, stImprimindo},
                                      {0x08, kSet, stErro},
                                      {0x10, kClear, stOffLine},
                                      {0x20, kSet, stSemPapel},
                                      {0x80, kSet, stTampaAberta}};
// Decodes the answer to the query 1D 05. The polarities differ from the first table: here an open
// cover is a clear bit and offline is a set one.
constexpr StatusBit kSecondStatus[] = {{0x01, kSet, stPoucoPapel}, {0x02, kSet, stSemPapel},
                                       {0x08, kSet, stOffLine},    {0x10, kClear, stTampaAberta},
                                       {0x40, kSet, stErro},       {0x80, kSet, stGavetaAberta}};

// Each "X" leaves a setting as it is.
Bytes ComandoConfiguracaoDaruma(char modo) { return Hex("1B C6") + Bytes(30, 'X') + modo + Bytes(9, 'X'); }

}  // namespace

TZeltEscDaruma::TZeltEscDaruma(PrinterContext& owner) : TZeltPosPrinterClass(owner) {
  ModeloStr = "EscDaruma";
  // Matches the '1' that ComandoInicializa sends by default, so the ratio and the printer agree
  // before Configurar has run.
  RazaoColunaFonte.Condensada = kOlderCondensedRatio;
  // CorteTotal and CorteParcial hold the same bytes, so both kinds of cut have the same effect.
  Cmd = {
      .Zera = Hex("1B 40"),
      .EspacoEntreLinhas = Hex("1B 33"),
      .EspacoEntreLinhasPadrao = Hex("1B 32"),
      .LigaNegrito = Hex("1B 45"),
      .DesligaNegrito = Hex("1B 46"),
      .LigaExpandido = Hex("1B 57 01"),
      .DesligaExpandido = Hex("1B 57 00"),
      .LigaAlturaDupla = Hex("1B 77 01"),
      .DesligaAlturaDupla = Hex("1B 77 00"),
      .LigaSublinhado = Hex("1B 2D 01"),
      .DesligaSublinhado = Hex("1B 2D 00"),
      .LigaItalico = Hex("1B 34 01"),
      .DesligaItalico = Hex("1B 34 00"),
      .LigaCondensado = Hex("1B 0F"),
      .DesligaCondensado = Hex("12"),
      .FonteNormal = Hex("1B 21 00 12"),
      .FonteA = Hex("14"),
      .FonteB = Hex("1B 0F"),
      .AlinhadoEsquerda = Hex("1B 6A 00"),
      .AlinhadoDireita = Hex("1B 6A 02"),
      .AlinhadoCentro = Hex("1B 6A 01"),
      .Beep = Hex("07"),
      .CorteTotal = Hex("1B 6D"),
      .CorteParcial = Hex("1B 6D"),
  };
  TagsNaoSuportadas = {"<code128c>", "<mp>"};
}

Bytes TZeltEscDaruma::ComandoCodBarras(std::string_view tag, BytesView codigo) {
  const TZeltECFConfigBarras& config = PosPrinter.ConfigBarras;
  for (const Symbology& symbology : kSymbologies) {
    if (symbology.tag != tag) continue;
    // Line width is held to 2 to 5 and height to 50 to 200. The closing zero byte marks the end of
    // the code, as no length is sent.
    return Hex("1B 62") + Byte(symbology.type) + Byte(SettingWithin(config.LarguraLinha, 2, 2, 5)) +
           Byte(SettingWithin(config.Altura, 50, 50, 200)) + Byte(config.MostrarCodigo ? 1 : 0) + Bytes(codigo) +
           Byte(0);
  }
  // A tag missing from the table gives the bare code back, with no bar code command around it.
  return Bytes(codigo);
}

Bytes TZeltEscDaruma::ComandoQrCode(BytesView codigo) {
  // Not const, because a long code raises the stored module width to at least 4 further down.
  TZeltConfigQRCode& config = PosPrinter.ConfigQRCode;
  const int size = SettingWithin(config.LarguraModulo(), 5, 3, 7);
  // A code of exactly 256 bytes is still short; 257 is long.
  const bool long_text = codigo.size() > 256;
  // A configured level above 0 wins. Otherwise a long code gets 'M', and a short one a zero byte
  // in the level's place.
  const char level = config.ErrorLevel() > 0 ? QrLevelLetter(config) : long_text ? 'M' : '\0';
  // Size and level are part of what is counted, so a code of 10 bytes is announced with a length
  // of 12.
  Bytes command = Hex("1B 81") + QrCodeCounted(Byte(size) + level + Bytes(codigo));
  // Only once the code is taken: a refused one leaves the settings as they were.
  if (long_text) config.SetLarguraModulo(std::max(config.LarguraModulo(), 4));
  return command;
}

Bytes TZeltEscDaruma::ComandoGaveta(int /*num_gaveta*/) { return Hex("1B 70"); }

Bytes TZeltEscDaruma::ComandoInicializa() {
  // The default setting goes along with each initialization until Configurar succeeds; afterwards
  // it would overwrite the width chosen for the model.
  return (configurado_ ? Bytes() : ComandoConfiguracaoDaruma('1')) + TZeltPosPrinterClass::ComandoInicializa();
}

void TZeltEscDaruma::Configurar() {
  // Cleared first, so that an early return or an exception below leaves ComandoInicializa sending
  // the default setting.
  configurado_ = false;
  if (!PosPrinter.PortAnswersAtOnce()) return;
  const std::string info = LerInfo();
  // If the printer does not report its columns, the current value stays.
  PosPrinter.ColunasFonteNormal = InfoNumber(info, "Colunas", PosPrinter.ColunasFonteNormal);
  // A missing model reads as 0 and so counts as older.
  const bool older = InfoNumber(info, "Modelo", 0) <= kLastOlderModel;
  // Newer models take the ratio of a freshly built TZeltPosRazaoColunaFonte, which also undoes an
  // older ratio left by an earlier call.
  RazaoColunaFonte.Condensada = older ? kOlderCondensedRatio : TZeltPosRazaoColunaFonte().Condensada;
  PosPrinter.SendToPort(ComandoConfiguracaoDaruma(older ? '1' : '0'));
  configurado_ = true;
}

void TZeltEscDaruma::LerStatus(TZeltPosPrinterStatus& status) {
  ReadingStatus(status, [&] {
    DecodeStatus(PosPrinter.TxRx(Hex("05")), kFirstStatus, status);
    DecodeStatus(PosPrinter.TxRx(Hex("1D 05")), kSecondStatus, status);
  });
}

std::string TZeltEscDaruma::LerInfo() {
  // Assigning replaces the entries of an earlier call, so repeated calls do not pile up.
  Info = {"Fabricante=Daruma"};
  AdicionarInfo("Firmware", AskUntil(PosPrinter, "1B C7", '\r'));
  AdicionarInfo("Modelo", AskUntil(PosPrinter, "1B C3", '\r'));
  if (const Bytes settings = AskUntil(PosPrinter, "1B E5", '\r'); !settings.empty()) {
    const BytesView width = Slice(settings, 11, 1);
    AdicionarInfo(kInfoGuilhotina, Slice(settings, 8, 1));
    // The character at index 11 picks the columns: "1" gives 52, "2" gives 34, and anything else
    // gives 48.
    AdicionarInfo("Colunas", width == "1" ? "52" : width == "2" ? "34" : "48");
    AdicionarInfo("CodPage", Slice(settings, 39, 1));
  }
  return JoinLines(Info);
}

// The sequence is fixed, so the key codes in ConfigLogo have no effect here.
Bytes TZeltEscDaruma::ComandoLogo() { return Hex("16 08 16 09"); }

}  // namespace zelt
