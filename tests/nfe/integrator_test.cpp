// An NFC-e on its way through the fiscal integrator's folders.
#include <gtest/gtest.h>

#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/text.h"
#include "nfe/nfe_component.h"
#include "support/authority/client_settings.h"
#include "support/errors.h"
#include "support/fake_integrator.h"
#include "support/invoices/invoices.h"
#include "support/xml_signature.h"

namespace zelt::test {
namespace {

class ThroughTheIntegrator : public testing::Test {
 protected:
  ThroughTheIntegrator() {
    UseAuthority(component.Configuracoes, authority, folder.Path());
    component.Configuracoes.Geral.ModeloDF = TqrmModeloDF::moNFCe;
    component.Integrador = client;
    invoice.NFe = PlainNFCe(2);
  }

  // Plays the integrator's part in a successful sending: takes the Base64 envelope out of the
  // "dados" parameter, has the authority answer it and returns that answer, encoded again, as the
  // seventh field between the bars.
  Bytes Relay(const Bytes& command) {
    const Bytes envelope = DecodeBase64(ExtrairEntreMarcas(command, "<Nome>dados</Nome><Valor>", "</Valor>"));
    return FakeIntegrator::Answer(command, "<Resposta><retorno>1|06000|Enviado com sucesso|||0|" +
                                               EncodeBase64(authority.Answer(envelope)) + "|</retorno></Resposta>");
  }

  bool Send() { return component.Enviar(1, false, true); }

  // Compares only the end, since text may precede the message. A failed sending must also leave
  // the invoice unconfirmed and without a protocol in its XML.
  void ExpectFailure(const std::string& message) {
    const std::string error = ErrorOf<EZeltDFeException>([&] { Send(); });
    EXPECT_TRUE(error.ends_with(message)) << error;
    EXPECT_FALSE(invoice.Confirmada());
    EXPECT_FALSE(Contains(invoice.XML(), "protNFe"));
  }

  // The order of these members matters: the program is built on the client, and the invoice refers
  // to an element inside the component, so each must come after what it uses.
  std::shared_ptr<TZeltIntegrador> client = std::make_shared<TZeltIntegrador>();
  FakeIntegrator program{*client};
  Authority authority;
  TempFolder folder;
  TZeltNFe component;
  NotaFiscal& invoice = component.NotasFiscais.Add();
};

TEST_F(ThroughTheIntegrator, AnNfceIsAuthorizedAndStored) {
  program.serve = [&](const Bytes& command) { return Relay(command); };
  ASSERT_TRUE(Send());

  EXPECT_EQ(invoice.cStat(), 100);
  EXPECT_EQ(invoice.NFe.procNFe.nProt, authority.ProtocolOf(invoice.NumID()));
  const Bytes stored = ReadFileBytes(invoice.NomeArq);
  EXPECT_TRUE(Contains(stored, "<nProt>" + invoice.NFe.procNFe.nProt + "</nProt>"));
  EXPECT_TRUE(XmlsecVerifies(stored));

  ASSERT_EQ(authority.Requests().size(), 1u);
  EXPECT_EQ(authority.LastRequest().section, "");  // not over HTTPS
  ASSERT_EQ(program.taken.size(), 1u);
  EXPECT_TRUE(Contains(program.taken[0].text, R"(<Componente Nome="NFCE"><Metodo Nome="HNfeAutorizacaoLote12">)"));
  EXPECT_TRUE(Contains(program.taken[0].text, "<Nome>NumeroNFCe</Nome><Valor>" + invoice.NumID() + "</Valor>"));
  // The answer must be gone from the output folder once it has been read.
  EXPECT_FALSE(ExistemArquivos(program.output / "*"));
}

// No serve is set here. After the time-out the unanswered command must also be withdrawn from the
// input folder.
TEST_F(ThroughTheIntegrator, NoAnswerIsATimeOut) {
  ExpectFailure("Sem Resposta do Integrador");
  EXPECT_TRUE(client->ErroTimeout());
  EXPECT_FALSE(ExistemArquivos(program.input / "*"));
}

TEST_F(ThroughTheIntegrator, AnAnswerThatIsNeverFinishedIsNoAnswer) {
  program.serve = [&](const Bytes& command) {
    const Bytes whole = Relay(command);
    // Half of the text has no closing tag, so the client goes on waiting until its time runs out.
    // The command was taken, and the unfinished file is left where it is.
    return whole.substr(0, whole.size() / 2);
  };
  ExpectFailure("Sem Resposta do Integrador");
  EXPECT_EQ(program.taken.size(), 1u);
  EXPECT_TRUE(FileExists(program.output / "resposta.xml"));
}

// The first answer has the same 06000 as a good one but ends after two fields, so the authority's
// part is missing. The second gives a text in its third field, and that text becomes the error.
TEST_F(ThroughTheIntegrator, AnAnswerWithoutTheAuthoritysPartIsAnError) {
  program.AnswerWith("<retorno>1|06000</retorno>");
  ExpectFailure("Resposta do Integrador inválida");
  program.AnswerWith("<retorno>1|06099|Serviço paralisado</retorno>", "EE");
  ExpectFailure("Serviço paralisado");
}

}  // namespace
}  // namespace zelt::test
