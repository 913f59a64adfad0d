/*
 * Drives TZeltPosPrinter against a scripted device and compares the exact bytes sent. The printer
 * queues lines in Buffer, translates tags and text, and sends setup bytes before the first output
 * after each opening or reset. The tests follow that state through failures, ports opened for each
 * print, direct commands and a caller's own dialect. Status replies are scripted as hex pairs of
 * question and answer. The last tests replace the ports to cover printing to a file and finding a
 * USB printer.
 */
#include <gtest/gtest.h>

#include "common/files.h"
#include "support/bmp_file.h"
#include "support/errors.h"
#include "support/fake_ports.h"
#include "support/scripted_printer.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

using enum TZeltPosPrinterModelo;
using enum TZeltPosTipoStatus;

// The bytes expected at the start of the first print after an opening: line spacing, then code
// page 850.
Bytes Started(std::string_view rest) { return Raw("1B32 1B7402") + Raw(rest); }

// The healthy replies are 12. The first one, 16, has the extra bit 04, which is the drawer's
// signal. In 02 the bit for the cutter is set and the one for MICR is not.
void AnswerAllIsWell(ScriptedPrinter& pos) {
  pos.Answer("100401", "16");
  pos.Answer("100402", "12");
  pos.Answer("100404", "12");
  pos.Answer("1D4932", "02");
}

TEST(PosPrinter, InitialisesOnceForEachOpening) {
  ScriptedPrinter pos;
  // A line queued while the port is closed is dropped: it does not appear in what is printed after
  // Ativar.
  pos->Buffer.Add("perdida");
  EXPECT_EQ(ErrorOf([&] { pos->Imprimir("a"); }), "Não está Ativo");

  pos->Ativar();
  pos->Reset();
  pos->Imprimir("ç", true, true, true, 2);
  // 1B40 wipes the printer's settings, so the setup must follow it. It appears once, although the
  // text is printed twice.
  EXPECT_EQ(pos.TakePrinted(), Raw("1B40") + Started("87 0A 87 0A"));
  pos->Desativar();
  pos->Ativar();
  pos->Imprimir("</zera>a");
  EXPECT_EQ(pos.TakePrinted(), Raw("1B40") + Started("'a'"));
  pos->Desativar();

  // From here each print opens and closes the port itself, so the setup is sent again with each
  // one.
  pos->ControlePorta = true;
  pos.openings = 0;
  pos->Imprimir("a");
  pos->Imprimir("b");
  EXPECT_EQ(pos.TakePrinted(), Started("'a'") + Started("'b'"));
  EXPECT_EQ(pos.openings, 2);
  pos.refuses_data = true;
  EXPECT_THROW(pos->Imprimir("c"), std::runtime_error);
  // The port is closed even though sending failed.
  EXPECT_FALSE(pos->Device.Ativo());
}

TEST(PosPrinter, AFailedPrintDoesNotCountAsInitialisation) {
  ScriptedPrinter pos;
  pos->Ativar();
  EXPECT_THROW(pos->Imprimir("</zera><bmp>ausente.bmp</bmp>"), EPosPrinterException);
  // The failed call sent nothing, so this print must still bring the setup. Otherwise the 87 could
  // print as another character.
  pos->Imprimir("ç");
  EXPECT_EQ(pos.TakePrinted(), Started("87"));
}

