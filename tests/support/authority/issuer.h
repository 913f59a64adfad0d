// The fixture of tests that issue documents: a component that is a client of the test authority, stores below a
// temporary folder and keeps its log. Inline, so that the authority itself needs no component.
#pragma once

#include <gtest/gtest.h>

#include "common/files.h"
#include "nfe/nfe_component.h"
#include "support/authority/client_settings.h"
#include "support/fake_clock.h"
#include "support/invoices/invoices.h"
#include "support/temp_folder.h"

namespace zelt::test {

class IssuerTest : public testing::Test {
 protected:
  IssuerTest() {
    UseAuthority(settings_, authority_, folder_.Path());
    settings_.Geral.RetirarAcentos = false;
    nfe_.OnGerarLog = [this](const std::string& line, bool& handled) {
      log_.push_back(line);
      handled = log_takes_errors_;
    };
  }

  // Appends the invoice, under another number if one is given, and sets the component to its model.
  NotaFiscal& Add(TNFe model = PlainNFe(), int number = 0) {
    if (number > 0) model.Ide.nNF = number;
    settings_.Geral.ModeloDF = TextoParaModeloDF(std::to_string(model.Ide.modelo));
    NotaFiscal& invoice = nfe_.NotasFiscais.Add();
    invoice.NFe = std::move(model);
    return invoice;
  }

  // Leaves the invoice, authorized and stored, alone in the collection.
  NotaFiscal& Issue(TNFe model = PlainNFe(), int number = 0) {
    nfe_.NotasFiscais.Clear();
    NotaFiscal& invoice = Add(std::move(model), number);
    nfe_.Enviar(1, false, true);
    return invoice;
  }

  Bytes Stored(std::string_view name) const { return ReadFileBytes(folder_ / name); }
  Strings StoredNames(std::string_view mask = "*") const {
    return ListarArquivos(folder_ / mask, false, FileOrder::kName);
  }

  FakeClock clock_;
  Authority authority_;
  TempFolder folder_;
  Strings log_;
  bool log_takes_errors_ = false;
  TZeltNFe nfe_;
  TConfiguracoesNFe& settings_ = nfe_.Configuracoes;
};

}  // namespace zelt::test
