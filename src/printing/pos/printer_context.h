// What a dialect sees of the POS printer: its settings, its current style, and a way to talk to the hardware.
#pragma once

#include <algorithm>

#include "printing/device/device_types.h"
#include "printing/pos/pos_types.h"

namespace zelt {

class TZeltConfigQRCode {
 public:
  int Tipo() const { return tipo_; }
  int LarguraModulo() const { return largura_modulo_; }
  int ErrorLevel() const { return error_level_; }
  void SetTipo(int value) { tipo_ = std::clamp(value, 1, 2); }
  void SetLarguraModulo(int value) { largura_modulo_ = std::clamp(value, 1, 16); }
  void SetErrorLevel(int value) { error_level_ = std::clamp(value, 0, 3); }

 private:
  int tipo_ = 2;
  int largura_modulo_ = 4;
  int error_level_ = 0;
};

struct TZeltConfigLogo {
  bool IgnorarLogo = false;
  std::uint8_t KeyCode1 = 32;
  std::uint8_t KeyCode2 = 32;  // 0 selects the older, numbered logos
  std::uint8_t FatorX = 1;
  std::uint8_t FatorY = 1;
};

struct TZeltConfigGaveta {
  bool SinalInvertido = false;
  std::uint8_t TempoON = 50;
  std::uint8_t TempoOFF = 200;
};

struct TZeltConfigModoPagina {
  TZeltPosDirecao Direcao = TZeltPosDirecao::dirEsquerdaParaDireita;
  std::uint8_t EspacoEntreLinhas = 0;
  int Largura = 0;
  int Altura = 0;
  int Esquerda = 0;
  int Topo = 0;
};

class PrinterContext {
 public:
  PrinterContext() = default;
  PrinterContext(const PrinterContext&) = delete;
  PrinterContext& operator=(const PrinterContext&) = delete;
  virtual ~PrinterContext() = default;

  TZeltPosPaginaCodigo PaginaDeCodigo = TZeltPosPaginaCodigo::pc850;
  int ColunasFonteNormal = 48;
  std::uint8_t EspacoEntreLinhas = 0;  // 0 is the printer's default
  TZeltECFConfigBarras ConfigBarras;
  TZeltConfigQRCode ConfigQRCode;
  TZeltConfigLogo ConfigLogo;
  TZeltConfigGaveta ConfigGaveta;
  TZeltConfigModoPagina ConfigModoPagina;

  // These follow the tags as they are translated.
  TZeltPosFonte FonteStatus = {TZeltPosTipoFonte::ftNormal};
  TZeltPosTipoAlinhamento Alinhamento = TZeltPosTipoAlinhamento::alEsquerda;

  virtual void Ativar() = 0;
  // Sends a query and reads `bytes_to_read` bytes (0 is whatever arrives) or, when waiting for a terminator, up to the
  // byte of that value. A time-out of 0 is the port's.
  virtual Bytes TxRx(BytesView cmd, std::uint8_t bytes_to_read = 1, int time_out = 0,
                     bool wait_for_terminator = false) = 0;
  virtual int TemCheque() = 0;
  virtual int PortTimeOut() const = 0;  // milliseconds
  // A serial, TCP or maker's-library port, on which a printer can be questioned as soon as it is open.
  virtual bool PortAnswersAtOnce() const = 0;
  // Past the buffer and the initialisation.
  virtual void SendToPort(BytesView bytes) = 0;
};

}  // namespace zelt
