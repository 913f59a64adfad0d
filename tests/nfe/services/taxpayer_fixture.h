// A component that calls the test authority, for the services that concern the taxpayer rather than one invoice.
#pragma once

#include "support/authority/issuer.h"
#include "support/errors.h"
#include "support/tools.h"

namespace zelt::test {

class TaxpayerTest : public IssuerTest {
 protected:
  std::string Log() const { return Join(log_, "\n"); }

  // Stand-ins would pass anything, so without the published schemas the rest of the test runs and is marked as skipped.
  static void ExpectValid(std::string_view xml, std::string_view schema) {
    SKIP_WITHOUT_SCHEMAS();
    EXPECT_TRUE(MatchesSchema(xml, schema));
  }
  void ExpectValidExchange(std::string_view request_schema, std::string_view answer_schema) const {
    ExpectValid(authority_.LastRequest().document, request_schema);
    ExpectValid(authority_.LastRequest().answer, answer_schema);
  }
};

}  // namespace zelt::test
