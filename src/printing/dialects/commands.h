// Pieces from which several dialects build their commands and read their answers.
#pragma once

#include <span>

#include "common/bits.h"
#include "printing/pos/dialect.h"

namespace zelt::escpos {

Bytes Hex(std::string_view digits);  // "1B 40", as the printers' manuals write them
inline Bytes Byte(int value) { return Bytes(1, static_cast<char>(value)); }
// Positions and other values in two bytes; a larger one keeps its low bytes.
inline Bytes Word(std::size_t value) { return InteiroParaBytesLE(static_cast<std::uint16_t>(value), 2); }

// How much data follows, in two bytes. Wrapped, a larger count would have the printer take the rest of the data as
// text and commands, so it is refused with the message.
template <class Refusal>
Bytes Count(std::size_t size, const char* message) {
  if (size > 0xFFFF) throw Refusal(message);
  return Word(size);
}
inline Bytes QrCodeCount(std::size_t size) { return Count<EPosPrinterException>(size, "QRCode muito grande"); }
inline Bytes QrCodeCounted(BytesView data) { return QrCodeCount(data.size()).append(data); }
// Also the sizes in dots or columns, which tell the printer how many bytes follow.
inline Bytes ImageCount(std::size_t size) { return Count<EZeltImage>(size, "Imagem muito grande"); }

// A setting in which 0 stands for the default.
inline int SettingWithin(int value, int fallback, int lowest, int highest) {
  return value == 0 ? fallback : std::clamp(value, lowest, highest);
}

// One function of the QR-code command: `lead` is GS, or ESC on some printers.
Bytes QrFunction(char function, BytesView parameters, char lead = '\x1D');
// Module size, error level, data, print: what follows the choice of the model.
Bytes QrBody(const TZeltConfigQRCode& config, BytesView codigo, char lead = '\x1D');
inline char QrLevelLetter(const TZeltConfigQRCode& config) { return "LMQH"[config.ErrorLevel()]; }

// ESC t with the page's number; nothing for a page that is not listed.
struct CodeTable {
  TZeltPosPaginaCodigo pagina;
  int number;
};
Bytes SelectCodeTable(std::span<const CodeTable> tables, TZeltPosPaginaCodigo pagina);

// A tag that is no bar code of the command set gives the data back.
Bytes ComandoCodBarrasEscPos(std::string_view tag, BytesView codigo, const TZeltECFConfigBarras& config);
// For printers that choose the Code 128 subset by themselves.
Bytes ComandoCodBarrasSemSubSet(std::string_view tag, BytesView codigo, const TZeltECFConfigBarras& config);

Bytes ComandoImprimirImagemColunas(TZeltPosPrinterClass& dialect, const Raster& image, bool pular_linha);

// The older logos, known by a number.
Bytes ComandoLogoLegado(int number, const TZeltConfigLogo& config);
Bytes ComandoGravarLogoLegado(const Raster& image, int key_code);
inline Raster EmptyLogo() { return {.width = 1, .height = 1}; }
int ConverterKeyCode(int key_code);                                 // the character of a digit becomes its value
int KeyCodesAsNumber(const TZeltConfigLogo& config, int fallback);  // '0' and '7' give 7
void ValidarFaixaKeyCode(int valor, std::string_view nome);
void RequireFirstLogo(const TZeltConfigLogo& config, std::string_view printer_name);

// A flag is raised when the bits of the mask are all set, or all clear.
struct StatusBit {
  std::uint8_t mask;
  bool set;
  TZeltPosTipoStatus flag;
  std::size_t byte = 0;
};
inline constexpr bool kSet = true;
inline constexpr bool kClear = false;
// Bytes that the answer lacks are skipped.
void DecodeStatus(BytesView answer, std::span<const StatusBit> bits, TZeltPosPrinterStatus& status);

// Runs the status queries; a failure ends them and becomes stErroLeitura.
template <class Queries>
void ReadingStatus(TZeltPosPrinterStatus& status, Queries queries) {
  try {
    queries();
  } catch (const std::exception&) {
    status.Set(TZeltPosTipoStatus::stErroLeitura);
  }
}

// Information queries, written in hexadecimal. One that fails has an empty answer.
Bytes Ask(PrinterContext& printer, std::string_view query, std::uint8_t count = 0);
Bytes AskUntil(PrinterContext& printer, std::string_view query, char terminator = '\0');

}  // namespace zelt::escpos
