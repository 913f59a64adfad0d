// The exports that write, sign and send an invoice.
#include <fmt/core.h>

#include "api/conversions.h"
#include "api/guard.h"
#include "api/state.h"
#include "common/numbers.h"
#include "common/time_zone.h"
#include "nfe/nfe_component.h"
#include "platform/unicode.h"

using namespace zelt;
using namespace zelt::api;

namespace {

// Hosts push a one-byte flag into a four-byte slot, and the rest of it may hold anything.
bool Flag(int32_t slot) { return (slot & 0xFF) != 0; }

std::string TextoParaHexa(std::string_view text) {
  std::string hex;
  for (const unsigned unit : ToUtf16(text)) hex += fmt::format("{:02X}", unit);
  return hex;
}

std::string PrefixoConsultaNFCe(TZeltNFe& component) {
  const TWebServicesConf& services = component.Configuracoes.WebServices;
  if (!IsOneOf(services.UF(), "MT", "AM")) return {};
  const std::string address = component.LerURLDeParams("NFCe", services.UF(), services.Ambiente, "URL-QRCode", 1);
  return address.ends_with('?') ? address : address + '?';
}

}  // namespace

bool DURVO_CALL Gerar() {
  return Succeeds([] { NFeGlobal().NotasFiscais.GerarNFe(); });
}

bool DURVO_CALL Assinar() {
  return Succeeds([] { NFeGlobal().NotasFiscais.Assinar(); });
}

DurvoText DURVO_CALL AssinarXML(const char* xml) {
  return Answer(kMessageAlone, [&] {
    ClearInvoices();
    TNotasFiscais& invoices = NFeGlobal().NotasFiscais;
    invoices.LoadFromString(XmlText(xml));
    invoices[0].Assinar();
    return XmlField(invoices[0].XMLAssinado());
  });
}

bool DURVO_CALL Enviar(int32_t lote, int32_t assincrono, int32_t compactado) {
  return Succeeds([&] { NFeGlobal().Enviar(lote, /*Imprimir=*/false, !Flag(assincrono), Flag(compactado)); });
}

DurvoText DURVO_CALL GetXML() {
  return Answer(kMessageAlone, [] { return NotaFiscalAtual() ? XmlField(CurrentInvoice().GerarXML()) : kNoInvoice; });
}

DurvoText DURVO_CALL GetURL(const char* cIdToken) {
  return Answer(kMessageAlone, [&] {
    const TNFe& nfe = CurrentModel();
    TZeltNFe& component = NFeGlobal();
    const auto money = [](Amount value) { return FormatFloat(",0.00;-,0.00", value.ToDouble()); };

    std::string url = PrefixoConsultaNFCe(component) + "chNFe=";
    url += IsBlank(nfe.procNFe.chNFe) ? Slice(nfe.infNFe.ID, 3, 44) : nfe.procNFe.chNFe;
    url += "&nVersao=100&tpAmb=" + std::to_string(component.Configuracoes.WebServices.AmbienteCodigo());
    if (!nfe.Dest.CNPJCPF.empty()) url += "&cDest=" + nfe.Dest.CNPJCPF;
    url += "&dhEmi=" + TextoParaHexa(DataHoraComFusoUF(nfe.Emit.EnderEmit.UF, nfe.Ide.dEmi));
    url += "&vNF=" + money(nfe.Total.ICMSTot.vNF);
    url += "&vICMS=" + money(nfe.Total.ICMSTot.vICMS);
    url += "&digVal=" + TextoParaHexa(nfe.procNFe.digVal);
    return url + "&cIdToken=" + Text(cIdToken);
  });
}
