/*
 * Drives the device class over fake ports and a fake clock: how a port name selects the kind of
 * connection, how parameters are read and written as text, and how data is sent, paced, retried
 * and received. The fake ports record what was opened and written, and Slept gives the time
 * waited, so the tests on pacing and time-outs need no real delay. Hooks such as on_write stay in
 * place until they are replaced, so the order of steps within a test matters.
 */
#include "common/files.h"
#include "fixture.h"
#include "platform/process.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

using enum TZeltDeviceType;
using Device = FakeDeviceTest;

TEST_F(Device, FirstPortRuleWins) {
  ports.printers = {"Balcão", "USB Caixa", R"(\\loja\caixa)"};
  // These paths name devices on Linux but mean nothing on Windows.
  const auto on_linux = [](TZeltDeviceType type) { return platform::kIsWindows ? dtNenhum : type; };
  // The cases sit where rules compete: "null.txt" and "tcp:a.txt" go by their beginning, but
  // "com1.txt" is a file and not a serial port. Installed printers are found by name in any case.
  const std::pair<const char*, TZeltDeviceType> cases[] = {
      {"*", dtRawPrinter},
      {"*x", dtNenhum},
      {"null.txt", dtNenhum},
      {"tcp:a.txt", dtTCP},
      {"raw:*", dtRawPrinter},
      {"bth:", dtBlueTooth},
      {"com1.txt", dtFile},
      {"File:cupom.prn", dtFile},
      {"lpt1", dtParallel},
      {"com3", dtSerial},
      {R"(\\.\COM10)", dtSerial},
      {"dll:hprt", dtHook},
      {"USB Caixa", dtUSB},
      {R"(\\?\usb#vid_04b8)", dtUSB},
      {"BALCÃO", dtRawPrinter},
      {R"(\\loja\caixa)", dtRawPrinter},
      {R"(c:\cupom.prn)", dtFile},
      {"XYZ", dtNenhum},
      {"", dtNenhum},
      {"/dev/ttyUSB0", on_linux(dtSerial)},
      {"/dev/pts/3", on_linux(dtSerial)},
      {"/dev/usb/lp0", on_linux(dtFile)},
  };
  for (const auto& [porta, type] : cases) EXPECT_EQ(device.DeduzirTipoPorta(porta), type) << porta;
}

TEST_F(Device, GuardsItsPortAndType) {
  EXPECT_EQ(OpenError(""), "Porta não definida");
  EXPECT_EQ(OpenError("XYZ"), "Porta não definida");
  Open("null:");
  // The null port opens and answers reads with 0 instead of failing.
  EXPECT_EQ(device.LeByte(), 0);
  EXPECT_EQ(ErrorOf([&] { device.SetPorta("COM1"); }), "Não é possível mudar a Porta com o Dispositivo Ativo");

  device.Desativar();
  // Only the names of serial and parallel ports are the system's, in any case.
  for (const auto& [porta, stored] :
       {std::pair{"lpt2:", "LPT2:"}, {"Compras.txt", "Compras.txt"}, {"com1.prn", "com1.prn"}}) {
    device.SetPorta(porta);
    EXPECT_EQ(device.Porta(), stored);
  }
  device.SetPorta(" com3 ");
  EXPECT_EQ(device.Porta(), "COM3");
  device.SetDeviceType(dtFile);
  device.SetPorta("LPT1");
  // The type must suit the name already set: LPT1 cannot become serial.
  EXPECT_EQ(ErrorOf([&] { device.SetDeviceType(dtSerial); }),
            "Tipo de dispositivo informado não condiz com o valor da Porta");

  device.SetTimeOut(0);
  // A time-out of zero is replaced by one second, so a read cannot end before it starts.
  EXPECT_EQ(device.TimeOutMilissegundos(), 1000);
  device.SetTimeOutMilissegundos(2500);
  // The value in seconds is cut, not rounded: 2500 ms reads as 2.
  EXPECT_EQ(device.TimeOut(), 2);
}

TEST_F(Device, LogsEachStepAndEndsWithTheFailure) {
  const TempFolder folder;
  device.SetArqLOG(folder / "porta.log");
  Open("NULL");
  device.EnviaString("\x1B@");
  EXPECT_THROW(device.SetPorta("COM1"), std::runtime_error);
  // An empty name ends the logging, so the file can be compared without further lines.
  device.SetArqLOG("");

  std::string expected;
  for (const char* line :
       {"SetPorta(NULL)", "DeduzirTipoPorta(NULL)", "  dtNenhum", "Ativar - Porta Nenhum: NULL", "EnviaString([ESC]@)",
        "SetPorta(COM1)", "Exception: Não é possível mudar a Porta com o Dispositivo Ativo"}) {
    expected += std::string("-- 10/03 14:30:00:000 ") + line + kCrLf;
  }
  EXPECT_EQ(ReadFileText(folder / "porta.log"), expected);
}

