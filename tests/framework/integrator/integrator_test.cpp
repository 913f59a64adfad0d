/*
 * Checks the client that talks to the integrator through files: it writes a command as XML into an
 * input folder and waits for the answer in an output folder. FakeIntegrator plays the other side,
 * keeps the commands in taken, answers through AnswerWith or serve, and runs its meanwhile hook
 * during the client's waits. The clock starts at a fixed time and is read through Ticks, so file
 * names, log lines and time-outs can be compared exactly. The session number, 42 throughout, ties
 * an answer to its command.
 */
#include "framework/integrator/integrator.h"

#include <gtest/gtest.h>

#include <set>

#include "common/compression.h"
#include "common/exceptions.h"
#include "common/text.h"
#include "support/errors.h"
#include "support/fake_integrator.h"

namespace zelt::test {
namespace {

using namespace std::chrono_literals;

constexpr char kKey[] = "SEGREDO-DO-VALIDADOR";

// "name=value;name=value" as the elements of a command.
std::string Parameters(std::string_view list) {
  std::string xml = "<Parametros>";
  for (const std::string& parameter : Split(list, ';')) {
    // Only the first "=" separates name from value, so a value may contain one itself, as
    // "texto=Pao AMP cafe=" does.
    xml += "<Parametro><Nome>" + ReplaceFirst(parameter, "=", "</Nome><Valor>") + "</Valor></Parametro>";
  }
  // An empty value takes the short form: "vazio=" ends up as <Valor/>.
  return ReplaceAll(xml, "<Valor></Valor>", "<Valor/>") + "</Parametros>";
}

std::string Command(const std::string& component, const std::string& method, const std::string& body) {
  return "<Integrador><Identificador><Valor>42</Valor></Identificador><Componente Nome=\"" + component +
         "\"><Metodo Nome=\"" + method + "\">" + body + "</Metodo></Componente></Integrador>";
}

class Integrator : public testing::Test {
 protected:
  Integrator() {
    // Command writes the same 42 as the identifier, so the two have to change together.
    client.OnGetNumeroSessao = [](int& session) { session = 42; };
    client.NomeComponente = "NFCE";
    // With true the method goes out as "HStatus", as the expected command and the file name
    // "hstatus-..." show.
    client.SetNomeMetodo("Status", true);
  }

  std::string SendError() {
    return ErrorOf<EComandoIntegradorException>([&] { client.Enviar(); });
  }

  void ExpectPaymentCommand(const std::string& method, std::string_view parameters) {
    const std::string constructor = Parameters(std::string("chaveAcessoValidador=") + kKey);
    // The file is named after the method in lower case and the session, with no time in between,
    // unlike the status command.
    EXPECT_EQ(program.taken.back().file, LowerCase(method) + "-42.xml");
    EXPECT_EQ(program.taken.back().text,
              Command("VFP-e", method, "<Construtor>" + constructor + "</Construtor>" + Parameters(parameters)));
  }

