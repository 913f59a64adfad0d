// The tests of this folder drive the built library as a host does, against the test authority over TLS.
#pragma once

#include <gtest/gtest.h>

#include "platform/file_system.h"
#include "support/host/sale.h"
#include "support/host/till.h"
#include "support/invoices/invoices.h"

namespace zelt::test {

class Host : public testing::Test {
 protected:
  // The authority remembers every number, so no two tests share one.
  static int NewNumber() {
    static int last = 0;
    return ++last;
  }

  void NewSale(int model, int items = 1) {
    till.StartInvoice();
    FillSale(api, {.model = model, .number = NewNumber(), .items = items});
  }

  struct Issued {
    std::string key, protocol;
  };

  Issued Issue(int model) {
    NewSale(model);
    Require(api, api.Gerar() && api.Assinar() && api.Enviar(1, false, false));
    const Strings outcome = FieldsOf(api.GetRetorno());
    return {outcome.at(4), outcome.at(2)};
  }

  std::string LastError() const { return TextOf(api.GetUltimoErro()); }

  // The tests run at any time of day, and a key holds the model and the month of issue.
  std::string StoredFile(const std::string& key) const {
    const char* const model = key.substr(20, 2) == "65" ? "NFCe" : "NFe";
    return till.folder / Join({"NFe", "Autorizados", kIssuerCnpj, model, "20" + key.substr(2, 4), key + "-nfe.xml"},
                              std::string(1, platform::kPathSeparator));
  }

  static Till& TheTill();

  Till& till = TheTill();
  Authority& authority = till.authority;
  const Library& api = till.library;
};

// It goes with the last test, and not among the statics: its server has threads to join.
class TillEnvironment : public testing::Environment {
 public:
  void SetUp() override { till = std::make_unique<Till>(); }
  void TearDown() override { till.reset(); }

  static inline std::unique_ptr<Till> till;
};

inline const testing::Environment* const kTillEnvironment = testing::AddGlobalTestEnvironment(new TillEnvironment);

inline Till& Host::TheTill() { return *TillEnvironment::till; }

}  // namespace zelt::test