TEST_F(Device, PrintsAtPositions) {
  Open("LPT1");
  device.ImprimePos(2, 5, "X");
  device.ImprimePos(2, 7, "Y");
  device.ImprimePos(-1, 0, "no");
  device.ImprimePos(1, 0, "Z");
  // Row 2 and column 5 give two line feeds and five spaces. After X the column is 6, so Y at 7
  // needs one space. The negative row prints nothing, and row 1 lies above the current one, which
  // takes a new page.
  EXPECT_EQ(ports.Received(), "\n\n     X Y\f\n\rZ");
}

TEST_F(Device, ReadsAndWritesTheParameterText) {
  EXPECT_EQ(device.DeviceToString(false),
            "BAUD=9600 DATA=8 PARITY=N STOP=1 HANDSHAKE= MAXBANDWIDTH=0 SENDBYTESCOUNT=0 SENDBYTESINTERVAL=0");
  Open("COM1");
  // The cases run on one device in this order. Each text resets the serial values it does not
  // name, while bandwidth and piece size stay, which is why 90 and 5 reappear in the last case.
  // ParamsString leaves out values that equal the default.
  const std::pair<const char*, const char*> cases[] = {
      {"baud=19200 parity=e data=7 stop=2 handshake=rts/cts",
       "BAUD=19200 DATA=7 PARITY=E STOP=2 HANDSHAKE=RTS/CTS HARDFLOW"},
      {"BAUD=abc PARITY=X STOP=3", ""},
      {"BAUD = 300 STOP 1,5 SOFTFLOW", "BAUD=300 STOP=1,5 HANDSHAKE=XON/XOFF SOFTFLOW"},
      {"HARDFLOW HANDSHAKE=DTR/DSR MAXBANDWIDTH=90 SENDBYTESCOUNT=5",
       "HANDSHAKE=DTR/DSR MAXBANDWIDTH=90 SENDBYTESCOUNT=5"},
      {"PARITY=Odd", "PARITY=O MAXBANDWIDTH=90 SENDBYTESCOUNT=5"},
  };
  for (const auto& [given, kept] : cases) {
    device.SetParamsString(given);
    EXPECT_EQ(device.ParamsString(), kept);
  }
  // The open port has already received the new settings, not just the text.
  EXPECT_EQ(ports.serial_settings.parity, 'O');
  EXPECT_EQ(ports.serial_settings.handshake, platform::Handshake::kNone);

  TZeltDevice copy;
  copy.SetPorta("COM2");
  copy.Assign(device);
  EXPECT_EQ(copy.ParamsString(), device.ParamsString());

  // A number outside the range is an error, while text that is no number was ignored above.
  EXPECT_EQ(ErrorOf([&] { device.SetParamsString("BAUD=10"); }),
            "Valor deve estar na faixa de 50 a 4000000.\nNormalmente os equipamentos Seriais utilizam: 9600");
  EXPECT_EQ(ErrorOf([&] { device.SetData(9); }),
            "Valor deve estar na faixa de 5 a 8.\nNormalmente os equipamentos Seriais utilizam: 7 ou 8");
}

TEST_F(Device, SendsInPacedPieces) {
  // The plain name USB needs a device to find.
  ports.usb_devices[platform::kUsbPrinterClass] = {{"usb0", "04b8", "0e03"}};
  device.SendBytesCount = 5;
  device.SendBytesInterval = 20;
  for (const char* porta : {"COM1", "TCP:caixa", "LPT1", "USB"}) {
    Open(porta);
    ports.writes.clear();
    device.EnviaString("0123456789A");
    EXPECT_EQ(ports.writes, (Strings{"01234", "56789", "A"})) << porta;
    // There is a pause after each of the three pieces, the last included: 3 times 20 ms.
    EXPECT_EQ(Slept(), 60) << porta;
  }

  Open("COM1");
  device.SetParamsString("MAXBANDWIDTH=1000 SENDBYTESCOUNT=0 SENDBYTESINTERVAL=0");
  device.EnviaString(BinaryData(2500));
  // 2500 bytes at a limit of 1000 a second take 2.5 seconds.
  EXPECT_EQ(Slept(), 2500);
}

TEST_F(Device, SerialPortResumesShortWritesAndGivesUpAfterTenFailures) {
  Open("COM1");
  int attempts = 0;
  // One byte is taken in every tenth attempt. Since "pão" has four bytes in UTF-8, this needs 40
  // attempts, so progress must restart the count of failures.
  ports.on_write = [&](BytesView) -> std::size_t { return ++attempts % 10 == 0 ? 1 : 0; };
  device.EnviaString("pão");
  EXPECT_EQ(ports.Received(), "pão");

  attempts = 0;
  ports.on_write = [&](BytesView) -> std::size_t { return ++attempts, 0; };
  EXPECT_EQ(SendError("x"), "Erro ao enviar dados para a porta: COM1");
  EXPECT_EQ(attempts, 10);

  // Time is a limit too: after one failed write of three seconds there is no second attempt.
  ports.on_write = [&](BytesView) -> std::size_t { return clock.Sleep(std::chrono::seconds(3)), 0; };
  EXPECT_EQ(SendError("x"), "Erro ao enviar dados para a porta: COM1");
  EXPECT_EQ(Slept(), 3000);
}

