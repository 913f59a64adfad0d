/*
 * Builds the XML tree of a document from typed values. Group calls pass through AddField, which
 * formats and checks a value and then adds an element if there is one to write. The field methods
 * that return an element use the same path without a parent, so their result stays loose until it
 * is appended. StartDocument comes first, because it clears the alerts and the former tree and
 * thereby ends earlier handles.
 */
#include "document/xml/xml_writer.h"

#include "common/signature_text.h"
#include "common/text.h"
#include "document/model/signature.h"
#include "document/xml/text_filter.h"

namespace zelt {

// The row has been handled by the time this runs, so a failed check registers an alert but does
// not take the element out.
void XmlRow::Check(bool valid, std::string_view alert) const {
  if (!valid) writer.RegistrarAlerta(id, tag, description, alert);
}

void XmlRow::Limit(int count, int limit) const {
  // The limit itself is allowed: with a limit of 10, ten entries pass and eleven raise the alert.
  if (count > limit) writer.RegistrarAlerta(id, tag, description, kAlertTooMany + std::to_string(limit));
}

XmlGroup XmlGroup::Child(std::string_view tag) const { return {*writer_, writer_->AddElement(node_, tag)}; }

XmlGroup XmlGroup::Attribute(std::string_view name, std::string_view value) const {
  node_.SetAttribute(name, value);
  return *this;
}

XmlRow XmlGroup::Field(std::string_view id, std::string_view tag, FieldFormat format, int occurrence,
                       const FieldValue& value, std::string_view description) const {
  writer_->AddField(node_, id, tag, format, occurrence, value, description, true);
  return About(id, tag, description);
}

XmlRow XmlGroup::RawField(std::string_view id, std::string_view tag, TZeltTipoCampo kind, int min, int max,
                          int occurrence, const FieldValue& value, std::string_view description) const {
  // The false switches off the text filter that Field applies, so the formatted text reaches
  // SetContent unchanged.
  writer_->AddField(node_, id, tag, {kind, min, max}, occurrence, value, description, false);
  return About(id, tag, description);
}

// Goes around AddField, so there is no formatting, check or validate-only option here, and an
// empty text still leaves an empty element.
void XmlGroup::Text(std::string_view tag, std::string_view text) const { Child(tag).node_.SetContent(text); }

void XmlGroup::CnpjOrCpf(std::string_view cnpj_id, std::string_view cpf_id, std::string_view number, bool required,
                         bool zero_fill) const {
  // The element is made loose and then moved into this group. It is null when nothing was to be
  // written.
  AppendChild(writer_->GerarCNPJCPF(cnpj_id, cpf_id, number, required, zero_fill));
}

void XmlGroup::Cnpj(std::string_view id, std::string_view number, int country, bool required) const {
  AppendChild(writer_->GerarCNPJ(id, number, country, required));
}

// Replaces the document's default flags, so the output has no declaration and no indentation, and
// an empty element is written as "<a></a>".
TZeltXmlWriter::TZeltXmlWriter() { Document.SaveOptions = kSaveNoDeclaration | kSaveNoEmptyTags; }

XmlGroup TZeltXmlWriter::StartDocument(std::string_view tag, std::string_view uri) {
  ListaDeAlertas.clear();
  // Has to precede CriarElemento: clearing also frees loose nodes, and the new root is one until
  // SetRoot takes it.
  Document.Clear();
  Document.SetRoot(CriarElemento(tag, uri));
  return {*this, Document.Root()};
}

TZeltXmlNode TZeltXmlWriter::AddElement(TZeltXmlNode parent, std::string_view tag) {
  std::string prefixed;
  // The tag becomes a view into the local string, which therefore has to live until the element is
  // made. With the prefix "ns", "ide" becomes "ns:ide".
  if (!PrefixoPadrao.empty()) tag = prefixed.append(PrefixoPadrao).append(":").append(tag);
  return parent ? parent.AddChild(tag) : Document.CreateElement(tag);
}

TZeltXmlNode TZeltXmlWriter::AddField(TZeltXmlNode parent, std::string_view id, std::string_view tag,
                                      FieldFormat format, int occurrence, const FieldValue& value,
                                      std::string_view description, bool filter, std::string_view attribute) {
  using enum TZeltTipoCampo;
  static constexpr Dialect kDialect{
      [](TZeltTipoCampo kind) { return !IsOneOf(kind, tcDe1, tcDatHorCFe, tcDatUSA, tcBoolStr, tcDatBol); }, 2};

  // A negative occurrence skips the row before any check, so it cannot raise an alert.
  if (occurrence < 0) return {};
  Formatted field = FormatAndCheck(kDialect, id, tag, format, occurrence, value, description);
  const TZeltXmlWriterOptions& options = Options();
  // Comes after the check, so that a validate-only run still examines the value. An empty value is
  // left out unless the occurrence is exactly 1, which writes an empty element.
  if (options.SomenteValidar || (field.empty && occurrence != 1)) return {};

  const TZeltXmlNode element = AddElement(parent, tag);
  // An empty element returns here and so does not get the attribute either.
  if (field.empty) return element;
  if (filter && !IsPlainText(field.text)) {
    field.text =
        ProcessarConteudoXml(options.RetirarEspacos, field.text, options.RetirarAcentos, true, options.QuebraLinha);
  }
  element.SetContent(field.text);
  if (!attribute.empty()) {
    // Only the first "=" divides: "Id=a=b" gives the name "Id" and, from position 3, the value
    // "a=b".
    const std::string_view name = attribute.substr(0, attribute.find('='));
    element.SetAttribute(TrimView(name), TrimView(Slice(attribute, name.size() + 1)));
  }
  return element;
}

FieldWriter::RowSink TZeltXmlWriter::SinkInto(TZeltXmlNode& element) {
  // The sink keeps references to the writer and to the caller's element, so both must outlive it.
  // Each row overwrites the element, so the last one is what the caller sees.
  return [this, &element](auto id, auto tag, FieldFormat format, int occurrence, auto value, auto description) {
    element = AddField({}, id, tag, format, occurrence, value, description, true);
  };
}

TZeltXmlNode TZeltXmlWriter::CriarElemento(std::string_view ANome, std::string_view ANamespace,
                                           std::string_view APrefixo) {
  const TZeltXmlNode element = AddElement({}, ANome);
  // Only declares the namespace. The prefix in the element's name comes from PrefixoPadrao, not
  // from APrefixo.
  if (!ANamespace.empty()) element.SetNamespace(ANamespace, APrefixo);
  return element;
}

TZeltXmlNode TZeltXmlWriter::GerarCampo(TZeltTipoCampo Tipo, std::string_view ID, std::string_view TAG, int min,
                                        int max, int ocorrencias, const FieldValue& valor, std::string_view Descricao,
                                        bool ParseTextoXML, std::string_view Atributo) {
  return AddField({}, TrimView(ID), TrimView(TAG), {Tipo, min, max}, ocorrencias, valor, Descricao, ParseTextoXML,
                  TrimView(Atributo));
}

TZeltXmlNode TZeltXmlWriter::GerarCNPJCPF(std::string_view IDCNPJ, std::string_view IDCPF, std::string_view Valor,
                                          bool Obrigatorio, bool PreencherZeros) {
  // Starts as null and stays so if no row is written, which the caller gets back as a null node.
  TZeltXmlNode element;
  WriteCnpjOrCpf(SinkInto(element), IDCNPJ, IDCPF, FiltrarAlfanumericos(Valor), Obrigatorio, PreencherZeros);
  return element;
}

TZeltXmlNode TZeltXmlWriter::GerarCNPJ(std::string_view ID, std::string_view Valor, int cPais, bool Obrigatorio) {
  TZeltXmlNode element;
  WriteTaxId(SinkInto(element), TaxId::kCnpj, ID, FiltrarAlfanumericos(Valor), cPais, Obrigatorio);
  return element;
}

TZeltXmlNode TZeltXmlWriter::GerarSignature(const TSignature& ASignature) {
  const auto algorithm = [](XmlGroup parent, std::string_view tag, std::string_view identifier) {
    parent.Child(tag).Attribute("Algorithm", identifier);
  };
  // The identifiers are fixed to SHA-1 and do not depend on ASignature, so its digest and
  // signature values must have been made that way.
  const SignatureAlgorithms sha1 = SignatureAlgorithmsOf(TSSLDgst::dgstSHA1);
  const XmlGroup signature(*this, CriarElemento("Signature", kXmlDsigNamespace));

  // XML Signature prescribes the order of these elements, so the calls below cannot be rearranged.
  // The order of the two transforms counts as well, since each works on the result of the one
  // before.
  const XmlGroup signed_info = signature.Child("SignedInfo");
  algorithm(signed_info, "CanonicalizationMethod", kCanonicalXml);
  algorithm(signed_info, "SignatureMethod", sha1.signature_method);
  const XmlGroup reference = signed_info.Child("Reference").Attribute("URI", ASignature.URI);
  const XmlGroup transforms = reference.Child("Transforms");
  algorithm(transforms, "Transform", kEnvelopedSignature);
  algorithm(transforms, "Transform", kCanonicalXml);
  algorithm(reference, "DigestMethod", sha1.digest_method);
  reference.Text("DigestValue", ASignature.DigestValue);

  signature.Text("SignatureValue", ASignature.SignatureValue);
  signature.Child("KeyInfo").Child("X509Data").Text("X509Certificate", ASignature.X509Certificate);
  // The signature is still loose here and has to be appended by the caller to become part of the
  // tree.
  return signature.Node();
}

}  // namespace zelt
