/*
 * Reads XML by searching text, in two stages. rExtrai or rExtraiProximo cuts an element out of the
 * document or of the group one level up, and keeps it both in its level's store and in Grupo. The
 * field and attribute readers then look only in Grupo, so an extraction must come before them.
 * Extracting at any level replaces Grupo; GroupStore and GroupRestore bring an earlier one back.
 */
#include "document/xml/text_reader.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "common/files.h"
#include "common/object_list.h"
#include "common/strings.h"

namespace zelt {
namespace {

using enum TZeltTipoCampo;

// Where the head first occurs with one of the characters after it, these being tried in order.
std::size_t FindFollowedBy(std::string_view text, const std::string& head, std::string_view next,
                           std::size_t from = 0) {
  // The order of the characters outranks position: with "> :", a later "<det>" is preferred to an
  // earlier "<det nItem". Requiring a next character keeps "<det" from matching "<detPag>".
  for (const char c : next) {
    if (const std::size_t found = text.find(head + c, from); found != kNotFound) return found;
  }
  return kNotFound;
}

}  // namespace

bool TLeitor::CarregarArquivo(const std::string& CaminhoArquivo) {
  // Splitting and joining gives the file uniform line ends, which the stream overload does not do.
  Arquivo = JoinLines(SplitLines(ReadFileText(CaminhoArquivo)));
  return true;
}

bool TLeitor::CarregarArquivo(std::istream& Stream) {
  // The whole text, wherever the stream was left, even at its end; a stream that cannot seek goes on from where it is.
  Stream.clear();
  Stream.seekg(0);
  Stream.clear();
  Arquivo.assign(std::istreambuf_iterator<char>(Stream), {});
  return true;
}

std::string TLeitor::rExtrai(int nivel, std::string_view TagInicio, std::string_view TagFim, int item) {
  std::string_view text = Source(nivel);
  const std::string opening = "<" + Trim(TagInicio);
  const std::string closing = "</" + Trim(IsBlank(TagFim) ? TagInicio : TagFim);
  // A failed search leaves Grupo empty, but the level's store keeps its previous group, which
  // deeper levels go on searching.
  Grupo.clear();
  // Item 3 skips past two closing tags; an item below 1 acts as 1. Closing tags of nested elements
  // with the same name count too.
  for (; item > 1; --item) {
    const std::size_t skipped = text.find(closing + '>');
    if (skipped == kNotFound) return {};
    text.remove_prefix(skipped + closing.size() + 1);
  }
  return Take(nivel, text, opening, closing);
}

std::string TLeitor::rExtraiProximo(int nivel, std::string_view TagInicio, std::size_t& posicao) {
  const std::string_view source = Source(nivel);
  const std::string opening = "<" + Trim(TagInicio);
  const std::string closing = "</" + Trim(TagInicio);
  Grupo.clear();
  // Once no closing tag is left, the position is kNotFound, so further calls end here with an
  // empty result.
  if (posicao > source.size()) return {};
  const std::string_view text = source.substr(posicao);
  // Where rExtrai would start looking for the next item.
  const std::size_t skipped = text.find(closing + '>');
  posicao = skipped == kNotFound ? kNotFound : posicao + skipped + closing.size() + 1;
  return Take(nivel, text, opening, closing);
}

std::string_view TLeitor::Source(int nivel) const {
  if (nivel < 1 || nivel > std::ssize(levels_)) ThrowListIndexError(nivel);
  // Level 2 reads slot 0, which level 1 filled. Take writes to the next slot, so the view returned
  // here stays valid while it is copied from.
  return nivel == 1 ? Arquivo : levels_[nivel - 2];
}

std::string TLeitor::Take(int nivel, std::string_view text, const std::string& opening, const std::string& closing) {
  // The end is found first and the opening only before it. With nested elements of one name the
  // group therefore ends at the inner closing tag: "<a><a></a></a>" gives "<a><a></a>".
  const std::size_t end = FindFollowedBy(text, closing, ">:");
  if (end == kNotFound) return {};
  text = text.substr(0, end + closing.size() + 1);
  const std::size_t start = FindFollowedBy(text, opening, "> :");
  if (start == kNotFound) return {};
  return Grupo = levels_[nivel - 1] = text.substr(start);
}

std::string_view TLeitor::Content(std::string_view tag, std::string_view stop_tag) const {
  const std::string name = Trim(tag) + ">";
  // A self-closed element has no closing tag and so reads as empty. The result is a view into
  // Grupo, valid until Grupo changes.
  const std::size_t end = FindText(Grupo, "</" + name);
  if (end == kNotFound) return {};
  const std::string_view head = Slice(Grupo, 0, end);
  // Both tags are the first of the whole group, so a closing tag that comes before the opening one leaves nothing.
  const std::size_t opening = FindText(Grupo, "<" + name);
  const std::string stop = IsBlank(stop_tag) ? std::string() : "<" + Trim(stop_tag) + ">";
  if (opening != kNotFound) {
    if ((stop.empty() ? end : FindText(Grupo, stop)) < opening) return {};
    // For "<nRec>123</nRec>" the name with its bracket has 5 characters, so the value starts at 6.
    return TrimView(Slice(head, opening + name.size() + 1));
  }
  // An element with attributes starts after the last ">" before its closing tag.
  const std::size_t start = head.rfind('>') + 1;
  if (!stop.empty() && FindText(head, stop) < start) return {};
  return TrimView(head.substr(start));
}

DateTime TLeitor::Moment(TZeltTipoCampo kind, std::string_view tag, std::string_view content) {
  static constexpr std::pair<TZeltTipoCampo, std::string_view> kMasks[] = {
      {tcDat, "yyyy-mm-dd"},  {tcDatHor, "yyyy-mm-ddThh:nn:SS"}, {tcDatCFe, "yyyymmdd"}, {tcDatVcto, "dd/mm/yyyy"},
      {tcDatBol, "ddmmyyyy"}, {tcDatHorCFe, "yyyymmddhhnnss"},   {tcHor, "hh:nn:ss"},    {tcHorCFe, "hhnnss"},
  };
  if (kind == tcDatHor && Contains(content, "/")) {
    // In "31/12/2024 10:00:00" the character at 10 is the separator; in "31/12/202410:00:00" it is
    // already the hour.
    const bool separated = IsOneOf(Slice(content, 10, 1), "T", " ");
    return ParseByPosition(content, separated ? "dd/mm/yyyy hh:nn:SS" : "dd/mm/yyyyhh:nn:SS");
  }
  for (const auto& [known, mask] : kMasks) {
    if (known == kind) return ParseByPosition(content, mask);
  }
  // Reached by a kind without a mask, whatever its content, even an empty one.
  RefuseContent(tag, content);
}

void TLeitor::RefuseContent(std::string_view tag, std::string_view content) {
  throw std::runtime_error("Tag <" + UpperCase(TrimView(tag)) + "> com conteúdo inválido. " + std::string(content));
}

std::string TLeitor::rCampoCNPJCPF(std::string_view TAGparada) const {
  const std::string cnpj = rCampo<tcStr>("CNPJ", TAGparada);
  // The CPF is looked for only when the CNPJ is missing or blank, so a group with both gives the
  // CNPJ.
  return IsBlank(cnpj) ? rCampo<tcStr>("CPF", TAGparada) : cnpj;
}

std::string TLeitor::rAtributo(std::string_view Atributo, std::string_view Tag) const {
  const std::string name = Trim(Atributo);
  if (name.empty()) return {};
  const std::size_t tag = Grupo.find(TrimView(Tag));
  // A tag that is not found does not end the search; it then starts at the beginning of the group.
  // Letter case matters here, unlike in Content.
  const std::size_t from = tag == kNotFound ? 0 : tag;
  const std::size_t found = name.ends_with('=') ? Grupo.find(name, from) : FindFollowedBy(Grupo, name, "= ", from);
  // When the name was not found, this search starts at kNotFound and fails as well, so one test
  // covers both.
  const std::size_t opening = Grupo.find_first_of("\"'", found);
  if (opening == kNotFound) return {};
  // Only the same kind of quote ends the value, so the other kind may stand inside it.
  const std::size_t closing = Grupo.find(Grupo[opening], opening + 1);
  return closing == kNotFound ? "" : DecodificarConteudoXml(Slice(Grupo, opening + 1, closing - opening - 1));
}

void TLeitor::GroupRestore(bool remover) {
  // Only Grupo changes; the level stores stay, so rExtrai still searches the groups last taken.
  // Without removal, the same group can be restored again.
  Grupo = stored_groups_.empty() ? Arquivo : stored_groups_.back();
  if (remover && !stored_groups_.empty()) stored_groups_.pop_back();
}

}  // namespace zelt
