/*
 * Appends XML markup to one string and, when a layout is loaded, fills line records in a second
 * string from the same calls. wGrupo moves the indentation, the group path used in alerts and the
 * current layout id; wCampo formats and checks a value, offers it to the layout and then writes
 * the element. The tax id methods reach wCampo through Sink. Groups must be closed in the order
 * they were opened, as the indentation is only a counter. gtAjustarRegistros comes last, because
 * it removes the slots and ids that gtCampo searches for.
 */
#include "document/xml/text_generator.h"

#include <algorithm>

#include "common/files.h"
#include "common/text.h"
#include "document/xml/text_filter.h"

namespace zelt {
namespace {

// Takes more than one byte in UTF-8, so code that steps over it uses its size.
constexpr std::string_view kSlotEnd = "¨";

// Every "|NAME¨" of the layout, in order.
Strings SlotsOf(const Strings& layout) {
  Strings slots;
  for (const std::string& line : layout) {
    // For "<B14A>B14A|CUF¨|AAMM¨" this gives "|CUF¨" and then "|AAMM¨". The search resumes at the
    // end mark, and a line without a bar ends the loop at once.
    for (std::size_t start = line.find('|'), end; (end = line.find(kSlotEnd, start)) != line.npos;
         start = line.find('|', end)) {
      slots.push_back(line.substr(start, end + kSlotEnd.size() - start));
    }
  }
  return slots;
}

// Drops the group id in front, and writes a record name such as "B14A" as "B14a".
std::string FinishRecord(const std::string& line) {
  const std::size_t id_end = line.find('>');
  if (id_end == line.npos) return line;
  std::string record = Trim(Slice(line, id_end + 1));
  const std::size_t name_end = record.find('|');
  // Only names of three or more characters change: "B14A" has its bar at 4, so the character at 3
  // is lowered.
  if (name_end != record.npos && name_end > 2 && !SameText(Slice(record, 0, name_end), "NOTA FISCAL")) {
    record.replace(name_end - 1, 1, LowerCase(Slice(record, name_end - 1, 1)));
  }
  return record;
}

}  // namespace

std::string TGerador::AlertPattern() const { return ReplaceAll(Opcoes.FormatoAlerta, "%TAGNIVEL%", open_groups_); }

void TGerador::WriteLine(const std::string& markup) {
  // The list of ignored tags can push the counter below zero, hence the floor. Depth 2 with the
  // default size of 3 gives 6 blanks.
  if (Opcoes.IdentarXML) wTexto(Espacos(std::max(0, indentation_ * Opcoes.TamanhoIdentacao)));
  wTexto(markup);
  if (Opcoes.IdentarXML) wTexto(kCrLf);
}

void TGerador::TrackGroup(const std::string& group) {
  if (TagNaLista(group, IgnorarTagNivel)) return;
  if (!group.starts_with('/')) {
    open_groups_ += "<" + group + ">";
  } else if (group.starts_with("/det")) {  // opened with its item number
    // The path holds the opening text with its attribute, which the closing name cannot match, so
    // the path is cut at the first "<det". Without one, the whole path stays.
    open_groups_ = open_groups_.substr(0, open_groups_.find("<det"));
  } else {
    open_groups_ = ReplaceFirst(open_groups_, "<" + group.substr(1) + ">", "");
  }
}

void TGerador::wGrupo(std::string_view TAG, std::string_view ID, bool Identar) {
  const bool closing = TAG.starts_with('/');
  // The prefix goes after the slash of a closing tag, so "/Signature" with "ds:" becomes
  // "/ds:Signature".
  const std::string group = std::string(TAG).insert(closing ? 1 : 0, Prefixo);
  // Comes before gtCampo, which fills only records of the id set here.
  gtNivel(ID);
  if (Contains(group, "=\"") || Contains(group, "= \"")) {
    gtCampo(ExtrairEntreMarcas(group, " ", "="), ExtrairEntreMarcas(group, "\"", "\""));
  }
  TrackGroup(group);

  // Lowered before a closing tag is written and raised after an opening one, so both stand at the
  // same depth with the content one level deeper.
  if (Identar && closing) --indentation_;
  // This step is not undone afterwards: what follows is shifted as well.
  if (TagNaLista(group, IgnorarTagIdentacao)) --indentation_;
  WriteLine("<" + group + ">");
  if (Identar && !closing) ++indentation_;
}

void TGerador::wCampo(TZeltTipoCampo Tipo, std::string_view ID, std::string_view TAG, int min, int max, int ocorrencias,
                      const FieldValue& valor, std::string_view Descricao, bool ParseTextoXML,
                      std::string_view Atributo) {
  using enum TZeltTipoCampo;
  static constexpr Dialect kDialect{
      [](TZeltTipoCampo kind) { return !IsOneOf(kind, tcDe7, tcBool, tcDatUSA, tcDatBol); }, 1};

  if (ocorrencias < 0) return;
  const std::string tag = Prefixo + Trim(TAG);
  Formatted field = FormatAndCheck(kDialect, TrimView(ID), tag, {Tipo, min, max}, ocorrencias, valor, Descricao);
  if (Opcoes.SomenteValidar) return;
  if (field.empty) field.text.clear();
  // Called even for an empty value, so that its slot is emptied although the element may be left
  // out below. The layout gets the text before the XML filter.
  gtCampo(tag, field.text);
  // Only an occurrence of exactly 1 makes an empty element appear.
  if (field.empty && ocorrencias != 1) return;

  const std::string opening = "<" + tag + (IsBlank(Atributo) ? "" : " ") + Trim(Atributo);
  if (field.empty && Opcoes.TagVaziaNoFormatoResumido) return WriteLine(opening + "/>");
  if (ParseTextoXML) {
    field.text = FiltrarTextoXml(Opcoes.RetirarEspacos, field.text, Opcoes.RetirarAcentos, true, Opcoes.QuebraLinha);
  }
  WriteLine(opening + ">" + field.text + "</" + tag + ">");
}

FieldWriter::RowSink TGerador::Sink() {
  return [this](auto id, auto tag, FieldFormat format, int occurrence, auto value, auto description) {
    wCampo(format.kind, id, tag, format.min, format.max, occurrence, value, description);
  };
}

void TGerador::wCampoCNPJCPF(std::string_view IDCNPJ, std::string_view IDCPF, std::string_view CNPJCPF,
                             bool obrigatorio, bool PreencheZeros) {
  const std::string digits = FiltrarDigitos(CNPJCPF);
  // The cut to 14 digits applies only when zeros are filled in; otherwise a longer number is
  // passed on whole.
  WriteCnpjOrCpf(Sink(), IDCNPJ, IDCPF, PreencheZeros ? digits.substr(0, 14) : digits, obrigatorio, PreencheZeros);
}

void TGerador::wCampoCNPJ(std::string_view ID, std::string_view CNPJ, int cPais, bool obrigatorio) {
  WriteTaxId(Sink(), TaxId::kCnpj, ID, FiltrarDigitos(CNPJ), cPais, obrigatorio);
}

void TGerador::wCampoCPF(std::string_view ID, std::string_view CPF, int cPais, bool obrigatorio) {
  WriteTaxId(Sink(), TaxId::kCpf, ID, FiltrarDigitos(CPF), cPais, obrigatorio);
}

void TGerador::gtNivel(std::string_view ID) {
  // Set even when the id is empty, which stops later fields from matching the previous group's
  // records.
  IDNivel = UpperCase(ID);
  if (ID.empty()) return;
  for (const std::string& line : LayoutArquivoTXT) {
    // Each start of a group appends a fresh copy of its layout line, so a repeated group gets a
    // record per occurrence.
    if (Contains(UpperCase(line), "<" + IDNivel + ">")) ArquivoFormatoTXT += line + '\r';
  }
}

void TGerador::gtCampo(std::string_view Tag, std::string_view ConteudoProcessado) {
  if (LayoutArquivoTXT.empty()) return;
  const std::string slot = "|" + UpperCase(TrimView(Tag)).append(kSlotEnd);
  Strings lines = SplitLines(ArquivoFormatoTXT);
  for (std::string& line : lines) {
    // The slot disappears with its mark: "|CUF¨" given "35" becomes "|35". A later value for the
    // same tag therefore passes over records already filled.
    if (Contains(line, "<" + IDNivel + ">")) line = ReplaceFirst(line, slot, "|" + std::string(ConteudoProcessado));
  }
  ArquivoFormatoTXT = JoinLines(lines);
}

void TGerador::gtAjustarRegistros(std::string_view ID) {
  if (LayoutArquivoTXT.empty()) return;
  const Strings slots = SlotsOf(LayoutArquivoTXT);
  Strings records;
  for (std::string& line : SplitLines(ArquivoFormatoTXT)) {
    // A record still identical to its layout line received no value and is dropped. The comparison
    // needs the raw line, so it precedes the replacements below.
    const bool unfilled =
        Contains(line, kSlotEnd) && std::count(LayoutArquivoTXT.begin(), LayoutArquivoTXT.end(), line);
    if (unfilled) continue;
    if (!line.starts_with("^ID^")) line = ReplaceFirst(line, "^ID^", ID);
    // Slots left over keep their bar, so the fields after them stay in position.
    for (const std::string& slot : slots) line = ReplaceFirst(line, slot, "|");
    records.push_back(FinishRecord(line));
  }
  ArquivoFormatoTXT = JoinLines(records);
}

bool TGerador::SalvarArquivo(const std::string& CaminhoArquivo, TqrmFormatoGravacao FormatoGravacao) const {
  const std::string& text = FormatoGravacao == TqrmFormatoGravacao::fgXML ? ArquivoFormatoXML : ArquivoFormatoTXT;
  EscreverArquivo(CaminhoArquivo, text + kCrLf, {});
  return true;
}

}  // namespace zelt
