// Everything that the printer sends: texts, direct commands, images and logos.
#include <fmt/core.h>

#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/files.h"
#include "platform/clock.h"
#include "printing/pos/pos_printer.h"
#include "printing/pos/tag_text.h"

namespace zelt {
namespace {

using enum TZeltPosTipoStatus;

constexpr platform::Milliseconds kMechanismPause(500);  // for the cutter or the drawer to finish

struct Fault {
  TZeltPosTipoStatus flag;
  const char* text;
};

// The first entry that matches names the exception, so an open cover that also reports missing
// paper is announced as the open cover.
constexpr Fault kFaults[] = {
    {stTampaAberta, "com Tampa Aberta"}, {stSemPapel, "Sem Papel"}, {stOffLine, "Desligada"}, {stErro, "em Erro"}};

// Rewrites each line break as `line_end`. A CR LF pair counts as one break: with "\n" as the line
// end, "a\r\nb\r" becomes "a\nb\n".
Bytes WithLineEnds(BytesView text, BytesView line_end) {
  Bytes result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Steps onto the LF of a pair, so the CR adds no break of its own.
    if (text.substr(i, 2) == kCrLf) ++i;
    result += IsOneOf(text[i], '\r', '\n') ? line_end : text.substr(i, 1);
  }
  return result;
}

const char* SimOuNao(bool value) { return value ? "SIM" : "NAO"; }

// A negative value means "keep the current setting"; 0 is a real value and is stored.
void SetUnlessNegative(std::uint8_t& setting, int value) {
  if (value >= 0) setting = static_cast<std::uint8_t>(value);
}

}  // namespace

// Prints the waiting lines together with `texto`. The stages run in a fixed order: encode for the
// code page, unify the line ends, translate the tags, send. With `copias` at 0 nothing is sent,
// yet the buffer is still emptied.
void TZeltPosPrinter::Imprimir(std::string_view texto, bool pula_linha, bool decodificar_tags, bool codificar_pagina,
                               int copias) {
  // Taking the lines first leaves the buffer empty for the rest of the call, so nothing reached
  // from here can print them a second time. A print that fails does not put them back.
  const Strings lines = Buffer.Take();
  RequireReady();

  const Bytes line_end = PosPrinter().Cmd.PuloDeLinha;
  const std::string buffered = Join(lines, "\n");
  // Without `codificar_pagina`, `texto` is passed on byte for byte, while the buffered lines are
  // still converted.
  Bytes bytes = codificar_pagina ? CodificarPaginaDeCodigo(buffered + std::string(texto), decodificar_tags)
                                 : TextoParaAnsi(buffered).append(texto);
  GravarLog(fmt::format("Imprimir, Copias:{}, DecodificarTags:{}, TraduzirTags:{}", copias, SimOuNao(decodificar_tags),
                        SimOuNao(TraduzirTags())));
  GravarLog(TextoParaAnsi(Join(lines, line_end)) + (codificar_pagina ? TextoParaAnsi(texto) : Bytes(texto)), true);

  // The tags come last, so that no command byte is ever taken for a character or a line end.
  bytes = WithLineEnds(bytes, line_end);
  if (pula_linha) bytes += line_end;
  try {
    // The tags are translated once, before the loop, so style changes are applied a single time
    // and the copies are sent from the same bytes.
    if (decodificar_tags) bytes = DecodificarTexto(std::move(bytes));
    for (int copy = 0; copy < copias; ++copy) EnviarStringDevice(bytes);
  } catch (...) {
    inicializada_ = false;  // the code page may have been chosen only in bytes that never arrived
    throw;
  }
}

// With ControlePorta an inactive printer is accepted, since Ativar activates it here. The status
// check stops only on the flags in kFaults: low paper passes, and so does a port that cannot be
// read, which reports just stApenasEscrita.
void TZeltPosPrinter::RequireReady() {
  if (!ativo_ && !ControlePorta) throw EPosPrinterException("Não está Ativo");
  Ativar();
  if (!VerificarImpressora) return;
  const TZeltPosPrinterStatus status = LerStatusImpressora();
  for (const Fault& fault : kFaults) {
    if (status.Has(fault.flag)) throw EPosPrinterException(std::string("Impressora ") + fault.text);
  }
}

// Tag-aware encoding is used only if the tags will really be translated. When the caller,
// TraduzirTags or IgnorarTags rules that out, a tag is encoded like any other text.
Bytes TZeltPosPrinter::CodificarPaginaDeCodigo(std::string_view texto, bool with_tags) const {
  const bool tags_act = with_tags && TraduzirTags() && !IgnorarTags();
  return tags_act ? EncodeTagText(texto, PaginaDeCodigo) : EncodeForPrinter(texto, PaginaDeCodigo);
}

