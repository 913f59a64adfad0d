/*
 * Runs the device against real Linux counterparts of its ports: a pseudo-terminal for serial, a
 * FIFO and device nodes for file ports, a CUPS server for raw jobs and a made-up sysfs tree for
 * USB. In the serial tests the fixture opens the port before the test body starts, and the test
 * holds the printer's end. Time is real here, so short timeouts are kept for sends and reads that
 * are meant to stall.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <future>

#include "common/files.h"
#include "fixture.h"
#include "platform/posix/descriptor_channel.h"
#include "platform/posix/usb_printers.h"
#include "support/cups_server.h"

namespace zelt::test {
namespace {

using platform::DescriptorChannel;
using LinuxPorts = DeviceTest;

// Bounds the waits that should succeed, so that a lost byte fails the test rather than hanging it.
constexpr std::chrono::seconds kPatience(30);

// The test plays the printer at the other end of a pseudo-terminal.
struct SerialPort : DeviceTest {
  SerialPort() {
    // The other end of a pseudo-terminal cannot be opened until it is unlocked, so this comes
    // before Open.
    unlockpt(printer.Descriptor());
    porta = ptsname(printer.Descriptor());
    device.SetTimeOut(30);
    device.SetParamsString("BAUD=115200 STOP=2 HANDSHAKE=RTS/CTS");
    Open(porta);
  }

  DescriptorChannel printer{posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK), "posix_openpt"};
  std::string porta;
};

TEST_F(SerialPort, CarriesEveryByteBothWays) {
  const Bytes data = BinaryData(100'000);
  // The reader needs its own thread: the terminal buffers far less than 100,000 bytes, and the
  // send would stall with nobody reading.
  auto received = std::async(std::launch::async, [&] {
    Bytes bytes;
    for (Bytes packet; bytes.size() < data.size() && !(packet = printer.Read(kPatience)).empty();) bytes += packet;
    return bytes;
  });
  device.EnviaString(data);
  device.Limpar();  // as before a status query; it must not cut the receipt
  EXPECT_TRUE(received.get() == data);

  printer.Write(BinaryData(256), kPatience);
  EXPECT_EQ(device.LeString(0, 256), BinaryData(256));
  EXPECT_EQ(ErrorOf([&] { device.LeString(20, 0, "\r"); }), "Porta " + porta + " não respondeu em 20 milissegundos");
}

TEST_F(SerialPort, TakesItsSettingsAndKeepsOthersOut) {
  termios attributes{};
  tcgetattr(printer.Descriptor(), &attributes);
  // Both ends of a pseudo-terminal share one set of attributes, so the printer's end shows what
  // the device set: STOP=2 as CSTOPB and RTS/CTS as CRTSCTS.
  EXPECT_EQ(attributes.c_cflag & (CSTOPB | CRTSCTS), tcflag_t{CSTOPB | CRTSCTS});

  TZeltDevice second;
  second.SetPorta(porta);
  EXPECT_THROW(second.Ativar(), std::runtime_error);
  device.Desativar();
  EXPECT_NO_THROW(second.Ativar());
}

TEST_F(SerialPort, AMissingOrStoppedPrinterIsAnError) {
  device.SetTimeOutMilissegundos(20);
  // Nobody reads the printer's end, so a mebibyte fills the buffer and the send runs out of its 20
  // milliseconds.
  EXPECT_EQ(SendError(BinaryData(1 << 20)), "Erro ao enviar dados para a porta: " + porta);
  EXPECT_EQ(OpenError("COM200"), "Porta COM200 não encontrada");
  // COM and LPT names count from 1 and Linux nodes from 0, so COM1 is ttyS0 and LPT2 is lp1; the
  // closing colon is dropped.
  EXPECT_EQ(platform::DevicePath("COM1") + " " + platform::DevicePath("LPT2:"), "/dev/ttyS0 /dev/lp1");
}

TEST_F(LinuxPorts, AFilePortNeitherRemovesNorCreatesANode) {
  const TempFolder folder;
  const std::string node = folder / "nó";
  ASSERT_EQ(mkfifo(node.c_str(), 0600), 0);
  // On Linux, opening a FIFO for both reading and writing does not wait for another party, and
  // gives the device's later open a reader.
  DescriptorChannel printer(open(node.c_str(), O_RDWR | O_NONBLOCK), "open");
  Open(node);
  device.EnviaString("pão");
  EXPECT_EQ(printer.Read(kPatience), "pão");
  device.SetTimeOutMilissegundos(20);
  EXPECT_EQ(SendError(BinaryData(1 << 20)), "Erro gravando em: " + node + " ");

  EXPECT_TRUE(Contains(OpenError("/dev/lp77"), "não acessível"));
  // This node opens normally but fails every write for lack of space, so the error can only come
  // from the send.
  Open("/dev/full");
  EXPECT_TRUE(SendError("x").starts_with("Erro gravando em: /dev/full "));
}

TEST_F(LinuxPorts, PrintsRawJobsThroughCups) {
  const CupsServer cups({"Balcao", "Cozinha"});
  Strings found;
  device.AcharPortasRAW(found);
  EXPECT_EQ(found, (Strings{"RAW:Balcao", "RAW:Cozinha"}));

  const Bytes data = BinaryData(300'000);
  device.SetNomeDocumento("Cupom nº 1");
  // The name is given without "RAW:" and in lower case, and still finds Balcao.
  Open("balcao");
  device.EnviaString(data);
  const CupsServer::Job job = cups.WaitForJob(1);
  EXPECT_EQ(job.printer, "Balcao");
  EXPECT_EQ(job.title, "Cupom nº 1");
  EXPECT_TRUE(job.data == data);

  Open("*");
  device.EnviaString("x");
  EXPECT_EQ(cups.WaitForJob(2).printer, "Cozinha");

  cups.RejectJobs("Cozinha");
  EXPECT_TRUE(SendError("x").starts_with("Erro ao enviar dados para a impressora [Cozinha]: "));
  EXPECT_EQ(OpenError("RAW:Salão"), "Impressora não encontrada [Salão]");
}

TEST_F(LinuxPorts, ReadsUsbPrintersFromSysfs) {
  const TempFolder sys;
  for (const char* name : {"1-2/1-2:1.0", "usbmisc/lp3", "usbmisc/hiddev0"}) ForceDirectories(sys / name);
  for (const char* node : {"usbmisc/lp3/device", "usbmisc/hiddev0/device"}) {
    // A link is resolved from its own folder, so two levels up from usbmisc/lp3 is the root of the
    // tree. The ids lie in 1-2, the parent of the interface folder the link names. The hiddev0
    // node leads to the same ids and must still be left out.
    ASSERT_EQ(symlink("../../1-2/1-2:1.0", (sys / node).c_str()), 0);
  }
  sys.Write("1-2/idVendor", "04b8\n");
  sys.Write("1-2/idProduct", "0e03\n");
  sys.Write("1-2/product", "Térmica\n");

  const auto printers = platform::ListUsbPrinters(sys / "usbmisc/");
  ASSERT_EQ(printers.size(), 1u);
  EXPECT_EQ((Strings{printers[0].path, printers[0].vendor_id, printers[0].product_id, printers[0].friendly_name}),
            (Strings{"/dev/usb/lp3", "04b8", "0e03", "Térmica"}));
  EXPECT_TRUE(platform::ListUsbPrinters(sys / "none/").empty());
}

}  // namespace
}  // namespace zelt::test
