#include "common/text.h"
#include "fixture.h"
#include "platform/code_page.h"
#include "printing/page/adjustments.h"
#include "printing/page/danfce_form.h"
#include "printing/page/pdf.h"
#include "support/bmp_file.h"

namespace zelt::test {
namespace {

using namespace TDFeReportFortes;

constexpr double kSlack = 0.01;
const Font kMono{.size = 10, .fixed_pitch = true};  // 6 pixels a character

bool Overlap(const Box& a, const Box& b) {
  return std::min(a.Right(), b.Right()) - std::max(a.left, b.left) > kSlack &&
         std::min(a.Bottom(), b.Bottom()) - std::max(a.top, b.top) > kSlack;
}

// Every text as long as the layout allows, or longer. "§" is in the notes only.
TNFe CrammedSale() {
  TNFe nfe = AuthorizedSale(12);
  const std::string word = Repeat("WÃ", 30);
  nfe.Emit.xNome = nfe.Emit.xFant = nfe.Dest.xNome = nfe.Dest.EnderDest.xLgr = word;
  nfe.Dest.CNPJCPF = kBuyerCnpj;
  nfe.procNFe.xMsg = Repeat("Atenção ", 200);
  nfe.InfAdic.infCpl = Repeat("§§§§ ", 1000);
  nfe.infNFeSupl.urlChave += word + word;
  for (auto& item : nfe.Det) {
    item.Prod.cProd = item.Prod.xProd = word;
    item.Prod.vUnCom = 99999999999.99;
    item.Prod.vProd = item.Prod.vFrete = item.Prod.vDesc = 9'999'999'999'999;
  }
  SumTotals(nfe);
  nfe.pag[0].tPag = TqrmFormaPagamento::fpOutro;
  nfe.pag[0].xPag = word;
  return nfe;
}

TEST(PageLayout, NothingOverlapsLeavesTheMarginsOrIsLost) {
  const TNFe nfe = CrammedSale();
  for (int variant = 0; variant < 16; ++variant) {
    SCOPED_TRACE(variant);
    TZeltNFeDANFCeFortes settings;
    settings.Logo = BmpFile(800, 8, 1, Bytes(800, '\x0F'), kBlackAndWhite);
    settings.ImprimeNomeFantasia = true;
    settings.ImprimeQRCodeLateral = settings.ImprimeLogoLateral = variant & 1;
    settings.ExpandeLogoMarca = variant & 2;
    settings.SetImprimeEmUmaLinha(variant & 2);
    const double width = variant & 4 ? 219 : 302;
    PageReport report({width, 400, false, 20, 20, 30, 30, variant & 8 ? 1.25 : 1});
    const TZeltNFeDANFCeFortesFr form(settings, nfe, report);
    form.Sale(true);
    form.Cancellation();

    int notes = 0;
    for (const platform::Page& page : report.Pages()) {
      ASSERT_FALSE(page.marks.empty());
      for (auto mark = page.marks.begin(); mark != page.marks.end(); ++mark) {
        const Box& box = mark->box;
        ASSERT_TRUE(box.left > 20 - kSlack && box.Right() < width - 20 + kSlack);
        ASSERT_TRUE(box.top > 30 - kSlack && box.Bottom() < 370 + kSlack);
        ASSERT_TRUE(std::none_of(page.marks.begin(), mark, [&](auto& other) { return Overlap(box, other.box); }));
        if (const auto* run = std::get_if<platform::TextRun>(&mark->content)) {
          ASSERT_NEAR(TextWidth(run->text, run->font), box.width, kSlack);
          notes += ContarOcorrencias(run->text, "§");
        }
      }
    }
    EXPECT_EQ(notes, 2 * 4000);
  }
}

TEST(PageLayout, EveryCharacterHasAWidth) {
  for (int byte = 1; byte < 256; ++byte)
    EXPECT_GT(TextWidth(platform::Decode(Bytes(1, static_cast<char>(byte)), 1252), {}), 1) << byte;
}

TEST(PageLayout, Wrapping) {
  EXPECT_EQ(WrapText("pão com maçã\r\n\rinformação\t1", kMono, 42),
            (Strings{"pão com", "maçã", "", "informa", "ção 1"}));
  EXPECT_EQ(WrapText("só R$\u00A05", kMono, 36), (Strings{"só", "R$ 5"}));
  EXPECT_EQ(WrapText("çã", kMono, 0), (Strings{"ç", "ã"}));
}

TEST(PageLayout, TextsAreFittedToAWidth) {
  EXPECT_EQ(EspacejarTextoGrafico("é|b", 36, kMono), "é   b");
  EXPECT_EQ(EspacejarTextoGrafico("é|b", 5, kMono), "é b");

  const auto size = [](double width, int minimum) {
    return DiminuirFonteSeNecessario("ação", kMono, width, minimum).size;
  };
  EXPECT_DOUBLE_EQ(size(24, 5), 10);
  EXPECT_DOUBLE_EQ(size(20, 5), 6 * platform::kPixelsPerPoint);
  EXPECT_DOUBLE_EQ(size(1, 5), 5 * platform::kPixelsPerPoint);
  EXPECT_DOUBLE_EQ(size(1, 0), platform::kPixelsPerPoint);
}

TEST(PageLayout, LogoIsPlacedAsConfigured) {
  ImageBox logo{.box = {0, 0, 50, 50}};
  ASSERT_TRUE(CarregarLogo(logo, SmallLogo()));
  const auto drawn = [&](const TExpandeLogoMarcaConfig& config) {
    AjustarLogo(logo, config);
    const Box box = Band(200).Image(logo).Marks().at(0).box;
    return fmt::format("{} {} {}x{}", box.left, box.top, box.width, box.height);
  };
  EXPECT_EQ(drawn({}), "0 0 50x50");
  EXPECT_EQ(drawn({.Dimensionar = true}), "0 20 50x10");
  EXPECT_EQ(drawn({.Altura = 30, .Esquerda = 4, .Topo = 5, .Largura = 60}), "4 5 60x30");
}

}  // namespace
}  // namespace zelt::test
