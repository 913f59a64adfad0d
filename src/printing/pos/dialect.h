// The base of the printer dialects, which turn the POS printer's operations into one family's bytes. By itself it is
// the plain-text printer, which has no commands.
#pragma once

#include <optional>

#include "printing/pos/printer_context.h"
#include "printing/pos/raster.h"

namespace zelt {

struct TZeltPosComandos {
  Bytes Zera;
  Bytes EspacoEntreLinhas;  // completed by one byte
  Bytes EspacoEntreLinhasPadrao;
  Bytes LigaNegrito, DesligaNegrito;
  Bytes LigaExpandido, DesligaExpandido;
  Bytes LigaAlturaDupla, DesligaAlturaDupla;
  Bytes LigaSublinhado, DesligaSublinhado;
  Bytes LigaItalico, DesligaItalico;
  Bytes LigaCondensado, DesligaCondensado;
  Bytes LigaInvertido, DesligaInvertido;
  Bytes FonteNormal, FonteA, FonteB;
  Bytes AlinhadoEsquerda, AlinhadoDireita, AlinhadoCentro;
  Bytes Beep;
  Bytes CorteTotal, CorteParcial;
  Bytes PuloDeLinha = "\n";
  Bytes PuloDePagina = "\f";
  Bytes LigaModoPagina, DesligaModoPagina, ImprimePagina;

  void Clear() { *this = {}; }
};

// The normal column count divided by these gives the other two.
struct TZeltPosRazaoColunaFonte {
  double Condensada = 0.75;
  double Expandida = 2.0;
};

// The names under which LerInfo reports what the printer can do.
inline constexpr std::string_view kInfoGuilhotina = "Guilhotina";
inline constexpr std::string_view kInfoCheque = "Cheque";
inline constexpr std::string_view kInfoAutenticacao = "Autenticacao";
inline constexpr std::string_view kInfoMICR = " MICR";

// The number under a name in what LerInfo gave.
int InfoNumber(std::string_view info, std::string_view name, int fallback);

class TZeltPosPrinterClass {
 public:
  explicit TZeltPosPrinterClass(PrinterContext& owner) : PosPrinter(owner) {}
  TZeltPosPrinterClass(const TZeltPosPrinterClass&) = delete;
  TZeltPosPrinterClass& operator=(const TZeltPosPrinterClass&) = delete;
  virtual ~TZeltPosPrinterClass() = default;

  PrinterContext& PosPrinter;
  std::string ModeloStr = "Texto";
  TZeltPosComandos Cmd;
  TZeltPosRazaoColunaFonte RazaoColunaFonte;
  Strings TagsNaoSuportadas;  // they print nothing, and a block prints its content
  Strings Info;               // name=value

  bool SupportsTag(std::string_view tag) const;

  // Around the translation of tags. A dialect that gives a translation replaces the printer's own.
  virtual void AntesDecodificar(Bytes& /*text*/) {}
  virtual void AdicionarBlocoResposta(BytesView /*piece*/) {}
  virtual void DepoisDecodificar(Bytes& /*text*/) {}
  virtual std::optional<Bytes> TraduzirTag(std::string_view /*tag*/) { return {}; }
  virtual std::optional<Bytes> TraduzirTagBloco(std::string_view /*tag*/, BytesView /*conteudo*/) { return {}; }

  virtual Bytes ComandoCodBarras(std::string_view /*tag*/, BytesView codigo) { return Bytes(codigo); }
  virtual Bytes ComandoQrCode(BytesView codigo) { return Bytes(codigo); }
  virtual Bytes ComandoEspacoEntreLinhas(std::uint8_t espacos);
  virtual Bytes ComandoPaginaCodigo(TZeltPosPaginaCodigo /*pagina*/) { return {}; }
  virtual Bytes ComandoGaveta(int /*num_gaveta*/) { return {}; }
  virtual Bytes ComandoInicializa();  // goes in front of the first bytes sent
  virtual Bytes ComandoPuloLinhas(int linhas);
  // FonteStatus is still as it was before this change.
  virtual Bytes ComandoFonte(TZeltPosTipoFonte tipo, bool ligar);
  virtual Bytes ComandoConfiguraModoPagina() { return {}; }
  virtual Bytes ComandoPosicionaModoPagina(TPoint /*point*/) { return {}; }
  virtual Bytes ComandoCarregaCheque(bool /*ler_cmc7*/, std::uint8_t /*segundos_espera*/) { return {}; }
  virtual Bytes ComandoEjetarCheque() { return {}; }

  virtual void Configurar() {}  // at every activation
  // Adds the flags it reads; a failure is the flag stErroLeitura.
  virtual void LerStatus(TZeltPosPrinterStatus& /*status*/) {}
  virtual std::string LerInfo() { return {}; }  // name=value lines
  virtual Bytes ComandoLerCMC7(std::uint8_t /*segundos_espera*/) { return {}; }
  virtual Bytes LeituraCheque() { return {}; }

  virtual Bytes ComandoImprimirImagemRasterStr(const Raster& /*image*/) { return {}; }
  virtual Bytes ComandoLogo() { return {}; }
  virtual Bytes ComandoGravarLogoRasterStr(const Raster& /*image*/) { return {}; }
  virtual Bytes ComandoApagarLogo() { return {}; }

  // A file may have any colour depth; a picture in memory must be a monochrome BMP.
  static Raster ArquivoImagemToRasterStr(const std::string& arquivo);
  Bytes ComandoImprimirImagemArquivo(const std::string& arquivo);
  Bytes ComandoImprimirImagemStream(BytesView bmp);
  Bytes ComandoGravarLogoArquivo(const std::string& arquivo);
  Bytes ComandoGravarLogoStream(BytesView bmp);

  // Records a printer's answer without its blanks and its leading ":" or "_".
  void AdicionarInfo(std::string_view nome, BytesView valor);
  void AdicionarInfoLogica(std::string_view nome, bool valor) { AdicionarInfo(nome, valor ? "1" : "0"); }
};

}  // namespace zelt
