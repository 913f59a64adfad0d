/*
 * Goes through a text from tag to tag, copying what lies between and putting the callbacks'
 * answers in place of known tags. A block's content goes back through the same routine before its
 * callback sees it, so nested tags are resolved from the inside out. These calls share a nesting
 * depth, and pieces are reported just at the outermost level, since inner results are already part
 * of them.
 */
#include "printing/pos/tag_processor.h"

#include "common/xml_text.h"
#include "platform/handle.h"

namespace zelt {

void TZeltTag::SetNome(std::string_view nome) {
  nome_ = LowerCase(TrimView(nome));
  if (!nome_.starts_with('<')) nome_.insert(0, 1, '<');
  if (!nome_.ends_with('>')) nome_ += '>';
}

TZeltTag& TZeltTags::New() {
  TZeltTag& tag = TZeltObjectList::New();
  // Counted after the insertion, so the first tag gets 1.
  tag.Sequencia = Count();
  return tag;
}

const TZeltTag* TZeltTags::AcharTag(std::string_view nome) const {
  const std::string sought = LowerCase(nome);
  for (const TZeltTag& tag : *this) {
    if (tag.Nome() == sought) return &tag;
  }
  return nullptr;
}

void TZeltTagProcessor::AddTags(std::span<const TagDefinition> tags) {
  for (const TagDefinition& definition : tags) {
    TZeltTag& tag = Tags.New();
    tag.SetNome(definition.name);
    tag.Ajuda = definition.help;
    tag.EhBloco = definition.block;
  }
}

Strings TZeltTagProcessor::RetornarTags(bool inclui_ajuda) const {
  Strings lines;
  for (const TZeltTag& tag : Tags) {
    lines.push_back(tag.Nome());
    if (inclui_ajuda) lines.back() += (tag.EhBloco ? " - Bloco - " : " - ") + tag.Ajuda;
  }
  return lines;
}

Bytes TZeltTagProcessor::DecodificarTagsFormatacao(BytesView text) {
  if (!TraduzirTags) return Bytes(text);
  ++depth_;
  // Runs on exceptions too; a callback that throws would otherwise leave the count raised and
  // silence OnAdicionarBlocoResposta from then on.
  const ScopeExit leave([this] { --depth_; });

  Bytes result;
  const auto append = [&](BytesView piece) {
    if (piece.empty()) return;
    result += piece;
    if (depth_ == 1 && OnAdicionarBlocoResposta) OnAdicionarBlocoResposta(piece);
  };

  BlockEnds ends(text);
  std::size_t done = 0;
  for (FoundTag found = ProximaTag(text); !found.tag.empty(); found = ProximaTag(text, done)) {
    append(text.substr(done, found.position - done));
    // Already past the tag here, so an unclosed block adds nothing and its content is still
    // scanned for tags.
    done = found.position + found.tag.size();
    const TZeltTag* known = Tags.AcharTag(found.tag);
    if (!known) {
      append(found.tag);
    } else if (!known->EhBloco) {
      append(TraduzirTag(found.tag));
    } else if (const std::size_t end = ends.Find(found.tag, done); end != text.npos) {
      append(TraduzirTagBloco(found.tag, text.substr(done, end - done)));
      // The closing tag is one character longer, for the slash: 4 in "<ce>", 5 in "</ce>".
      done = end + found.tag.size() + 1;
    }
  }
  append(text.substr(done));
  return result;
}

Bytes TZeltTagProcessor::TraduzirTag(std::string_view tag) {
  return tag.empty() || IgnorarTags || !OnTraduzirTag ? Bytes() : OnTraduzirTag(tag);
}

Bytes TZeltTagProcessor::TraduzirTagBloco(std::string_view tag, BytesView conteudo) {
  // Returned before decoding, so tags inside stay as plain text and trigger no callback.
  if (tag.empty() || IgnorarTags || tag == kTagIgnorarTags) return Bytes(conteudo);
  const Bytes decoded = DecodificarTagsFormatacao(conteudo);
  return OnTraduzirTagBloco ? OnTraduzirTagBloco(tag, decoded) : Bytes(conteudo);
}

std::size_t BlockEnds::Find(const std::string& tag, std::size_t from) {
  // Valid because a pass moves forward: with no closing tag after an earlier place, there is none
  // after a later one.
  if (std::find(unclosed_.begin(), unclosed_.end(), tag) != unclosed_.end()) return text_.npos;
  const std::size_t end = FindText(text_, ClosingTag(tag), from);
  if (end == text_.npos) unclosed_.push_back(tag);
  return end;
}

std::string ClosingTag(std::string_view tag) { return "</" + std::string(Slice(tag, 1)); }

std::string MontarTagBloco(std::string_view tag, std::string_view conteudo) {
  return std::string(tag).append(conteudo).append(ClosingTag(tag));
}

}  // namespace zelt
