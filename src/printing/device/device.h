// The way to a printer. The port is named by one text, from which the kind of port and its back end follow.
#pragma once

#include <cstdint>
#include <memory>

#include "common/exceptions.h"
#include "common/strings.h"
#include "printing/device/device_types.h"
#include "printing/device/usb_api.h"

namespace zelt {

// How the log names the classes of the failures that the device raises: the general one is "Exception".
template <class Error>
inline constexpr std::string_view kErrorClassName = "Exception";
template <>
inline constexpr std::string_view kErrorClassName<EFileError> = "EFileError";

class TZeltDeviceClass;
class TZeltDeviceLPT;
class TZeltDeviceSerial;
class TZeltDeviceTCP;

class TZeltDevice {
 public:
  struct Position {
    int X = 0;  // line
    int Y = 0;  // column
  };

  TZeltDevice();
  TZeltDevice(const TZeltDevice&) = delete;
  ~TZeltDevice();

  // Takes the other's serial and sending settings and its handlers; not its port, time-out, log or document name.
  void Assign(const TZeltDevice& source);
  void SetDefaultValues();

  // "COM1", "LPT1", "TCP:host[:port]", "RAW:printer", "*", "USB[:name]", "BTH:name", "DLL:library", "NULL" or a file.
  const std::string& Porta() const { return porta_; }
  void SetPorta(std::string_view porta);
  TZeltDeviceType DeduzirTipoPorta(std::string_view porta) const;
  TZeltDeviceType DeviceType() const { return type_; }
  void SetDeviceType(TZeltDeviceType type);

  bool IsSerialPort() const { return type_ == TZeltDeviceType::dtSerial; }
  bool IsParallelPort() const { return type_ == TZeltDeviceType::dtParallel; }
  bool IsTCPPort() const { return type_ == TZeltDeviceType::dtTCP; }
  bool IsRawPort() const { return type_ == TZeltDeviceType::dtRawPrinter; }
  bool IsTXTFilePort() const { return type_ == TZeltDeviceType::dtFile; }
  bool IsDLLPort() const { return type_ == TZeltDeviceType::dtHook; }
  bool IsUSBPort() const { return type_ == TZeltDeviceType::dtUSB; }

  void Ativar();
  void Desativar();
  bool Ativo() const { return ativo_; }
  void SetAtivo(bool ativo) { ativo ? Ativar() : Desativar(); }

  void EnviaString(BytesView bytes);
  void EnviaByte(std::uint8_t byte);
  // Reads `num_bytes`, else up to the terminator, else whatever comes first. A time-out below 1 is the device's own.
  // When it runs out, serial and TCP ports throw and the others give what they have.
  Bytes LeString(int timeout_ms = 0, int num_bytes = 0, BytesView terminador = {});
  std::uint8_t LeByte(int timeout_ms = 0);
  void Limpar();
  int BytesParaLer();
  bool EmLinha(int timeout_segundos = 1);

  void ImprimePos(int linha, int coluna, BytesView texto);
  void Eject();
  Position PosImp() const { return position_; }

  int TimeOut() const;  // seconds
  void SetTimeOut(int segundos);
  int TimeOutMilissegundos() const { return timeout_ms_; }
  void SetTimeOutMilissegundos(int milissegundos);
  int MaxBandwidth() const;  // bytes a second; kept by the serial and TCP ports only
  void SetMaxBandwidth(int bytes_per_second);
  std::string NomeDocumento() const;
  void SetNomeDocumento(std::string_view nome);

  // The serial settings, whatever the port is.
  int Baud() const;
  void SetBaud(int baud);
  int Data() const;
  void SetData(int bits);
  TZeltSerialParity Parity() const;
  void SetParity(TZeltSerialParity parity);
  TZeltSerialStop Stop() const;
  void SetStop(TZeltSerialStop stop);
  TZeltHandShake HandShake() const;
  void SetHandShake(TZeltHandShake handshake);
  bool SoftFlow() const { return HandShake() == TZeltHandShake::hsXON_XOFF; }
  void SetSoftFlow(bool on);
  bool HardFlow() const { return HandShake() == TZeltHandShake::hsRTS_CTS; }
  void SetHardFlow(bool on);
  std::string ParamsString() const;  // "BAUD=19200 PARITY=E": what differs from the defaults
  void SetParamsString(std::string_view params);
  std::string DeviceToString(bool only_exception) const;

  // Each appends texts that are valid as Porta.
  void AcharPortas(Strings& portas);
  void AcharPortasSeriais(Strings& portas, int ultima_porta = 64);
  void AcharPortasRAW(Strings& portas);
  void AcharPortasUSB(Strings& portas);
  void AcharPortasBlueTooth(Strings& portas, bool todas_portas = true);

  bool PedirPermissoes();
  bool PedirPermissoesBlueTooth();
  // For a serial or USB port that is a listed device. May change Porta to the device's virtual serial port.
  void DetectarTipoEProtocoloDispositivoUSB(TZeltUSBHardwareType& tipo_hardware, int& protocolo);

  const std::string& ArqLOG() const { return arq_log_; }
  void SetArqLOG(std::string_view arquivo);
  bool TemArqLog() const { return !arq_log_.empty(); }
  void GravaLog(BytesView texto, bool traduz = false) const;
  // Logs the failure, as its class's name and its message, and throws it.
  template <class Error = std::runtime_error>
  [[noreturn]] void DoException(const std::string& message) const {
    GravaLog(std::string(kErrorClassName<Error>) + ": " + message);
    throw Error(message);
  }

  TZeltUSBWinDeviceAPI& WinUSB();
  TZeltDeviceSerial& Serial();
  TZeltDeviceTCP& Socket();
  TZeltDeviceLPT& LPT();

  int SendBytesCount = 0;       // the size of the pieces that a send is split into; 0 sends it whole
  int SendBytesInterval = 0;    // milliseconds after each piece
  bool ProcessMessages = true;  // while the parallel port's writer thread is awaited
  SerialStatusHandler OnStatus;
  TZeltDeviceHookAtivar HookAtivar;
  TZeltDeviceHookDesativar HookDesativar;
  TZeltDeviceHookEnviaString HookEnviaString;
  TZeltDeviceHookLeString HookLeString;

 private:
  struct BackEnds;

  TZeltDeviceClass& Active() const;
  void ApplyTimeOut(int milliseconds, const std::string& log_line);
  bool Logged(bool answer) const;

  std::string porta_;
  std::string nome_documento_;
  std::string arq_log_;
  TZeltDeviceType type_ = TZeltDeviceType::dtNenhum;
  int timeout_ms_ = 3000;
  bool ativo_ = false;
  Position position_;
  std::unique_ptr<BackEnds> back_ends_;
};

}  // namespace zelt