  TZeltIntegrador client;
  // Built from client and declared after it, so it is destroyed while the client still exists.
  FakeIntegrator program{client};
};

TEST_F(Integrator, WritesTheCommandAndTakesOnlyItsOwnAnswer) {
  // 421 begins with 42, so a client that compared only the start of the number, or searched the
  // text for it, would take this foreign answer.
  const std::string foreign = program.output.Write(
      "outra.xml", FakeIntegrator::Answer("<Identificador><Valor>421</Valor></Identificador>", ""));
  // The two accented letters are single bytes here and not UTF-8, yet the client returns "ação".
  // The bars split the text into three entries of Respostas.
  program.AnswerWith("<Resposta><retorno>a|a\xE7\xE3o|c</retorno></Resposta>");
  client.Parametros = {"texto=antigo", "vazio=", "cupom=<![CDATA[Pão  & <b>]]>"};
  // Replaces the value that the list above gave, and the parameter keeps its place in the order.
  client.SetParametro("texto", " Pão  & café= ");

  client.Enviar();
  const std::string answer = client.Enviar();  // sent again, it still has one session parameter

  ASSERT_EQ(program.taken.size(), 2u);
  EXPECT_EQ(program.taken[0].file, "hstatus-20260310143000-42.xml");
  // Parameters splits its list at semicolons and would cut "&amp;" in two, so the entity is
  // swapped for AMP before comparing. Plain text is trimmed, loses its accents and has its double
  // blank reduced to one, while the CDATA section keeps all of that and changes only its encoding.
  EXPECT_EQ(ReplaceFirst(program.taken[1].text, "&amp;", "AMP"),
            Command("NFCE", "HStatus",
                    Parameters("numeroSessao=42;texto=Pao AMP cafe=;vazio=;cupom=<![CDATA[P\xE3o  & <b>]]>")));
  EXPECT_EQ(answer, client.UltimaResposta());
  ASSERT_EQ(client.Respostas.size(), 3u);
  EXPECT_EQ(client.Respostas[1], "ação");
  // The client deletes the answers that it took and leaves the foreign one in the folder.
  EXPECT_EQ(ListarArquivos(program.output / "*"), Strings{foreign});

  client.ConsultarNumeroSessaoIntegrador(7);
  // The 7 that is asked about is the parameter, while the identifier remains the client's own 42.
  EXPECT_EQ(program.taken.back().text, Command("ConsultaNumeroSessao", "numeroSessao", Parameters("numeroSessao=7")));
}

TEST_F(Integrator, GivesTheTextOfAnErrorAnswer) {
  // The raw string really contains a backslash and a quote before the 1, and neither comes back in
  // the text. "EE" is the code of the answer.
  program.AnswerWith(R"(<Resposta><retorno>\"1|2|Não autorizado</retorno></Resposta>)", "EE");
  EXPECT_EQ(client.Enviar(), "1|2|Não autorizado");
  EXPECT_EQ(client.Respostas, (Strings{"1", "2", "Não autorizado"}));

  // Without a retorno element the text of Resposta itself is the result.
  program.AnswerWith("<Resposta>Fora do ar</Resposta>", "EE");
  EXPECT_EQ(client.Enviar(), "Fora do ar");

  program.AnswerWith("<Erro><Codigo>9</Codigo></Erro>", "EE");
  // With neither element there is no text to return, so the content is raised as the message.
  EXPECT_EQ(ErrorOf<EIntegradorException>([&] { client.Enviar(); }), "<Erro><Codigo>9</Codigo></Erro>");

  program.AnswerWith("", "EE");
  // An error answer without any content is returned whole, with an empty error text.
  EXPECT_TRUE(client.Enviar().starts_with("<Integrador>"));
  EXPECT_EQ(client.ErroResposta(), "");
}

TEST_F(Integrator, ReportsWhatKeepsACommandFromLeaving) {
  // A folder that already bears the final name makes the renaming fail, the step by which a
  // finished command appears under that name.
  ForceDirectories(program.input / "hstatus-20260310143000-42.xml");
  EXPECT_TRUE(SendError().starts_with("Erro ao renomear o arquivo: "));
  client.SetPastaInput(program.input / "não existe");
  EXPECT_THROW(client.Enviar(), EFileError);
  client.Clear();
  // Clear has dropped the method name, and without one the client refuses to send.
  EXPECT_EQ(ErrorOf<EIntegradorException>([&] { client.Enviar(); }), "NomeMetodo não definido");
}

TEST_F(Integrator, RenewsAnUntakenCommandUntilTheLimit) {
  // In these cases the limit is the largest of the setting, the seconds passed in and 25: 10 and 0
  // give 25, 40 and 0 give 40, and 40 and 60 give 60.
  const struct { int setting, given, limit; } cases[] = {{10, 0, 25}, {40, 0, 40}, {40, 60, 60}};
  for (const auto& [setting, given, limit] : cases) {
    std::set<std::string> names;
    program.meanwhile = [&] {
      const Strings waiting = ListarArquivos(program.input / "*", false);
      // An old command has to be gone before its successor is there, or the integrator could take
      // both.
      ASSERT_EQ(waiting.size(), 1u);
      names.insert(waiting[0]);
    };
    client.SetTimeout(setting);
    const auto start = program.Ticks();
    const int seconds = given;
    EXPECT_EQ(ErrorOf([&] { client.ComandoIntegrador.EnviaComando(1, "Pagar", "<a/>", seconds); }),
              "Sem Resposta do Integrador");
    EXPECT_EQ((program.Ticks() - start) / 1s, limit);
    EXPECT_TRUE(client.ErroTimeout());
    // The command gets a new name every 5 seconds, so a limit of 25 shows 5 names, at 0, 5, 10, 15
    // and 20 seconds.
    EXPECT_EQ(std::ssize(names), limit / 5);
    if (limit == 25) {
      EXPECT_TRUE(names.contains("pagar-1-143005.xml"));
    }
    EXPECT_FALSE(ExistemArquivos(program.input / "*"));
  }
}

TEST_F(Integrator, NeverRepeatsACommandThatItCouldNotDelete) {
  int written = 0;
  client.OnGravarLog = [&](const std::string& line, bool&) {
    // Adds 1 for each line that announces a new command file, and 0 for any other.
    written += line.starts_with("Criando arquivo: ");
    // The integrator takes the file at the last moment.
    const std::string path = RemoverTexto("Apagando arquivo não processado: ", line);
    // A line that lost its prefix is the announcement of a deletion, and what remains is the path.
    // Removing the file here makes the client's own deletion find nothing.
    if (path != line) platform::RemoveFile(path);
  };
  EXPECT_EQ(SendError(), "Sem Resposta do Integrador");
  // A file that vanished may have been taken, and writing the command again could have it carried
  // out twice.
  EXPECT_EQ(written, 1);
}

TEST_F(Integrator, WaitsForTheRestOfASlowAnswer) {
  std::string whole;
  program.serve = [&](const Bytes& command) {
    whole = FakeIntegrator::Answer(command, "<retorno>Aprovação</retorno>");
    // Cuts the answer off before "Aprova", so the client first meets XML without its end.
    return whole.substr(0, whole.find("Aprova"));
  };
  program.meanwhile = [&] {
    // 12 seconds is well past the 5 after which an untaken command is renewed. This one was taken,
    // so a single command must remain.
    if (program.Ticks() > 12s) program.output.Write("resposta.xml", whole + kCrLf);
  };
  const std::string answer = client.Enviar();
  // The line break written after the answer does not belong to the returned text.
  EXPECT_EQ(answer, whole);
  EXPECT_EQ(program.taken.size(), 1u);
}

TEST_F(Integrator, RefusesAnAnswerFilePastTheLimitUnread) {
  // Already there when the command goes, which nobody takes: the command must not stay behind for later.
  const std::string large = program.output.Write("grande.xml", std::string(kMaxDecompressedSize + 1, ' '));
  EXPECT_EQ(SendError(), "Arquivo de resposta do Integrador excede o tamanho máximo de 64 MB: " + large);
  EXPECT_TRUE(client.ErroTimeout());  // it may have been this one's answer
  EXPECT_FALSE(ExistemArquivos(program.input / "*"));
  EXPECT_TRUE(FileExists(large));  // whose it is, nobody knows without reading it

  // Nor does it keep this client from its own answer.
  program.AnswerWith("<IdPagamento>9</IdPagamento>");
  // ErrorOf gives this text when nothing was thrown, so here the send must have succeeded.
  EXPECT_EQ(SendError(), "(no exception)");
  EXPECT_TRUE(FileExists(large));

  // Seen once and then gone, it leaves a wait that finds nothing a plain time-out.
  program.serve = nullptr;
  int pauses = 0;
  program.meanwhile = [&] {
    if (++pauses == 2) platform::RemoveFile(large);  // after the first look at the folder
  };
  EXPECT_EQ(SendError(), "Sem Resposta do Integrador");
}

TEST_F(Integrator, KeepsTheValidatorKeyOutOfLogAndBackup) {
  const TempFolder folder;
  client.ArqLOG = folder / "integrador.log";
  client.SetPastaBackup(folder / "cópias");
  // The answer repeats the key as well, so its backup copy needs the same masking as the command.
  program.AnswerWith(std::string("<chaveAcessoValidador>") + kKey + "</chaveAcessoValidador>");
  TVerificarStatusValidador request{{.ChaveAcessoValidador = kKey}};
  client.VerificarStatusValidador(request);

  for (const char* name : {"integrador.log", "cópias/20260310/verificarstatusvalidador-42.xml",
                           "cópias/20260310/VerificarStatusValidador-resposta-42.xml"}) {
    const std::string text = ReadFileText(folder / name);
    // The element's name must still be there, which shows that the value was masked and not the
    // whole entry left out.
    EXPECT_TRUE(Contains(text, "chaveAcessoValidador")) << name;
    EXPECT_FALSE(Contains(text, kKey)) << name;
  }
  EXPECT_TRUE(ReadFileText(client.ArqLOG).starts_with("10/03/26 14:30:00:000 - VerificarStatusValidador( <Integ"));
}

TEST_F(Integrator, AFailedBackupDoesNotLoseTheAnswer) {
  const TempFolder folder;
  client.SetPastaBackup(folder.Path());
  // A folder in the place of the answer's backup file makes that one write fail.
  ForceDirectories(folder / "20260310/EnviarPagamento-resposta-42.xml");
  program.AnswerWith("<IdPagamento>9</IdPagamento>");
  TEnviarPagamento request;
  EXPECT_EQ(client.EnviarPagamento(request).IDPagamento, 9);
}

TEST_F(Integrator, SendsAPayment) {
  TEnviarPagamento request{{0, kKey}, "R1",  "Loja São João", "POS7", "11222333000181", 0.5, 1234.5,
                           true,      false, "BRL",           true,   "Mesa 3"};
  program.AnswerWith("<IdPagamento>77</IdPagamento><Mensagem>Não</Mensagem><StatusPagamento>S</StatusPagamento>", "EE");
  const TRespostaPagamento answer = client.EnviarPagamento(request);
  // The parameters follow a fixed order. Amounts get a point and two decimals, so 0.5 becomes
  // 0.50, flags are written as true or false, and accents are dropped.
  ExpectPaymentCommand("EnviarPagamento",
                       "ChaveRequisicao=R1;Estabelecimento=Loja Sao Joao;SerialPos=POS7;Cnpj=11222333000181;"
                       "IcmsBase=0.50;ValorTotalVenda=1234.50;HabilitarMultiplosPagamentos=true;"
                       "HabilitarControleAntiFraude=false;CodigoMoeda=BRL;EmitirCupomNFCE=true;OrigemPagamento=Mesa 3");
  // The answer keeps its accents, unlike the command, and the code "EE" does not keep its fields
  // from being read.
  EXPECT_EQ(std::tie(answer.IDPagamento, answer.Mensagem, answer.StatusPagamento), std::tuple(77, "Não", "S"));
  const TIntegradorResposta& head = answer.IntegradorResposta;
  EXPECT_EQ(std::tie(head.Identificador, head.Codigo, head.Valor), std::tuple(42, "EE", "Concluído"));

  // Read back, a request keeps its own flags, currency and origin.
  TEnviarPagamento copy = request;
  copy.Clear();
  // A cleared request has nothing to write, which GerarXml reports as false.
  EXPECT_FALSE(TEnviarPagamentoW(copy).GerarXml());
  copy.SetAsXMLString(request.AsXMLString());
  EXPECT_EQ(copy.AsXMLString(), request.AsXMLString());
  EXPECT_TRUE(TEnviarPagamentoW(copy).GerarXml());
  // A single element without any root is accepted, and its name is matched regardless of case.
  copy.SetAsXMLString("<serialpos>X9</serialpos>");
  EXPECT_EQ(copy.SerialPOS, "X9");

  request.ChaveAcessoValidador = "7A1E40B9-D6C2-4F83-A05E-93B7C2E6D14F";
  // With this key the amount is written with a decimal comma and without padding, where the
  // command sent with kKey has 1234.50.
  EXPECT_TRUE(Contains(request.AsXMLString(), "<Nome>ValorTotalVenda</Nome><Valor>1234,5</Valor>"));
}

TEST_F(Integrator, ExchangesTheOtherPaymentMessages) {
  program.AnswerWith("<retorno>Ação</retorno>");
  TStatusPagamento status{{0, kKey}, "A1", "411111", "José", "12/30", "Banco", 3, "P1", 10, 5, "1", 1234};
  EXPECT_EQ(client.EnviarStatusPagamento(status).Retorno, "Ação");
  ExpectPaymentCommand(
      "EnviarStatusPagamento",
      "CodigoAutorizacao=A1;Bin=411111;DonoCartao=Jose;DataExpiracao=12/30;InstituicaoFinanceira=Banco;"
      "Parcelas=3;CodigoPagamento=P1;ValorPagamento=10.00;idFila=5;Tipo=1;UltimosQuatroDigitos=1234");

  TRespostaFiscal fiscal{{0, kKey}, 5, "35", "N1", "A1", "Elo", "Rede", "11", "Cupom", "123"};
  TRetornoRespostaFiscal receipt = client.RespostaFiscal(fiscal);
  EXPECT_EQ(receipt.IdRespostaFiscal, "Ação");
  ExpectPaymentCommand("RespostaFiscal",
                       "idFila=5;ChaveAcesso=35;Nsu=N1;NumerodeAprovacao=A1;Bandeira=Elo;Adquirente=Rede;CNPJ=11;"
                       "ImpressaoFiscal=Cupom;NumeroDocumento=123");
  // Text without any element counts as the identifier itself.
  receipt.SetXML("9876");
  EXPECT_EQ(receipt.IdRespostaFiscal, "9876");

  program.AnswerWith("<DonoCartao>José</DonoCartao><Parcelas>3</Parcelas><ValorPagamento>10,5</ValorPagamento>");
  TVerificarStatusValidador query{{0, kKey}, 5, "11"};
  const auto card = client.VerificarStatusValidador(query);
  ExpectPaymentCommand("VerificarStatusValidador", "idFila=5;cnpj=11");
  // The amount arrives as "10,5" with a comma and is read as 10.5.
  EXPECT_EQ(std::tie(card.DonoCartao, card.Parcelas, card.ValorPagamento), std::tuple("José", 3, 10.5));
}

}  // namespace
}  // namespace zelt::test
