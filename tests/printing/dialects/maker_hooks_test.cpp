#include <gtest/gtest.h>

#include "common/modules.h"
#include "printing/dialects/maker_hooks.h"
#include "support/errors.h"
#include "support/scripted_printer.h"

namespace zelt::test {
namespace {

using enum TZeltPosTipoStatus;

// The build leaves our own library beside this program, under both makers' names.
class FakeLibrary {
 public:
  explicit FakeLibrary(const HookClass& hook) : path_(hook.LibraryPath()) { Find<void()>("FakeReset")(); }

  void SetResult(const char* name, int result) { Find<void(const char*, int)>("FakeSetResult")(name, result); }
  std::string Calls() { return Find<const char*()>("FakeCalls")(); }

 private:
  template <class Function>
  Function* Find(const char* name) {
    void* function = CarregarFuncaoBiblioteca(path_, name);
    if (!function) throw std::runtime_error(path_ + " was not built");
    return reinterpret_cast<Function*>(function);
  }

  std::string path_;
};

TEST(MakerHooks, ElginIsChosenFirstAndPrints) {
  FakeLibrary library(kElginHook);
  {
    TZeltPosPrinter printer;
    printer.SetPorta("DLL");
    printer.Ativar();
    printer.Imprimir("ç");
    EXPECT_EQ(printer.Hook()->ReadData(1, 0), "ok");
    printer.Desativar();
    printer.Ativar();
  }
  EXPECT_EQ(library.Calls(), Raw("'Create(i7)Open(USB)Write(' 1B32 1B7402 87 ')Read(1024)Close()Open(USB)Close()'"));
}

TEST(MakerHooks, AHookThatFailedToStartIsNotKept) {
  FakeLibrary library(kElginHook);
  library.SetResult("Create", -3);
  TZeltPosPrinter printer;
  printer.SetPorta("DLL:elgin");
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_EQ(ErrorOf([&] { printer.Ativar(); }), "Erro ao criar instância do Objeto da impressora ELGIN: -3");
    EXPECT_EQ(printer.Hook(), nullptr);
  }
  library.SetResult("Create", 0);
  library.SetResult("Open", 1);
  EXPECT_EQ(ErrorOf([&] { printer.Ativar(); }), "Erro ao Abrir porta USB da impressora ELGIN");
  EXPECT_EQ(ErrorOf([&] { printer.Hook()->WriteData("a"); }), "Não conectado a impressora ELGIN");
  EXPECT_EQ(printer.Hook()->Port(), "");

  library.SetResult("Open", 0);
  library.SetResult("Read", 1'000'000);
  printer.Ativar();
  EXPECT_EQ(printer.Hook()->Port(), "USB");
  EXPECT_EQ(printer.Hook()->ReadData(1, 0).size(), 1024u);
  printer.Desativar();
  EXPECT_EQ(printer.Hook()->Port(), "");
}

TEST(MakerHooks, UnknownBrandsAndMissingLibraries) {
  struct Missing : TZeltPosPrinterHook {
    Missing() : TZeltPosPrinterHook({"TAusente", "AUSENTE", "ausência.dll"}) {}
    void CarregarFuncoes() override { CarregarFuncao("Abre", open); }
    bool OpenPort(const std::string&) override { return true; }
    bool ClosePort() override { return true; }
    bool Write(BytesView) override { return true; }
    Bytes Read() override { return {}; }
    void (*open)() = nullptr;
  } hook;
  EXPECT_EQ(ErrorOf([&] { hook.Init(); }), "Erro ao carregar a função: Abre na Biblioteca: ausência.dll");
  EXPECT_EQ(ErrorOf([&] { hook.Open("USB"); }), "TAusente não foi inicializada");

  TZeltPosPrinter printer;
  printer.SetPorta("DLL: zebra");
  EXPECT_EQ(ErrorOf([&] { printer.Ativar(); }), "Marca ZEBRA, não tem suporte em modo USB");
}

TEST(MakerHooks, EpsonAnswersTheDialectsQueries) {
  const FakeClock clock;
  FakeLibrary library(kEpsonHook);
  TZeltPosPrinter printer;
  printer.SetPorta("DLL:epson");
  printer.Ativar();
  EXPECT_EQ(ReplaceAll(printer.LerInfoImpressora(), kCrLf, "|"),
            "Fabricante=EPSON|Firmware=A|Modelo=TM-H6000|Serial=X42|Guilhotina=1|Cheque=1| MICR=1|Autenticacao=0|");
  EXPECT_EQ(printer.LeituraCheque(), "");
  EXPECT_EQ(library.Calls(), "IniciaPorta(USB)");

  const std::pair<int, TZeltPosPrinterStatus> cases[] = {
      {24, {}}, {0, {stErro}}, {5, {stPoucoPapel}}, {9, {stTampaAberta}}, {32, {stSemPapel}}};
  for (const auto& [result, expected] : cases) {
    library.SetResult("Le_Status", result);
    TZeltPosPrinterStatus status = printer.LerStatusImpressora();
    for (const TZeltPosTipoStatus of_cheques : {stMICR, stTOF, stBOF}) status.Set(of_cheques, false);
    EXPECT_EQ(status, expected) << result;
  }
  EXPECT_EQ(printer.TxRx(Raw("100404")), Raw("60"));
  EXPECT_EQ(printer.TxRx(Raw("100405")), Raw("66"));

  library.SetResult("ComandoTX", 0);
  EXPECT_EQ(ErrorOf([&] { printer.Imprimir("ç"); }), "Erro ao Enviar Dados para porta USB da impressora EPSON");
}

}  // namespace
}  // namespace zelt::test
