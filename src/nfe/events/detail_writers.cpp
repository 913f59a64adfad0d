/*
 * Writes the detail fields of NF-e events into the XML group it is given. The writers that take a
 * TInfEvento share one signature, and smaller helpers write what several of them have in common.
 * Each Field call carries the id, format and lengths of its value, while Check and Limit add tests
 * that lengths alone cannot make. The event itself is only read, so its values have to be filled
 * in beforehand.
 */
#include "nfe/events/detail_writers.h"

#include "common/access_key.h"
#include "common/text.h"
#include "common/time_zone.h"
#include "common/validator.h"

namespace zelt::event_writing {
namespace {

using enum TZeltTipoCampo;

constexpr FieldFormat kProtocol{tcStr, 15, 15};
constexpr FieldFormat kJustification{tcStr, 15, 255};
constexpr TqrmTipoAutor kIssuer = TqrmTipoAutor::taEmpresaEmitente;

constexpr char kCarrierPermission[] =
    "O emitente ou destinatário da NF-e, declara que permite o transportador declarado no campo CNPJ/CPF deste evento "
    "a autorizar os transportadores subcontratados ou redespachados a terem acesso ao download da NF-e";

// Returns the group because WriteEpec adds more fields to the same dest for model 55.
XmlGroup WriteRecipient(XmlGroup out, const TDestinatario& recipient) {
  const XmlGroup dest = out.Child("dest");
  dest.Field("HP27", "UF", tcStr, 2, 2, 1, recipient.UF);
  // A foreign id wins over CNPJCPF. UF "EX" takes this branch even with an empty id, so that
  // CNPJCPF is not tried as a Brazilian tax number.
  if (!recipient.idEstrangeiro.empty() || recipient.UF == "EX") {
    dest.Field("HP30", "idEstrangeiro", tcStr, 5, 20, 1, recipient.idEstrangeiro);
  } else {
    // WriteTaxId chooses by length, so punctuation must not be counted.
    WriteTaxId(dest, "HP28", "HP29", FiltrarDigitos(recipient.CNPJCPF));
  }
  return dest;
}

// The caller chooses the group: WriteEpec puts the totals inside dest for model 55 and outside it
// for other models.
void WriteTotals(XmlGroup out, const TDetEvento& det) {
  out.Field("HP32", "vNF", kMoney, 1, det.vNF, "Valor Total do DF-e");
  out.Field("HP33", "vICMS", kMoney, 1, det.vICMS, "Valor do ICMS");
}

// The ids come from the caller, since WriteDelivery uses HP26 and HP27 for these fields and
// WriteFailedDelivery P34 and P35.
void WritePosition(XmlGroup out, std::string_view latitude_id, std::string_view longitude_id, const TDetEvento& det) {
  out.Field(latitude_id, "latGPS", tcDe6, 1, 10, 0, det.latGPS);
  out.Field(longitude_id, "longGPS", tcDe6, 1, 11, 0, det.longGPS);
}

void WriteCarrierAuthor(XmlGroup out, const TDetEvento& det) {
  out.Field("P20", "cOrgaoAutor", tcInt, 1, 2, 1, det.cOrgaoAutor);
  out.Field("P21", "verAplic", tcStr, 1, 20, 1, det.verAplic);
}

void WritePayment(XmlGroup out, const TdetPagCollectionItem& payment) {
  out.Field("P22", "indPag", tcStr, 1, 1, 0, ToCode(payment.indPag), "Indicador da forma de pagamento");
  out.Field("P23", "tPag", tcStr, 2, 2, 1, ToCode(payment.tPag), "Forma de Pagamento");
  out.Field("P24", "xPag", tcStr, 2, 60, 0, payment.xPag, "Descrição da forma de Pagamento");
  out.Field("P25", "vPag", kMoney, 1, payment.vPag, "Valor do Pagamento");
  out.Field("P26", "dPag", tcDat, 10, 10, 1, payment.dPag, "Data de pagamento do Documento de Arrecadação");
  // Either value opens this block, and the other is then passed on even when empty. CNPJIF, tBand
  // and cAut are written only here: filled in without CNPJPag or UFPag, they do not reach the XML.
  if (!payment.CNPJPag.empty() || !payment.UFPag.empty()) {
    out.Field("P28", "CNPJPag", tcStr, 14, 14, 1, payment.CNPJPag, "CNPJ Transacional do Pagamento");
    out.Field("P29", "UFPag", tcStr, 2, 2, 1, payment.UFPag,
              "UF do CNPJ do estabelecimento onde o pagamento foi processado/transacionado/recebido");
    out.Field("P30", "CNPJIF", tcStr, 14, 14, 0, payment.CNPJIF,
              "CNPJ da instituição financeira, de pagamento, adquirente ou subadquirente.");
    out.Field("P31", "tBand", tcStr, 2, 2, 0, ToCode(payment.tBand), "Bandeira da Operadora de Cartão");
    out.Field("P32", "cAut", tcStr, 1, 128, 0, payment.cAut, "Número da Autorização");
  }
  if (!payment.CNPJReceb.empty() || !payment.UFReceb.empty()) {
    out.Field("P28", "CNPJReceb", tcStr, 14, 14, 1, payment.CNPJReceb, "CNPJ do beneficiário do pagamento");
    out.Field("P29", "UFReceb", tcStr, 2, 2, 1, payment.UFReceb,
              "UF do CNPJ do estabelecimento beneficiário do pagamento.");
  }
}

}  // namespace

// The length alone decides: kCnpjLength digits make a CNPJ, and everything else, an empty value
// included, is written and checked as a CPF. A number of the wrong length therefore shows up under
// the CPF's id.
void WriteTaxId(XmlGroup out, std::string_view cnpj_id, std::string_view cpf_id, std::string_view digits) {
  if (digits.size() == kCnpjLength) {
    out.Field(cnpj_id, "CNPJ", tcStr, 14, 14, 1, digits, "CNPJ(MF)").Check(CNPJCorreto(digits));
  } else {
    out.Field(cpf_id, "CPF", tcStr, 11, 11, 1, digits, "CPF").Check(CPFCorreto(digits));
  }
}

void WriteAuthor(XmlGroup out, const TDetEvento& det, TqrmTipoAutor author, std::string_view version_id) {
  out.Field("HP20", "cOrgaoAutor", tcInt, 1, 2, 1, det.cOrgaoAutor);
  out.Field("HP21", "tpAutor", tcStr, 1, 1, 1, TipoAutorParaTexto(author));
  out.Field(version_id, "verAplic", tcStr, 1, 20, 1, det.verAplic);
}

void WriteCorrection(XmlGroup out, const TInfEvento& event) {
  out.Field("HP20", "xCorrecao", tcStr, 15, 1000, 1, event.detEvento.xCorrecao);
  out.Field("HP20a", "xCondUso", tcStr, 1, 5000, 1, event.detEvento.xCondUso());
}

void WriteCancellation(XmlGroup out, const TInfEvento& event) {
  out.Field("HP20", "nProt", kProtocol, 1, event.detEvento.nProt);
  out.Field("HP21", "xJust", kJustification, 1, event.detEvento.xJust);
}

void WriteSubstitution(XmlGroup out, const TInfEvento& event) {
  const TDetEvento& det = event.detEvento;
  WriteAuthor(out, det, kIssuer);
  out.Field("HP23", "nProt", kProtocol, 1, det.nProt);
  out.Field("HP24", "xJust", kJustification, 1, det.xJust);
  out.Field("HP25", "chNFeRef", tcStr, 44, 44, 1, det.chNFeRef, "Chave do DFe");
  // A text of 44 characters can still be a wrong key, so the key is tested besides its length.
  out.About("HP31", "chNFeRef").Check(ChaveAcessoCorreta(det.chNFeRef), "Chave de NF-e Refenciada inválida");
}

// Has the signature of the other event writers, so that an event without detail fields can be
// handled like the rest.
void WriteNothing(XmlGroup, const TInfEvento&) {}

// The justification is optional here (0) and required in WriteOperationNotDone (1); the two are
// otherwise alike.
void WriteUnknownOperation(XmlGroup out, const TInfEvento& event) {
  out.Field("HP20", "xJust", kJustification, 0, event.detEvento.xJust);
}

void WriteOperationNotDone(XmlGroup out, const TInfEvento& event) {
  out.Field("HP20", "xJust", kJustification, 1, event.detEvento.xJust);
}

void WriteEpec(XmlGroup out, const TInfEvento& event) {
  const TDetEvento& det = event.detEvento;
  WriteAuthor(out, det, kIssuer);
  out.Field("HP23", "dhEmi", tcStr, 1, 50, 1, DataHoraComFusoCodigoUF(det.cOrgaoAutor, det.dhEmi));
  out.Field("HP24", "tpNF", tcStr, 1, 1, 1, TipoNFeParaTexto(det.tpNF));
  out.Field("HP25", "IE", tcStr, 2, 14, 1, det.IE);

  // The model comes from the access key. For 55 the recipient is always written and holds IE, the
  // totals and vST; for any other model the totals go straight into the event's group and vST is
  // not written.
  if (ModeloDaChave(FiltrarDigitos(event.chNFe)) == "55") {
    const XmlGroup dest = WriteRecipient(out, det.dest);
    dest.Field("HP31", "IE", tcStr, 2, 14, 0, det.dest.IE);
    WriteTotals(dest, det);
    dest.Field("HP34", "vST", kMoney, 1, det.vST, "Valor TOTAL Icms substituição Tributária");
    return;
  }
  // A consumer may be anonymous, so the totals stand outside.
  const bool identified = !det.dest.CNPJCPF.empty() || !det.dest.idEstrangeiro.empty();
  // A recipient with an id but no UF is left out whole, and so is one with a UF but no id.
  if (identified && !det.dest.UF.empty()) WriteRecipient(out, det.dest);
  WriteTotals(out, det);
}

void WriteExtension(XmlGroup out, const TInfEvento& event) {
  const TDetEvento& det = event.detEvento;
  out.Field("HP20", "nProt", kProtocol, 1, det.nProt);
  for (const TitemPedidoCollectionItem& item : det.itemPedido) {
    const XmlGroup group = out.Child("itemPedido").Attribute("numItem", std::to_string(item.numItem));
    group.Field("HP22", "qtdeItem", tcDe2, 1, 15, 1, item.qtdeItem);
  }
  // The loop above writes every item; the count is compared with kMaxItems only afterwards, so the
  // list is never cut short.
  out.About("#1", "itemPedido").Limit(det.itemPedido.Count(), kMaxItems);
}

void WriteExtensionCancellation(XmlGroup out, const TInfEvento& event) {
  out.Field("HP20", "idPedidoCancelado", tcStr, 54, 54, 1, event.detEvento.idPedidoCancelado);
  out.Field("HP21", "nProt", kProtocol, 1, event.detEvento.nProt);
}

void WriteDelivery(XmlGroup out, const TInfEvento& event) {
  const TDetEvento& det = event.detEvento;
  // Both moments are converted by the code in cOrgaoAutor, whereas WriteFailedDelivery goes by
  // det.UF; filling in one does not serve the other.
  const auto local = [&](DateTime moment) { return DataHoraComFusoCodigoUF(det.cOrgaoAutor, moment); };
  WriteAuthor(out, det, kIssuer);
  out.Field("HP23", "dhEntrega", tcStr, 25, 25, 1, local(det.dhEntrega), "Data de emissão");
  out.Field("HP24", "nDoc", tcStr, 2, 20, 1, det.nDoc);
  out.Field("HP25", "xNome", tcStr, 2, 60, 1, det.xNome);
  WritePosition(out, "HP26", "HP27", det);
  out.Field("HP28", "hashComprovante", tcStr, 28, 28, 1, det.hashComprovante);
  out.Field("HP29", "dhHashComprovante", tcStr, 25, 25, 1, local(det.dhHashComprovante), "Data de emissão");
}

void WriteDeliveryCancellation(XmlGroup out, const TInfEvento& event) {
  WriteAuthor(out, event.detEvento, kIssuer);
  out.Field("HP23", "nProtEvento", kProtocol, 1, event.detEvento.nProtEvento);
}

void WriteFailedDelivery(XmlGroup out, const TInfEvento& event) {
  const TDetEvento& det = event.detEvento;
  WriteCarrierAuthor(out, det);
  out.Field("P30", "dhTentativaEntrega", tcStr, 1, 50, 1, DataHoraComFusoUF(det.UF, det.dhTentativaEntrega));
  out.Field("P31", "nTentativa", tcInt, 3, 3, 0, det.nTentativa);
  out.Field("P32", "tpMotivo", tcStr, 1, 1, 1, TpMotivoParaTexto(det.tpMotivo));
  // A justification given along with another reason is left out.
  if (det.tpMotivo == TtpMotivo::tmOutro) out.Field("P33", "xJustMotivo", tcStr, 25, 250, 0, det.xJustMotivo);
  WritePosition(out, "P34", "P35", det);
  out.Field("P36", "hashTentativaEntrega", tcStr, 20, 20, 1, det.hashTentativaEntrega);
  // An unset moment is skipped here instead of being formatted as a date.
  if (!det.dhHashTentativaEntrega.IsZero()) {
    out.Field("P37", "dhHashTentativaEntrega", tcStr, 25, 25, 0, DataHoraComFusoUF(det.UF, det.dhHashTentativaEntrega));
  }
}

void WriteFailedDeliveryCancellation(XmlGroup out, const TInfEvento& event) {
  WriteCarrierAuthor(out, event.detEvento);
  out.Field("HP23", "nProtEvento", kProtocol, 1, event.detEvento.nProtEvento);
}

void WriteInterestedActor(XmlGroup out, const TInfEvento& event) {
  const TDetEvento& det = event.detEvento;
  WriteAuthor(out, det, det.tpAutor);
  for (const TautXMLCollectionItem& actor : det.autXML) out.Child("autXML").CnpjOrCpf("HP24", "HP25", actor.CNPJCPF);
  out.About("#1", "autXML").Limit(det.autXML.Count(), 1);
  out.Field("HP27", "tpAutorizacao", tcStr, 1, 1, 0, AutorizacaoParaTexto(det.tpAutorizacao));
  // The text is the fixed kCarrierPermission, so nothing in det can change it; without taPermite
  // the field is absent.
  if (det.tpAutorizacao == TAutorizacao::taPermite) out.Field("HP28", "xCondUso", tcStr, 1, 255, 1, kCarrierPermission);
}

void WriteSettlement(XmlGroup out, const TInfEvento& event) {
  const TDetEvento& det = event.detEvento;
  out.Field("P20", "verAplic", tcStr, 1, 20, 1, det.verAplic);
  // Each payment gets a detPag group of its own. Without payments no group is written, and Limit
  // receives a count of 0.
  for (const TdetPagCollectionItem& payment : det.detPag) WritePayment(out.Child("detPag"), payment);
  out.About("#1", "dePag").Limit(det.detPag.Count(), 100);
}

void WriteSettlementCancellation(XmlGroup out, const TInfEvento& event) {
  out.Field("P22", "verAplic", tcStr, 1, 20, 1, event.detEvento.verAplic);
  out.Field("P23", "nProtEvento", kProtocol, 1, event.detEvento.nProtEvento);
}

}  // namespace zelt::event_writing
