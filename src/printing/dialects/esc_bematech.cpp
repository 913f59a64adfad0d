/*
 * Builds the byte sequences of the Bematech command set and decodes what the printers answer. The
 * constructor fills the inherited Cmd table with the fixed sequences, and the Comando methods
 * return bytes computed from the settings in PosPrinter without sending them. LerStatus and
 * LerInfo do talk to the printer, and both use the same extended status query. The Elgin class
 * builds on the Bematech one and replaces its QR code, drawer and status handling.
 */
#include "printing/dialects/esc_bematech.h"

#include "printing/dialects/commands.h"

namespace zelt {
namespace {

using namespace escpos;
using enum TZeltPosTipoStatus;
using enum TZeltPosPaginaCodigo;

// The numbers belong to this command set and cannot be shared with other dialects: pc860 is 4 here
// but 3 in the Epson table.
constexpr CodeTable kCodeTables[] = {{pc437, 3}, {pc850, 2}, {pc860, 4}, {pcUTF8, 8}};

constexpr std::string_view kExtendedStatusQuery = "1D F8 31";
constexpr int kExtendedStatusSize = 5;

// The last number is the index of the answer byte, and kClear reports the status when the bit is
// 0. A second byte of 0x90 therefore reports nothing, while 0x00 reports both stGavetaAberta and
// stTampaAberta.
constexpr StatusBit kExtendedStatus[] = {
    {0x04, kSet, stImprimindo, 0}, {0x08, kSet, stOffLine, 0},  {0x10, kSet, stImprimindo, 0},
    {0x02, kSet, stPoucoPapel, 1}, {0x04, kSet, stSemPapel, 1}, {0x10, kClear, stGavetaAberta, 1},
    {0x20, kSet, stSemPapel, 1},   {0x40, kSet, stErro, 1},     {0x80, kClear, stTampaAberta, 1}};

// Two of these bits work in reverse: an answer of 0x09 reports nothing, while 0x00 reports
// stOffLine and stTampaAberta.
constexpr StatusBit kElginStatus[] = {{0x01, kClear, stOffLine},
                                      {0x02, kSet, stSemPapel},
                                      {0x04, kSet, stGavetaAberta},
                                      {0x08, kClear, stTampaAberta},
                                      {0x10, kSet, stPoucoPapel}};

// The drawer commands here carry a single time, so the longer of the two settings is sent: 50 and
// 200 give 200.
Bytes PulseTime(const TZeltConfigGaveta& config) { return Byte(std::max(config.TempoON, config.TempoOFF)); }

}  // namespace

TZeltEscBematech::TZeltEscBematech(PrinterContext& owner) : TZeltPosPrinterClass(owner) {
  ModeloStr = "EscBematech";
  // The whole table is replaced, so a field not named here takes its default. FonteNormal ends
  // with the bytes of DesligaCondensado and DesligaItalico, so going back to the normal font also
  // drops those two styles.
  Cmd = {
      .Zera = Hex("1B 40"),
      .EspacoEntreLinhas = Hex("1B 33"),
      .EspacoEntreLinhasPadrao = Hex("1B 32"),
      .LigaNegrito = Hex("1B 45"),
      .DesligaNegrito = Hex("1B 46"),
      .LigaExpandido = Hex("1B 57 01"),
      .DesligaExpandido = Hex("1B 57 00"),
      .LigaAlturaDupla = Hex("1B 64 01"),
      .DesligaAlturaDupla = Hex("1B 64 00"),
      .LigaSublinhado = Hex("1B 2D 01"),
      .DesligaSublinhado = Hex("1B 2D 00"),
      .LigaItalico = Hex("1B 34"),
      .DesligaItalico = Hex("1B 35"),
      .LigaCondensado = Hex("1B 0F"),
      .DesligaCondensado = Hex("1B 48"),
      .FonteNormal = Hex("1B 21 00 1B 48 1B 35"),
      .FonteA = Hex("1B 48"),
      .FonteB = Hex("1B 0F"),
      .AlinhadoEsquerda = Hex("1B 61 00"),
      .AlinhadoDireita = Hex("1B 61 02"),
      .AlinhadoCentro = Hex("1B 61 01"),
      .Beep = Hex("1B 28 41 04 00 01 02 01 00"),
      .CorteTotal = Hex("1B 77"),
      .CorteParcial = Hex("1B 6D"),
  };
  TagsNaoSuportadas = {"<msi>", "<code128c>", "<mp>"};
}

Bytes TZeltEscBematech::ComandoCodBarras(std::string_view tag, BytesView codigo) {
  return ComandoCodBarrasSemSubSet(tag, codigo, PosPrinter.ConfigBarras);
}

Bytes TZeltEscBematech::ComandoQrCode(BytesView codigo) {
  const TZeltConfigQRCode& config = PosPrinter.ConfigQRCode;
  // The module width is doubled, so a setting of 4 goes out as 8.
  return Hex("1D 6B 51") + Byte(config.ErrorLevel()) + Byte(config.LarguraModulo() * 2) + Hex("00 01") +
         QrCodeCounted(codigo);
}

Bytes TZeltEscBematech::ComandoPaginaCodigo(TZeltPosPaginaCodigo pagina) {
  return SelectCodeTable(kCodeTables, pagina);
}

Bytes TZeltEscBematech::ComandoGaveta(int num_gaveta) {
  // Any number below 2, zero included, opens the first drawer, and 2 or more opens the second.
  return Hex(num_gaveta >= 2 ? "1B 80" : "1B 76") + PulseTime(PosPrinter.ConfigGaveta);
}

// The prefix has to precede the base sequence, so that the reset and whatever follows it arrive
// after the prefix has been handled.
Bytes TZeltEscBematech::ComandoInicializa() { return Hex("1D F9 20 00") + TZeltPosPrinterClass::ComandoInicializa(); }

void TZeltEscBematech::LerStatus(TZeltPosPrinterStatus& status) {
  ReadingStatus(status, [&] {
    const Bytes answer = PosPrinter.TxRx(Hex(kExtendedStatusQuery), kExtendedStatusSize);
    // Five bytes are requested, but kExtendedStatus looks at indexes 0 and 1 alone, so two are
    // enough to decode.
    if (answer.size() < 2) throw EPosPrinterException("Leitura Status, retorno inválido");
    DecodeStatus(answer, kExtendedStatus, status);
  });
}

std::string TZeltEscBematech::LerInfo() {
  Info.clear();
  AdicionarInfo("Modelo", Ask(PosPrinter, "1D F9 27 00", 10));
  AdicionarInfo("Serial", Ask(PosPrinter, "1D F9 27 01"));
  AdicionarInfo("Firmware", Ask(PosPrinter, "1D F9 27 03", 3));
  const Bytes status = Ask(PosPrinter, kExtendedStatusQuery, kExtendedStatusSize);
  // The cutter flag sits in the third byte and is inverted: a clear bit means that there is a
  // cutter. With a shorter answer the entry is left out instead of being reported as false.
  if (status.size() >= 3) AdicionarInfoLogica(kInfoGuilhotina, !TestarBit(status[2], 2));
  return JoinLines(Info);
}

Bytes TZeltEscBematech::ComandoImprimirImagemRasterStr(const Raster& image) {
  return ComandoImprimirImagemColunas(*this, image, true);
}

Bytes TZeltEscBematech::ComandoLogo() {
  const TZeltConfigLogo& logo = PosPrinter.ConfigLogo;
  // With KeyCode2 at zero, KeyCode1 alone names the logo; otherwise both codes are joined into one
  // number.
  return ComandoLogoLegado(logo.KeyCode2 == 0 ? ConverterKeyCode(logo.KeyCode1) : KeyCodesAsNumber(logo, 1), logo);
}

Bytes TZeltEscBematech::ComandoGravarLogoRasterStr(const Raster& image) {
  // This check runs before any byte is built, and it covers erasing too, since ComandoApagarLogo
  // comes through here.
  RequireFirstLogo(PosPrinter.ConfigLogo, "Bematech");
  return ComandoGravarLogoLegado(image, PosPrinter.ConfigLogo.KeyCode1);
}

// Erasing is done by storing an empty picture over the logo.
Bytes TZeltEscBematech::ComandoApagarLogo() { return ComandoGravarLogoRasterStr(EmptyLogo()); }

// The parent constructor has already filled Cmd and the unsupported tags, so just the name
// changes.
TZeltEscElgin::TZeltEscElgin(PrinterContext& owner) : TZeltEscBematech(owner) { ModeloStr = "EscElgin"; }

Bytes TZeltEscElgin::ComandoQrCode(BytesView codigo) {
  const TZeltConfigQRCode& config = PosPrinter.ConfigQRCode;
  // The code is closed by a zero byte instead of being preceded by its length, and the level goes
  // as a letter in front of "A,".
  return Hex("1D 6F 00") + Byte(config.LarguraModulo()) + Byte(0) + Byte(config.Tipo()) + Hex("1D 6B 0B") +
         QrLevelLetter(config) + "A," + Bytes(codigo) + Byte(0);
}

// The drawer number is ignored, so each request sends the same command.
Bytes TZeltEscElgin::ComandoGaveta(int /*num_gaveta*/) { return Hex("1B 76 6E") + PulseTime(PosPrinter.ConfigGaveta); }

void TZeltEscElgin::LerStatus(TZeltPosPrinterStatus& status) {
  ReadingStatus(status, [&] { DecodeStatus(PosPrinter.TxRx(Hex("05")), kElginStatus, status); });
}

}  // namespace zelt
