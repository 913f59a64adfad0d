#include "printing/dialects/commands.h"

#include "common/encoding.h"
#include "common/text.h"

namespace zelt::escpos {
namespace {

constexpr int kCode128 = 73;
constexpr std::size_t kSubsetPrefixSize = 2;

struct Symbology {
  std::string_view tag;
  int type;
  std::string_view subset;
};

constexpr Symbology kSymbologies[] = {
    {"<upca>", 65},
    {"<upce>", 66},
    {"<ean13>", 67},
    {"<ean8>", 68},
    {"<code39>", 69},
    {"<inter>", 70},
    {"<codabar>", 71},
    {"<code93>", 72},
    {"<code128>", kCode128, "{B"},
    {"<code128a>", kCode128, "{A"},
    {"<code128b>", kCode128, "{B"},
    {"<code128c>", kCode128, "{C"},
    {"<msi>", 82},
};

const Symbology* FindSymbology(std::string_view tag) {
  for (const Symbology& symbology : kSymbologies) {
    if (symbology.tag == tag) return &symbology;
  }
  return nullptr;
}

Bytes BarCode(int type, BytesView data, const TZeltECFConfigBarras& config) {
  data = data.substr(0, 255);                                                // the length is one byte
  return Hex("1D 77") + Byte(SettingWithin(config.LarguraLinha, 2, 1, 4)) +  //
         Hex("1D 68") + Byte(SettingWithin(config.Altura, 50, 1, 255)) +     //
         Hex("1D 48") + Byte(config.MostrarCodigo ? 2 : 0) +                 //
         Hex("1D 6B") + Byte(type) + Byte(static_cast<int>(data.size())) + Bytes(data);
}

Bytes DigitPairs(BytesView codigo) {
  std::string digits = FiltrarDigitos(codigo);
  if (digits.size() % 2 != 0) digits.insert(0, 1, '0');
  Bytes pairs;
  for (std::size_t i = 0; i < digits.size(); i += 2) pairs += Byte(StrToInt(digits.substr(i, 2)));
  return pairs;
}

Bytes TryQuery(PrinterContext& printer, std::string_view query, std::uint8_t count, bool terminated) {
  try {
    return printer.TxRx(Hex(query), count, 0, terminated);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

Bytes Hex(std::string_view digits) { return HexParaBytes(ReplaceAll(digits, " ", "")); }

Bytes QrFunction(char function, BytesView parameters, char lead) {
  return Byte(lead) + "(k" + QrCodeCounted(Bytes{'1', function}.append(parameters));
}

Bytes QrBody(const TZeltConfigQRCode& config, BytesView codigo, char lead) {
  return QrFunction('C', Byte(config.LarguraModulo()), lead) + QrFunction('E', Byte('0' + config.ErrorLevel()), lead) +
         QrFunction('P', "0" + Bytes(codigo), lead) + QrFunction('Q', "0", lead);
}

Bytes SelectCodeTable(std::span<const CodeTable> tables, TZeltPosPaginaCodigo pagina) {
  for (const CodeTable& table : tables) {
    if (table.pagina == pagina) return Hex("1B 74") + Byte(table.number);
  }
  return {};
}

Bytes ComandoCodBarrasEscPos(std::string_view tag, BytesView codigo, const TZeltECFConfigBarras& config) {
  const Symbology* symbology = FindSymbology(tag);
  if (!symbology) return Bytes(codigo);
  Bytes data = tag == "<code128c>" ? DigitPairs(codigo) : Bytes(codigo);
  if (!data.starts_with('{')) data.insert(0, symbology->subset);
  return BarCode(symbology->type, data, config);
}

Bytes ComandoCodBarrasSemSubSet(std::string_view tag, BytesView codigo, const TZeltECFConfigBarras& config) {
  const Symbology* symbology = FindSymbology(tag);
  if (!symbology || symbology->type != kCode128) return ComandoCodBarrasEscPos(tag, codigo, config);
  return BarCode(kCode128, codigo.starts_with('{') ? Slice(codigo, kSubsetPrefixSize) : codigo, config);
}

Bytes ComandoImprimirImagemColunas(TZeltPosPrinterClass& dialect, const Raster& image, bool pular_linha) {
  Bytes command = dialect.ComandoEspacoEntreLinhas(16);
  constexpr int kBytesPerColumn = 3;
  // Every band is as wide as the image in whole bytes; a count short of that would print the rest as text and commands.
  const Bytes columns = ImageCount((std::max(image.width, 0) + 7) / 8 * 8);
  for (const Bytes& band : RasterParaColunas(image.data, image.width, kBytesPerColumn)) {
    command += Hex("1B 2A 21") + columns + band;
    if (pular_linha) command += '\n';
  }
  return command + dialect.ComandoEspacoEntreLinhas(dialect.PosPrinter.EspacoEntreLinhas);
}

Bytes ComandoLogoLegado(int number, const TZeltConfigLogo& config) {
  return Hex("1C 70") + Byte(number) + Byte((config.FatorX > 1 ? 1 : 0) + (config.FatorY > 1 ? 2 : 0));
}

Bytes ComandoGravarLogoLegado(const Raster& image, int key_code) {
  if (key_code != 1) {
    throw EPosPrinterException("ZeltPosPrinter gravando Logo em modo Legado (FS q), somente aceita a posição \"1\"");
  }
  const std::size_t bytes_per_column = (std::max(image.height, 0) + 7) / 8;
  const Bytes header = Hex("1C 71 01") + ImageCount(image.width) + ImageCount(bytes_per_column);
  Bytes data = Join(RasterParaColunas(image.data, image.width, 0), "");
  data.resize(std::max(data.size(), image.width * bytes_per_column * 8));
  return header + data;
}

int ConverterKeyCode(int key_code) { return key_code >= '0' && key_code <= '9' ? key_code - '0' : key_code; }

int KeyCodesAsNumber(const TZeltConfigLogo& config, int fallback) {
  const Bytes text = Byte(config.KeyCode1) + Byte(config.KeyCode2);
  return EhNumero(text) ? StrToInt(text) : fallback;
}

void ValidarFaixaKeyCode(int valor, std::string_view nome) {
  if (valor < 32 || valor > 126) throw EPosPrinterException(std::string(nome) + " deve estar entre 32 a 126");
}

void RequireFirstLogo(const TZeltConfigLogo& config, std::string_view printer_name) {
  if (config.KeyCode1 != 1 || config.KeyCode2 != 0) {
    throw EPosPrinterException(std::string(printer_name) + " apenas aceitas KeyCode1=1, KeyCode2=0");
  }
}

void DecodeStatus(BytesView answer, std::span<const StatusBit> bits, TZeltPosPrinterStatus& status) {
  for (const StatusBit& bit : bits) {
    if (bit.byte < answer.size() && (answer[bit.byte] & bit.mask) == (bit.set ? bit.mask : 0)) status.Set(bit.flag);
  }
}

Bytes Ask(PrinterContext& printer, std::string_view query, std::uint8_t count) {
  return TryQuery(printer, query, count, false);
}

Bytes AskUntil(PrinterContext& printer, std::string_view query, char terminator) {
  return TryQuery(printer, query, static_cast<std::uint8_t>(terminator), true);
}

}  // namespace zelt::escpos
