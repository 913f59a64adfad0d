// The base of the writers that build a document as a tree. A group writer reads like the layout's table:
//
//   const XmlGroup dup = cobr.Child("dup");
//   dup.Field("Y08", "nDup", tcStr, 1, 60, 1, item.nDup, "Número da duplicata");
//   dup.Field("Y10", "vDup", kMoney, 1, item.vDup, "Valor da duplicata");
//
// An occurrence of 1 (or true) is a required element, 0 (or false) one that is left out when empty or zero, and a
// negative one is never written.
#pragma once

#include "document/xml/field_writer.h"
#include "document/xml/xml_document.h"

namespace zelt {

inline constexpr char kNFeNamespace[] = "http://www.portalfiscal.inf.br/nfe";

struct TSignature;
class TZeltXmlWriter;

// A row of the layout, as its alerts name it: `ide.Field("B02", "cUF", ...).Check(CodigoUFCorreto(cUF));`.
struct XmlRow {
  void Check(bool valid, std::string_view alert = kAlertInvalid) const;  // alerts unless valid
  void Limit(int count, int limit) const;                                // alerts when a list is too long

  TZeltXmlWriter& writer;
  std::string_view id, tag, description;
};

// An element that a writer is filling. A handle, passed by value.
class XmlGroup {
 public:
  XmlGroup(TZeltXmlWriter& writer, TZeltXmlNode node) : writer_(&writer), node_(node) {}

  XmlGroup Child(std::string_view tag) const;  // appends it
  XmlGroup Attribute(std::string_view name, std::string_view value) const;

  XmlRow Field(std::string_view id, std::string_view tag, TZeltTipoCampo kind, int min, int max, int occurrence,
               const FieldValue& value, std::string_view description = {}) const {
    return Field(id, tag, {kind, min, max}, occurrence, value, description);
  }
  XmlRow Field(std::string_view id, std::string_view tag, FieldFormat format, int occurrence, const FieldValue& value,
               std::string_view description = {}) const;
  // Keeps accents, blanks and line breaks whatever the options say.
  XmlRow RawField(std::string_view id, std::string_view tag, TZeltTipoCampo kind, int min, int max, int occurrence,
                  const FieldValue& value, std::string_view description = {}) const;
  // The text as it stands, unchecked.
  void Text(std::string_view tag, std::string_view text) const;

  // A CPF for 1 to 11 letters and digits, otherwise a CNPJ.
  void CnpjOrCpf(std::string_view cnpj_id, std::string_view cpf_id, std::string_view number, bool required = true,
                 bool zero_fill = true) const;
  // Written empty for a foreign country.
  void Cnpj(std::string_view id, std::string_view number, int country = kBrazilCountryCode, bool required = true) const;

  // For an alert that is not about a value just written.
  XmlRow About(std::string_view id, std::string_view tag, std::string_view description = {}) const {
    return {*writer_, id, tag, description};
  }

  void AppendChild(TZeltXmlNode child) const { node_.AppendChild(child); }
  TZeltXmlNode Node() const { return node_; }

 private:
  TZeltXmlWriter* writer_;
  TZeltXmlNode node_;
};

// Derive from XmlWriterWith, below.
class TZeltXmlWriter : public FieldWriter {
 public:
  TZeltXmlWriter();

  virtual bool GerarXml() = 0;
  virtual std::string ObterNomeArquivo() const { return {}; }

  // Clears the alerts and the document, and gives its new root.
  XmlGroup StartDocument(std::string_view tag, std::string_view uri = {});

  // The same as XmlGroup's operations, giving an element (or null) that the caller appends.
  TZeltXmlNode CriarElemento(std::string_view ANome, std::string_view ANamespace = {}, std::string_view APrefixo = {});
  // `Atributo` is "name=value".
  TZeltXmlNode GerarCampo(TZeltTipoCampo Tipo, std::string_view ID, std::string_view TAG, int min, int max,
                          int ocorrencias, const FieldValue& valor, std::string_view Descricao = {},
                          bool ParseTextoXML = true, std::string_view Atributo = {});
  TZeltXmlNode GerarCNPJCPF(std::string_view IDCNPJ, std::string_view IDCPF, std::string_view Valor,
                            bool Obrigatorio = true, bool PreencherZeros = true);
  TZeltXmlNode GerarCNPJ(std::string_view ID, std::string_view Valor, int cPais, bool Obrigatorio);
  TZeltXmlNode GerarSignature(const TSignature& ASignature);

  TZeltXmlDocument Document;  // no declaration, no indentation, no "<tag/>"
  std::string PrefixoPadrao;

 private:
  friend class XmlGroup;

  // With a null parent the element stays loose.
  TZeltXmlNode AddElement(TZeltXmlNode parent, std::string_view tag);
  TZeltXmlNode AddField(TZeltXmlNode parent, std::string_view id, std::string_view tag, FieldFormat format,
                        int occurrence, const FieldValue& value, std::string_view description, bool filter,
                        std::string_view attribute = {});
  RowSink SinkInto(TZeltXmlNode& element);
};

// A writer and its kind of options.
template <class WriterOptions = TZeltXmlWriterOptions>
class XmlWriterWith : public TZeltXmlWriter {
 public:
  WriterOptions Opcoes;

 private:
  const TZeltXmlWriterOptions& Options() const final { return Opcoes; }
};

}  // namespace zelt
