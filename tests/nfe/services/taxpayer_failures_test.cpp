/*
 * Puts four services through the same run of a success and six failures against the test
 * authority, and checks that a failure clears the status code which the success before it had set.
 * The services share one component, so a result that is not cleared would still be visible there.
 * A second test covers an authority that never answers.
 */
#include "common/exceptions.h"
#include "nfe/services/csc_service.h"
#include "nfe/services/distribution_service.h"
#include "nfe/services/register_service.h"
#include "nfe/services/taxpayer_fixture.h"
#include "nfe/services/voiding_service.h"

namespace zelt::test {
namespace {

using TaxpayerServices = TaxpayerTest;

TEST_F(TaxpayerServices, NoFailureLooksLikeTheSuccessBeforeIt) {
  TWebServices& all = nfe_.WebServices;
  nfe_.Inutilizar(kTestCnpj, "Falha na numeração do caixa", 26, 1, 1, 1);
  all.ConsultaCadastro.SetCNPJ(kTestCnpj);
  all.AdministrarCSCNFCe.RaizCNPJ = "11222333";
  all.DistribuicaoDFe.CNPJCPF = kTestCnpj;

  TNFeWebService* services[] = {&all.Inutilizacao, &all.ConsultaCadastro, &all.AdministrarCSCNFCe,
                                &all.DistribuicaoDFe};
  for (TNFeWebService* service : services) {
    SCOPED_TRACE(service->ClassName());
    // Number 2 is voided by the success, and the failures then ask for 3, since a range that is
    // already voided would be refused as a repeat.
    all.Inutilizacao.NumeroInicial = all.Inutilizacao.NumeroFinal = 2;
    EXPECT_TRUE(service->Executar()) << service->Msg;
    all.Inutilizacao.NumeroInicial = all.Inutilizacao.NumeroFinal = 3;

    for (const Mishap& mishap : {Mishap::Drop(), Mishap::Garbage(), Mishap::Text("Indisponível", 503)}) {
      authority_.Next(mishap);
      EXPECT_THROW(service->Executar(), EZeltDFeException);
      EXPECT_EQ(service->cStat, 0);
    }
    // Answers that arrive but cannot be read as the expected document return false instead of
    // throwing.
    for (const Mishap& mishap : {Mishap::Replace("</xMotivo>", ""), Mishap::Document("<outro/>")}) {
      authority_.Next(mishap);
      EXPECT_FALSE(service->Executar());
      EXPECT_EQ(service->cStat, 0);
      EXPECT_EQ(service->Msg, "Erro ao obter resposta do webservice.");
    }
    authority_.Next(Mishap::Reject(656, "Rejeição: Consumo <Indevido>"));
    EXPECT_FALSE(service->Executar());
    EXPECT_EQ(service->Msg, "Rejeição: Consumo <Indevido>");
    EXPECT_EQ(nfe_.Status(), TStatusZeltNFe::stIdle);
  }
  // Numbers 1 and 2 have a proof, and the failed attempts at 3 have left none.
  EXPECT_EQ(StoredNames("*-procInutNFe.xml").size(), 2);
}

TEST_F(TaxpayerServices, ASilentAuthorityEndsInATimeOut) {
  settings_.WebServices.SetTimeOut(1000);
  authority_.Next(Mishap::Stall());
  EXPECT_THROW(nfe_.DistribuicaoDFePorUltNSU(35, kTestCnpj, "0"), EZeltDFeExceptionTimeOut);
}

}  // namespace
}  // namespace zelt::test
