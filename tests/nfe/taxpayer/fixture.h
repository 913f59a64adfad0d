// A component that calls the test authority, for the services that concern the taxpayer rather than one invoice.
#pragma once

#include "common/files.h"
#include "nfe/nfe_component.h"
#include "support/authority/client_settings.h"
#include "support/errors.h"
#include "support/fake_clock.h"
#include "support/tools.h"

namespace zelt::test {

class TaxpayerTest : public testing::Test {
 protected:
  TaxpayerTest() {
    UseAuthority(settings_, authority_, folder_.Path());
    nfe_.OnGerarLog = [this](const std::string& line, bool&) { log_ += line + '\n'; };
  }

  Strings Stored(std::string_view mask) const { return ListarArquivos(folder_ / mask, false, OrdemArquivos::Nome); }

  // Stand-ins would pass anything, so without the published schemas the rest of the test runs and is marked as skipped.
  static void ExpectValid(std::string_view xml, std::string_view schema) {
    SKIP_WITHOUT_SCHEMAS();
    EXPECT_TRUE(MatchesSchema(xml, schema));
  }
  void ExpectValidExchange(std::string_view request_schema, std::string_view answer_schema) const {
    ExpectValid(authority_.LastRequest().document, request_schema);
    ExpectValid(authority_.LastRequest().answer, answer_schema);
  }

  FakeClock clock_;
  Authority authority_;
  TempFolder folder_;
  std::string log_;
  TZeltNFe nfe_;
  TConfiguracoesNFe& settings_ = nfe_.Configuracoes;
};

}  // namespace zelt::test
