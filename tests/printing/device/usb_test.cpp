/*
 * Checks how USB printers are named, found and used, with the hardware replaced by lists of
 * devices and hooks on the fake ports. The first tests exercise the table of ids alone. The rest
 * go through the device: ports.usb_devices, keyed by class, supplies what a search can find, and
 * ports.opened, the hooks and the fake clock show what the device then did.
 */
#include "fixture.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

using enum TZeltUSBHardwareType;
using Usb = FakeDeviceTest;

constexpr char kPortsClass[] = "{4d36e978-e325-11ce-bfc1-08002be10318}";
constexpr char kEpsonClass[] = "{5dd901c0-bcf4-11d1-9738-008029e6a5b3}";
constexpr char kAnyDeviceClass[] = "{a5dcbf10-6530-11d2-901f-00c04fb951ed}";

TEST(UsbTable, NamesDevices) {
  // The first two rows have the same ids in different case, and only the friendly name decides
  // whether the table's name is used. An unlisted product of a known vendor takes the vendor's
  // name alone. With both ids unknown the friendly name is used, or the ids themselves if it is
  // empty. Rows that stop early expect the zero value of the kind and protocol 0.
  const struct {
    const char *vendor, *product, *friendly, *name;
    TZeltUSBHardwareType kind;
    int protocol;
  } cases[] = {
      {"04B8", "0E03", "Impressão USB", "Epson, TM-T20", htPOSPrinter, 1},
      {"04b8", "0e03", "Epson térmica", "Epson térmica", htPOSPrinter, 1},
      {"04b8", "ffff", "Epson térmica", "Epson"},
      {"1753", "0b00", "", "Gertec, G250"},
      {"0525", "a4a7", "", "Tanca, TS-1000", htFiscal, 2},
      {"324f", "00d2", "", "Sunmi, NT312", htPOSPrinter, 12},
      {"1234", "abcd", "", "1234, abcd"},
      {"1234", "abcd", "Genérica", "Genérica"},
  };
  TZeltUSBWinDeviceList list;
  for (const auto& each : cases) {
    TZeltUSBWinDevice& device = list.New(each.vendor, each.product);
    device.FrendlyName = each.friendly;
    EXPECT_EQ(device.DeviceName(), each.name);
    EXPECT_EQ(device.DeviceKind, each.kind) << each.name;
    EXPECT_EQ(device.ZeltProtocol, each.protocol) << each.name;
  }
  EXPECT_EQ(ErrorOf([&] { list.New("04b8", "xyz"); }), "ProductID inválido [xyz]");
}

TEST(UsbTable, AFileReplacesTheBuiltInOne) {
  const TempFolder folder;
  TZeltUSBIDDataBase table;
  EXPECT_EQ(ErrorOf([&] { table.SetFileName(folder / "x"); }), "Arquivo: " + folder / "x" + " não encontrado");
  // The file holds é as the single byte E9, and the model must come back as UTF-8. Its key is ABCD
  // and the lookup abcd, so case does not matter.
  table.SetFileName(folder.Write("ids.ini", "[1234]\r\nABCD=T\xE9rmica;1;9\r\n"));
  EXPECT_EQ(table.FindDeviceByID("1234", "abcd").value().ProductModel, "Térmica");
  EXPECT_FALSE(table.FindDeviceByID("04b8", "0e03"));
}

TEST_F(Usb, KeepsOnlyKnownDevicesOfANewSetupClass) {
  ports.usb_devices[platform::kUsbPrinterClass] = {{"printer", "1234", "abcd", "", "{A}"}};
  ports.usb_devices[kEpsonClass] = {{"epson", "04b8", "0202"}};
  // One device is kept per setup class. The class {a} is already taken by the printer's {A},
  // whatever the case. In {b} the unknown vendor and the label printer are passed over without
  // claiming the class, so the known device still gets it and its twin does not. A device with no
  // class is dropped.
  ports.usb_devices[kAnyDeviceClass] = {
      {"same class as the printer", "04b8", "0e03", "", "{a}"},
      {"unknown vendor", "9999", "0001", "", "{b}"},
      {"label printer", "0a5f", "00d3", "", "{b}"},
      {"no class", "04b8", "0e03"},
      {"known", "20d1", "7008", "", "{b}"},
      {"its twin", "20d1", "7007", "", "{b}"},
  };
  device.WinUSB().HardwareType = htPOSPrinter;
  EXPECT_EQ(device.WinUSB().FindUSBPrinters(), 3);
  Strings paths;
  for (const TZeltUSBWinDevice& each : device.WinUSB().DeviceList) paths.push_back(each.DeviceInterface);
  EXPECT_EQ(paths, (Strings{"printer", "epson\\TM", "known"}));
}

