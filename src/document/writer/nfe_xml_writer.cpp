/*
 * Builds the whole XML of an invoice by running the group writers in layout order over one shared
 * Context. GerarXml fixes the formats from the layout version, assigns the access key, fills
 * `infNFe`, then adds the supplement, the signature and, for an authorized invoice, the protocol.
 * The key has to come first because the element's Id, the signature's reference and the technical
 * responsible's group use it. Since the Context refers to the caller's invoice, what the writers
 * change stays changed. SupplementXml takes a shorter path that writes the supplement alone.
 */
#include "document/writer/nfe_xml_writer.h"

#include <cmath>

#include "common/access_key.h"
#include "common/date_text.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/time_zone.h"
#include "common/xml_text.h"
#include "document/writer/groups.h"

namespace zelt {
namespace {

using namespace writer;

constexpr char kVersion[] = "Versão do leiaute";

// The version is in hundredths, so 3.10 is 310. That gives tcDe4 and length 7 for rates, where
// 2.00 gives tcDe2 and 5; the unit price format changes earlier, at 200.
Context MakeContext(TNFe& nfe, const TNFeXmlWriterOptions& options) {
  const int version = nfe.infNFe.VersionInHundredths();
  return {.nfe = nfe,
          .options = options,
          .version = version,
          .FormatoValor4ou2 = version >= 310 ? tcDe4 : tcDe2,
          .rate_length = version >= 310 ? 7 : 5,
          .FormatoValor10ou4 = version >= 200 ? tcDe10 : tcDe4};
}

// A random numeric code stays in the invoice, so that writing it again gives the same key.
std::string AssignAccessKey(TNFe& nfe) {
  TIde& ide = nfe.Ide;
  // The CNPJ of an issuing office takes precedence over the issuer's own document in the key.
  const std::string& issuer = nfe.Avulsa.CNPJ.empty() ? nfe.Emit.CNPJCPF : nfe.Avulsa.CNPJ;
  const int emission = StrToInt(TipoEmissaoParaTexto(ide.tpEmis));
  std::string key = MontarChaveAcesso(ide.cUF, issuer, ide.serie, ide.dEmi, ide.nNF, emission, ide.cNF, ide.modelo);
  nfe.infNFe.ID = "NFe" + key;
  // The check digit and numeric code are read back out of the finished key, so the fields in the
  // invoice cannot disagree with it.
  ide.cDV = DigitoDaChave(key);
  ide.cNF = CodigoNumericoDaChave(key);
  return key;
}

// Shared by GerarXml and SupplementXml, so that both give the same content. A QR code with "?p="
// goes in as it is, any other one inside CDATA.
void WriteSupplement(const Context& context, XmlGroup g) {
  const TinfNFeSupl& supplement = context.nfe.infNFeSupl;
  // The older form of the QR code is full of ampersands, which the authority wants unescaped.
  const std::string qr_code = Contains(supplement.qrCode, "?p=") ? supplement.qrCode : InCdata(supplement.qrCode);
  g.RawField("ZX02", "qrCode", tcStr, 60, 1000, 1, qr_code, "Texto com o QR-Code impresso no DANFE NFC-e.");
  if (context.version >= 400) {
    g.RawField("ZX03", "urlChave", tcStr, 21, 85, 1, supplement.urlChave,
               "URL de consulta por chave de acesso a ser impressa no DANFE NFC-e");
  }
}

bool WantsSignature(TZeltTagAssinatura when, const TSignature& signature) {
  using enum TZeltTagAssinatura;
  // Counts how many of the three parts are present. A half-filled signature, say with 2, is
  // neither signed nor unsigned, so only taSempre writes it.
  const int filled =
      !signature.DigestValue.empty() + !signature.SignatureValue.empty() + !signature.X509Certificate.empty();
  return when == taSempre || (when == taSomenteSeAssinada && filled == 3) ||
         (when == taSomenteParaNaoAssinada && filled == 0);
}

void WriteInfProt(const Context& context, XmlGroup g) {
  const TProcNFe& protocol = context.nfe.procNFe;
  g.Text("tpAmb", TipoAmbienteParaTexto(protocol.tpAmb));
  g.Text("verAplic", protocol.verAplic);
  g.Text("chNFe", protocol.chNFe);
  g.Text("dhRecbto", context.version >= 310 ? DataHoraComFusoCodigoUF(context.nfe.Ide.cUF, protocol.dhRecbto)
                                            : DataHoraParaISO(protocol.dhRecbto));
  g.Text("nProt", protocol.nProt);
  g.Text("digVal", protocol.digVal);
  g.Text("cStat", std::to_string(protocol.cStat));
  g.Text("xMotivo", protocol.xMotivo);
}

}  // namespace

bool TNFeXmlWriter::GerarXml() {
  // A protocol number is what makes the invoice authorized, and it changes the root from `NFe` to
  // `nfeProc`.
  const bool authorized = !NFe.procNFe.nProt.empty();
  Context context = MakeContext(NFe, Opcoes);
  const bool finite = std::isfinite(NFe.infNFe.Versao);
  const std::string version = NFe.infNFe.VersionText();  // that of the layout the groups follow
  const XmlGroup root = StartDocument(authorized ? "nfeProc" : "NFe", kNFeNamespace);
  root.About("A02", "versao", kVersion).Check(finite);
  // Without a protocol both names stand for the same element; with one, `NFe` sits inside the root
  // and `protNFe` later becomes its sibling.
  const XmlGroup nfe = authorized ? root.Child("NFe") : root;
  if (authorized) {
    root.Attribute("versao", version);
    nfe.Node().SetNamespace(kNFeNamespace);  // again, so that the signed element can be cut out as it is
  }

  // Must run before `infNFe` is created, as it sets the ID used there as an attribute, and the cDV
  // and cNF of the identification.
  const std::string key = AssignAccessKey(NFe);
  const XmlGroup inf_nfe = nfe.Child("infNFe").Attribute("Id", NFe.infNFe.ID).Attribute("versao", version);
  WriteIde(context, inf_nfe);
  WriteParties(context, inf_nfe);
  WriteItems(context, inf_nfe);
  WriteTotal(context, inf_nfe);
  WriteTransp(context, inf_nfe);
  WriteCobr(context, inf_nfe);
  WritePag(context, inf_nfe);
  WriteClosingGroups(context, inf_nfe);
  WriteInfRespTec(context, inf_nfe, IdCSRT, CSRT, key);
  WriteAgropecuario(context, inf_nfe);

  if (!NFe.infNFeSupl.qrCode.empty()) WriteSupplement(context, nfe.Child("infNFeSupl"));
  if (WantsSignature(Opcoes.GerarTagAssinatura, NFe.signature)) {
    // The reference has to match the Id of `infNFe`, which is "NFe" and the key.
    NFe.signature.URI = "#NFe" + FiltrarDigitos(key);
    nfe.AppendChild(GerarSignature(NFe.signature));
  }
  if (authorized) WriteInfProt(context, root.Child("protNFe").Attribute("versao", version).Child("infProt"));
  return false;
}

// Does not assign an access key: it relies on the invoice's supplement being filled already.
std::string TNFeXmlWriter::SupplementXml() {
  const XmlGroup supplement = StartDocument("infNFeSupl");
  WriteSupplement(MakeContext(NFe, Opcoes), supplement);
  // Serialized as the whole document is, so that an empty element has both its tags.
  return TrimRight(Document.Xml());
}

// Keeps only the digits of the ID, so the "NFe" in front of the key disappears. The ID is set by
// GerarXml; with an empty one the name is just "-nfe.xml".
std::string TNFeXmlWriter::ObterNomeArquivo() const { return FiltrarDigitos(NFe.infNFe.ID) + "-nfe.xml"; }

}  // namespace zelt
