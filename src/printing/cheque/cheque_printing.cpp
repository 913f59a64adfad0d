// The POS printer's second paper path: printing cheques and reading their magnetic band.
#include <fmt/core.h>

#include <algorithm>

#include "common/date_text.h"
#include "common/numbers.h"
#include "common/rounding.h"
#include "platform/clock.h"
#include "printing/cheque/amount_in_words.h"
#include "printing/cheque/cmc7.h"
#include "printing/pos/pos_printer.h"

namespace zelt {
namespace {

using enum TZeltPosOperacaoCheque;
using enum TZeltPosTipoStatus;

constexpr platform::Milliseconds kStatusInterval(500);
constexpr platform::Milliseconds kWaitSlice(50);

constexpr const char* kMonthNames[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                                       "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// The page is printed bottom to top, so positions count from the cheque's far edges.
int DotsFromFarEdge(int size, int position, int dots_per_hundred_units) {
  return static_cast<int>(std::max<std::int64_t>(std::int64_t{size} - position, 1) * dots_per_hundred_units / 100);
}

}  // namespace

void TZeltPosPrinter::ImprimirCheque(int cod_banco, double valor, DateTime data_emissao, std::string_view favorecido,
                                     std::string_view cidade, std::string_view complemento, bool ler_cmc7,
                                     int segundos_espera) {
  GravarLog(fmt::format("ImprimirCheque( {}, {}, {}, {}, {}, {}, {}, {} )", cod_banco, FormatFloat("", valor),
                        DateToStr(data_emissao), favorecido, cidade, complemento, ler_cmc7 ? "LerCMC7" : "NaoLerCMC7",
                        segundos_espera));
  RequireChequeStation();
  const bool use_band = ler_cmc7 && TemMICR() == 1;
  CarregarCheque(use_band, segundos_espera);
  if (use_band) {
    if (!AguardarCheque(agcImpressao)) return;
    cod_banco = BankOnCheque(cod_banco);
  }

  const TZeltPosCheque* layout = Cheques.FindPosCheque(cod_banco);
  if (!layout) throw EPosPrinterException(fmt::format("Erro ao ler coordenadas do Banco: {}", cod_banco));
  if (layout->CodBanco != cod_banco) {
    GravarLog(fmt::format("   Banco {} nao encontrado, usando Banco: {}", cod_banco, layout->CodBanco));
  }

  const std::string words = TZeltExtenso().ValorToTexto(valor);
  const std::string figures = FormatarValorBr(ArredondarABNT(valor, 2));  // rounded as the words are
  const DateTimeParts date = data_emissao.Parts();
  PrintChequePage({{"#" + figures + "#", layout->Valor},
                   {"#" + words + "#", layout->Extenso},
                   {std::string(favorecido), layout->Favorecido},
                   {std::string(cidade), layout->Cidade},
                   {InteiroComZeros(date.day, 2), layout->Dia},
                   {kMonthNames[date.month - 1], layout->Mes},
                   {std::to_string(date.year), layout->Ano},
                   {std::string(complemento), layout->Complemento}});
}

void TZeltPosPrinter::ImprimirTextoCheque(int x, int y, std::string_view texto, bool aguarda_cheque,
                                          int segundos_espera) {
  GravarLog(fmt::format("ImprimirTextoCheque( {}, {}, {} )", x, y, texto));
  RequireChequeStation();
  CarregarCheque(false, segundos_espera);
  if (aguarda_cheque && PodeLerDaPorta() && !AguardarCheque(agcImpressao)) return;
  PrintChequePage({{std::string(texto), {x, y}}});
}

void TZeltPosPrinter::EjetarCheque() {
  GravarLog("EjetarCheque");
  ImprimirCmd(PosPrinter().ComandoEjetarCheque());
  CancelarEsperaCheque = true;
}

void TZeltPosPrinter::LerCMC7(bool aguarda_cheque, int /*segundos_espera*/) {
  GravarLog("LerCMC7");
  VerificarPortaLeitura();
  if (TemMICR() == 0) throw EPosPrinterException("Sem leitor MICR");
  ImprimirCmd(PosPrinter().ComandoLerCMC7(0));
  if (aguarda_cheque) AguardarCheque(agcLerCMC7);
}

Bytes TZeltPosPrinter::LeituraCheque() {
  GravarLog("GetLeituraCheque");
  return PosPrinter().LeituraCheque();
}

// A port that cannot be asked gets the benefit of the doubt.
void TZeltPosPrinter::RequireChequeStation() {
  if (TemCheque() == 0) throw EPosPrinterException("Sem Impressora de Cheques");
}

void TZeltPosPrinter::CarregarCheque(bool ler_cmc7, int segundos_espera) {
  Buffer.Clear();
  // A wait past a byte's reach is the longest the printer can take, not what is left after wrapping.
  const auto segundos = static_cast<std::uint8_t>(std::clamp(segundos_espera, 0, 255));
  ImprimirCmd(PosPrinter().ComandoCarregaCheque(ler_cmc7, segundos));
}

bool TZeltPosPrinter::AguardarCheque(TZeltPosOperacaoCheque operacao) {
  if (TemCheque() != 1) return false;
  Ativar();  // here, since an activation may replace the dialect
  TZeltPosPrinterStatus status;
  PosPrinter().LerStatus(status);
  if (!status.Has(stAguardandoSlip)) return false;

  const auto notify = [&](TZeltPosOperacaoCheque step) {
    if (OnAguardarCheque) OnAguardarCheque(status, step, CancelarEsperaCheque);
  };
  CancelarEsperaCheque = false;
  while (!CancelarEsperaCheque && !status.Has(stTOF)) {
    const platform::Milliseconds deadline = platform::Ticks() + kStatusInterval;
    notify(operacao);
    while (!CancelarEsperaCheque && platform::Ticks() < deadline) {
      notify(agcSleep);
      platform::Sleep(kWaitSlice);
    }
    if (!CancelarEsperaCheque) PosPrinter().LerStatus(status);
  }

  const bool arrived = !CancelarEsperaCheque;
  notify(arrived ? agcConcluido : agcCancelado);
  if (!arrived) EjetarCheque();
  CancelarEsperaCheque = false;
  return arrived;
}

int TZeltPosPrinter::BankOnCheque(int fallback) {
  TZeltCMC7 band;
  try {
    band.SetCMC7(LeituraCheque());
  } catch (const std::exception&) {
    return fallback;
  }
  const int bank = StrToIntDef(band.Fields().Banco, fallback);
  if (bank != fallback) GravarLog(fmt::format("   Usando CodBanco {}, lido do CMC7", bank));
  return bank;
}

Bytes TZeltPosPrinter::ComandoModoPaginaCheque() {
  ConfigModoPagina = {.Direcao = TZeltPosDirecao::dirBaixoParaTopo, .Largura = 540, .Altura = 858};
  return PosPrinter().Cmd.LigaModoPagina + PosPrinter().ComandoConfiguraModoPagina();
}

Bytes TZeltPosPrinter::PosicionarTextoCheque(std::string_view texto, TPoint position) {
  const Bytes move = PosPrinter().ComandoPosicionaModoPagina(
      {DotsFromFarEdge(Cheques.Dimensao.X, position.X, 565), DotsFromFarEdge(Cheques.Dimensao.Y, position.Y, 620)});
  return move + DecodificarTexto(CodificarPaginaDeCodigo(texto, true)) + PosPrinter().Cmd.PuloDeLinha;
}

void TZeltPosPrinter::PrintChequePage(const std::vector<std::pair<std::string, TPoint>>& fields) {
  Bytes page = ComandoModoPaginaCheque();
  for (const auto& [text, position] : fields) page += PosicionarTextoCheque(text, position);
  const TZeltPosComandos& cmd = PosPrinter().Cmd;
  ImprimirCmd(page + cmd.ImprimePagina + cmd.DesligaModoPagina + cmd.PuloDePagina);
}

}  // namespace zelt
