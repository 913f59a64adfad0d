// The kinds of port, their settings and the procedures that a host can put in a port's place.
#pragma once

#include <functional>

#include "platform/bytes.h"

namespace zelt {

enum class TZeltDeviceType { dtNenhum, dtFile, dtSerial, dtParallel, dtTCP, dtRawPrinter, dtHook, dtUSB, dtBlueTooth };
enum class TZeltSerialParity { pNone, pOdd, pEven, pMark, pSpace };
enum class TZeltSerialStop { s1, s1eMeio, s2 };
enum class TZeltHandShake { hsNenhum, hsXON_XOFF, hsRTS_CTS, hsDTR_DSR };
enum class TZeltUSBHardwareType { htUnknown, htPOSPrinter, htLabelPrinter, htFiscal };

std::string_view DeviceTypeName(TZeltDeviceType type);  // "dtSerial"

// The value is the port's name for the first two, and a count of bytes for the others.
enum class SerialEvent { kConnect, kClose, kRead, kWrite };
using SerialStatusHandler = std::function<void(SerialEvent reason, const std::string& value)>;

using TZeltDeviceHookAtivar = std::function<void(const std::string& porta, const std::string& params)>;
using TZeltDeviceHookDesativar = std::function<void(const std::string& porta)>;
using TZeltDeviceHookEnviaString = std::function<void(BytesView cmd)>;
using TZeltDeviceHookLeString = std::function<Bytes(int num_bytes, int timeout)>;

struct TZeltECFConfigBarras {
  bool MostrarCodigo = false;
  int Altura = 0;
  int LarguraLinha = 0;
  int Margem = 0;
};

}  // namespace zelt
