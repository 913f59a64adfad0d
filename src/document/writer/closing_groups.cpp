// The groups that follow the payments.
#include "common/code_checks.h"
#include "common/signature_text.h"
#include "document/writer/groups.h"

namespace zelt::writer {
namespace {

void WriteInfIntermed(XmlGroup inf_nfe, const TinfIntermed& broker) {
  // Either value opens the group. Both fields are then required, so an invoice with only one of
  // them still passes the empty one to Field.
  if (!AnyFilled(broker.CNPJ, broker.idCadIntTran)) return;
  const XmlGroup g = inf_nfe.Child("infIntermed");
  g.Field("YB02", "CNPJ", tcStr, 14, 14, 1, broker.CNPJ, "CNPJ do Intermediador da Transação");
  g.Field("YB03", "idCadIntTran", tcStr, 2, 60, 1, broker.idCadIntTran,
          "Nome do usuário ou identificação do perfil do vendedor no site do intermediador");
}

void WriteExporta(XmlGroup inf_nfe, const TExporta& exporta, int version) {
  // Versions are compared in hundredths, so 310 is layout 3.10. It decides both the members read
  // and the element names written.
  const bool current = version >= 310;
  // Both branches are members of exporta, so the reference binds to the chosen one without a copy.
  const std::string& uf = current ? exporta.UFSaidaPais : exporta.UFembarq;
  const std::string& place = current ? exporta.xLocExporta : exporta.xLocEmbarq;
  // xLocDespacho is not consulted here: a dispatch place on its own does not open the group.
  if (!AnyFilled(uf, place)) return;
  const XmlGroup g = inf_nfe.Child("exporta");
  g.Field("ZA02", current ? "UFSaidaPais" : "UFEmbarq", tcStr, 2, 2, 1, uf,
          "Sigla da UF onde ocorrerá o embarque dos produtos")
      .Check(UFCorreta(uf));
  g.Field("ZA03", current ? "xLocExporta" : "xLocEmbarq", tcStr, 1, 60, 1, place,
          "Local onde ocorrerá o embarque dos produtos");
  if (current) g.Field("ZA04", "xLocDespacho", tcStr, 1, 60, 0, exporta.xLocDespacho, "Local de Despacho");
}

void WriteCompra(XmlGroup inf_nfe, const TCompra& purchase) {
  // Any one of the three opens the group, and since each field is optional the other two may stay
  // empty.
  if (!AnyFilled(purchase.xNEmp, purchase.xPed, purchase.xCont)) return;
  const XmlGroup g = inf_nfe.Child("compra");
  g.Field("ZB02", "xNEmp", tcStr, 1, 22, 0, purchase.xNEmp, "Nota de Empenho");
  g.Field("ZB03", "xPed", tcStr, 1, 60, 0, purchase.xPed, "Pedido");
  g.Field("ZB04", "xCont", tcStr, 1, 60, 0, purchase.xCont, "Contrato");
}

void WriteCana(XmlGroup inf_nfe, const Tcana& cana) {
  // The totals play no part in this test. A group with quantities or values but no harvest,
  // reference, supply or deduction is left out.
  if (!AnyFilled(cana.safra, cana.ref) && cana.fordia.Empty() && cana.deduc.Empty()) return;
  const XmlGroup g = inf_nfe.Child("cana");
  g.Field("ZC02", "safra", tcStr, 4, 9, 0, cana.safra, "Identificação da safra");
  g.Field("ZC03", "ref", tcStr, 4, 9, 0, cana.ref, "Mês e ano de referência");
  // Hands the number of days to the limit of 31, the most a month can have. The loop below has no
  // cap of its own and goes through every entry.
  g.About("ZC04", "forDia", "Grupo de Fornecimento diário de cana").Limit(cana.fordia.Count(), 31);
  for (const auto& supply : cana.fordia) {
    const XmlGroup day = g.Child("forDia").Attribute("dia", std::to_string(supply.dia));
    day.Field("ZC06", "qtde", tcDe10, 11, 21, 1, supply.qtde, "Quantidade");
  }
  // The layout fixes the order of elements: these totals stand between the daily supplies and the
  // deductions, and the values come last. The calls cannot be regrouped by kind.
  g.Field("ZC07", "qTotMes", tcDe10, 1, 21, 1, cana.qTotMes, "Quantidade Total do Mês");
  g.Field("ZC08", "qTotAnt", tcDe10, 1, 21, 1, cana.qTotAnt, "Quantidade Total Anterior");
  g.Field("ZC09", "qTotGer", tcDe10, 1, 21, 1, cana.qTotGer, "Quantidade Total Geral");
  g.About("ZC10", "deduc", "Grupo de Deduções – Taxas e Contribuições").Limit(cana.deduc.Count(), 10);
  for (const auto& deduction : cana.deduc) {
    const XmlGroup deduc = g.Child("deduc");
    deduc.Field("ZC11", "xDed", tcStr, 1, 60, 1, deduction.xDed, "Descrição da Dedução");
    deduc.Field("ZC12", "vDed", kMoney, 1, deduction.vDed, "Valor da Dedução");
  }
  g.Field("ZC13", "vFor", kMoney, 1, cana.vFor, "Valor dos Fornecimentos");
  g.Field("ZC14", "vTotDed", kMoney, 1, cana.vTotDed, "Valor Total da Dedução");
  g.Field("ZC15", "vLiqFor", kMoney, 1, cana.vLiqFor, "Valor Líquido dos Fornecimentos");
}

}  // namespace

// The calls follow the order in which the layout expects the elements, so a new group has to go in
// at its proper place. Each writer decides for itself whether its group has content; only the
// broker group is also held back here by version, and WriteExporta needs the version to choose its
// names.
void WriteClosingGroups(const Context& context, XmlGroup inf_nfe) {
  const TNFe& nfe = context.nfe;
  if (context.version >= 400) WriteInfIntermed(inf_nfe, nfe.infIntermed);
  WriteInfAdic(inf_nfe, nfe.InfAdic);
  WriteExporta(inf_nfe, nfe.exporta, context.version);
  WriteCompra(inf_nfe, nfe.compra);
  WriteCana(inf_nfe, nfe.cana);
}

// The security code and its number come in as arguments; the idCSRT and hashCSRT members of the
// contact are not read. The key has to be final before this call, because the hash depends on it.
void WriteInfRespTec(const Context& context, XmlGroup inf_nfe, int id_csrt, std::string_view csrt,
                     std::string_view key) {
  const TinfRespTec& contact = context.nfe.infRespTec;
  // The CNPJ alone decides whether the group exists. Once it is there, name, e-mail and telephone
  // are required as well.
  if (context.version < 400 || contact.CNPJ.empty()) return;
  const XmlGroup g = inf_nfe.Child("infRespTec");
  g.Cnpj("#82", contact.CNPJ);
  g.Field("#083", "xContato", tcStr, 2, 60, 1, contact.xContato, "Nome da pessoa a ser contatada");
  g.Field("#084", "email", tcStr, 6, 60, 1, contact.email, "Endereço de E-mail");
  g.Field("#085", "fone", tcStr, 7, 12, 1, contact.fone, "Telefone");
  // Number and code are only useful as a pair, so if either is missing the group ends after the
  // contact data.
  if (id_csrt == 0 || csrt.empty()) return;
  g.Field("#086", "idCSRT", tcInt, 2, 2, 1, id_csrt, "Identificador do código de segurança do responsável técnico");
  // A SHA-1 digest has 20 bytes, which Base64 turns into 28 characters; hence the fixed length.
  g.Field("#087", "hashCSRT", tcStr, 28, 28, 1, HashSHA1Base64(csrt, key),
          "Hash do token do código de segurança do responsável técnico");
}

// Writes pesticides or a transit permit, not both: if any pesticide is listed, the permit is
// ignored. Without pesticides, tpGuia decides, so a permit whose type is still tpgNenhum is left
// out even if it has a number.
void WriteAgropecuario(const Context& context, XmlGroup inf_nfe) {
  const Tagropecuario& farming = context.nfe.agropecuario;
  if (!farming.defensivo.Empty()) {
    const XmlGroup parent = inf_nfe.Child("agropecuario");
    for (const auto& pesticide : farming.defensivo) {
      const XmlGroup g = parent.Child("defensivo");
      g.Field("ZF03", "nReceituario", tcStr, 1, 30, 1, pesticide.nReceituario);
      g.Field("ZF03a", "CPFRespTec", tcStr, 1, 11, 1, pesticide.CPFRespTec);
    }
    // The count is checked on the parent, since the limit of 20 applies to the list and not to one
    // entry.
    parent.About("ZF02", "defensivo").Limit(farming.defensivo.Count(), 20);
  } else if (const TguiaTransito& permit = farming.guiaTransito; permit.tpGuia != TtpGuia::tpgNenhum) {
    const XmlGroup g = inf_nfe.Child("agropecuario").Child("guiaTransito");
    g.Field("ZF06", "tpGuia", tcStr, 0, 1, 1, TpGuiaParaCodigo(permit.tpGuia));
    g.Field("ZF05", "UFGuia", tcStr, 0, 2, 1, permit.UFGuia);
    g.Field("ZF07", "serieGuia", tcStr, 1, 9, 0, permit.serieGuia);
    g.Field("ZF08", "nGuia", tcInt, 1, 9, 1, permit.nGuia);
  }
}

}  // namespace zelt::writer