TEST(PosPrinter, BufferAndDirectCommands) {
  ScriptedPrinter pos;
  pos->Ativar();
  // The third line exceeds the limit of two and sends all three at once. The fourth stays queued
  // and leaves ahead of the next command.
  pos->LinhasBuffer = 2;
  for (const char* line : {"a", "b", "ç", "d"}) pos->Buffer.Add(line);
  EXPECT_EQ(pos.TakePrinted(), Started("'a' 0A 'b' 0A 87"));

  pos->CortaPapel = false;
  pos->LinhasEntreCupons = 1;
  pos->CortarPapel(true);
  pos->Imprimir("</corte>");
  pos->ImprimirLogo(-1, 49, 2);
  // After the pending 'd' comes the direct cut. With CortaPapel off, the tag gives only a blank
  // line. In the logo command -1 becomes the default key 20, 49 is the character '1', and the
  // factor not given is 01.
  EXPECT_EQ(pos.TakePrinted(), Raw("'d' 1D5601 200A 1D284C 0600 '0E 1' 02 01"));

  pos->Buffer.Add("ç");
  // With the three switches off nothing is translated: bytes and tags pass as they are, there is
  // no line feed, and the queued ç goes out as E7 instead of 87.
  pos->Imprimir(Raw("87 00 '<n>'"), false, false, false);
  EXPECT_EQ(pos.TakePrinted(), Raw("E7 87 00 '<n>'"));

  const TempFolder folder;
  pos->ImprimirImagemArquivo(folder.Write("cor.bmp", BmpFile(1, 1, 24, "rgb.")));
  // A colour picture prints nothing and raises no error.
  EXPECT_EQ(pos.TakePrinted(), "");
}

TEST(PosPrinter, ADirectCommandReachesAHookPortThatWasNeverActivated) {
  ScriptedPrinter pos;
  pos->AbrirGaveta();
  // The port opens on demand, and even a direct command is preceded by the setup.
  EXPECT_EQ(pos.TakePrinted(), Started("1B70 00 32 C8"));
  pos->Desativar();
  EXPECT_FALSE(pos->Device.Ativo());
}

TEST(PosPrinter, AnExternalDialectStaysTheCallers) {
  struct Teletype : TZeltPosPrinterClass {
    using TZeltPosPrinterClass::TZeltPosPrinterClass;
    std::optional<Bytes> TraduzirTag(std::string_view tag) override {
      // Only this tag is replaced; nullopt leaves the others to the normal handling.
      return tag == "<n>" ? std::optional<Bytes>("*") : std::nullopt;
    }
    void AdicionarBlocoResposta(BytesView piece) override { pieces.emplace_back(piece); }
    Strings pieces;
  };

  TZeltPosPrinter printer;
  EXPECT_EQ(ErrorOf([&] { printer.SetModelo(ppExterno); }), "Nenhum Modelo Externo atribuído");
  Bytes sent;
  // Setting tratado marks the bytes as handled, so the hook receives the output in place of a
  // device.
  printer.OnEnviarStringDevice = [&](const Bytes& bytes, bool& tratado) { sent += bytes, tratado = true; };
  printer.ColunasFonteNormal = 3;
  printer.SetPorta("NULL");
  Teletype teletype(printer);
  teletype.Cmd.PuloDeLinha = "\r\n";
  printer.SetModeloExterno(&teletype);
  printer.Ativar();
  printer.Buffer.AddStrings({"a", "b\r\nc\rd\n"});
  printer.Imprimir("<ad><n>e</ad>");
  // Each kind of line ending becomes the dialect's own, and the final "\n" adds no second break.
  // The star counts as a column, so "*e" gets one space to fill the three.
  EXPECT_EQ(teletype.pieces, (Strings{"a\r\nb\r\nc\r\nd\r\n", " *e"}));
  EXPECT_EQ(sent, Join(teletype.pieces, ""));
  EXPECT_TRUE(printer.FonteStatus.Has(TZeltPosTipoFonte::ftNegrito));

  // Teletype is declared after the printer and destroyed before it, so it is detached while both
  // exist. The printer returns to plain text with its own commands, and the caller's object keeps
  // its line break.
  printer.SetModeloExterno(nullptr);
  EXPECT_EQ(printer.Modelo(), ppTexto);
  EXPECT_EQ(printer.PosPrinter().Cmd.PuloDeLinha, "\n");
  EXPECT_EQ(teletype.Cmd.PuloDeLinha, "\r\n");
}

