// Takes groups and values out of XML by searching its text. Nothing is parsed, so a group comes out byte for byte.
// What is missing reads as an empty text, 0 or no date.
#pragma once

#include <array>

#include "common/strings.h"
#include "common/xml_text.h"
#include "document/xml/value_text.h"

namespace zelt {

class TLeitor {
 public:
  bool CarregarArquivo(const std::string& CaminhoArquivo);  // throws EFileError

  // The item-th such element, tags included, of the group last taken at the level above; level 1 searches `Arquivo`. It
  // becomes `Grupo`. A level outside 1 to 10 throws EListError.
  std::string rExtrai(int nivel, std::string_view TagInicio, std::string_view TagFim = {}, int item = 1);
  // As rExtrai with the items 1, 2, … in turn, but each search goes on from where the last one ended, so that reading
  // every item takes one pass. `posicao` starts at 0, and the call moves it on.
  std::string rExtraiProximo(int nivel, std::string_view TagInicio, std::size_t& posicao);

  // The first such element of `Grupo`, in any letter case, unless `TAGparada` opens before it. The kind decides the
  // type: `rCampo<tcInt>("cStat")` is an int. A malformed date or time throws EConvertError.
  template <TZeltTipoCampo Tipo>
  auto rCampo(std::string_view TAG, std::string_view TAGparada = {}) const {
    using Kind = TZeltTipoCampo;
    const std::string_view content = Content(TAG, TAGparada);
    if constexpr (Tipo == Kind::tcStr) {
      return DecodificarEntidadesHtml(content);
    } else if constexpr (Tipo == Kind::tcEsp) {
      return std::string(content);
    } else if constexpr (Tipo == Kind::tcInt) {
      return ParseDigits(content);
    } else if constexpr (Tipo == Kind::tcInt64) {
      return ParseDigits64(content);
    } else if constexpr (Tipo >= Kind::tcDe1 && Tipo <= Kind::tcDe10) {
      return ParseDecimal(content, Tipo, FloatIsIntString);
    } else {
      return Moment(Tipo, TAG, content);  // throws for a kind that this reader does not know
    }
  }
  std::string rCampoCNPJCPF(std::string_view TAGparada = {}) const;
  // The first such attribute of `Grupo`, from `Tag` on.
  std::string rAtributo(std::string_view Atributo, std::string_view Tag = {}) const;

  void GroupStore() { stored_groups_.push_back(Grupo); }
  void GroupRestore(bool remover = true);  // with nothing stored, the whole document

  std::string Arquivo;
  std::string Grupo;
  bool FloatIsIntString = false;  // decimal values are digits with implied decimals

 private:
  std::string_view Source(int nivel) const;
  std::string Take(int nivel, std::string_view text, const std::string& opening, const std::string& closing);
  std::string_view Content(std::string_view tag, std::string_view stop_tag) const;
  static DateTime Moment(TZeltTipoCampo kind, std::string_view tag, std::string_view content);

  std::array<std::string, 10> levels_;
  Strings stored_groups_;
};

}  // namespace zelt
