/*
 * Builds log lines and appends them to a file, the printer's lines only after a handler has had
 * the chance to take them.
 */
#include "printing/device/device_log.h"

#include "common/date_text.h"
#include "common/encoding.h"
#include "common/files.h"

namespace zelt {

void WriteDeviceLog(const std::string& file, std::string_view text) {
  if (file.empty()) return;
  const std::string time = FormatDateTime("dd/mm hh:nn:ss:zzz", DateTime::Now());
  AcrescentarLinhaArquivo(file, "-- " + time + " " + TextoParaAnsi(text));
}

void WritePrinterLog(const TZeltGravarLog& handler, const std::string& file, std::string_view text,
                     bool describe_controls, bool time_stamp) {
  if (!handler && file.empty()) return;
  const std::string line = describe_controls ? DescreverControles(text) : std::string(text);
  // Stays false unless the handler sets it, so a handler may watch the lines and still let them
  // reach the file.
  bool handled = false;
  if (handler) handler(line, handled);
  if (handled) return;
  time_stamp ? WriteDeviceLog(file, "- " + line) : AcrescentarLinhaArquivo(file, TextoParaAnsi(line));
}

}  // namespace zelt
