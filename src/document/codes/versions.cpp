#include "document/codes/versions.h"

#include "common/numbers.h"

namespace zelt {

std::string_view ModeloDFParaNome(TqrmModeloDF modelo) { return modelo == TqrmModeloDF::moNFCe ? "NFCe" : "NFe"; }

double VersaoDFParaNumero(TqrmVersaoDF versao) { return TryStrToFloat(ToCode(versao)).value_or(0); }

TqrmVersaoDF NumeroParaVersaoDF(double numero) {
  if (numero < 3.0) return TqrmVersaoDF::ve200;
  if (numero < 3.1) return TqrmVersaoDF::ve300;
  return numero >= 4.0 ? TqrmVersaoDF::ve400 : TqrmVersaoDF::ve310;
}

double VersaoQrCodeParaNumero(TqrmVersaoQrCode versao) { return TryStrToFloat(ToCode(versao)).value_or(0); }

}  // namespace zelt