TEST_F(Device, SerialPortWaitsForTheHandshakeLine) {
  device.SetPorta("COM1");
  EXPECT_FALSE(device.EmLinha());
  device.Ativar();
  EXPECT_TRUE(device.EmLinha());
  ports.peer_ready = false;
  EXPECT_FALSE(device.EmLinha(2));
  // With the line not ready, the check waits the full two seconds before it says no.
  EXPECT_EQ(Slept(), 2000);
}

TEST_F(Device, SplitsTheNetworkAddress) {
  for (const char* porta : {"tcp:caixa", "TCP:caixa:", "TCP:caixa:9101", "TCP:caixa:123456"}) Open(porta);
  // Without a number the port is 9100, and a longer number is cut to five digits.
  EXPECT_EQ(ports.opened, (Strings{"caixa:9100", "caixa:9100", "caixa:9101", "caixa:12345"}));
}

TEST_F(Device, HandsADllPortToItsHooks) {
  // Without hooks the port still opens, and what is sent disappears.
  Open("DLL:nada");
  device.EnviaString("dropped");
  device.Desativar();

  Strings calls;
  std::deque<Bytes> answers = {"OK\r", "a", "", "b"};
  device.HookAtivar = [&](const std::string& porta, const std::string& params) {
    calls.push_back(porta + " " + params.substr(0, 9));
  };
  device.HookEnviaString = [&](BytesView bytes) { calls.emplace_back(bytes); };
  device.HookDesativar = [&](const std::string& porta) { throw std::runtime_error(porta); };
  device.HookLeString = [&](int, int) {
    if (answers.empty()) return Bytes();
    const Bytes answer = answers.front();
    answers.pop_front();
    return answer;
  };
  Open("DLL:ação");
  device.EnviaByte('x');
  EXPECT_EQ(calls, (Strings{"DLL:ação BAUD=9600", "x"}));
  EXPECT_EQ(device.LeString(100, 0, "\r"), "OK");
  // The empty answer between "a" and "b" does not end the read while bytes are still expected.
  EXPECT_EQ(device.LeString(100, 2), "ab");
  // Reading the counter here clears it, so the next check sees just the wait of the last read.
  Slept();
  EXPECT_EQ(device.LeString(500), "");
  EXPECT_EQ(Slept(), 500);

  EXPECT_EQ(ErrorOf([&] { device.Desativar(); }), "DLL:ação");
  // The hook's error reaches the caller, but the device is closed all the same and does not stay
  // half open.
  EXPECT_FALSE(device.Ativo());
}

TEST_F(Device, FindsTheSpoolersPrinter) {
  EXPECT_EQ(OpenError("*"), "Erro Nenhuma impressora Padrão foi detectada");
  ports.printers = {"Balcão", R"(\\loja\caixa)", "Cozinha"};
  // A shared printer is found by its own name, as with CAIXA below, but not by the name of its
  // computer.
  EXPECT_EQ(OpenError("RAW:loja"), "Impressora não encontrada [loja]");
  for (const char* porta : {"*", "balcÃo", "raw:CAIXA", "RAW:*"}) {
    Open(porta);
    device.EnviaString("x");
    // This is set after the first opening. The first "*" therefore finds no default and takes the
    // first printer, while "RAW:*" at the end gets Cozinha.
    ports.default_printer = "Cozinha";
  }
  EXPECT_EQ(ports.opened, (Strings{"Balcão", "Balcão", R"(\\loja\caixa)", "Cozinha"}));

  ports.on_write = [](BytesView) -> std::size_t { FailAsHardware(); };
  EXPECT_EQ(SendError("x"), "Erro ao enviar dados para a impressora [Cozinha]: sem conexão");
}

TEST_F(Device, ListsEveryKindOfPort) {
  ports.usb_devices[platform::kUsbPrinterClass] = {{"usb0", "04b8", "0e03"}};
  ports.printers = {"Balcão"};
  ports.paired_devices = {{{"Fone", 1, 0x240404}, {"MPT-II", 2, 0x40680}}};
  ports.on_open = [](const std::string& name) {
    constexpr int kNotFound = 2;  // on both systems
    // Apart from COM64, each port fails as not found, so the search must pass over such failures
    // and go on to the highest number.
    if (name != "COM64") throw platform::Failure("open", kNotFound, "");
  };
  Strings found = {"NULL"};
  device.AcharPortas(found);
  // AcharPortas has already added the printer MPT-II and left out the phone. With false the
  // devices are not filtered, so both are added and MPT-II appears twice.
  device.AcharPortasBlueTooth(found, false);
  EXPECT_EQ(found,
            (Strings{"NULL", "USB:Epson, TM-T20", "COM64", "RAW:Balcão", "BTH:Fone", "BTH:MPT-II", "BTH:MPT-II"}));
}

}  // namespace
}  // namespace zelt::test
