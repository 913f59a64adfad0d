/* A bakery's till: it issues one NFC-e in São Paulo's test environment and saves the receipt.
 *
 *   CERT_PASSWORD=... CSC=... issue_nfce CERTIFICATE_SERIAL_NUMBER
 *
 * scripts/demo runs it against a test authority.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "durvo_nfe.h"

/* Prints a UTF-16 text as UTF-8, up to the given number of its fields. */
static void print_fields(FILE* to, DurvoText text, int fields) {
  for (; *text && (*text != '|' || --fields > 0); ++text) {
    if (*text < 0x80) {
      fputc(*text, to);
    } else if (*text < 0x800) {
      fprintf(to, "%c%c", 0xC0 | *text >> 6, 0x80 | (*text & 0x3F));
    } else {
      fprintf(to, "%c%c%c", 0xE0 | *text >> 12, 0x80 | (*text >> 6 & 0x3F), 0x80 | (*text & 0x3F));
    }
  }
  fputc('\n', to);
}

static void check(bool succeeded) {
  if (succeeded) return;
  print_fields(stderr, GetUltimoErro(), INT32_MAX);
  exit(EXIT_FAILURE);
}

/* A resale (CFOP 5102) under Simples Nacional (CSOSN 102). Gives the item's value. */
static double add_item(int number, const char* code, const char* name, const char* ncm, double units, double price) {
  const double value = units * price;
  check(Produto(code, "SEM GTIN", name, ncm, 0, "", "UN", "SEM GTIN", "UN", 0, 0, 0, 0, 0, 0, NULL, 5102, 1, number,
                units, price, value, units, price, 0, 0, 0, 0, 0, 0, 0, 0, "", "", "", "", "", "", ""));
  check(ICMS("0", "102", 0, number, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0));
  check(PIS(number, "07", 0, 0, 0, 0, 0));
  check(COFINS(number, "07", 0, 0, 0, 0, 0, 0));
  return value;
}

static void fill_sale(void) {
  char now[32];
  const time_t clock = time(NULL);
  strftime(now, sizeof now, "%d/%m/%Y %H:%M:%S", localtime(&clock));

  /* State 35, model 65, series 1, number 1: a sale in person to a final consumer. A cNF of 0 is drawn at random. */
  check(Identificador(35, 0, 0, 65, 1, 1, 1, 1, 4, 1, 0, 2, 1, 1, 1, 0, 0, 0, 0, 0, "Venda ao consumidor", now, now,
                      "3550308", 0, "Caixa 1.0", "", "", ""));
  /* CRT 1: a small business, under Simples Nacional. */
  check(Emitente("11222333000181", "Padaria São João Ltda", "Padaria São João", "Praça da Sé", "100", "", "Sé",
                 "3550308", "São Paulo", "SP", "01001000", "1058", "Brasil", "1133334444", "110042490114", "", "", "",
                 "1"));
  /* The customer asked for their CPF on the receipt. */
  check(Destinatario("52998224725", "", "", "", "", "", "", "", "", "", "", "9", "", "", "", "", 0, 0, 0));

  /* In the test environment a fixed warning takes the place of the first item's name. */
  double total = add_item(1, "1001", "Pão de queijo", "19059090", 4, 3.50);
  total += add_item(2, "2040", "Café torrado 500 g", "09012100", 2, 18.90);

  /* The totals are the host's to work out. No freight, and paid in cash. */
  check(TotalICMS(0, 0, 0, 0, total, 0, 0, 0, 0, 0, 0, 0, 0, total, 0, 0, 0, 0, 0, 0, 0, 0));
  check(Transp("", "", "", "", "", "", 9));
  check(Pagamento("01", 0, "", "", 0, 0, total));
  check(InfoAdc("", "Obrigado, volte sempre!"));
}

int main(int count, char** arguments) {
  if (count != 2) {
    fputs("usage: CERT_PASSWORD=... CSC=... issue_nfce CERTIFICATE_SERIAL_NUMBER\n", stderr);
    return EXIT_FAILURE;
  }

  /* Environment 2 is homologation; QR code version 2, with CSC number 1. */
  check(Inicializar(arguments[1], "SP", "", 2, 2, "1", getenv("CSC"), 0));
  InformarParametro("SenhaCertificado", getenv("CERT_PASSWORD"));

  fill_sale();
  check(Gerar());
  check(Assinar());
  check(Enviar(1, false, false));

  puts("Status|Reason|Protocol|Received|Access key");
  print_fields(stdout, GetRetorno(), 5);

  const char* saved = SalvarDANFE("./receipt.pdf");
  if (strcmp(saved, "OK") != 0) {
    fprintf(stderr, "%s\n", saved);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
