// The words that the POS printer and its dialects share.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

namespace zelt {

struct EPosPrinterException : std::runtime_error {
  using runtime_error::runtime_error;
};

template <class Enum>
class FlagSet {
 public:
  constexpr FlagSet() = default;
  constexpr FlagSet(std::initializer_list<Enum> flags) {
    for (const Enum flag : flags) Set(flag);
  }

  constexpr bool Has(Enum flag) const { return (bits_ & Bit(flag)) != 0; }
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr void Set(Enum flag, bool on = true) { bits_ = on ? bits_ | Bit(flag) : bits_ & ~Bit(flag); }
  constexpr void KeepOnly(FlagSet kept) { bits_ &= kept.bits_; }

  friend constexpr bool operator==(FlagSet, FlagSet) = default;

 private:
  static constexpr std::uint32_t Bit(Enum flag) { return 1u << static_cast<int>(flag); }

  std::uint32_t bits_ = 0;
};

// The USB id table stores these by number.
enum class TZeltPosPrinterModelo {
  ppTexto,
  ppEscPosEpson,
  ppEscBematech,
  ppEscDaruma,
  ppEscVox,
  ppEscDiebold,
  ppEscEpsonP2,
  ppCustomPos,
  ppEscPosStar,
  ppEscZJiang,
  ppEscGPrinter,
  ppEscDatecs,
  ppEscSunmi,
  ppExterno
};

enum class TZeltPosTipoFonte {
  ftNormal,
  ftCondensado,
  ftExpandido,
  ftNegrito,
  ftSublinhado,
  ftInvertido,
  ftItalico,
  ftFonteB,
  ftAlturaDupla
};
using TZeltPosFonte = FlagSet<TZeltPosTipoFonte>;

enum class TZeltPosTipoAlinhamento { alEsquerda, alCentro, alDireita };
enum class TZeltPosPaginaCodigo { pcNone, pc437, pc850, pc852, pc860, pcUTF8, pc1252 };
enum class TZeltPosDirecao { dirEsquerdaParaDireita, dirTopoParaBaixo, dirDireitaParaEsquerda, dirBaixoParaTopo };
enum class TZeltPosTipoCorte { ctTotal, ctParcial };
enum class TZeltPosOperacaoCheque { agcCancelado, agcConcluido, agcSleep, agcImpressao, agcLerCMC7 };

enum class TZeltPosTipoStatus {
  stErro,
  stApenasEscrita,  // the port cannot be read
  stPoucoPapel,
  stSemPapel,
  stGavetaAberta,
  stImprimindo,
  stOffLine,
  stTampaAberta,
  stErroLeitura,
  stSlip,            // a cheque is in the printer
  stMICR,            // there is a magnetic reader
  stAguardandoSlip,  // waiting for a cheque
  stTOF,             // the cheque is at the top of the form
  stBOF,
};
using TZeltPosPrinterStatus = FlagSet<TZeltPosTipoStatus>;

struct TPoint {
  int X = 0;
  int Y = 0;

  friend bool operator==(TPoint, TPoint) = default;
};

// "X,Y"; a part that is missing or not a number is 0.
TPoint ParsePoint(std::string_view text);

}  // namespace zelt
