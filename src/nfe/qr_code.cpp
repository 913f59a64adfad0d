// The text of an NFC-e's QR code, in its three versions, and the address printed under it.
#include <fmt/core.h>

#include "common/access_key.h"
#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/numbers.h"
#include "common/states.h"
#include "common/text.h"
#include "common/validator.h"
#include "nfe/nfe_component.h"

namespace zelt {
namespace {

using enum TqrmVersaoQrCode;

// What a QR code states.
struct Sale {
  // Read from the key itself, so both GetURLQRCode overloads decide it alike and no separate
  // emission type can disagree with the key.
  bool Offline() const { return TipoEmissaoDaChave(key) == 9; }
  // The day always takes two places, so a sale on the 5th starts with "05|".
  std::string DayAndTotal() const { return fmt::format("{:02}|{}", issued.Parts().day, Money(total)); }

  // São Paulo, Paraná and Mato Grosso do Sul want lower case.
  std::string Hex(std::string_view text) const {
    // The bytes are those of the ANSI text, so the conversion must come before the hex. A "/" in
    // the digest gives 2F, or 2f for the three states below. In version 1 these digits are part of
    // the hashed query, so their case changes the hash as well.
    const std::string hex = BytesParaHex(TextoParaAnsi(text));
    return IsOneOf(state, 35, 41, 50) ? LowerCase(hex) : hex;
  }
  static std::string Money(Amount value) { return FormatFixed(value.ToDouble(), 2); }

