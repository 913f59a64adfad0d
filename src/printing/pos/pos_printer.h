// The receipt printer. It takes text in the tag language (tag_table.cpp), converts it to the printer's code page,
// translates the tags into the model's dialect and sends the bytes through its port. For outside values in that text,
// see tag_text.h.
#pragma once

#include "common/date_time.h"
#include "common/log_handler.h"
#include "printing/cheque/cheque_layouts.h"
#include "printing/device/device.h"
#include "printing/pos/dialect.h"
#include "printing/pos/print_buffer.h"
#include "printing/pos/tag_processor.h"

namespace zelt {

class TZeltPosPrinterHook;

using TZeltPosOnAguardarCheque =
    std::function<void(TZeltPosPrinterStatus status, TZeltPosOperacaoCheque operacao, bool& cancelar_espera)>;

class TZeltPosPrinter final : public PrinterContext {
 public:
  TZeltPosPrinter();
  ~TZeltPosPrinter() override;

  TZeltDevice Device;
  TZeltTagProcessor TagProcessor;
  PrintBuffer Buffer;  // goes out in front of the next text or command
  TZeltPosCheques Cheques;

  int LinhasEntreCupons = 0;  // fed before a cut
  bool CortaPapel = true;     // false makes the cut tags only feed
  TZeltPosTipoCorte TipoCorte = TZeltPosTipoCorte::ctTotal;
  int LinhasBuffer = 0;              // a Buffer with more lines prints by itself; 0 is never
  bool ControlePorta = false;        // the port is open only while it is being used
  bool VerificarImpressora = false;  // the status is read before each print
  std::string ArqLOG;

  TZeltGravarLog OnGravarLog;
  TZeltGravarLog OnEnviarStringDevice;         // gets the bytes, and may send them itself
  TZeltGravarLog OnEnviarStringDeviceDefault;  // what an external dialect leaves behind when it goes
  TZeltPosOnAguardarCheque OnAguardarCheque;
  bool CancelarEsperaCheque = false;

  // For those who keep a link to the printer without owning it.
  std::weak_ptr<TZeltPosPrinter> WeakLink() const { return self_; }

  // To be called once the owner has set its handlers.
  void Loaded() { OnEnviarStringDeviceDefault = OnEnviarStringDevice; }

  TZeltPosPrinterModelo Modelo() const { return modelo_; }
  void SetModelo(TZeltPosPrinterModelo modelo);  // a change deactivates
  TZeltPosPrinterClass* ModeloExterno() const { return modelo_externo_; }
  void SetModeloExterno(TZeltPosPrinterClass* dialect);  // stays the caller's
  TZeltPosPrinterClass& PosPrinter() const { return own_dialect_ ? *own_dialect_ : *modelo_externo_; }
  TZeltPosPrinterHook* Hook() const { return hook_.get(); }
  const Strings& TagsNaoSuportadas() const { return PosPrinter().TagsNaoSuportadas; }
  bool SupportsTag(std::string_view tag) const { return PosPrinter().SupportsTag(tag); }

  const std::string& Porta() const { return Device.Porta(); }
  void SetPorta(std::string_view porta) { Device.SetPorta(porta); }
  bool TraduzirTags() const { return TagProcessor.TraduzirTags; }
  void SetTraduzirTags(bool value) { TagProcessor.TraduzirTags = value; }
  bool IgnorarTags() const { return TagProcessor.IgnorarTags; }
  void SetIgnorarTags(bool value) { TagProcessor.IgnorarTags = value; }

  void Ativar() override;
  void Desativar();
  bool Ativo() const { return ativo_; }
  void SetAtivo(bool ativo);
  bool Inicializada() const { return inicializada_; }  // the dialect's initialisation has gone out
  bool ModoPagina() const { return modo_pagina_; }

  // Prints the Buffer, which is left empty whatever happens, and then the text. Without `codificar_pagina` the text is
  // taken as bytes that are already in the printer's code page.
  void Imprimir(std::string_view texto = {}, bool pula_linha = false, bool decodificar_tags = true,
                bool codificar_pagina = true, int copias = 1);
  void ImprimirLinha(std::string_view texto) { Imprimir(texto, true); }
  void ImprimirCmd(BytesView cmd);
  void ImprimirTags();
  Strings RetornarTags(bool inclui_ajuda = true) const { return TagProcessor.RetornarTags(inclui_ajuda); }

  void Zerar();
  void Inicializar();
  void Reset();
  void PularLinhas(int linhas = 0);  // 0 is LinhasEntreCupons
  void CortarPapel(bool parcial = false);
  void AbrirGaveta(int num_gaveta = 1);

  void ImprimirImagemStream(BytesView bmp);
  void ImprimirImagemArquivo(const std::string& arquivo);  // only logs a file that is not a monochrome BMP
  void ImprimirImagemRasterStr(const Raster& image);
  static bool ValidaLogoBmp(std::string_view path);
  // A negative argument keeps the setting in ConfigLogo; any other replaces it.
  void ImprimirLogo(int kc1 = -1, int kc2 = -1, int fator_x = -1, int fator_y = -1);
  void GravarLogoStream(BytesView bmp, int kc1 = -1, int kc2 = -1);
  void GravarLogoArquivo(const std::string& arquivo, int kc1 = -1, int kc2 = -1);
  void ApagarLogo(int kc1 = -1, int kc2 = -1);

