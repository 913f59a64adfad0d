/*
 * Builds ESC/POS commands and decodes the answers for status, printer data and cheque reading.
 * Styles listed in print_mode_styles_ are sent together as one byte computed from
 * PosPrinter.FonteStatus, while other styles go through the base class. Pictures and logos have
 * two command families, chosen by whether KeyCode2 is zero. Cheque reading takes two steps:
 * ComandoLerCMC7 gives the command that starts it, and LeituraCheque later fetches and trims the
 * band.
 */
#include "printing/dialects/esc_pos_epson.h"

#include <algorithm>

#include "printing/dialects/commands.h"

namespace zelt {
namespace {

using namespace escpos;
using enum TZeltPosTipoFonte;
using enum TZeltPosTipoStatus;
using enum TZeltPosPaginaCodigo;

constexpr CodeTable kCodeTables[] = {{pc437, 0}, {pc850, 2}, {pc852, 18}, {pc860, 3}, {pc1252, 16}};

struct PrintModeBit {
  TZeltPosTipoFonte style;
  int mask;
};

// Condensed and font B share one bit. A row takes effect only if its style is also in
// print_mode_styles_, which is how a derived dialect enables italic or font B.
constexpr PrintModeBit kPrintModeBits[] = {{ftCondensado, 0x01},  {ftFonteB, 0x01},    {ftNegrito, 0x08},
                                           {ftAlturaDupla, 0x10}, {ftExpandido, 0x20}, {ftItalico, 0x40},
                                           {ftSublinhado, 0x80}};

// The drawer bit is inverted: an answer of 0x12 has 0x04 clear and so reports stGavetaAberta.
constexpr StatusBit kPrinterStatus[] = {
    {0x04, kClear, stGavetaAberta}, {0x08, kSet, stOffLine}, {0x20, kSet, stErro}, {0x40, kSet, stImprimindo}};
constexpr StatusBit kOfflineCause[] = {
    {0x04, kSet, stTampaAberta}, {0x08, kSet, stImprimindo}, {0x20, kSet, stSemPapel}, {0x40, kSet, stErro}};
constexpr StatusBit kPaperStatus[] = {{0x0C, kSet, stPoucoPapel}, {0x60, kSet, stSemPapel}};
constexpr StatusBit kSlipStatus[] = {
    {0x04, kClear, stSlip}, {0x08, kSet, stAguardandoSlip}, {0x20, kClear, stTOF}, {0x40, kClear, stBOF}};
// Differs from kSlipStatus in the first row alone, which reports stMICR in place of stSlip.
constexpr StatusBit kMicrStatus[] = {
    {0x04, kClear, stMICR}, {0x08, kSet, stAguardandoSlip}, {0x20, kClear, stTOF}, {0x40, kClear, stBOF}};

// A function of the graphics command, in its long form when two length bytes are not enough.
Bytes Graphics(const Bytes& body) {
  // 65535 is the largest size that two bytes hold. A body of 65536 bytes takes the long form, with
  // its length sent as 00 00 01 00.
  if (body.size() <= 0xFFFF) return Hex("1D 28 4C") + Word(body.size()) + body;
  return Hex("1D 38 4C") + InteiroParaBytesLE(static_cast<std::int64_t>(body.size()), 4) + body;
}

Bytes Size(const Raster& image) { return ImageCount(image.width) + ImageCount(image.height); }

// The wait is counted in tenths of a second, in one byte.
Bytes ComandoEsperaCheque(int segundos) {
  // Clamping keeps the count within one byte: 10 seconds give 100, while 30 would give 300 and are
  // cut to 255, or 25.5 seconds.
  return Hex("1B 3D 01 1B 66 00") + Byte(std::clamp(segundos * 10, 0, 255)) + Hex("1B 4A 00");
}

// The band without the header and the status byte that some printers put in front of it.
BytesView MagneticBand(BytesView answer) {
  // An answer that starts with '=' has no header and is the band already.
  if (answer.starts_with('=')) return answer;
  // The header length includes the status byte: '_' plus status is 2, and "7*" plus status is 3.
  const std::size_t header = answer.starts_with('_') ? 2 : answer.starts_with("7*") ? 3 : 0;
  // The last header byte is the status. An unknown header, a cut-off answer or bit 5 set in the
  // status gives an empty band.
  if (header == 0 || answer.size() < header || TestarBit(answer[header - 1], 5)) return {};
  return answer.substr(header);
}

}  // namespace

// Italic and font B are left out of the print-mode styles, although kPrintModeBits has masks for
// them; derived constructors add them where wanted.
TZeltEscPosEpson::TZeltEscPosEpson(PrinterContext& owner)
    : TZeltPosPrinterClass(owner),
      print_mode_styles_{ftCondensado, ftExpandido, ftNegrito, ftSublinhado, ftAlturaDupla} {
  ModeloStr = "EscPosEpson";
  // Double width and double height share the command 1D 21, and switching either off sends 1D 21
  // 00, which clears both. ComandoFonte avoids this by sending these two styles in the print mode.
  Cmd = {
      .Zera = Hex("1B 40"),
      .EspacoEntreLinhas = Hex("1B 33"),
      .EspacoEntreLinhasPadrao = Hex("1B 32"),
      .LigaNegrito = Hex("1B 45 01"),
      .DesligaNegrito = Hex("1B 45 00"),
      .LigaExpandido = Hex("1D 21 10"),
      .DesligaExpandido = Hex("1D 21 00"),
      .LigaAlturaDupla = Hex("1D 21 01"),
      .DesligaAlturaDupla = Hex("1D 21 00"),
      .LigaSublinhado = Hex("1B 2D 01"),
      .DesligaSublinhado = Hex("1B 2D 00"),
      .LigaCondensado = Hex("0F"),
      .DesligaCondensado = Hex("12"),
      .LigaInvertido = Hex("1D 42 01"),
      .DesligaInvertido = Hex("1D 42 00"),
      .FonteNormal = Hex("1B 21 00"),
      .FonteA = Hex("1B 4D 00"),
      .FonteB = Hex("1B 4D 01"),
      .AlinhadoEsquerda = Hex("1B 61 00"),
      .AlinhadoDireita = Hex("1B 61 02"),
      .AlinhadoCentro = Hex("1B 61 01"),
      .Beep = Hex("1B 28 41 05 00 61 64 01 32 32"),
      .CorteTotal = Hex("1D 56 00"),
      .CorteParcial = Hex("1D 56 01"),
      .LigaModoPagina = Hex("1B 4C"),
      .DesligaModoPagina = Hex("1B 53"),
      .ImprimePagina = Hex("1B 0C"),
  };
  TagsNaoSuportadas = {"<msi>", "<i>", "</i>"};
}

Bytes TZeltEscPosEpson::ComandoCodBarras(std::string_view tag, BytesView codigo) {
  return ComandoCodBarrasEscPos(tag, codigo, PosPrinter.ConfigBarras);
}

Bytes TZeltEscPosEpson::ComandoQrCode(BytesView codigo) {
  const TZeltConfigQRCode& config = PosPrinter.ConfigQRCode;
  // The type goes as an ASCII digit, so type 2 is sent as '2', and it must come before QrBody,
  // which carries the code itself.
  return QrFunction('A', Byte('0' + config.Tipo()) + Byte(0)) + QrBody(config, codigo);
}

Bytes TZeltEscPosEpson::ComandoPaginaCodigo(TZeltPosPaginaCodigo pagina) {
  return SelectCodeTable(kCodeTables, pagina);
}

Bytes TZeltEscPosEpson::ComandoGaveta(int num_gaveta) {
  const TZeltConfigGaveta& config = PosPrinter.ConfigGaveta;
  // The connector is 0 or 1: drawer 2 and above gives 1, anything lower gives 0.
  return Hex("1B 70") + Byte(num_gaveta >= 2 ? 1 : 0) + Byte(config.TempoON) + Byte(config.TempoOFF);
}

Bytes TZeltEscPosEpson::ComandoFonte(TZeltPosTipoFonte tipo, bool ligar) {
  if (!print_mode_styles_.Has(tipo)) return TZeltPosPrinterClass::ComandoFonte(tipo, ligar);
  // Works on a copy with the requested change applied, so FonteStatus itself is not altered here.
  TZeltPosFonte styles = PosPrinter.FonteStatus;
  styles.Set(tipo, ligar);

  int mode = 0;
  for (const PrintModeBit& bit : kPrintModeBits) {
    // With expanded already on, switching bold on gives 0x20 | 0x08 = 0x28, so the command becomes
    // 1B 21 28 and keeps both.
    if (styles.Has(bit.style) && print_mode_styles_.Has(bit.style)) mode |= bit.mask;
  }
  // The print mode switches off the styles that it does not carry.
  Bytes command = Hex("1B 21") + Byte(mode);
  if (styles.Has(ftInvertido)) command += Cmd.LigaInvertido;
  if (styles.Has(ftItalico) && !print_mode_styles_.Has(ftItalico)) command += Cmd.LigaItalico;
  return command;
}

Bytes TZeltEscPosEpson::ComandoConfiguraModoPagina() {
  const TZeltConfigModoPagina& page = PosPrinter.ConfigModoPagina;
  // Indexed by the ordinal of Direcao, so 1 is sent as 3 and 3 as 1. The order must follow that
  // enumeration.
  constexpr int kDirections[] = {0, 3, 2, 1};
  const auto direction = static_cast<std::size_t>(page.Direcao);
  // An ordinal outside the table falls back to 0; a negative one turns into a huge unsigned value
  // and fails the same test.
  return Hex("1B 54") + Byte(direction < std::size(kDirections) ? kDirections[direction] : 0) +
         ComandoEspacoEntreLinhas(page.EspacoEntreLinhas) + Hex("1B 57") + Word(page.Esquerda) + Word(page.Topo) +
         Word(page.Largura) + Word(page.Altura);
}

Bytes TZeltEscPosEpson::ComandoPosicionaModoPagina(TPoint point) {
  return Hex("1B 24") + Word(point.X) + Hex("1D 24") + Word(point.Y);
}

Bytes TZeltEscPosEpson::ComandoCarregaCheque(bool ler_cmc7, std::uint8_t segundos_espera) {
  // segundos_espera applies when the band is not read. With ler_cmc7 set, ComandoLerCMC7 sends its
  // own wait, here 0.
  return (ler_cmc7 ? ComandoLerCMC7(0) : ComandoEsperaCheque(segundos_espera)) +
         Hex("1D 28 47 02 00 30 04 1D 28 47 02 00 54 01");
}

Bytes TZeltEscPosEpson::ComandoEjetarCheque() {
  // Page mode is left before the eject command and the form feed are sent.
  return Hex("10 05 03 18") + Cmd.DesligaModoPagina + Hex("1C 61 32") + Cmd.PuloDePagina;
}

Bytes TZeltEscPosEpson::ComandoLerCMC7(std::uint8_t segundos_espera) {
  return ComandoEsperaCheque(segundos_espera) + Hex("1C 28 66 08 00 00 FF 01 01 02 01 03 00 1C 61 30 01");
}

Bytes TZeltEscPosEpson::LeituraCheque() {
  // Waits for at least 2000, even when the port's own timeout is shorter; a longer one is kept.
  const Bytes answer = PosPrinter.TxRx(Hex("1C 62"), 0, std::max(PosPrinter.PortTimeOut(), 2000), true);
  const Bytes band = ReplaceAll(TrimView(MagneticBand(answer)), " ", "");
  // Whatever precedes the first '=' is dropped, so a band of "0=12 3" comes out as "=123". Without
  // a '=' the band is returned as it is, possibly empty.
  const std::size_t start = band.find('=');
  return start == band.npos ? band : band.substr(start);
}

void TZeltEscPosEpson::LerStatus(TZeltPosPrinterStatus& status) {
  ReadingStatus(status, [&] {
    // The port is activated before the first real-time query goes out.
    PosPrinter.Ativar();
    DecodeStatus(PosPrinter.TxRx(Hex("10 04 01")), kPrinterStatus, status);
    DecodeStatus(PosPrinter.TxRx(Hex("10 04 02")), kOfflineCause, status);
    DecodeStatus(PosPrinter.TxRx(Hex("10 04 04")), kPaperStatus, status);
    // The slip and MICR queries go out just when TemCheque() gives 1. This return leaves the
    // lambda, not LerStatus, so ReadingStatus still gets control back.
    if (PosPrinter.TemCheque() != 1) return;
    DecodeStatus(PosPrinter.TxRx(Hex("10 04 05")), kSlipStatus, status);
    DecodeStatus(PosPrinter.TxRx(Hex("10 04 08 01")), kMicrStatus, status);
  });
}

std::string TZeltEscPosEpson::LerInfo() {
  Info.clear();
  AdicionarInfo("Fabricante", AskUntil(PosPrinter, "1D 49 42"));
  AdicionarInfo("Firmware", AskUntil(PosPrinter, "1D 49 41"));
  AdicionarInfo("Modelo", AskUntil(PosPrinter, "1D 49 43"));
  const Bytes serial = AskUntil(PosPrinter, "1D 49 44");
  // The first try expects a terminated answer. If it yields nothing, the same query is repeated
  // without waiting for a terminator.
  AdicionarInfo("Serial", serial.empty() ? Ask(PosPrinter, "1D 49 44") : serial);
  // One byte describes the hardware, and cheque and MICR support share its bit 3. Without an
  // answer all four entries are left out.
  if (const Bytes type = Ask(PosPrinter, "1D 49 32", 1); !type.empty()) {
    AdicionarInfoLogica(kInfoGuilhotina, TestarBit(type[0], 1));
    AdicionarInfoLogica(kInfoCheque, TestarBit(type[0], 3));
    AdicionarInfoLogica(kInfoMICR, TestarBit(type[0], 3));
    AdicionarInfoLogica(kInfoAutenticacao, TestarBit(type[0], 6));
  }
  return JoinLines(Info);
}

Bytes TZeltEscPosEpson::ComandoImprimirImagemRasterStr(const Raster& image) {
  // KeyCode2 decides here as well, so a logo setting also selects how ordinary pictures are
  // printed.
  if (UsesLegacyLogos()) return ComandoImprimirImagemColunas(*this, image, true);
  // The first function loads the picture into the printer's buffer, and the second prints it;
  // without the second nothing would appear.
  return Graphics("0p0" + Hex("01 01 31") + Size(image) + image.data) + Graphics("02");
}

Bytes TZeltEscPosEpson::ComandoLogo() {
  const TZeltConfigLogo& logo = PosPrinter.ConfigLogo;
  if (UsesLegacyLogos()) return ComandoLogoLegado(ConverterKeyCode(logo.KeyCode1), logo);
  return Graphics("0E" + CheckedKeyCodes() + Byte(logo.FatorX) + Byte(logo.FatorY));
}

Bytes TZeltEscPosEpson::ComandoGravarLogoRasterStr(const Raster& image) {
  if (UsesLegacyLogos()) return ComandoGravarLogoLegado(image, ConverterKeyCode(PosPrinter.ConfigLogo.KeyCode1));
  return Graphics("0C0" + CheckedKeyCodes() + Byte(1) + Size(image) + "1" + image.data + Byte(1));
}

Bytes TZeltEscPosEpson::ComandoApagarLogo() {
  // The older commands have no erase of their own here, so an empty logo is stored under the same
  // code.
  if (UsesLegacyLogos()) return ComandoGravarLogoLegado(EmptyLogo(), ConverterKeyCode(PosPrinter.ConfigLogo.KeyCode1));
  return Graphics("0B" + CheckedKeyCodes());
}

void TZeltEscPosEpson::VerificarKeyCodes() {
  ValidarFaixaKeyCode(PosPrinter.ConfigLogo.KeyCode1, "KeyCode1");
  ValidarFaixaKeyCode(PosPrinter.ConfigLogo.KeyCode2, "KeyCode2");
}

Bytes TZeltEscPosEpson::CheckedKeyCodes() {
  // A virtual call, so a derived dialect's own rule is applied before the codes go into a command.
  VerificarKeyCodes();
  return Byte(PosPrinter.ConfigLogo.KeyCode1) + Byte(PosPrinter.ConfigLogo.KeyCode2);
}

}  // namespace zelt