  // The order of the fields matters: one GetURLQRCode overload fills them by position. total and
  // icms share a type, so swapping them would still compile and exchange the two values.
  int state;
  TZeltTipoAmbiente environment;
  std::string key;
  std::string recipient;
  DateTime issued;
  Amount total, icms;
  // Borrowed, not copied: a Sale must not outlive the document or argument that holds the digest.
  std::string_view digest;
};

// The configured version is only a wish; the document's layout has the last word through
// AjustarVersaoQRCode.
TqrmVersaoQrCode VersionFor(const TZeltNFe& component, double layout) {
  return TZeltNFe::AjustarVersaoQRCode(component.Configuracoes.Geral.VersaoQRCode, NumeroParaVersaoDF(layout));
}

// The address depends on the QR code version as well as on state and environment, so the version
// must be settled before the lookup.
std::string TableAddress(TZeltNFe& component, std::string_view name, int state, TZeltTipoAmbiente environment,
                         TqrmVersaoQrCode version) {
  return component.LerURLDeParams("NFCe", CodigoUFParaUF(state), environment, name, VersaoQrCodeParaNumero(version));
}

// The CSC is appended to the text for the hash only and never becomes part of the address. An
// empty one stops here, before a code with a useless hash can be printed.
std::string Hash(TZeltNFe& component, const std::string& text) {
  const std::string& csc = component.Configuracoes.Geral.CSC();
  if (csc.empty()) {
    throw EZeltNFeException(
        "CSC não informado. O QR-Code da NFC-e exige o CSC e o seu identificador (Configuracoes.Geral.CSC e IdCSC).");
  }
  return component.SSL.CalcHash(TextoParaAnsi(text + csc), TSSLDgst::dgstSHA1);
}

// An identifier that is empty or not a number counts as 0. Version 1 pads the result to six
// digits, 000001, while version 2 writes a plain 1.
int CscId(const TZeltNFe& component) { return StrToIntDef(component.Configuracoes.Geral.IdCSC(), 0); }

// An address from the table may already carry "?p=", which must not appear twice.
std::string Compact(const std::string& address, const std::string& fields) {
  return address + (Contains(address, "?p=") ? "" : "?p=") + fields;
}

std::string Version1(TZeltNFe& component, const std::string& address, const Sale& sale) {
  // This writes a setting shared outside the component, and it stays set afterwards. It has to
  // precede the formatting of the emission time, which carries the time zone.
  ObterTimeZoneConf() = component.Configuracoes.WebServices.TimeZoneConf;
  // Without a recipient the whole cDest parameter is left out, not sent empty.
  const std::string query =
      fmt::format("chNFe={}&nVersao=100&tpAmb={}{}&dhEmi={}&vNF={}&vICMS={}&digVal={}&cIdToken={}", sale.key,
                  TipoAmbienteParaTexto(sale.environment), sale.recipient.empty() ? "" : "&cDest=" + sale.recipient,
                  sale.Hex(DataHoraComFusoCodigoUF(sale.state, sale.issued)), Sale::Money(sale.total),
                  Sale::Money(sale.icms), sale.Hex(sale.digest), InteiroComZeros(CscId(component), 6));
  // The hash covers the query alone, from chNFe to cIdToken, without the address or the joining
  // "?" or "&". Any change to the order or format of the parameters therefore changes the hash.
  return address + (Contains(address, "?") ? "&" : "?") + query + "&cHashQRCode=" + Hash(component, query);
}

// Online the fields are key|2|environment|CSC identifier|hash. An offline sale puts day, total and
// hex digest before the identifier. The hash is taken before its own bar is added.
std::string Version2(TZeltNFe& component, const std::string& address, const Sale& sale) {
  std::string fields = fmt::format("{}|2|{}|", sale.key, TipoAmbienteParaTexto(sale.environment));
  if (sale.Offline()) fields += sale.DayAndTotal() + "|" + sale.Hex(sale.digest) + "|";
  fields += std::to_string(CscId(component));
  return Compact(address, fields + "|" + Hash(component, fields));
}

// Told by the count of digits, so punctuation in the number does not matter. A recipient with
// neither kind of number nor a foreign identifier gives an empty text.
std::string_view RecipientKind(const TDest& recipient) {
  const std::size_t digits = FiltrarDigitos(recipient.CNPJCPF).size();
  if (digits == kCnpjLength) return "1";
  if (digits == kCpfLength) return "2";
  return recipient.idEstrangeiro.empty() ? "" : "3";
}

// Uses no CSC. Online the text ends after the environment; offline it goes on with day, total,
// recipient kind, recipient and a base64 value computed over all fields before it. An unnamed
// recipient leaves its two places empty but keeps their bars, so the later fields do not shift.
std::string Version3(TZeltNFe& component, const std::string& address, const Sale& sale, const TDest& recipient) {
  std::string fields = fmt::format("{}|3|{}", sale.key, TipoAmbienteParaTexto(sale.environment));
  if (sale.Offline()) {
    fields += fmt::format("|{}|{}|{}", sale.DayAndTotal(), RecipientKind(recipient), sale.recipient);
    fields += "|" + component.SSL.CalcHash(TextoParaAnsi(fields), TSSLDgst::dgstSHA1, TSSLHashOutput::outBase64, true);
  }
  return Compact(address, fields);
}

}  // namespace

// Layouts below 4.00 give veqr000 whatever was asked for; from 4.00 on the least is veqr100. So
// veqr300 with layout 3.10 becomes veqr000, and veqr000 with 4.00 becomes veqr100.
TqrmVersaoQrCode TZeltNFe::AjustarVersaoQRCode(TqrmVersaoQrCode AVersaoQRCode, TqrmVersaoDF AVersaoXML) {
  return AVersaoXML < TqrmVersaoDF::ve400 ? veqr000 : std::max(AVersaoQRCode, veqr100);
}

std::string TZeltNFe::GetURLQRCode(const TNFe& nfe) {
  const TDest& dest = nfe.Dest;
  const Sale sale{.state = nfe.Ide.cUF,
                  .environment = nfe.Ide.tpAmb,
                  .key = FiltrarDigitos(nfe.infNFe.ID),
                  .recipient = dest.idEstrangeiro.empty() ? FiltrarDigitos(dest.CNPJCPF) : Trim(dest.idEstrangeiro),
                  .issued = nfe.Ide.dEmi,
                  .total = nfe.Total.ICMSTot.vNF,
                  .icms = nfe.Total.ICMSTot.vICMS,
                  .digest = nfe.signature.DigestValue};
  // VersionFor gives veqr000 below layout 4.00. The floor makes the lookup ask for version 1, the
  // text that is then built.
  const TqrmVersaoQrCode version = std::max(VersionFor(*this, nfe.infNFe.Versao), veqr100);
  const std::string address = TableAddress(*this, "URL-QRCode", sale.state, sale.environment, version);
  if (version == veqr300) return Version3(*this, address, sale, dest);
  return version == veqr200 ? Version2(*this, address, sale) : Version1(*this, address, sale);
}

// Works from loose values, with no document loaded. The key is cut to its digits, but the
// recipient only loses its outer blanks.
std::string TZeltNFe::GetURLQRCode(int CUF, TZeltTipoAmbiente TipoAmbiente, std::string_view AChaveNFe,
                                   std::string_view Destinatario, DateTime DataHoraEmissao, Amount ValorTotalNF,
                                   Amount ValorTotalICMS, std::string_view DigestValue, double Versao) {
  const Sale sale{CUF,
                  TipoAmbiente,
                  FiltrarDigitos(AChaveNFe),
                  Trim(Destinatario),
                  DataHoraEmissao,
                  ValorTotalNF,
                  ValorTotalICMS,
                  DigestValue};
  const TqrmVersaoQrCode version = VersionFor(*this, Versao);
  const std::string address = TableAddress(*this, "URL-QRCode", CUF, TipoAmbiente, version);
  return version >= veqr200 ? Version2(*this, address, sale) : Version1(*this, address, sale);
}

std::string TZeltNFe::GetURLConsultaNFCe(int CUF, TZeltTipoAmbiente TipoAmbiente, double Versao) {
  return TableAddress(*this, "URL-ConsultaNFCe", CUF, TipoAmbiente, VersionFor(*this, Versao));
}

}  // namespace zelt
