/*
 * Adapts the Epson dialect to other makers' printers. Each constructor runs after the Epson one
 * and edits what that left behind: it replaces or empties entries in Cmd, extends
 * print_mode_styles_ and adds or removes unsupported tags. Overrides then cover the commands whose
 * bytes differ, and what is not overridden keeps the Epson form. A change in the Epson class
 * therefore reaches these dialects too.
 */
#include "printing/dialects/esc_pos_variants.h"

#include "common/encoding.h"
#include "printing/dialects/commands.h"

namespace zelt {
namespace {

using namespace escpos;
using enum TZeltPosTipoFonte;
using enum TZeltPosTipoStatus;

// Two bytes, 1C 2E. While Kanji mode is on, a printer may take pairs of high bytes as one
// character, which would spoil accented letters from a code table.
constexpr std::string_view kKanjiModeOff = "\x1C.";

// Two bits lead to each status, so either one of the pair is enough to report it.
constexpr StatusBit kStarPaper[] = {
    {0x01, kSet, stPoucoPapel}, {0x02, kSet, stPoucoPapel}, {0x04, kSet, stSemPapel}, {0x08, kSet, stSemPapel}};
constexpr StatusBit kStarDrawer[] = {{0x01, kSet, stGavetaAberta}};

// Adds to the parent's list and does not replace it, so the tags that Epson refuses stay refused.
void Unsupported(TZeltPosPrinterClass& dialect, std::initializer_list<const char*> tags) {
  dialect.TagsNaoSuportadas.insert(dialect.TagsNaoSuportadas.end(), tags.begin(), tags.end());
}

void WithItalics(TZeltPosPrinterClass& dialect) {
  // The Epson constructor lists both italic tags as unsupported; a dialect that can print italics
  // has to take them out again.
  std::erase_if(dialect.TagsNaoSuportadas, [](std::string_view tag) { return IsOneOf(tag, "<i>", "</i>"); });
}

void WithoutPageMode(TZeltPosPrinterClass& dialect) {
  // The commands are emptied and the tags refused together, so that neither route switches page
  // mode on.
  dialect.Cmd.LigaModoPagina = dialect.Cmd.DesligaModoPagina = dialect.Cmd.ImprimePagina = "";
  Unsupported(dialect, {"<mp>", "</mp>", "</mp_imprimir>", "<mp_direcao>", "<mp_esquerda>", "<mp_topo>", "<mp_largura>",
                        "<mp_altura>", "<mp_espaco>", "</mp_configurar>"});
}

// The first answer tells the series, and a second query the model within it.
std::string CustomModel(PrinterContext& printer) {
  struct Model {
    std::string_view id, name;
  };
  constexpr Model kModels[] = {
      {"02 0A", "K3"}, {"02 29", "Q3X"}, {"02 4F", "Q3X ETH"}, {"BC", "KUBE II"}, {"A6", "KUBE II ETH"}};

  const Bytes series = Ask(printer, "1D 49 01", 1);
  // A series of 8E or FF has a two-byte model id, while "_" and "e" have a one-byte id behind a
  // different query. For example, 8E followed by 02 29 gives "Q3X", and "_" followed by BC gives
  // "KUBE II".
  const bool two_bytes = IsOneOf(series, "\x8E", "\xFF");
  // For any other series no second query is sent, and the series answer itself is shown with its
  // control characters spelled out.
  if (!two_bytes && !IsOneOf(series, "_", "e")) return DescreverControles(series);
  const Bytes id = two_bytes ? Ask(printer, "1D 49 FF", 2) : Ask(printer, "1D 49 05", 1);
  for (const Model& model : kModels) {
    if (id == Hex(model.id)) return std::string(model.name);
  }
  return DescreverControles(id);
}

}  // namespace

TZeltEscDiebold::TZeltEscDiebold(PrinterContext& owner) : TZeltEscPosEpson(owner) {
  ModeloStr = "EscDiebold";
  Cmd.DesligaExpandido = Hex("1B 21 00");
  Cmd.LigaItalico = Hex("1B 34");
  Cmd.DesligaItalico = Hex("1B 35");
  Unsupported(*this, {"<code128c>"});
  WithItalics(*this);
}

Bytes TZeltEscDiebold::ComandoCodBarras(std::string_view tag, BytesView codigo) {
  return ComandoCodBarrasSemSubSet(tag, codigo, PosPrinter.ConfigBarras);
}

Bytes TZeltEscDiebold::ComandoQrCode(BytesView codigo) {
  constexpr char kEsc = '\x1B';
  // Just two positions are sent: "0" for left, and "1" for centre as well as right.
  const bool left = PosPrinter.Alinhamento == TZeltPosTipoAlinhamento::alEsquerda;
  return QrFunction('B', left ? "0" : "1", kEsc) + QrBody(PosPrinter.ConfigQRCode, codigo, kEsc);
}

std::string TZeltEscDiebold::LerInfo() {
  // Nothing is asked of the printer; the maker's name is the whole answer.
  Info = {"Fabricante=Diebold"};
  return JoinLines(Info);
}

Bytes TZeltEscDiebold::ComandoLogo() {
  // The command takes one logo number, capped at 9, so 12 is sent as 9.
  return Hex("1D 30 39") + Byte(std::min(KeyCodesAsNumber(PosPrinter.ConfigLogo, 0), 9));
}

TZeltEscCustomPos::TZeltEscCustomPos(PrinterContext& owner) : TZeltEscPosEpson(owner) {
  ModeloStr = "EscCustomPos";
  Cmd.CorteTotal = Hex("1B 69");
  Cmd.CorteParcial = Hex("1B 6D");
  // With these empty, condensed text depends on the print-mode byte, which ComandoFonte builds.
  Cmd.Beep = Cmd.LigaCondensado = Cmd.DesligaCondensado = "";
  // Cmd has no italic command here, so italic must go in the print mode, as its 0x40 bit.
  print_mode_styles_.Set(ftItalico);
  Unsupported(*this, {"</beep>"});
  WithoutPageMode(*this);
  WithItalics(*this);
}

Bytes TZeltEscCustomPos::ComandoQrCode(BytesView codigo) {
  const TZeltConfigQRCode& config = PosPrinter.ConfigQRCode;
  // Type 2 is sent as 0 and any other type as 1. The settings come first, then 'P' stores the code
  // and 'Q' prints what was stored.
  return QrFunction('A', Byte(config.Tipo() == 2 ? 0 : 1)) +
         QrFunction('B', Byte(std::max(config.LarguraModulo(), 2))) + QrFunction('E', Byte(config.ErrorLevel())) +
         QrFunction('P', "1" + Bytes(codigo)) + QrFunction('Q', "1");
}

std::string TZeltEscCustomPos::LerInfo() {
  Info = {"Fabricante=CUSTOM"};
  AdicionarInfo("Firmware", Ask(PosPrinter, "1D 49 03", 4));
  AdicionarInfo("Modelo", CustomModel(PosPrinter));
  if (const Bytes type = Ask(PosPrinter, "1D 49 02", 1); !type.empty()) {
    AdicionarInfoLogica(kInfoGuilhotina, TestarBit(type[0], 1));
  }
  return JoinLines(Info);
}

Bytes TZeltEscCustomPos::ComandoImprimirImagemRasterStr(const Raster& image) {
  return ComandoImprimirImagemColunas(*this, image, true);
}

Bytes TZeltEscCustomPos::ComandoGravarLogoRasterStr(const Raster& /*image*/) {
  // Storing a logo ends in an exception for any picture, so callers must be ready for it.
  throw EPosPrinterException("Comando GravarLogoRasterStr ainda não suportado na CustomPos");
}

Bytes TZeltEscCustomPos::ComandoApagarLogo() {
  throw EPosPrinterException("Comando ApagarLogo ainda não suportado na CustomPos");
}

// Takes the place of Epson's range check on both codes, and applies when a logo is printed with a
// non-zero KeyCode2.
void TZeltEscCustomPos::VerificarKeyCodes() { RequireFirstLogo(PosPrinter.ConfigLogo, "Custom"); }

TZeltEscPosStar::TZeltEscPosStar(PrinterContext& owner) : TZeltEscPosEpson(owner) {
  ModeloStr = "EscPosStar";
  Cmd.Beep = Hex("1B 1D 07 01 02 05");
}

Bytes TZeltEscPosStar::ComandoPaginaCodigo(TZeltPosPaginaCodigo pagina) {
  // Kanji mode has to be off before the table is chosen, so its prefix comes first.
  return Bytes(kKanjiModeOff) + TZeltEscPosEpson::ComandoPaginaCodigo(pagina);
}

Bytes TZeltEscPosStar::ComandoGaveta(int /*num_gaveta*/) {
  const TZeltConfigGaveta& config = PosPrinter.ConfigGaveta;
  // Integer division scales the time down: 200 becomes 6, and anything below 31 becomes 0. TempoON
  // is not used.
  return Hex("10 14 01") + Byte(config.SinalInvertido ? 1 : 0) + Byte(config.TempoOFF / 31);
}

void TZeltEscPosStar::LerStatus(TZeltPosPrinterStatus& status) {
  ReadingStatus(status, [&] {
    PosPrinter.Ativar();
    DecodeStatus(PosPrinter.TxRx(Hex("1D 72 01")), kStarPaper, status);
    DecodeStatus(PosPrinter.TxRx(Hex("1D 72 02")), kStarDrawer, status);
  });
}

Bytes TZeltEscPosStar::ComandoImprimirImagemRasterStr(const Raster& image) {
  return ComandoImprimirImagemColunas(*this, image, false);
}

TZeltEscZJiang::TZeltEscZJiang(PrinterContext& owner) : TZeltEscPosEpson(owner) {
  ModeloStr = "EscZJiang";
  // Copies the partial cut that the Epson constructor set, so both cuts send 1D 56 01.
  Cmd.CorteTotal = Cmd.CorteParcial;
  Cmd.Beep = Hex("1B 42 01 03");
  WithoutPageMode(*this);
}

Bytes TZeltEscZJiang::ComandoQrCode(BytesView codigo) {
  const TZeltConfigQRCode& config = PosPrinter.ConfigQRCode;
  // The module width is capped at 8, so a setting of 10 is sent as 8.
  return Hex("1B 5A 00") + QrLevelLetter(config) + Byte(std::min(config.LarguraModulo(), 8)) + QrCodeCounted(codigo);
}

void TZeltEscZJiang::VerificarKeyCodes() { RequireFirstLogo(PosPrinter.ConfigLogo, ModeloStr); }

TZeltEscGPrinter::TZeltEscGPrinter(PrinterContext& owner) : TZeltEscPosEpson(owner) {
  ModeloStr = "EscGPrinter";
  Cmd.Beep = Hex("1B 42 01 03");
}

TZeltEscDatecs::TZeltEscDatecs(PrinterContext& owner) : TZeltEscPosEpson(owner) {
  ModeloStr = "EscDatecs";
  Cmd.Beep = Hex("07");
}

Bytes TZeltEscDatecs::ComandoQrCode(BytesView codigo) {
  const TZeltConfigQRCode& config = PosPrinter.ConfigQRCode;
  // Levels start at 1 in this command, so level 0 is sent as 1. The module width is capped at 14.
  return Hex("1D 53 00 1D 51 06") + Byte(std::min(config.LarguraModulo(), 14)) + Byte(config.ErrorLevel() + 1) +
         QrCodeCounted(codigo);
}

std::string TZeltEscDatecs::LerInfo() {
  Info = {"Fabricante=Datecs"};
  const Bytes identity = Ask(PosPrinter, "1B 5A");
  // One identity answer holds both values: the model in the first 22 characters and the firmware
  // in the next 3.
  AdicionarInfo("Firmware", Slice(identity, 22, 3));
  AdicionarInfo("Modelo", Slice(identity, 0, 22));
  AdicionarInfo("Serial", Ask(PosPrinter, "1B 4E"));
  AdicionarInfoLogica(kInfoGuilhotina, false);
  return JoinLines(Info);
}

void TZeltEscDatecs::VerificarKeyCodes() { RequireFirstLogo(PosPrinter.ConfigLogo, ModeloStr); }

TZeltEscSunmi::TZeltEscSunmi(PrinterContext& owner) : TZeltEscPosEpson(owner) {
  ModeloStr = "EscSunmi";
  // Font A is selected right after the reset, so each use of Zera sends 1B 40 1B 4D 00.
  Cmd.Zera += Cmd.FonteA;
  Cmd.Beep = Hex("1B 1D 07 31 02 05");
  Cmd.LigaCondensado = Cmd.DesligaCondensado = "";
  print_mode_styles_.Set(ftItalico);
  // Font B joins condensed on bit 0x01 of the print mode, so either style sets the same bit.
  print_mode_styles_.Set(ftFonteB);
  Unsupported(*this, {"</logo>", "<logo_kc1>", "<logo_kc2>", "<logo_fatorx>", "<logo_fatory>"});
}

Bytes TZeltEscSunmi::ComandoQrCode(BytesView codigo) {
  return QrFunction('A', Hex("00 00")) + QrBody(PosPrinter.ConfigQRCode, codigo);
}

Bytes TZeltEscSunmi::ComandoPaginaCodigo(TZeltPosPaginaCodigo pagina) {
  return Bytes(kKanjiModeOff) + TZeltEscPosEpson::ComandoPaginaCodigo(pagina);
}

std::string TZeltEscSunmi::LerInfo() {
  Info.clear();
  const Bytes firmware = AskUntil(PosPrinter, "1D 49 41");
  // The firmware query doubles as a test that the printer answers: without a reply the result is
  // empty and no further query is sent.
  if (firmware.empty()) return {};
  const Bytes maker = AskUntil(PosPrinter, "1D 49 42");
  const Bytes model = AskUntil(PosPrinter, "1D 49 43");
  AdicionarInfo("Firmware", firmware);
  AdicionarInfo("Fabricante", maker);
  AdicionarInfo("Modelo", model);
  AdicionarInfo("Serial", AskUntil(PosPrinter, "1D 49 44"));
  // The cutter is inferred from the names, ignoring case: the maker must contain "sunmi" and the
  // model "nt", so "SUNMI" with "NT311" counts as having one.
  AdicionarInfoLogica(kInfoGuilhotina, Contains(LowerCase(maker), "sunmi") && Contains(LowerCase(model), "nt"));
  return JoinLines(Info);
}

Bytes TZeltEscSunmi::ComandoImprimirImagemRasterStr(const Raster& image) {
  return ComandoImprimirImagemColunas(*this, image, false);
}

}  // namespace zelt
