// Takes groups and values out of XML by searching its text. Nothing is parsed, so a group comes out byte for byte.
// What is missing reads as an empty text, 0 or no date.
#pragma once

#include <array>
#include <cmath>
#include <functional>
#include <istream>
#include <limits>
#include <type_traits>
#include <utility>
#include <variant>

#include "common/strings.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "document/xml/value_text.h"

namespace zelt {

// A field's value as a caller's hook gives it. A number of another type than the kind's is converted to it.
using TValorCampo = std::variant<std::string, int, std::int64_t, double, DateTime>;
// Takes the kind, the tag trimmed and in upper case, and the content as found. Answers whether it set the value.
using TTratadorCampoLeitor =
    std::function<bool(TZeltTipoCampo Tipo, std::string_view TAG, std::string_view Conteudo, TValorCampo& Valor)>;
// Whether a number keeps its value, but for a fraction, as a Result. An integer holds no NaN or infinity.
template <class Result, class Given>
bool Holds(Given given) {
  if constexpr (std::is_floating_point_v<Result>) {
    return true;
  } else if constexpr (std::is_floating_point_v<Given>) {
    constexpr double kLowest = static_cast<double>(std::numeric_limits<Result>::min());  // a power of two
    const double whole = std::trunc(given);
    return whole >= kLowest && whole < -kLowest;
  } else {
    return std::in_range<Result>(given);
  }
}

// The kinds that a reader has no conversion of its own for: only a hook reads them, and what it leaves is the value.
constexpr bool SemConversaoPropria(TZeltTipoCampo Tipo) {
  using enum TZeltTipoCampo;
  return Tipo == tcBool || Tipo == tcStrOrig || Tipo == tcNumStr || Tipo == tcDatUSA || Tipo == tcBoolStr;
}

// Seen by every reader of the process before its own conversion. For the host's program; the library sets none.
inline TTratadorCampoLeitor TratadorCampoLeitor;

class TLeitor {
 public:
  bool CarregarArquivo(const std::string& CaminhoArquivo);  // throws EFileError
  bool CarregarArquivo(std::istream& Stream);               // its whole text as it is, line ends included

  // The item-th such element, tags included, of the group last taken at the level above; level 1 searches `Arquivo`. It
  // becomes `Grupo`. A level outside 1 to 10 throws EListError.
  std::string rExtrai(int nivel, std::string_view TagInicio, std::string_view TagFim = {}, int item = 1);
  // As rExtrai with the items 1, 2, … in turn, but each search goes on from where the last one ended, so that reading
  // every item takes one pass. `posicao` starts at 0, and the call moves it on.
  std::string rExtraiProximo(int nivel, std::string_view TagInicio, std::size_t& posicao);

  // The first such element of `Grupo`, in any letter case, unless `TAGparada` opens before it. The kind decides the
  // type: `rCampo<tcInt>("cStat")` is an int, and a kind without a conversion of its own gives a TValorCampo. A
  // malformed date or time throws EConvertError.
  // A hook that is set sees the content first, and the value it sets is the result.
  template <TZeltTipoCampo Tipo>
  auto rCampo(std::string_view TAG, std::string_view TAGparada = {}) const {
    const std::string_view content = Content(TAG, TAGparada);
    using Result = decltype(Converted<Tipo>(TAG, content));
    if (TratadorCampoLeitor) {
      TValorCampo value{Result{}};
      if (TratadorCampoLeitor(Tipo, UpperCase(TrimView(TAG)), content, value)) {
        if constexpr (std::is_same_v<Result, TValorCampo>) {
          return value;
        } else {
          // A value that the kind cannot hold is refused as bad content is, never taken for another.
          return std::visit(
              [&](const auto& given) -> Result {
                using Given = std::decay_t<decltype(given)>;
                if constexpr (std::is_arithmetic_v<Given> && std::is_arithmetic_v<Result>) {
                  if (!Holds<Result>(given)) RefuseContent(TAG, content);
                  return static_cast<Result>(given);
                } else if constexpr (std::is_same_v<Given, Result>) {
                  return given;
                } else {
                  RefuseContent(TAG, content);
                }
              },
              value);
        }
      }
    }
    return Converted<Tipo>(TAG, content);
  }
  std::string rCampoCNPJCPF(std::string_view TAGparada = {}) const;
  // The first such attribute of `Grupo`, from `Tag` on.
  std::string rAtributo(std::string_view Atributo, std::string_view Tag = {}) const;

  // Where the last occurrence of SubStr in S starts, counting characters from 1; 0 when there is none.
  static int PosLast(std::string_view SubStr, std::string_view S) { return PosicaoUltima(SubStr, S); }

  void GroupStore() { stored_groups_.push_back(Grupo); }
  void GroupRestore(bool remover = true);  // with nothing stored, the whole document

  std::string Arquivo;
  std::string Grupo;
  bool FloatIsIntString = false;  // decimal values are digits with implied decimals

 private:
  template <TZeltTipoCampo Tipo>
  auto Converted(std::string_view TAG, std::string_view content) const {
    using Kind = TZeltTipoCampo;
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
    } else if constexpr (SemConversaoPropria(Tipo)) {
      RefuseContent(TAG, content);
      return TValorCampo{};  // not reached: gives the kind its type
    } else {
      return Moment(Tipo, TAG, content);  // the dates and times
    }
  }
  std::string_view Source(int nivel) const;
  std::string Take(int nivel, std::string_view text, const std::string& opening, const std::string& closing);
  std::string_view Content(std::string_view tag, std::string_view stop_tag) const;
  static DateTime Moment(TZeltTipoCampo kind, std::string_view tag, std::string_view content);
  [[noreturn]] static void RefuseContent(std::string_view tag, std::string_view content);

  std::array<std::string, 10> levels_;
  Strings stored_groups_;
};

}  // namespace zelt