  int Colunas() const;  // in the current font
  int ColunasFonteCondensada() const;
  int ColunasFonteExpandida() const;
  static Bytes AjustarCodBarras(BytesView codigo, std::string_view tag);
  // Page-mode heights, in dots, and the tag text that sets a region up.
  static int CalcularAlturaQRCodeAlfaNumM(std::string_view data);
  int CalcularAlturaTexto(int linhas) const;
  int CalcularLinhasAltura(int altura) const;
  std::string ConfigurarRegiaoModoPagina(int esquerda, int topo, int altura, int largura,
                                         TZeltPosDirecao direcao = TZeltPosDirecao::dirEsquerdaParaDireita) const;

  bool PodeLerDaPorta() const;
  TZeltPosPrinterStatus LerStatusImpressora(int tentativas = 1);
  std::string LerInfoImpressora();
  Bytes TxRx(BytesView cmd, std::uint8_t bytes_to_read = 1, int time_out = 0,
             bool wait_for_terminator = false) override;
  // Asked once for each activation: 1 is present, 0 is absent, and -1 means that the port cannot be read.
  int TemGuilhotina() { return Capability(kInfoGuilhotina); }
  int TemCheque() override { return Capability(kInfoCheque); }
  int TemAutenticacao() { return Capability(kInfoAutenticacao); }
  int TemMICR() { return Capability(kInfoMICR); }

  // The wait for the cheque has no time limit: OnAguardarCheque can cancel it.
  void ImprimirCheque(int cod_banco, double valor, DateTime data_emissao, std::string_view favorecido,
                      std::string_view cidade, std::string_view complemento = {}, bool ler_cmc7 = false,
                      int segundos_espera = 0);
  void ImprimirTextoCheque(int x, int y, std::string_view texto, bool aguarda_cheque = false, int segundos_espera = 0);
  void EjetarCheque();
  void LerCMC7(bool aguarda_cheque = false, int segundos_espera = 0);
  Bytes LeituraCheque();

  // With `traduz` the line is bytes, and all but printable ASCII is written by name or number.
  void GravarLog(std::string_view linha, bool traduz = false, bool adiciona_tempo = true) const;

 private:
  int PortTimeOut() const override { return Device.TimeOutMilissegundos(); }
  bool PortAnswersAtOnce() const override { return Device.IsSerialPort() || Device.IsTCPPort() || Device.IsDLLPort(); }
  void SendToPort(BytesView bytes) override { Device.EnviaString(bytes); }

  // pos_printer.cpp
  void AtribuirHookUSB();
  void LiberarHook();
  void AtivarPorta();
  void DesativarPorta();
  void LogBanner(std::string_view title, const Strings& details) const;

  // printer_output.cpp
  void BufferAlterado();
  void RequireReady();
  Bytes CodificarPaginaDeCodigo(std::string_view texto, bool with_tags) const;
  Bytes DecodificarTexto(Bytes text);
  void EnviarStringDevice(BytesView bytes);
  void SetKeyCodes(int kc1, int kc2);

  // printer_queries.cpp
  void VerificarPortaLeitura() const;
  void WhileConnected(const std::function<void()>& action);
  int Capability(std::string_view name);

  // tag_translation.cpp
  Bytes TraduzirTag(std::string_view tag);
  Bytes TraduzirTagBloco(std::string_view tag, BytesView conteudo);
  Bytes DefaultTag(std::string_view tag);
  Bytes DefaultBlock(std::string_view tag, BytesView conteudo);
  bool ApplySetting(std::string_view tag, BytesView conteudo);
  void AtualizarEstadoTag(std::string_view tag);
  void ResetStyles();
  Bytes ComandoImagemBloco(BytesView conteudo);

  // cheque/cheque_printing.cpp
  void RequireChequeStation();
  void CarregarCheque(bool ler_cmc7, int segundos_espera);
  bool AguardarCheque(TZeltPosOperacaoCheque operacao);
  int BankOnCheque(int fallback);
  Bytes ComandoModoPaginaCheque();
  Bytes PosicionarTextoCheque(std::string_view texto, TPoint position);
  void PrintChequePage(const std::vector<std::pair<std::string, TPoint>>& fields);

  const std::shared_ptr<TZeltPosPrinter> self_{this, [](TZeltPosPrinter*) {}};
  TZeltPosPrinterModelo modelo_ = TZeltPosPrinterModelo::ppTexto;
  std::unique_ptr<TZeltPosPrinterClass> own_dialect_;  // null while the external one is in use
  TZeltPosPrinterClass* modelo_externo_ = nullptr;
  std::unique_ptr<TZeltPosPrinterHook> hook_;
  bool ativo_ = false;
  bool inicializada_ = false;
  bool modo_pagina_ = false;
  std::optional<std::string> capabilities_;  // the printer's information, once it has been asked
};

}  // namespace zelt
