/*
 * Sets up the component, keeps its link with the report, and works out what the requests depend
 * on: the schema, the answering authority, the service version and the contingency key. The
 * schema, address and version lookups start from the configured model and settings, so a change of
 * configuration takes effect at the next call. The contingency key is computed from the given
 * document alone.
 */
#include "nfe/nfe_component.h"

#include <fmt/core.h>

#include <utility>

#include "common/files.h"
#include "common/numbers.h"
#include "common/rounding.h"
#include "common/text.h"
#include "nfe/correction_letters.h"
#include "nfe/report/danfe_report.h"
#include "nfe/services/voiding_service.h"

namespace zelt {

// Holds the three request objects behind a pointer, so the header needs only their forward
// declarations. The pointer is the class's first member: it is built before the public references
// that are bound to its contents, and destroyed after them.
struct TZeltNFe::Requests {
  TCartaCorrecao letters;
  TEventoNFe events;
  TinutNFe voiding;
};

TZeltNFe::TZeltNFe()
    : TZeltDFe(std::make_unique<TConfiguracoesNFe>(), kNFeNamespace),
      requests_(std::make_unique<Requests>()),
      CartaCorrecao(requests_->letters),
      EventoNFe(requests_->events),
      InutNFe(requests_->voiding) {}

// Unlinks the report, which would otherwise keep pointing at a destroyed component.
TZeltNFe::~TZeltNFe() { SetDANFE(nullptr); }

void TZeltNFe::SetDANFE(TZeltDFeDANFeReport* report) {
  if (report == danfe_) return;
  // The member is replaced before the new report is told, so a call back with that same report
  // would end at the check above. The old report is released only if it still points here, as it
  // may have been linked to another component since.
  if (TZeltDFeDANFeReport* const old = std::exchange(danfe_, report); old && old->ZeltNFe() == this) {
    old->SetZeltNFe(nullptr);
  }
  if (report) report->SetZeltNFe(this);
}

void TZeltNFe::SetStatus(TStatusZeltNFe stNewStatus) {
  // The status is stored before the handler runs, so the handler reads the new one. Setting the
  // same status again does not call it.
  if (std::exchange(status_, stNewStatus) != stNewStatus && OnStatusChange) OnStatusChange();
}

std::string TZeltNFe::GetNomeModeloDFe() const { return std::string(ModeloDFParaNome(Configuracoes.Geral.ModeloDF)); }

bool TZeltNFe::EhAutorizacao(TqrmVersaoDF AVersao, TqrmModeloDF AModelo, int AUFCodigo) {
  constexpr int kAmazonas = 13;
  // Layout 3.10 of the NFC-e is the one case that depends on the state: code 13 gives false and 35
  // gives true. Otherwise the version alone decides, which relies on the enumeration being in
  // ascending order.
  if (AModelo == TqrmModeloDF::moNFCe && AVersao == TqrmVersaoDF::ve310) return AUFCodigo != kAmazonas;
  return AVersao >= TqrmVersaoDF::ve310;
}

TSchemaNFe TZeltNFe::IdentificaSchema(std::string_view AXML) {
  using enum TSchemaNFe;
  if (Contains(AXML, "<infNFe")) return schNfe;
  if (Contains(AXML, "<infCanc")) return schcancNFe;
  if (Contains(AXML, "<infInut")) return schInutNFe;
  // Text with none of the known tags is treated as an invoice.
  if (!Contains(AXML, "<infEvento")) return schNfe;

  // The event code picks the schema: 110111 gives the cancellation, 110140 the EPEC, and any code
  // not listed here, or none, the correction letter.
  const std::string code = Trim(ExtrairEntreMarcas(AXML, "<tpEvento>", "</tpEvento>"));
  if (code == "110111") return schEnvEventoCancNFe;
  if (IsOneOf(code, "210200", "210210", "210220", "210240")) return schEnvConfRecebto;
  return code == "110140" ? schEnvEPEC : schEnvCCe;
}

std::string TZeltNFe::SchemaDoServico(std::string_view NomeServico) const {
  const std::optional<TLayOut> layout = FromCode<TLayOut>(NomeServico);
  return layout ? std::string(SchemaNFeParaNome(LayOutParaSchemaNFe(*layout))) : "";
}

std::string TZeltNFe::GerarNomeArqSchema(TLayOut ALayOut, double VersaoServico) {
  // A service without a schema yields an empty name, which is passed on as an empty path without a
  // search for a file.
  const std::string schema = SchemaDoServico(LayOutParaServico(ALayOut));
  return schema.empty() ? "" : LocalizarArquivoSchema(schema, VersaoServico).path;
}

std::string TZeltNFe::GerarNomeArqSchemaEvento(TSchemaNFe ASchemaEventoNFe, double VersaoServico) const {
  if (VersaoServico == 0) return {};
  const auto file = [&](std::string_view model) {
    return fmt::format("{}{}{}_v{}.xsd", CaminhoComBarra(Configuracoes.Arquivos.PathSchemas()),
                       SchemaEventoParaTexto(ASchemaEventoNFe), model, FormatFixed(VersaoServico, 2));
  };
  if (ASchemaEventoNFe != TSchemaNFe::schEnvEPEC) return file("");
  // Each model has its own EPEC schema, and the NF-e's is published without the model's name.
  const bool as_published =
      Configuracoes.Geral.ModeloDF == TqrmModeloDF::moNFe && !FileExists(file("NFe")) && FileExists(file(""));
  // When neither file exists, the path with the model's name is returned.
  return file(as_published ? "" : GetNomeModeloDFe());
}

std::string TZeltNFe::AuthorityFor(std::string_view uf) const {
  // Only the two SVC kinds of emission redirect the request. Other kinds, contingency ones
  // included, stay with the state.
  switch (Configuracoes.Geral.FormaEmissao) {
    case TZeltTipoEmissao::teSVCAN: return "SVC-AN";
    case TZeltTipoEmissao::teSVCRS: return "SVC-RS";
    default: return std::string(uf);
  }
}

ServiceAddress TZeltNFe::LerServicoDeParams(TLayOut LayOutServico) {
  const TWebServicesConf& settings = Configuracoes.WebServices;
  return LerServicoDeParams(GetNomeModeloDFe(), AuthorityFor(settings.UF()), settings.Ambiente,
                            LayOutParaServico(LayOutServico), VersaoDFParaNumero(Configuracoes.Geral.VersaoDF));
}

std::string TZeltNFe::LerVersaoDeParams(TLayOut LayOutServico) {
  const TWebServicesConf& settings = Configuracoes.WebServices;
  // Looked up under the state itself, whereas the address above goes through AuthorityFor.
  const double version =
      LerVersaoDeParams(GetNomeModeloDFe(), settings.UF(), settings.Ambiente, LayOutParaServico(LayOutServico),
                        VersaoDFParaNumero(Configuracoes.Geral.VersaoDF));
  return FormatFixed(version, 2);
}

// Builds 35 digits and appends a check digit: 2 for the place, 1 for the kind of emission, 14 for
// the recipient, 14 for the total in cents, 1 each for ICMS and ST, and 2 for the day.
std::string TZeltNFe::GerarChaveContingencia(const TNFe& nfe) {
  using enum TZeltTipoEmissao;
  const TIde& ide = nfe.Ide;
  const auto& totals = nfe.Total.ICMSTot;
  const bool abroad = nfe.Dest.EnderDest.UF == "EX";
  // An outgoing invoice takes the recipient's city, an incoming one the issuer's. A recipient
  // abroad overrides both with 99 and has its tax number written as zeros.
  const int city = ide.tpNF == TTipoNFe::tnSaida ? nfe.Dest.EnderDest.cMun : nfe.Emit.EnderEmit.cMun;
  const bool contingency = IsOneOf(ide.tpEmis, teContingencia, teFSDA, teSVCAN, teSVCRS);
  const std::int64_t cents = RoundToEven(static_cast<double>(totals.vNF.Scaled()) / 100);

  // Digits only, or the check digit would weigh a sign or a dot: a negative number is written as zeros, as a total
  // below zero has no place in its 14 digits.
  const std::string key =
      fmt::format("{}{}{}{}{}{}{:02}", abroad ? "99" : DigitosComZeros(city, 2),
                  contingency ? TipoEmissaoParaTexto(ide.tpEmis) : "0",
                  ZerosEsquerda(abroad ? "" : FiltrarDigitos(nfe.Dest.CNPJCPF), 14), DigitosComZeros(cents, 14),
                  totals.vICMS != 0 ? 1 : 2, totals.vST != 0 ? 1 : 2, ide.dEmi.Parts().day);

  // The weights run from 2 to 9, starting at the last digit.
  int sum = 0;
  // The last digit weighs 2, the eighth from the end 9, and the ninth 2 again.
  for (std::size_t i = 0; i < key.size(); ++i) sum += (key[key.size() - 1 - i] - '0') * static_cast<int>(2 + i % 8);
  // Remainders 0 and 1 give 0, since 11 and 10 would not fit in one digit. A sum of 25 leaves 3
  // and gives 8.
  return key + std::to_string(sum % 11 < 2 ? 0 : 11 - sum % 11);
}

}  // namespace zelt
