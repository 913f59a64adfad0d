// Finds the tags of a text and hands them to its owner for translation. Tags ignore case; an unknown one stays in the
// text, in lower case; a block that is never closed loses its opening tag.
#pragma once

#include <functional>
#include <span>

#include "common/object_list.h"
#include "common/strings.h"
#include "platform/bytes.h"

namespace zelt {

inline constexpr std::string_view kTagIgnorarTags = "<ignorar_tags>";

struct TagDefinition {
  std::string_view name;
  std::string_view help;
  bool block = false;
};

class TZeltTag {
 public:
  const std::string& Nome() const { return nome_; }
  void SetNome(std::string_view nome);  // " E" becomes "<e>"
  int Tamanho() const { return static_cast<int>(nome_.size()); }

  std::string Ajuda;
  bool EhBloco = false;
  int Sequencia = 0;  // from 1

 private:
  std::string nome_;
};

class TZeltTags : public TZeltObjectList<TZeltTag> {
 public:
  TZeltTag& New();
  const TZeltTag* AcharTag(std::string_view nome) const;
};

class TZeltTagProcessor {
 public:
  TZeltTags Tags;
  bool TraduzirTags = true;  // false lets the text pass with its tags
  bool IgnorarTags = false;  // true drops the tags and leaves blocks as their raw content

  std::function<Bytes(std::string_view tag)> OnTraduzirTag;
  // The content arrives with its own tags translated.
  std::function<Bytes(std::string_view tag, BytesView conteudo)> OnTraduzirTagBloco;
  // Told of each piece of the outermost result, in order.
  std::function<void(BytesView piece)> OnAdicionarBlocoResposta;

  void AddTags(std::span<const TagDefinition> tags);
  Strings RetornarTags(bool inclui_ajuda = true) const;

  Bytes DecodificarTagsFormatacao(BytesView text);
  Bytes TraduzirTag(std::string_view tag);
  Bytes TraduzirTagBloco(std::string_view tag, BytesView conteudo);

 private:
  int depth_ = 0;
};

// Finds where blocks close, for one pass through a text. A tag that is never closed is searched for only once, however
// often it is opened.
class BlockEnds {
 public:
  explicit BlockEnds(BytesView text) : text_(text) {}

  std::size_t Find(const std::string& tag, std::size_t from);  // the closing tag's place, or npos

 private:
  BytesView text_;
  Strings unclosed_;
};

std::string ClosingTag(std::string_view tag);
std::string MontarTagBloco(std::string_view tag, std::string_view conteudo);

}  // namespace zelt