TEST(PosPrinter, StatusAndCapabilities) {
  ScriptedPrinter pos;
  pos.refuses_data = true;
  EXPECT_EQ(pos->LerStatusImpressora(3), TZeltPosPrinterStatus{stErroLeitura});
  // The argument is the number of attempts: the same question is sent three times before the read
  // error is returned.
  EXPECT_EQ(pos.TakePrinted(), Repeat(Raw("100401"), 3));
  EXPECT_FALSE(pos->Ativo());
  pos->Ativar();
  EXPECT_EQ(ErrorOf([&] { pos->TxRx("?", 1, 50); }), "Erro ao Enviar Dados para porta USB da impressora SCRIPT");
  // A failed exchange must leave the port's usual time-out in place.
  EXPECT_EQ(pos->Device.TimeOutMilissegundos(), 3000);

  pos.refuses_data = false;
  AnswerAllIsWell(pos);
  pos->ConfigGaveta.SinalInvertido = true;
  EXPECT_EQ(pos->LerStatusImpressora(), TZeltPosPrinterStatus{stGavetaAberta});
  EXPECT_EQ(pos->TemGuilhotina(), 1);
  EXPECT_EQ(pos->TemMICR(), 0);

  pos->VerificarImpressora = pos->ControlePorta = true;
  // 36 is 12 with the bits 04 and 20 added, cover open and paper out, and the cover is the one
  // reported. The 32 below has only the paper bit.
  pos.Answer("100402", "36");
  EXPECT_EQ(ErrorOf([&] { pos->Imprimir("a"); }), "Impressora com Tampa Aberta");
  pos.Answer("100402", "32");
  EXPECT_EQ(ErrorOf([&] { pos->Imprimir("a"); }), "Impressora Sem Papel");
  EXPECT_FALSE(pos->Device.Ativo());
}

TEST(PosPrinter, PrintsToAFileThatCannotBeAsked) {
  const FakeClock clock;
  const TempFolder folder;
  TZeltPosPrinter printer;
  printer.ArqLOG = folder / "impressão.log";
  printer.SetModelo(ppEscPosEpson);
  printer.SetPorta(folder / "cupom.txt");
  printer.VerificarImpressora = true;
  printer.Ativar();
  printer.ImprimirLinha("<n>ç");
  EXPECT_EQ(ReadFileBytes(folder / "cupom.txt"), Started("1B2108 87 0A"));
  // A file gives no replies, so the capability is unknown, which is -1 and not 0. The check of the
  // printer does not stop the printing either.
  EXPECT_EQ(printer.TemCheque(), -1);
  EXPECT_EQ(ErrorOf([&] { printer.LerInfoImpressora(); }), "Leitura de Informações não disponível na porta: dtFile");

  const std::string log = ReadFileText(printer.ArqLOG);
  for (const char* line : {"-- 10/03 14:30:00:000 - SetModelo(ppEscPosEpson)\r\n",
                           "\r\nATIVAR - 10/03/26 14:30:00:000\r\n  - Modelo.: EscPosEpson\r\n",
                           " -    stApenasEscrita, \r\n", " - TraduzirTag(<n>) -> [ESC]![BS]\r\n"}) {
    EXPECT_TRUE(Contains(log, line)) << line << log;
  }
}

TEST(PosPrinter, TheUsbPortLooksOnlyAmongPrinters) {
  const FakeClock clock;
  FakePorts ports;
  // Devices found by their vendor and product: a fiscal device comes first.
  ports.usb_devices["{a5dcbf10-6530-11d2-901f-00c04fb951ed}"] = {{"sat", "0525", "a4a7", "", "{s}"},
                                                                 {"elgin", "20d1", "7008", "", "{p}"}};
  TZeltPosPrinter printer;
  printer.SetPorta("USB");
  printer.Ativar();
  EXPECT_EQ(ports.opened, Strings{"elgin"});
  // No model was set: it follows from the vendor and product of the device that was found.
  EXPECT_EQ(printer.Modelo(), ppEscPosEpson);
}

}  // namespace
}  // namespace zelt::test
