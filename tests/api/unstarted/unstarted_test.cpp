// A program of its own, as nothing undoes Inicializar.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "support/host/null_calls.h"

namespace zelt::test {
namespace {

// Runs the exports that NullCalls lists in a process where Inicializar was never called, and
// compares each result, as text, with the failure value of that export. The test below needs the
// same untouched state, so no test of this program may start the library.
TEST(Exports, GiveTheirFailureResultBeforeInicializar) {
  const Library& library = LoadedLibrary();
  const std::string closed = "Biblioteca não inicializada. Chame Inicializar.";
  const std::string no_invoice = "Nenhuma NF ativa. Chame Inicializar.";
  // Holds the results that differ from a plain "false". TesteString and TotalItem answer as usual,
  // and the others wrap the message in their own separators, such as "ER|" in front or "0*|*" for
  // ConsultarXMLNFe.
  std::map<std::string, std::string> expected = {{"InformarParametro", closed},
                                                 {"GetUltimoErro", ""},
                                                 {"GetRetorno", "-1|Nenhuma NF ativa||||"},
                                                 {"TesteString", "true"},
                                                 {"TotalItem", "1"},
                                                 {"AssinarXML", closed},
                                                 {"ConsultarNFe", "0|" + closed + "|"},
                                                 {"StatusServico", "0|" + closed + "|"},
                                                 {"ConsultarXMLNFe", "0*|*" + closed + "*|**|*"},
                                                 {"CancelarNFe", "ER|" + closed},
                                                 {"CartaCorrecao", "ER|" + closed},
                                                 {"EventoNFe", "ER|" + closed},
                                                 {"InutilizarNumeracao", "ER|" + closed + "||"},
                                                 {"DistribuicaoDFe", closed},
                                                 {"RetornarDadosDFe", closed},
                                                 {"DownloadXML", "null"},
                                                 {"GetXML", "Nenhuma NF ativa."},
                                                 {"GetURL", no_invoice},
                                                 {"ImprimirNFCeESCPOS", "ER|" + no_invoice},
                                                 {"SalvarDANFE", no_invoice},
                                                 {"ImprimirDANFE", no_invoice}};
  // These return a number, so their failure reads "0" and not "false".
  for (const char* name : {"DocumentoReferenciado", "XMLAutorizacao", "NFeRespTecnico", "PISST", "COFINSST",
                           "ImpostoDevol", "NFeDetExport", "DFeReferenciadoItem", "ConsultarProcNFe"}) {
    expected[name] = "0";
  }

  for (const auto& [name, call] : NullCalls(library)) {
    // Calling it could start the library and spoil the state for the calls that follow.
    if (name == "Inicializar") continue;
    // The lookup is guarded because operator[] would insert an empty text for an unlisted name.
    EXPECT_EQ(call(), expected.contains(name) ? expected[name] : "false") << name;
  }
  // The refused calls leave their message behind.
  EXPECT_EQ(TextOf(library.GetUltimoErro()), closed);
}

// The message must name the absent invoice, which shows that its check comes before those of the
// arguments.
TEST(Exports, SayThereIsNoInvoiceBeforeAnArgumentTheyWouldRefuse) {
  const Library& library = LoadedLibrary();
  // The two exports take different arguments, so each call is wrapped in a closure of one common
  // type.
  const struct {
    const char* name;
    std::function<bool()> call;
  } cases[] = {
      {"Pagamento", [&] { return library.Pagamento("", 0, "", "", 0, 0, 1); }},
      {"Duplicata", [&] { return library.Duplicata("001", "", 1); }},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(c.call()) << c.name;
    EXPECT_EQ(TextOf(library.GetUltimoErro()), "Nenhuma NF ativa. Chame Inicializar.") << c.name;
  }
}

}  // namespace
}  // namespace zelt::test
