#!/usr/bin/env python3
"""A bakery's till: it issues one NFC-e in São Paulo's test environment and saves the receipt.

    CERT_PASSWORD=... CSC=... issue_nfce.py LIBRARY CERTIFICATE_SERIAL_NUMBER

"scripts/demo python" runs it against a test authority.
"""
import ctypes
import os
import sys
import time

WINDOWS = os.name == "nt"
ENCODING = "mbcs" if WINDOWS else "utf-8"

if len(sys.argv) != 3:
    sys.exit(__doc__)
library = (ctypes.WinDLL if WINDOWS else ctypes.CDLL)(os.path.abspath(sys.argv[1]))


def call(name, result, *arguments):
    """Each argument travels by its Python type, so a double must be written 0.0, never 0."""
    to_c = {str: lambda text: text.encode(ENCODING), int: ctypes.c_int32, float: ctypes.c_double}
    function = library[name]
    function.restype = result
    return function(*(to_c[type(argument)](argument) for argument in arguments))


def text(name, *arguments):
    """Reads a UTF-16 result. c_wchar_p would not do: its units have four bytes on Linux."""
    units = call(name, ctypes.POINTER(ctypes.c_uint16), *arguments)
    length = 0
    while units[length]:
        length += 1
    return ctypes.string_at(units, 2 * length).decode("utf-16-le")


def check(name, *arguments):
    if not call(name, ctypes.c_bool, *arguments):
        sys.exit(f"{name}: {text('GetUltimoErro')}")


def zeros(count):
    return [0.0] * count


# Environment 2 is homologation; QR code version 2, with CSC number 1.
check("Inicializar", sys.argv[2], "SP", "", 2, 2, "1", os.environ["CSC"], 0)
text("InformarParametro", "SenhaCertificado", os.environ.get("CERT_PASSWORD", ""))

# State 35, model 65, series 1, number 1: a sale in person to a final consumer. A cNF of 0 is drawn at random.
now = time.strftime("%d/%m/%Y %H:%M:%S")
check("Identificador", 35, 0, 0, 65, 1, 1, 1, 1, 4, 1, 0, 2, 1, 1, 1, 0, 0, 0, 0, 0, "Venda ao consumidor", now, now,
      "3550308", 0, "Caixa 1.0", "", "", "")
check("Emitente", "11222333000181", "Padaria São João Ltda", "Padaria São João", "Praça da Sé", "100", "", "Sé",
      "3550308", "São Paulo", "SP", "01001000", "1058", "Brasil", "1133334444", "110042490114", "", "", "", "1")

# One item: a resale (CFOP 5102) under Simples Nacional (CSOSN 102).
units, price = 4.0, 3.50
total = units * price
check("Produto", "1001", "SEM GTIN", "Pão de queijo", "19059090", 0, "", "UN", "SEM GTIN", "UN", 0, 0, 0, 0, 0, 0, "",
      5102, 1, 1, units, price, total, units, price, *zeros(8), "", "", "", "", "", "", "")
check("ICMS", "0", "102", 0, 1, 3, 0, 0, *zeros(23))
check("PIS", 1, "07", *zeros(5))
check("COFINS", 1, "07", *zeros(6))

# The totals are the host's to work out. No freight, and paid in cash.
check("TotalICMS", *zeros(4), total, *zeros(8), total, *zeros(8))
check("Transp", "", "", "", "", "", "", 9)
check("Pagamento", "01", 0, "", "", 0, 0, total)

check("Gerar")
check("Assinar")
check("Enviar", 1, 0, 0)

print("Status|Reason|Protocol|Received|Access key")
print("|".join(text("GetRetorno").split("|")[:5]))

saved = call("SalvarDANFE", ctypes.c_char_p, "./receipt.pdf").decode(ENCODING)
if saved != "OK":
    sys.exit(saved)
