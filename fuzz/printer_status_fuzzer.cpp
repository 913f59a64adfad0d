// What a receipt printer answers when it is asked for its status, its identity or a cheque's magnetic band. The first
// byte chooses the dialect, counted round those that have one, and the second holds switches. The rest is what
// arrives on the port, read after read: each packet is a byte of its length and its bytes.
#include <algorithm>

#include "harness.h"
#include "printing/pos/pos_printer.h"
#include "support/fake_ports.h"

namespace zelt::fuzz {
namespace {

enum Switch { kPortKinds = 3, kControlePorta = 4, kSinalInvertido = 8, kVerificarImpressora = 16 };

// A serial port, a network printer and a USB printer that the table of known devices does not name.
constexpr const char* kPorts[kPortKinds] = {"COM1", "TCP:caixa:9100", "USB"};

// The cheque wait lasts until the printer sees the cheque or the host gives up; this host gives up.
constexpr int kChequeWaits = 20;

std::deque<Bytes> Packets(BytesView input) {
  std::deque<Bytes> packets;
  while (!input.empty()) {
    const std::size_t size = std::min<std::size_t>(TakeByte(input), input.size());
    packets.emplace_back(input.substr(0, size));
    input.remove_prefix(size);
  }
  return packets;
}

}  // namespace

void Fuzz(BytesView input) {
  constexpr auto kModels = static_cast<unsigned>(TZeltPosPrinterModelo::ppExterno);
  const auto model = static_cast<TZeltPosPrinterModelo>(TakeByte(input) % kModels);
  const unsigned switches = TakeByte(input);

  test::FakePorts ports;
  ports.usb_devices[platform::kUsbPrinterClass] = {{"usb-impressora", "1234", "abcd", "Térmica"}};
  ports.answers = Packets(input);

  TZeltPosPrinter printer;
  printer.SetModelo(model);
  printer.SetPorta(kPorts[switches % kPortKinds]);
  printer.ControlePorta = switches & kControlePorta;
  printer.ConfigGaveta.SinalInvertido = switches & kSinalInvertido;
  int waits = 0;
  printer.OnAguardarCheque = [&](TZeltPosPrinterStatus, TZeltPosOperacaoCheque, bool& cancelar) {
    cancelar = ++waits > kChequeWaits;
  };

  Attempt([&] { printer.Ativar(); },                // where one dialect asks for the printer's model and columns
          [&] { printer.LerStatusImpressora(2); },  //
          [&] { printer.LerInfoImpressora(); },
          [&] { printer.TemGuilhotina(), printer.TemCheque(), printer.TemAutenticacao(), printer.TemMICR(); },
          [&] { printer.LeituraCheque(); },  //
          [&] { printer.LerCMC7(true, 1); },
          [&] {
            printer.VerificarImpressora = switches & kVerificarImpressora;
            printer.Imprimir("<n>Cupom</n> ç");
          });
}

}  // namespace zelt::fuzz
