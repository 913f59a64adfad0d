// Issuer, recipient, the places of pick-up and delivery, and who else may download the document.
#include "common/code_checks.h"
#include "common/municipalities.h"
#include "common/states.h"
#include "common/text.h"
#include "common/validator.h"
#include "document/writer/groups.h"

namespace zelt::writer {
namespace {

constexpr std::string_view kName = "Razão social ou Nome";
constexpr std::string_view kRegistration = "Inscrição Estadual";
constexpr std::string_view kEmail = "Endereço de E-mail";

struct Municipality {
  int cMun;
  std::string xMun, UF;
};

// Takes the town by value and gives back what should be written. A country other than Brazil
// replaces all three parts, whatever the option says.
Municipality AjustarMunicipioUF(const TNFeXmlWriterOptions& options, int cPais, Municipality town) {
  if (cPais != kBrazilCountryCode) return {kForeignMunicipality, "EXTERIOR", "EX"};
  if (!options.NormatizarMunicipios) return town;
  // Fills in only the missing half. A code of 0 is looked up by name and state; an empty name is
  // looked up by code and brings its state along, replacing the one given. A town with both code
  // and name is left alone.
  if (town.cMun == 0 && town.xMun != "EXTERIOR") {
    town.cMun = ObterCodigoMunicipio(town.xMun, town.UF, options.PathArquivoMunicipios);
  } else if (town.xMun.empty() && town.cMun != kForeignMunicipality) {
    const MunicipalityName found = ObterMunicipioPorCodigo(town.cMun, options.PathArquivoMunicipios, true);
    return {town.cMun, found.name, found.uf};
  }
  return town;
}

// What differs between the four addresses.
struct AddressLayout {
  std::string_view xLgr, nro, xCpl, xBairro, cMun, xMun, UF, CEP, cPais, xPais, fone;
  // Besides the country, this makes the CEP required, raises the minimum length of the district to
  // 2 and changes those of the country's code and name.
  bool issuer = false;
  bool checked_as_held = false;  // the checks see the municipality before it is adjusted
};

// The identifiers are matched by position, so they must keep the order of the fields in
// AddressLayout. The closing `true` sets `issuer`.
constexpr AddressLayout kEnderEmit{"C06", "C07", "C08", "C09", "C10", "C11", "C12", "C13", "C14", "C15", "C16", true};
constexpr AddressLayout kEnderDest{"E06", "E07", "E08", "E09", "E10", "E11", "E12", "E13", "E14", "E15", "E16"};

struct PlaceLayout {
  std::string_view tag, CNPJ, CPF, xNome, email, IE;
  AddressLayout address;
};

// clang-format off
constexpr PlaceLayout kRetirada{"retirada", "F02", "F02a", "F02b", "F14", "F15",
    {"F03", "F04", "F05", "F06", "F07", "F08", "F09", "F10", "F11", "F12", "F13"}};
// The last two values mean not the issuer, and checked as held. Delivery is the only one of the
// four that checks the municipality and state as the invoice has them.
constexpr PlaceLayout kEntrega{"entrega", "G02", "G02a", "G02b", "G14", "G15",
    {"G03", "G04", "G05", "G06", "G07", "G08", "G09", "G10", "G11", "G12", "G13", false, true}};
// clang-format on

// `country` decides whether the address is abroad. Gives the state that was written.
template <class AnyAddress>
std::string WriteAddress(const Context& context, XmlGroup g, const AddressLayout& id, const AnyAddress& address,
                         int country) {
  // The unadjusted town is kept beside the adjusted one because the rows write `town` but are
  // checked against `checked`. For a delivery abroad, "EX" is written while the invoice's own
  // state is judged.
  const Municipality held{address.cMun, address.xMun, address.UF};
  const Municipality town = AjustarMunicipioUF(context.options, country, held);
  const Municipality& checked = id.checked_as_held ? held : town;
  const std::string number = AjustarNumeroEndereco(context.options.AjustarTagNro, address.nro);
  // The issuer's country is written as Brazil whatever the address holds, so its check below
  // passes outright.
  const int cPais = id.issuer ? kBrazilCountryCode : address.cPais;

  g.Field(id.xLgr, "xLgr", tcStr, 2, 60, 1, address.xLgr, "Logradouro");
  g.Field(id.nro, "nro", tcStr, 1, 60, 1, number, "Número do Logradouro");
  g.Field(id.xCpl, "xCpl", tcStr, 1, 60, 0, address.xCpl, "Complemento");
  g.Field(id.xBairro, "xBairro", tcStr, id.issuer ? 2 : 1, 60, 1, address.xBairro, "Bairro");
  g.Field(id.cMun, "cMun", tcInt, 1, 7, 1, town.cMun, "Código IBGE do município")
      .Check(CodigoMunicipioCorreto(checked.cMun));
  g.Field(id.xMun, "xMun", tcStr, 2, 60, 1, town.xMun, "Nome do município");
  g.Field(id.UF, "UF", tcStr, 2, 2, 1, town.UF, "Sigla da UF").Check(UFCorreta(checked.UF));
  g.Field(id.CEP, "CEP", tcInt, 8, 8, id.issuer, address.CEP, "CEP");
  g.Field(id.cPais, "cPais", tcInt, id.issuer ? 4 : 2, 4, 0, cPais, "Código do País")
      .Check(id.issuer || (cPais >= 0 && ConferirCodigoPais(cPais) != -1));
  g.Field(id.xPais, "xPais", tcStr, id.issuer ? 1 : 2, 60, 0, address.xPais, "Nome do País");
  g.Field(id.fone, "fone", tcStr, 6, 14, 0, FiltrarDigitos(address.fone), "Telefone");
  // After adjustment, so "EX" for an address abroad. WriteDest needs it to check the state
  // registration by the right state's rule.
  return town.UF;
}

// Only the exact text "ISENTO" survives; otherwise the digits are kept, so "12.345-6" becomes
// "123456" and text without digits becomes empty.
std::string RegistrationText(const std::string& ie) { return ie == "ISENTO" ? ie : FiltrarDigitos(ie); }

void WriteEmit(const Context& context, XmlGroup g) {
  const TEmit& emit = context.nfe.Emit;
  const TIde& ide = context.nfe.Ide;
  g.CnpjOrCpf("C02", "C02a", emit.CNPJCPF);
  g.Field("C03", "xNome", tcStr, 2, 60, 1, emit.xNome, kName);
  g.Field("C04", "xFant", tcStr, 1, 60, 0, emit.xFant, "Nome fantasia");
  WriteAddress(context, g.Child("enderEmit"), kEnderEmit, emit.EnderEmit, kBrazilCountryCode);
  const XmlRow ie = g.Field("C17", "IE", tcStr, 0, 14, 1, RegistrationText(emit.IE), kRegistration);
  // An empty registration and a wrong one get separate alerts, and the second check lets the empty
  // one pass so that it is not reported twice. The state is that of the identification group, not
  // of the address.
  if (context.options.ValidarInscricoes && ide.procEmi != TZeltProcessoEmissao::peAvulsaFisco) {
    ie.Check(!emit.IE.empty(), kAlertEmpty);
    ie.Check(emit.IE.empty() || IECorreta(emit.IE, CodigoUFParaUF(ide.cUF)));
  }
  g.Field("C18", "IEST", tcStr, 2, 14, 0, emit.IEST, "Inscrição Estadual do Substituto tributário");
  g.Field("C19", "IM", tcStr, 1, 15, 0, emit.IM, "Inscrição Municipal");
  // CNAE goes along with the municipal registration: without an IM it is not written, even if
  // filled.
  if (!emit.IM.empty()) {
    g.Field("C20", "CNAE", tcStr, 7, 7, 0, emit.CNAE, "Classificação Nacional de Atividades Econômicas");
  }
  if (context.version >= 200) {
    g.Field("C21", "CRT", tcStr, 1, 1, 1, CRTParaTexto(emit.CRT), "Código de Regime Tributário");
  }
}

void WriteAvulsa(XmlGroup g, const TAvulsa& office) {
  g.Field("D02", "CNPJ", tcStr, 14, 14, 1, office.CNPJ, "CNPJ(MF)");
  g.Field("D03", "xOrgao", tcStr, 1, 60, 1, office.xOrgao, "Orgão emitente");
  g.Field("D04", "matr", tcStr, 1, 60, 1, office.matr, "Matrícula do agente");
  g.Field("D05", "xAgente", tcStr, 1, 60, 1, office.xAgente, "Nome do agente");
  g.Field("D06", "fone", tcStr, 6, 14, 0, FiltrarDigitos(office.fone), "Telefone");
  g.Field("D07", "UF", tcStr, 2, 2, 1, office.UF, "Sigla da UF").Check(UFCorreta(office.UF));
  g.Field("D08", "nDAR", tcStr, 1, 60, 0, office.nDAR, "Número do Documento Arrecadação de Receita");
  g.Field("D09", "dEmi", tcDat, 10, 10, 0, office.dEmi, "Data de emissão");
  g.Field("D10", "vDAR", kMoney, 0, office.vDAR, "Valor total constante no Documento de arrecadação de Receita");
  g.Field("D11", "repEmi", tcStr, 1, 60, 1, office.repEmi, "Repartição Fiscal emitente");
  g.Field("D12", "dPag", tcDat, 10, 10, 0, office.dPag, "Data de pagamento do Documento de Arrecadação");
}

// `uf` is the state WriteAddress has written, or empty when the recipient has no address element.
void WriteDestRegistrations(const Context& context, XmlGroup g, std::string_view uf) {
  TDest& dest = context.nfe.Dest;
  const bool validate = context.options.ValidarInscricoes;
  if (context.version >= 310) {
    g.Field("E16a", "indIEDest", tcStr, 1, 1, 1, IndIEDestParaCodigo(dest.indIEDest),
            "Indicador da IE do Destinatário");
  } else {
    // Layouts before 3.10 have no indicator, so it is reset in the invoice. A leftover inIsento
    // would otherwise suppress the IE below.
    dest.indIEDest = TindIEDest::inContribuinte;
  }
  // An exempt recipient has no IE row. For the others an empty IE is left out from layout 3.00 on
  // but still written, empty, in older ones.
  if (dest.indIEDest != TindIEDest::inIsento && (!dest.IE.empty() || context.version < 300)) {
    // On an NFC-e, an IE of blanks alone is told apart from an empty one. It has no digits, so its
    // text comes out empty, and the row gets -1 instead of 1.
    const bool only_blanks = context.nfe.Ide.modelo == 65 && !dest.IE.empty() && IsBlank(dest.IE);
    g.Field("E17", "IE", tcStr, 0, 14, only_blanks ? -1 : 1, RegistrationText(dest.IE), kRegistration)
        .Check(!validate || IsOneOf(dest.IE, "", "ISENTO") || IECorreta(dest.IE, uf));
  }
  g.Field("E18", "ISUF", tcStr, 8, 9, 0, dest.ISUF, "Inscrição na SUFRAMA")
      .Check(!validate || dest.ISUF.empty() || InscricaoSuframaCorreta(dest.ISUF));
  g.Field("E18a", "IM", tcStr, 1, 15, 0, dest.IM, "Inscrição Municipal");
}

void WriteDest(const Context& context, XmlGroup g) {
  TDest& dest = context.nfe.Dest;
  const auto& address = dest.EnderDest;
  const bool required = context.nfe.Ide.modelo == 55;
  // A country code of 0 counts as unset, not as foreign. From layout 3.00, a foreign document or a
  // country other than Brazil selects idEstrangeiro, which is written even if empty; older layouts
  // use CNPJ or CPF throughout.
  if (context.version >= 300 && (!dest.idEstrangeiro.empty() || !IsOneOf(address.cPais, 0, kBrazilCountryCode))) {
    g.Field("E03a", "idEstrangeiro", tcStr, 0, 20, 1, dest.idEstrangeiro, "Documento de Identificação do Estrangeiro");
  } else {
    g.CnpjOrCpf("E02", "E03", dest.CNPJCPF, required);
  }
  // Replaces the recipient's name in the invoice for both models, before the xNome row is written.
  if (context.nfe.Ide.tpAmb == TZeltTipoAmbiente::taHomologacao) {
    dest.xNome = "NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
  }
  g.Field("E04", "xNome", tcStr, 2, 60, required, dest.xNome, kName);
  std::string uf;
  // Model 55 gets the address in any case, model 65 only when a street is given. Otherwise `uf`
  // stays empty for the registration check.
  if (required || !address.xLgr.empty()) {
    uf = WriteAddress(context, g.Child("enderDest"), kEnderDest, address, address.cPais);
  }
  WriteDestRegistrations(context, g, uf);
  g.Field("E19", "email", tcStr, 1, 60, 0, dest.Email, kEmail);
}

// The street decides whether the place exists: with a blank xLgr the other fields are ignored.
void WritePlace(const Context& context, XmlGroup inf_nfe, const PlaceLayout& id, const Place& place) {
  if (IsBlank(place.xLgr)) return;
  const XmlGroup g = inf_nfe.Child(id.tag);
  g.CnpjOrCpf(id.CNPJ, id.CPF, place.CNPJCPF, /*required=*/true, /*zero_fill=*/false);
  g.Field(id.xNome, "xNome", tcStr, 2, 60, 0, place.xNome, kName);
  // A place's own country is optional and usually unset, so the issuer's tells whether it is abroad.
  WriteAddress(context, g, id.address, place, context.nfe.Emit.EnderEmit.cPais);
  g.Field(id.email, "email", tcStr, 1, 60, 0, place.Email, kEmail);
  g.Field(id.IE, "IE", tcStr, 2, 14, 0, FiltrarDigitos(place.IE), kRegistration);
}

// A recipient without any document still counts as identified when the state is "EX", so a foreign
// buyer on an NFC-e keeps the `dest` element.
bool IsAnonymousSale(const TNFe& nfe) {
  const TDest& dest = nfe.Dest;
  return nfe.Ide.modelo == 65 && dest.CNPJCPF.empty() && dest.idEstrangeiro.empty() && dest.EnderDest.UF != "EX";
}

}  // namespace

// Writes the parties in layout order. Although the context is const, WriteDest changes the
// recipient through the reference it holds, so the invoice may differ afterwards.
void WriteParties(const Context& context, XmlGroup inf_nfe) {
  const TNFe& nfe = context.nfe;
  WriteEmit(context, inf_nfe.Child("emit"));
  if (!IsBlank(nfe.Avulsa.CNPJ)) WriteAvulsa(inf_nfe.Child("avulsa"), nfe.Avulsa);
  if (!IsAnonymousSale(nfe)) WriteDest(context, inf_nfe.Child("dest"));
  WritePlace(context, inf_nfe, kRetirada, nfe.Retirada);
  WritePlace(context, inf_nfe, kEntrega, nfe.Entrega);
  // Each reader gets an element of its own, and the limit of 10 is compared only after all are
  // written.
  for (const auto& reader : nfe.autXML) inf_nfe.Child("autXML").CnpjOrCpf("G51", "G52", reader.CNPJCPF);
  inf_nfe.About("G50", "autXML").Limit(nfe.autXML.Count(), 10);
}

}  // namespace zelt::writer
