/*
 * Writes one XML signature element through the caller's TGerador, from the outermost tag inwards.
 * wGrupo opens and closes the containers and wCampo writes the values, so the order of the calls
 * is the order of the elements. The digest, signature value, certificate and URI are taken from
 * the TSignature as given; nothing is computed here.
 */
#include "document/xml/signature_template.h"

#include <fmt/core.h>

#include "common/signature_text.h"
#include "common/xml_text.h"

namespace zelt {

bool GerarXML(const TSignature& signature, TGerador& Gerador) {
  const auto algorithm = [&](std::string_view id, std::string_view tag, std::string_view identifier) {
    // The slash at the end closes the element in place, yet wGrupo still counts it as an opened
    // group.
    Gerador.wGrupo(fmt::format(R"({} Algorithm="{}"/)", tag, identifier), id);
  };
  const auto value = [&](std::string_view id, std::string_view tag, std::string_view text,
                         std::string_view description) {
    // Escaped here because the last argument turns off the generator's own filter, escaping
    // included.
    Gerador.wCampo(TZeltTipoCampo::tcStr, id, tag, 0, 999, 1, EscapeXml(text), description, false);
  };
  const SignatureAlgorithms sha1 = SignatureAlgorithmsOf(TSSLDgst::dgstSHA1);

  Gerador.ArquivoFormatoXML.clear();
  // An empty value then comes out as an opening and a closing tag. The setting stays in the
  // caller's generator.
  Gerador.Opcoes.TagVaziaNoFormatoResumido = false;
  // An empty element indents what follows it; these take that back.
  Gerador.IgnorarTagIdentacao =
      R"(|Reference URI|SignatureMethod|Transform Algorithm="http://www.w3.org/TR|/Transforms|/Reference|)";

  Gerador.wGrupo(fmt::format(R"(Signature xmlns="{}")", kXmlDsigNamespace), "XS01");
  Gerador.wGrupo("SignedInfo", "XS02");
  algorithm("XS03", "CanonicalizationMethod", kCanonicalXml);
  algorithm("XS05", "SignatureMethod", sha1.signature_method);
  Gerador.wGrupo(fmt::format(R"(Reference URI="{}")", EscapeXml(signature.URI)), "XS07");
  Gerador.wGrupo("Transforms", "XS10");
  algorithm("SX12", "Transform", kEnvelopedSignature);
  algorithm("SX12", "Transform", kCanonicalXml);
  Gerador.wGrupo("/Transforms");
  algorithm("XS15", "DigestMethod", sha1.digest_method);
  value("XS17", "DigestValue", signature.DigestValue, "Digest Value");
  for (const char* tag : {"/Reference", "/SignedInfo"}) Gerador.wGrupo(tag);
  value("XS18", "SignatureValue", signature.SignatureValue, "Signature Value");
  Gerador.wGrupo("KeyInfo", "XS19");
  Gerador.wGrupo("X509Data", "XS20");
  value("XS21", "X509Certificate", signature.X509Certificate, "X509 Certificate");
  for (const char* tag : {"/X509Data", "/KeyInfo", "/Signature"}) Gerador.wGrupo(tag);
  return Gerador.ListaDeAlertas.empty();
}

}  // namespace zelt
