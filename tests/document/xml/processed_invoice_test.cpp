#include "document/xml/processed_invoice.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "common/time_zone.h"
#include "platform/handle.h"
#include "support/temp_folder.h"

namespace zelt::test {
namespace {

// With what a parser would rewrite.
constexpr char kInvoice[] = "<NFe xmlns='urn:x'><infNFe Id=\"NFe1326\">Pão &#233;\n<a  /></infNFe></NFe>";

std::string Protocol(const std::string& key, const std::string& number) {
  return "<protNFe versao=\"4.00\"><infProt><chNFe>" + key + "</chNFe><nProt>" + number +
         "</nProt></infProt></protNFe>";
}

struct ProcessedInvoice : testing::Test {
  // The protocol as joined, or the alerts.
  std::string Build(TProcNFe proc) {
    proc.Versao = TextoOuPadrao(proc.Versao, "4.00");
    generator.Opcoes.FormatoAlerta = "%ID% %TAG%";
    generator.ArquivoFormatoXML = "stale";
    if (!GerarXML(proc, generator)) return generator.ArquivoFormatoXML + Join(generator.ListaDeAlertas, ", ");
    return ExtrairEntreMarcas(generator.ArquivoFormatoXML, kInvoice, "</nfeProc>");
  }

  TempFolder folder;
  std::string invoice = folder.Write("nota.xml", kInvoice);
  TGerador generator;
};

TEST_F(ProcessedInvoice, JoinsTheTextsByteForByte) {
  Build({.XML_NFe = "<?xml version='1.0'?>" + std::string(kInvoice) + "\n", .XML_prot = Protocol("1326", "7")});
  EXPECT_EQ(
      generator.ArquivoFormatoXML,
      R"(<?xml version="1.0" encoding="UTF-8"?><nfeProc versao="4.00" xmlns="http://www.portalfiscal.inf.br/nfe">)" +
          (kInvoice + Protocol("1326", "7")) + "</nfeProc>");
}

TEST_F(ProcessedInvoice, BuildsTheProtocolFromItsFields) {
  const ScopeExit restore([saved = ObterTimeZoneConf()] { ObterTimeZoneConf() = saved; });
  ObterTimeZoneConf().SetModoDeteccao(TTimeZoneModoDeteccao::tzQRM);
  TProcNFe proc{.PathNFe = invoice,
                .verAplic = "SVRS1",
                .dhRecbto = DateTime(2026, 3, 10, 14, 30),
                .nProt = "7",
                .cStat = 100,
                .xMotivo = "Pão & <café>"};
  EXPECT_EQ(Build(proc),
            "<protNFe versao=\"4.00\"><infProt Id=\"ID7\"><tpAmb>1</tpAmb><verAplic>SVRS1</verAplic><chNFe>1326</chNFe>"
            "<dhRecbto>2026-03-10T14:30:00-04:00</dhRecbto><nProt>7</nProt><digVal></digVal><cStat>100</cStat>"
            "<xMotivo>Pão &amp; &lt;café&gt;</xMotivo><cMsg>0</cMsg><xMsg></xMsg></infProt></protNFe>");
  proc.verAplic = "SP_1";
  EXPECT_TRUE(Contains(Build(proc), "T14:30:00-03:00<"));
  proc.Versao = "2.00";
  EXPECT_TRUE(Contains(Build(proc), "T14:30:00<"));
}

TEST_F(ProcessedInvoice, TakesOnlyItsOwnProtocolFromAnAnswer) {
  const std::string receipt = folder.Write("recibo.xml", Protocol("1111", "5") + Protocol("1326", "7"));
  EXPECT_EQ(Build({.PathNFe = invoice, .PathRetConsReciNFe = receipt, .nProt = "preset"}),
            ReplaceAll(Protocol("1326", "7"), "<infProt>", "<infProt Id=\"ID7\">"));

  const std::string cancelled = folder.Write(
      "situação.xml", "<cStat>101</cStat>" + Protocol("1326", "7") + "<infCanc><nProt>8</nProt></infCanc>");
  EXPECT_TRUE(Contains(Build({.PathNFe = invoice, .PathRetConsSitNFe = cancelled}),
                       "<chNFe>1326</chNFe><dhRecbto></dhRecbto><nProt>8</nProt><digVal></digVal><cStat>101</cStat>"));
}

TEST_F(ProcessedInvoice, FailsWithAnAlertAndNoText) {
  const std::string others = folder.Write("outras.xml", Protocol("1111", "5") + Protocol("2222", "6"));
  const std::string none = folder.Write("vazia.xml", "<cStat>217</cStat>");
  const std::pair<TProcNFe, std::string_view> cases[] = {
      {{.PathNFe = folder / "missing"}, "XR04 NFE, XR01 ID/NFE, XR06 RECIBO/SITUAÇÃO"},
      {{.PathNFe = invoice, .PathRetConsReciNFe = folder / "missing"}, "XR06 PROTOCOLO"},
      {{.PathNFe = invoice, .PathRetConsReciNFe = others, .nProt = "5"}, "XR01 PROTOCOLO/NFe, XR01 PROTOCOLO/NFe"},
      {{.PathNFe = invoice, .PathRetConsReciNFe = none}, "XR01 PROTOCOLO/NFe"},
      {{.PathNFe = invoice, .PathRetConsSitNFe = none}, "XR01 PROTOCOLO/NFe"},
      {{.PathNFe = invoice, .PathRetConsReciNFe = others, .PathRetConsSitNFe = others}, "XR01 PROTOCOLO/NFe"},
      {{.XML_NFe = kInvoice}, "XR01 PROTOCOLO/NFe"},
      {{.XML_NFe = "<outro/>", .XML_prot = Protocol("1326", "7")}, "XR04 NFE"},
  };
  for (const auto& [proc, alerts] : cases) EXPECT_EQ(Build(proc), alerts);
}

}  // namespace
}  // namespace zelt::test
