/*
 * Fills one invoice through the library's exported setters and stops at the first that fails.
 * FillSale sends the identification first, then the parties and items, and last the totals,
 * transport, payment and additional text. AddItem sends an item and also adds its value and taxes
 * to a running Values, from which the totals and the payment are taken, so that they agree with
 * the items.
 */
#include "support/host/sale.h"

#include <cmath>
#include <stdexcept>

#include "common/date_text.h"
#include "support/invoices/invoices.h"

namespace zelt::test {
namespace {

struct Values {
  double vProd = 0, vICMS = 0, vPIS = 0, vCOFINS = 0;
};

// The rate is in percent, so rounding base * rate to a whole number rounds the tax to cents: 12 at
// 1.65 gives 19.8, then 20, then 0.20.
double Tax(double base, double rate) { return std::round(base * rate) / 100; }

void AddParties(const Library& api, bool to_consumer) {
  // The setters get pointers into these objects, so they must outlive the calls; the unnamed ones
  // below last until the end of their statement, which is enough.
  const HostText se("Sé"), city("São Paulo");
  Require(api, api.Emitente(kIssuerCnpj, HostText("Armazém São João Ltda"), HostText("Empório Pão & Café"),
                            HostText("Praça da Sé"), "100", "", se, "3550308", city, "SP", "01001000", "1058", "BRASIL",
                            "1133334444", "110042490114", "", "", "", "3"));
  if (to_consumer) {
    Require(api, api.Destinatario("", "", "", "", "", "", "", "", "", "", "", "9", "", "", "", "", 0, 0, 0));
    return;
  }
  Require(api, api.Destinatario(kBuyerCnpj, "", HostText("Confeitaria Conceição Ltda"),
                                HostText("Rua Barão de Jaguara"), "25", "", HostText("Cambuí"), "Campinas", "SP",
                                "BRASIL", "", "1", "244000008113", "", "", "", 3509502, 13015001, 1058));
}

void AddItem(const Library& api, int number, Values& total) {
  // Item 1 is 2 units at 6.00, so 12.00, with taxes of 2.16, 0.20 and 0.91.
  const double price = 5 + number, value = 2 * price;
  const Values item = {value, Tax(value, 18), Tax(value, 1.65), Tax(value, 7.6)};
  const std::string suffix = std::to_string(number);
  Require(api, api.Produto(HostText("P" + suffix), "7891234567895", HostText("Açúcar orgânico " + suffix), "17019900",
                           0, "", "UN", "7891234567895", "UN", 0, 0, 0, 0, 0, 0, nullptr, 5102, 1, number, 2, price,
                           value, 2, price, 0, 0, 0, 0, 0, 0, 0, 0, "", "", "", "", "", "", ""));
  Require(api, api.ICMS("0", "00", 0, number, 3, 0, 0, 0, value, 18, item.vICMS, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                        0, 0, 0, 0, 0, 0));
  Require(api, api.PIS(number, "01", value, 1.65, item.vPIS, 0, 0));
  Require(api, api.COFINS(number, "01", value, 7.6, item.vCOFINS, 0, 0, 0));
  // Sums the taxes already rounded for each item; a tax on the summed value could differ by a
  // cent.
  total = {total.vProd + value, total.vICMS + item.vICMS, total.vPIS + item.vPIS, total.vCOFINS + item.vCOFINS};
}

}  // namespace

void FillSale(const Library& api, const Sale& sale) {
  const bool to_consumer = sale.model == 65;
  const HostText when(sale.when.empty() ? HostNow() : sale.when);
  Require(api, api.Identificador(35, 48151623, 0, sale.model, 1, sale.number, 1, 1, to_consumer ? 4 : 1, 1, 0, 2, 1,
                                 to_consumer, 1, 0, 0, 0, 0, 0, HostText("Venda de produção própria"), when, when,
                                 "3550308", 0, "Caixa 1.0", "", "", ""));
  AddParties(api, to_consumer);

  Values total;
  for (int number = 1; number <= sale.items; ++number) AddItem(api, number, total);
  Require(api, api.TotalICMS(total.vProd, total.vICMS, 0, 0, total.vProd, 0, 0, 0, 0, 0, total.vPIS, total.vCOFINS, 0,
                             total.vProd, 0, 0, 0, 0, 0, 0, 0, 0));
  Require(api, api.Transp("", "", "", "", "", "", 9));
  Require(api, api.Pagamento(to_consumer ? "01" : "15", 0, "", "", 0, 9, total.vProd));
  Require(api, api.InfoAdc("", HostText("Obrigado pela preferência")));
}

void Require(const Library& library, bool succeeded) {
  // The setter has run before Require is entered and nothing is called in between, so the message
  // belongs to that setter.
  if (!succeeded) throw std::runtime_error(TextOf(library.GetUltimoErro()));
}

std::string HostNow() { return DateTimeToStr(DateTime::Now()); }

}  // namespace zelt::test
