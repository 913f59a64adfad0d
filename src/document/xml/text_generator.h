// Builds XML as text, without a tree, so that signed pieces can be spliced in untouched. It can also fill the records
// of a line-oriented layout. It never clears its outputs or its alerts: its user does.
#pragma once

#include "document/xml/field_writer.h"

namespace zelt {

struct TGeradorOpcoes : TZeltXmlWriterOptions {
  TGeradorOpcoes() { QuebraLinha.clear(); }

  int TamanhoIdentacao = 3;
  bool TagVaziaNoFormatoResumido = true;  // "<tag/>" for an empty required element
};

enum class TqrmFormatoGravacao { fgXML, fgTXT };

class TGerador : public FieldWriter {
 public:
  // `TAG` is all that goes between the angle brackets; one that starts with "/" closes a group.
  void wGrupo(std::string_view TAG, std::string_view ID = {}, bool Identar = true);
  // Without `ParseTextoXML` the value is not escaped either. `Atributo` is written as it is.
  void wCampo(TZeltTipoCampo Tipo, std::string_view ID, std::string_view TAG, int min, int max, int ocorrencias,
              const FieldValue& valor, std::string_view Descricao = {}, bool ParseTextoXML = true,
              std::string_view Atributo = {});
  void wCampoCNPJCPF(std::string_view IDCNPJ, std::string_view IDCPF, std::string_view CNPJCPF, bool obrigatorio = true,
                     bool PreencheZeros = true);
  void wCampoCNPJ(std::string_view ID, std::string_view CNPJ, int cPais, bool obrigatorio);
  void wCampoCPF(std::string_view ID, std::string_view CPF, int cPais, bool obrigatorio);
  void wAlerta(std::string_view ID, std::string_view TAG, std::string_view Descricao, std::string_view Alerta) {
    RegistrarAlerta(ID, TAG, Descricao, Alerta);
  }
  void wTexto(std::string_view Texto) { ArquivoFormatoXML += Texto; }

  // The text layout. A layout line such as "<B14A>B14A|CUF¨|AAMM¨" is a record, started by the group of that id, with a
  // slot for each element. wGrupo and wCampo call the first two; the user calls the last when the document ends.
  void gtNivel(std::string_view ID);
  void gtCampo(std::string_view Tag, std::string_view ConteudoProcessado);
  void gtAjustarRegistros(std::string_view ID);

  // In UTF-8. Throws EFileError.
  bool SalvarArquivo(const std::string& CaminhoArquivo,
                     TqrmFormatoGravacao FormatoGravacao = TqrmFormatoGravacao::fgXML) const;

  std::string ArquivoFormatoXML;
  std::string ArquivoFormatoTXT;
  Strings LayoutArquivoTXT;
  std::string IDNivel;
  TGeradorOpcoes Opcoes;
  std::string Prefixo;  // with its colon
  // Lists of the form "|item|item|", matched against the start of a group's text.
  std::string IgnorarTagNivel;      // left out of the alerts' group path
  std::string IgnorarTagIdentacao;  // written one level to the left

 private:
  const TZeltXmlWriterOptions& Options() const override { return Opcoes; }
  std::string AlertPattern() const override;

  void TrackGroup(const std::string& group);
  void WriteLine(const std::string& markup);
  RowSink Sink();

  std::string open_groups_;
  int indentation_ = 0;
};

}  // namespace zelt