TEST_F(Usb, OpensTheNamedDevice) {
  EXPECT_EQ(OpenError("USB"), "Nenhum dispositivo USB encontrado");
  ports.usb_devices[platform::kUsbPrinterClass] = {
      {"elgin", "20d1", "7008"}, {"epson", "04b8", "0e03"}, {"virtual", "1234", "abcd", "Térmica (COM12)"}};
  // In turn: the first device found, a full name in another case, a vendor alone, a friendly name
  // whose COM number differs, and a device path that is opened without a search.
  for (const char* porta : {"USB:", "usb:epson, tm-t20", "USB:Epson", "USB:térmica (COM3)", R"(\\?\usb#x)"})
    Open(porta);
  EXPECT_EQ(ports.opened, (Strings{"elgin", "epson", "epson", "virtual", R"(\\?\usb#x)"}));

  EXPECT_EQ(OpenError("USB:Zebra"), "Erro, dispositivo [USB:Zebra] não encontrado");
  ports.on_open = [](const std::string&) { FailAsHardware(); };
  EXPECT_EQ(OpenError("USB"), "Erro 0000001F ao abrir o Porta USB USB");
  EXPECT_EQ(SendError("x"), "Dispositivo USB não está aberto");
}

TEST_F(Usb, ReportsFailedSendsButNotSilence) {
  Open(R"(\\?\usb#x)");
  // The first read joins two packets up to the \r and keeps "abc". The second, with no count or
  // terminator, returns the next packet and leaves "abc" where it is. The third finds no \r in it
  // and the fourth finds only three of five bytes, so each waits its full 100 milliseconds: 200 in
  // all.
  ports.answers = {"O", "K\rabc", "packet"};
  EXPECT_EQ(device.LeString(100, 0, "\r"), "OK");
  EXPECT_EQ(device.LeString(100), "packet");
  EXPECT_EQ(device.LeString(100, 0, "\r"), "");
  EXPECT_EQ(device.LeString(100, 5), "abc");
  EXPECT_EQ(Slept(), 200);

  // The port takes only part of each write; the error still gives the whole size, 4.
  ports.on_write = [](BytesView bytes) { return bytes.size() / 2; };
  EXPECT_EQ(SendError("1234"), "Erro TimeOut, ao enviar 4 bytes para USB");
  ports.on_write = [](BytesView) -> std::size_t { FailAsHardware(); };
  EXPECT_EQ(SendError("1234"), "Erro 0000001F, ao enviar 4 bytes para USB");
}

TEST_F(Usb, DetectsTheModelAndItsVirtualSerialPort) {
  ports.usb_devices[platform::kUsbPrinterClass] = {{R"(\\?\usb#vid_0a5f#1)", "0a5f", "00d3"}};
  ports.usb_devices[kPortsClass] = {{"daruma", "23b8", "0005", "Daruma DR800 (COM5)"}};
  const struct {
    const char *porta, *porta_after;
    TZeltUSBHardwareType kind;
    // The name ending in COM9 finds the device now on COM5, and the port is rewritten to match. A
    // path may be just the start of the device's own, in any case. COM55 must not be taken for
    // COM5.
    int protocol;
  } cases[] = {
      {"COM5", "COM5", htPOSPrinter, 3},
      {"USB:Daruma DR800 (COM9)", "COM5", htPOSPrinter, 3},
      {R"(\\?\USB#VID_0A5F)", R"(\\?\USB#VID_0A5F)", htLabelPrinter, 0},
      {"COM55", "COM55", htFiscal, 0},
      {"TCP:caixa", "TCP:caixa", htFiscal, 0},
  };
  for (const auto& each : cases) {
    TZeltUSBHardwareType kind = htFiscal;
    // Starts at 99 so that the 0 expected when nothing is found shows that it was written.
    int protocol = 99;
    device.SetPorta(each.porta);
    device.DetectarTipoEProtocoloDispositivoUSB(kind, protocol);
    EXPECT_EQ(device.Porta(), each.porta_after);
    EXPECT_EQ(kind, each.kind) << each.porta;
    EXPECT_EQ(protocol, each.protocol) << each.porta;
  }
}

}  // namespace
}  // namespace zelt::test