// The dialect gets the text on both sides of the tag translation: first with the tags still in it,
// then with the commands in their place.
Bytes TZeltPosPrinter::DecodificarTexto(Bytes text) {
  PosPrinter().AntesDecodificar(text);
  text = TagProcessor.DecodificarTagsFormatacao(text);
  PosPrinter().DepoisDecodificar(text);
  return text;
}

// The single way out for printed data and commands. It opens the port, puts the initialisation in
// front when the printer still needs it, and offers the data to OnEnviarStringDevice. Under
// ControlePorta the port is closed again, also when sending throws.
void TZeltPosPrinter::EnviarStringDevice(BytesView bytes) {
  if (bytes.empty()) return;
  // Without a library behind it, a hook port would swallow what it is given.
  if (Device.IsDLLPort() && !Device.HookEnviaString) AtribuirHookUSB();
  AtivarPorta();
  try {
    Bytes data(bytes);
    if (!inicializada_) {
      const Bytes start = PosPrinter().ComandoInicializa();
      // Data that already carries the initialisation, as from Inicializar, does not get it twice.
      // A lone Zera command goes out bare and leaves the flag false, so the next send brings the
      // initialisation.
      inicializada_ = Contains(data, start);
      if (!inicializada_ && data != PosPrinter().Cmd.Zera) {
        GravarLog("EnviarStringDevice - Inicializando: " + start, true);
        data.insert(0, start);
        inicializada_ = true;
      }
    }
    bool tratado = false;
    // A handler that sets `tratado` takes over the delivery, and the device then gets nothing.
    if (OnEnviarStringDevice) OnEnviarStringDevice(data, tratado);
    GravarLog((tratado ? "OnEnviarStringDevice(" : "EnviarStringDevice(") + data + ")", true);
    if (!tratado) Device.EnviaString(data);
  } catch (...) {
    if (ControlePorta) DesativarPorta();
    throw;
  }
  if (ControlePorta) DesativarPorta();
}

// With LinhasBuffer at 10, ten entries may wait and the eleventh prints them all. At 0 or below
// the count never triggers printing. Imprimir empties the buffer before it works, so this does not
// recurse.
void TZeltPosPrinter::BufferAlterado() {
  if (LinhasBuffer <= 0 || Buffer.Count() <= LinhasBuffer) return;
  GravarLog(fmt::format("Esvaziando Buffer: {} linhas", Buffer.Count()));
  Imprimir();
}

void TZeltPosPrinter::ImprimirCmd(BytesView cmd) {
  // The command may belong to the dialect, which an activation can replace.
  const Bytes command(cmd);
  // Waiting lines go first to keep the order of the calls. This happens even for an empty command,
  // which EnviarStringDevice then ignores.
  if (Buffer.Count() > 0) Imprimir();
  EnviarStringDevice(command);
}

// Prints the list of tags itself. The <ignorar_tags> pair makes them come out as text instead of
// acting, so the final cut has to stand outside it. Lines waiting in the buffer are dropped, not
// printed.
void TZeltPosPrinter::ImprimirTags() {
  GravarLog("ImprimirTags");
  Strings lines = RetornarTags();
  lines.insert(lines.begin(), "</zera><c><ignorar_tags>");
  lines.insert(lines.end(), {"</ignorar_tags>", "</corte_total>"});
  Buffer.Clear();
  Imprimir(Join(lines, "\n"));
}

// Waiting lines are printed before the reset command. The flag is cleared between the two commands
// because the reset undoes the initialisation that Inicializar then sends again.
void TZeltPosPrinter::Zerar() {
  GravarLog("Zerar");
  ImprimirCmd(PosPrinter().Cmd.Zera);
  inicializada_ = false;
  FonteStatus = {TZeltPosTipoFonte::ftNormal};
  Inicializar();
}

void TZeltPosPrinter::Inicializar() {
  GravarLog("Inicializar");
  ImprimirCmd(PosPrinter().ComandoInicializa());
  // EnviarStringDevice returns early on an empty command without touching the flag, so it is set
  // here as well.
  inicializada_ = true;
}

// Unlike Zerar, this sends no initialisation now; the cleared flag makes the next send carry it.
void TZeltPosPrinter::Reset() {
  GravarLog("Reset");
  ImprimirCmd(PosPrinter().Cmd.Zera);
  inicializada_ = false;
  ResetStyles();
}

