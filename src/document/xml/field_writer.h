// What the tree writer and the text generator have in common: formatting a value, checking it, and the alert list.
// A bad value never throws: it is written as it is and draws an alert.
#pragma once

#include <functional>

#include "common/strings.h"
#include "document/xml/field.h"

namespace zelt {

struct TZeltXmlWriterOptions {
  char DecimalChar = '.';
  bool SomenteValidar = false;  // alerts only, no value elements
  bool RetirarEspacos = true;
  bool RetirarAcentos = true;
  bool IdentarXML = false;
  bool SuprimirDecimais = false;  // whole values are written without decimals
  std::string FormatoAlerta = "TAG:%TAGNIVEL% ID:%ID%/%TAG%(%DESCRICAO%) - %MSG%.";
  std::string QuebraLinha = ";";
};

class FieldWriter {
 public:
  virtual ~FieldWriter() = default;

  void RegistrarAlerta(std::string_view ID, std::string_view TAG, std::string_view Descricao, std::string_view Alerta);

  Strings ListaDeAlertas;

 protected:
  // Where the two writers differ.
  struct Dialect {
    bool (*writes)(TZeltTipoCampo kind);  // the other kinds give an element without text
    int shortest_reported;                // a shorter text is never called too short
  };

  struct Formatted {
    std::string text;
    bool empty = false;
  };

  // Writes a row, once its tag has been chosen.
  using RowSink = std::function<void(std::string_view id, std::string_view tag, FieldFormat format, int occurrence,
                                     std::string_view value, std::string_view description)>;

  virtual const TZeltXmlWriterOptions& Options() const = 0;
  virtual std::string AlertPattern() const { return Options().FormatoAlerta; }

  Formatted FormatAndCheck(const Dialect& dialect, std::string_view id, std::string_view tag, FieldFormat format,
                           int occurrence, const FieldValue& value, std::string_view description);

  // The numbers come without their punctuation.
  void WriteCnpjOrCpf(const RowSink& write, std::string_view cnpj_id, std::string_view cpf_id, std::string number,
                      bool required, bool zero_fill);
  enum class TaxId { kCnpj, kCpf };
  void WriteTaxId(const RowSink& write, TaxId kind, std::string_view id, std::string_view number, int country,
                  bool required);
};

}  // namespace zelt
