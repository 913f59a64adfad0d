/*
 * Runs the device's TCP port against a real socket on the local machine. SetUp listens, lets the
 * device connect and then accepts, so each test starts with an open device and the printer's end
 * in hand. Answers are written from the test's own thread, while large receipts are read on a
 * second one.
 */
#include <openssl/bio.h>

#include <future>

#include "fixture.h"
#include "platform/handle.h"
#include "support/tools.h"

namespace zelt::test {
namespace {

// The test plays the printer, over OpenSSL's sockets, which are the same on both systems.
class TcpPort : public DeviceTest {
 protected:
  void SetUp() override {
    ASSERT_EQ(BIO_do_accept(listener.get()), 1);  // the first call only listens
    // Port 0 lets the system choose a free port, so the number is known only after the listening
    // call.
    porta = std::string("TCP:127.0.0.1:") + BIO_get_accept_port(listener.get());
    device.SetTimeOut(30);
    // The system completes the connection while it waits to be accepted, so one thread can connect
    // first and accept afterwards.
    Open(porta);
    ASSERT_EQ(BIO_do_accept(listener.get()), 1);
    // Taking the connection off the listener's chain lets either be freed alone.
    printer.reset(BIO_pop(listener.get()));
  }

  void Answer(BytesView bytes) { BIO_write(printer.get(), bytes.data(), static_cast<int>(bytes.size())); }

  Bytes ReceiveUntilClosed() {
    Bytes received;
    char buffer[4096];
    for (int count; (count = BIO_read(printer.get(), buffer, sizeof buffer)) > 0;) received.append(buffer, count);
    return received;
  }

  Handle<BIO, BIO_free_all> listener{BIO_new_accept("127.0.0.1:0")};
  Handle<BIO, BIO_free_all> printer;
  std::string porta;
};

// Closing a socket that still holds unread input can reset the connection and lose data on its
// way, which is why the status is left unread here.
TEST_F(TcpPort, DeliversEveryByteEvenWithAnAnswerLeftUnread) {
  Answer("status nobody asked for");
  auto received = std::async(std::launch::async, [&] { return ReceiveUntilClosed(); });
  const Bytes data = BinaryData(2'000'000);
  EXPECT_NO_THROW(device.EnviaString(data));
  device.Desativar();
  EXPECT_TRUE(received.get() == data);
}

TEST_F(TcpPort, ReadsAnswersInEachMode) {
  Answer("stale");
  // Limpar can discard only what has arrived, so all five bytes must be in first.
  ASSERT_TRUE(WaitUntil([&] { return device.BytesParaLer() == 5; }));
  device.Limpar();
  Answer("\x12_TM-T20\r\nabcd");
  EXPECT_EQ(device.LeByte(), 0x12);
  EXPECT_EQ(device.LeString(0, 0, "\r\n"), "_TM-T20");
  EXPECT_EQ(device.LeString(0, 2), "ab");
  EXPECT_EQ(device.LeString(), "cd");
  EXPECT_EQ(ErrorOf([&] { device.LeString(20, 1); }), "Porta " + porta + " não respondeu em 20 milissegundos");
}

TEST_F(TcpPort, APrinterThatStopsReadingIsAnError) {
  device.SetTimeOutMilissegundos(50);
  EXPECT_EQ(SendError(Bytes(64 << 20, 'x')), "Erro ao enviar dados para a porta: " + porta);
}

TEST_F(TcpPort, APrinterThatIsGoneIsAnError) {
  printer.reset();
  // With the listener gone too, the later attempt to open the port is refused.
  listener.reset();
  const std::string naming_the_port = " na porta " + porta + ": ";
  EXPECT_TRUE(Contains(ErrorOf([&] { device.LeByte(); }), naming_the_port));
  for (int i = 0; i < 2; ++i) EXPECT_TRUE(Contains(SendError(BinaryData(8 << 20)), naming_the_port));
  EXPECT_TRUE(Contains(OpenError(porta), naming_the_port));
  EXPECT_EQ(SendError("x"), "Porta " + porta + " não está aberta");
}

}  // namespace
}  // namespace zelt::test