// 0 stands for the configured LinhasEntreCupons, not for no feed.
void TZeltPosPrinter::PularLinhas(int linhas) {
  GravarLog(fmt::format("PularLinhas({})", linhas));
  ImprimirCmd(PosPrinter().ComandoPuloLinhas(linhas == 0 ? LinhasEntreCupons : linhas));
}

void TZeltPosPrinter::CortarPapel(bool parcial) {
  GravarLog(parcial ? "CortarPapel(Parcial)" : "CortarPapel(Total)");
  ImprimirCmd(parcial ? PosPrinter().Cmd.CorteParcial : PosPrinter().Cmd.CorteTotal);
  platform::Sleep(kMechanismPause);
}

void TZeltPosPrinter::AbrirGaveta(int num_gaveta) {
  GravarLog("AbrirGaveta");
  ImprimirCmd(PosPrinter().ComandoGaveta(num_gaveta));
  platform::Sleep(kMechanismPause);
}

// The dialect builds the command before ImprimirCmd runs, so if it throws, the waiting lines are
// still in the buffer.
void TZeltPosPrinter::ImprimirImagemStream(BytesView bmp) {
  GravarLog(fmt::format("ImprimirImagemStream( {} bytes )", bmp.size()));
  ImprimirCmd(PosPrinter().ComandoImprimirImagemStream(bmp));
}

// An invalid file is logged and skipped without an exception.
void TZeltPosPrinter::ImprimirImagemArquivo(const std::string& arquivo) {
  const bool valid = ValidaLogoBmp(arquivo);
  GravarLog(fmt::format("ImprimirImagemArquivo( {} ){}", arquivo, valid ? "" : " é inválido"));
  if (valid) ImprimirCmd(PosPrinter().ComandoImprimirImagemArquivo(arquivo));
}

void TZeltPosPrinter::ImprimirImagemRasterStr(const Raster& image) {
  GravarLog(fmt::format("ImprimirImagemRasterStr( {} bytes, {}, {} )", image.data.size(), image.width, image.height));
  ImprimirCmd(PosPrinter().ComandoImprimirImagemRasterStr(image));
}

// True only for a BMP with one bit a pixel. A file error while reading, for instance because the
// file vanished after the existence check, also gives false.
bool TZeltPosPrinter::ValidaLogoBmp(std::string_view path) {
  try {
    return FileExists(Trim(path)) && EhBMPMonocromatico(ReadFileBytes(Trim(path)));
  } catch (const EFileError&) {
    return false;
  }
}

// The codes are kept in ConfigLogo and stay in force for later logo calls. Callers set them before
// asking the dialect for its command, which receives no codes as arguments.
void TZeltPosPrinter::SetKeyCodes(int kc1, int kc2) {
  SetUnlessNegative(ConfigLogo.KeyCode1, kc1);
  SetUnlessNegative(ConfigLogo.KeyCode2, kc2);
}

void TZeltPosPrinter::ImprimirLogo(int kc1, int kc2, int fator_x, int fator_y) {
  GravarLog(fmt::format("ImprimirLogo( {}, {}, {}, {} )", kc1, kc2, fator_x, fator_y));
  SetKeyCodes(kc1, kc2);
  SetUnlessNegative(ConfigLogo.FatorX, fator_x);
  SetUnlessNegative(ConfigLogo.FatorY, fator_y);
  ImprimirCmd(PosPrinter().ComandoLogo());
}

void TZeltPosPrinter::GravarLogoStream(BytesView bmp, int kc1, int kc2) {
  GravarLog(fmt::format("GravarLogoStream( {} bytes, {}, {} )", bmp.size(), kc1, kc2));
  SetKeyCodes(kc1, kc2);
  ImprimirCmd(PosPrinter().ComandoGravarLogoStream(bmp));
}

void TZeltPosPrinter::GravarLogoArquivo(const std::string& arquivo, int kc1, int kc2) {
  GravarLog(fmt::format("GravarLogoArquivo( {}, {}, {} )", arquivo, kc1, kc2));
  SetKeyCodes(kc1, kc2);
  ImprimirCmd(PosPrinter().ComandoGravarLogoArquivo(arquivo));
}

void TZeltPosPrinter::ApagarLogo(int kc1, int kc2) {
  GravarLog(fmt::format("ApagarLogo( {}, {} )", kc1, kc2));
  SetKeyCodes(kc1, kc2);
  ImprimirCmd(PosPrinter().ComandoApagarLogo());
}

}  // namespace zelt
