// The rules that both models share, on the document as a whole.
#include "common/access_key.h"
#include "common/code_checks.h"
#include "common/states.h"
#include "common/text.h"
#include "common/validator.h"
#include "nfe/rules/rule.h"

namespace zelt::rules {
namespace {

using enum TZeltTipoEmissao;
using enum TZeltProcessoEmissao;

// Reads the state code from the first two digits of the municipality code, so 3550308 gives 35. An
// unset code of 0 gives 0, which is why callers that allow a missing code test for it first.
int StateOf(int municipality) { return StrToIntDef(std::to_string(municipality).substr(0, 2), 0); }

// A CNPJ has 14 digits, and a shorter number is not tried as one. An empty field or an 11-digit
// CPF therefore passes here, and the field can hold either kind of number.
bool IsWrongCnpj(std::string_view cnpj_or_cpf) {
  return FiltrarDigitos(cnpj_or_cpf).size() > 13 && !CNPJCorreto(cnpj_or_cpf);
}

// The name decides whether the address was filled in: with `xMun` empty the code is not looked at.
// Addresses abroad are left out because rules 513 and 515 ask for the foreign code there.
bool HasWrongMunicipality(const Place& place) {
  return !IsAbroad(place.UF) && !place.xMun.empty() && !CodigoMunicipioCorreto(place.cMun);
}

// Compares the first two digits of `cMun` with the code that belongs to `UF`. For a foreign `UF`
// the expected digits come from the foreign municipality, 99 for the 9999999 that rule 513 names.
// An address without a `UF` or with a code of 0 counts as not given and passes.
bool IsOutsideItsState(const Place& place) {
  const int state = IsAbroad(place.UF) ? StateOf(kForeignMunicipality) : UFParaCodigoUF(place.UF);
  return !place.UF.empty() && place.cMun > 0 && StateOf(place.cMun) != state;
}

// A condition returns true when the rule is broken. Rules 228 and 703 bound the emission date on
// both sides of `now`: it may lie at most `kLongestDelay` before it and not at all after it. Rule
// 701 works in hundredths, so layout 3.10 reads as 310 and passes, while 2.00 reads as 200 and is
// rejected.
constexpr Rule<Document> kOpeningRules[] = {
    {226, "Validar 226-UF", "Rejeição: Código da UF do Emitente diverge da UF autorizadora",
     [](const Document& d) {
       // The two sides are compared as text, so a municipality of 3550308 fits a configured
       // `CodigoUF` of 35. This is the configured state, whereas rules 271 and 273 compare with
       // the issuer's own.
       return std::to_string(d.emit.EnderEmit.cMun).substr(0, 2) != std::to_string(d.settings.CodigoUF);
     }},
    {228, "Validar: 228-Data Emissão", "Rejeição: Data de Emissão muito atrasada",
     [](const Document& d) { return d.now - d.ide.dEmi > kLongestDelay; }},
    {512, "Validar 512-Chave de acesso", "", [](const Document&) { return false; }},
    {701, "Validar: 701-versão", "Rejeição: Versão inválida",
     [](const Document& d) { return d.nfe.infNFe.VersionInHundredths() < 310; }},
    {703, "Validar: 703-Data hora", "Rejeição: Data-Hora de Emissão posterior ao horário de recebimento",
     [](const Document& d) { return d.ide.dEmi > d.now; }},
    {897, "Validar: 897-Código do documento: {}", "Rejeição: Código numérico em formato inválido ",
     [](const Document& d) { return !CodigoAleatorioPermitido(d.ide.cNF, d.ide.nNF, 8); }},
};

// Rules 570, 571 and 713 split on the configured emission form: 1 bars the SCAN and SVC types, 3
// demands `teSCAN`, and 6 or 7 accepts either SVC type, so a configured 6 with `teSVCRS` passes.
// Rule 558 compares calendar days, so a contingency that starts later on the current day passes.
// Rule 569 has to test for an unset date, which would otherwise look long overdue.
constexpr Rule<Document> kEmissionRules[] = {
    {253, "Validar: 253-Digito Chave", "Rejeição: Digito Verificador da chave de acesso composta inválida",
     [](const Document& d) { return !ChaveAcessoCorreta(d.nfe.infNFe.ID); }},
    {270, "Validar: 270-Digito Municipio Fato Gerador", "Rejeição: Código Município do Fato Gerador: dígito inválido",
     [](const Document& d) { return !CodigoMunicipioCorreto(d.ide.cMunFG); }},
    {271, "Validar: 271-Municipio Fato Gerador diferente",
     "Rejeição: Código Município do Fato Gerador: difere da UF do emitente",
     [](const Document& d) { return StateOf(d.ide.cMunFG) != d.IssuerStateCode(); }},
    {570, "Validar: 570-Tipo de Emissão SCAN/SVC",
     "Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC",
     [](const Document& d) { return IsOneOf(d.ide.tpEmis, teSCAN, teSVCAN, teSVCRS) && d.settings.tpEmis == 1; }},
    {571, "Validar: 571-Tipo de Emissão SCAN",
     "Rejeição: Tipo de Emissão informado diferente de 3 para contingência SCAN",
     [](const Document& d) { return d.ide.tpEmis != teSCAN && d.settings.tpEmis == 3; }},
    {713, "Validar: 713-Tipo de Emissão SCAN/SVCRS",
     "Rejeição: Tipo de Emissão diferente de 6 ou 7 para contingência da SVC acessada",
     [](const Document& d) { return IsOneOf(d.settings.tpEmis, 6, 7) && !IsOneOf(d.ide.tpEmis, teSVCAN, teSVCRS); }},
    {252, "Validar: 252-Ambiente",
     "Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente da NF-e difere do ambiente do "
     "Web Service)",
     [](const Document& d) { return d.ide.tpAmb != d.settings.Ambiente; }},
    {370, "Validar: 370-Tipo de Emissão", "Rejeição: Nota Fiscal Avulsa com tipo de emissão inválido",
     [](const Document& d) {
       // Both kinds of `procEmi` listed here tie the invoice to normal emission, whatever form the
       // component is configured for.
       return IsOneOf(d.ide.procEmi, peAvulsaFisco, peAvulsaContribuinte) && d.ide.tpEmis != teNormal;
     }},
    {556, "Validar: 556-Justificativa Entrada",
     "Justificativa de entrada em contingência não deve ser informada para tipo de emissão normal",
     [](const Document& d) { return d.ide.tpEmis == teNormal && (!d.ide.xJust.empty() || !d.ide.dhCont.IsZero()); }},
    {557, "Validar: 557-Justificativa Entrada", "A Justificativa de entrada em contingência deve ser informada",
     [](const Document& d) { return IsOneOf(d.ide.tpEmis, teContingencia, teFSDA, teOffLine) && d.ide.xJust.empty(); }},
    {558, "Validar: 558-Data de Entrada", "Rejeição: Data de entrada em contingência posterior a data de recebimento",
     [](const Document& d) { return d.ide.dhCont.Date() > d.now.Date(); }},
    {569, "Validar: 569-Data Entrada contingência", "Rejeição: Data de entrada em contingência muito atrasada",
     [](const Document& d) { return !d.ide.dhCont.IsZero() && d.now - d.ide.dhCont > kLongestDelay; }},
};

// The entries stand alone, so one mistake can break several. A pickup place abroad with
// municipality 3550308 breaks 513, because the code is not the foreign one, and 277, because 35 is
// not 99, but not 276, which skips foreign addresses. An invoice without pickup or delivery data
// passes these rules, as their conditions require a `UF` or a municipality name.
constexpr Rule<Document> kPartyRules[] = {
    {207, "Validar: 207-CNPJ emitente", "Rejeição: CNPJ do emitente inválido",
     [](const Document& d) { return !CNPJouCPFCorreto(d.emit.CNPJCPF); }},
    {272, "Validar: 272-Código Município", "Rejeição: Código Município do Emitente: dígito inválido",
     [](const Document& d) { return !CodigoMunicipioCorreto(d.emit.EnderEmit.cMun); }},
    {273, "Validar: 273-Código Município difere da UF",
     "Rejeição: Código Município do Emitente: difere da UF do emitente",
     [](const Document& d) { return StateOf(d.emit.EnderEmit.cMun) != d.IssuerStateCode(); }},
    {229, "Validar: 229-IE não informada", "Rejeição: IE do emitente não informada",
     [](const Document& d) { return d.emit.IE.empty(); }},
    {209, "Validar: 209-IE inválida", "Rejeição: IE do emitente inválida ",
     [](const Document& d) { return !IECorreta(d.emit.IE, d.emit.EnderEmit.UF); }},
    {208, "Validar: 208-CNPJ destinatário", "Rejeição: CNPJ do destinatário inválido",
     [](const Document& d) { return IsWrongCnpj(d.dest.CNPJCPF); }},
    {513, "Validar: 513-EX",
     "Rejeição: Código Município do Local de Retirada deve ser 9999999 para UF retirada = \"EX\"",
     [](const Document& d) { return IsAbroad(d.nfe.Retirada.UF) && d.nfe.Retirada.cMun != kForeignMunicipality; }},
    {276, "Validar: 276-Cod Município Retirada inválido",
     "Rejeição: Código Município do Local de Retirada: dígito inválido",
     [](const Document& d) { return HasWrongMunicipality(d.nfe.Retirada); }},
    {277, "Validar: 277-Cod Município Retirada diferente UF",
     "Rejeição: Código Município do Local de Retirada: difere da UF do Local de Retirada",
     [](const Document& d) { return IsOutsideItsState(d.nfe.Retirada); }},
    {515, "Validar: 515-Cod Município Entrega EX",
     "Rejeição: Código Município do Local de Entrega deve ser 9999999 para UF entrega = \"EX\"",
     [](const Document& d) { return d.nfe.Entrega.UF == "EX" && d.nfe.Entrega.cMun != kForeignMunicipality; }},
    {278, "Validar: 278-Cod Município Entrega inválido",
     "Rejeição: Código Município do Local de Entrega: dígito inválido",
     [](const Document& d) { return HasWrongMunicipality(d.nfe.Entrega); }},
    {279, "Validar: 279-Cod Município Entrega diferente UF",
     "Rejeição: Código Município do Local de Entrega: difere da UF do Local de Entrega",
     [](const Document& d) { return IsOutsideItsState(d.nfe.Entrega); }},
};

// The carrier record is checked even when the invoice names no carrier, so each condition must
// hold back on empty fields. Rule 542 does so through the digit count and the others through
// `IsBlank`. The `IE` is checked against the rules of a state, which is why 559 asks for the `UF`
// as soon as an `IE` is given.
constexpr Rule<TTransporta> kCarrierRules[] = {
    {542, "Validar: 542-CNPJ Transportador", "Rejeição: CNPJ do Transportador inválido",
     [](const TTransporta& carrier) { return IsWrongCnpj(carrier.CNPJCPF); }},
    {543, "Validar: 543-CPF Transportador", "Rejeição: CPF do Transportador inválido",
     [](const TTransporta& carrier) { return !IsBlank(carrier.CNPJCPF) && IsWrongCpf(carrier.CNPJCPF); }},
    {559, "Validar: 559-UF do Transportador", "Rejeição: UF do Transportador não informada",
     [](const TTransporta& carrier) { return !IsBlank(carrier.IE) && IsBlank(carrier.UF); }},
    {544, "Validar: 544-IE do Transportador", "Rejeição: IE do Transportador inválida",
     [](const TTransporta& carrier) { return !IsBlank(carrier.IE) && !IECorreta(carrier.IE, carrier.UF); }},
};

// These take one authorised reader at a time, and the `{}` in the trace text tells which entry of
// the list was checked.
constexpr Rule<TautXMLCollectionItem> kDownloadRules[] = {
    {325, "Validar: 325-{}-CPF download", "Rejeição: CPF autorizado para download inválido",
     [](const TautXMLCollectionItem& entry) { return IsWrongCpf(entry.CNPJCPF); }},
    {323, "Validar: 323-{}-CNPJ download", "Rejeição: CNPJ autorizado para download inválido",
     [](const TautXMLCollectionItem& entry) {
       // The limit here is the length of a CPF, lower than the one in `IsWrongCnpj`: a number of
       // 12 or 13 digits is tried as a CNPJ here but skipped there.
       return FiltrarDigitos(entry.CNPJCPF).size() > kCpfLength && !CNPJCorreto(entry.CNPJCPF);
     }},
};

}  // namespace

// The invoice number goes along for the `{}` in the trace text of rule 897, the one placeholder in
// this table.
void ValidarRegrasGerais(const Document& document, Findings& findings) {
  findings.Check(kOpeningRules, document, document.ide.nNF);
}

// `i` counts from 0, so the first entry of `autXML` is number 0 in the download texts. An empty
// list runs none of those rules.
void CheckEmissionAndParties(const Document& document, Findings& findings) {
  findings.Check(kEmissionRules, document);
  findings.Check(kPartyRules, document);
  findings.Check(kCarrierRules, document.transp.Transporta);
  for (int i = 0; i < document.nfe.autXML.Count(); ++i) findings.Check(kDownloadRules, document.nfe.autXML[i], i);
}

}  // namespace zelt::rules
