#include "common/text.h"

#include <algorithm>

#include "common/encoding.h"

namespace zelt {
namespace {

constexpr bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

// The bytes that the first `count` characters take.
std::size_t BytesOf(std::string_view text, std::int64_t count) {
  if (count <= 0) return 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (StartsCharacter(text[i]) && count-- == 0) return i;
  }
  return text.size();
}

// The character position, from 1, of a byte offset; 0 for none.
int PositionOf(std::string_view text, std::size_t offset) {
  return offset == text.npos ? 0 : TamanhoTexto(text.substr(0, offset)) + 1;
}

enum class Fill { kBefore, kAround, kAfter };

std::string Padded(std::string_view text, int missing, char fill, Fill where) {
  if (missing <= 0) return std::string(text);
  const int before = where == Fill::kBefore ? missing : where == Fill::kAround ? missing / 2 : 0;
  std::string result(before, fill);
  result.append(text).append(missing - before, fill);
  return result;
}

std::string FitText(std::string_view text, int width, char fill, Fill where) {
  text = text.substr(0, BytesOf(text, width));
  return Padded(text, width - TamanhoTexto(text), fill, where);
}

Bytes FitBytes(BytesView bytes, int width, char fill, Fill where) {
  bytes = bytes.substr(0, std::max(width, 0));
  return Padded(bytes, width - static_cast<int>(bytes.size()), fill, where);
}

template <class Test>
bool All(std::string_view text, Test test) {
  return std::all_of(text.begin(), text.end(), test);
}

template <class Test>
std::string Keep(std::string_view text, Test test) {
  std::string kept;
  std::copy_if(text.begin(), text.end(), std::back_inserter(kept), test);
  return kept;
}

}  // namespace

int TamanhoTexto(std::string_view texto) {
  return static_cast<int>(std::count_if(texto.begin(), texto.end(), StartsCharacter));
}

std::string EsquerdaTexto(std::string_view texto, int quantidade) { return SubTexto(texto, 1, quantidade); }

std::string DireitaTexto(std::string_view texto, int quantidade) {
  return std::string(texto.substr(BytesOf(texto, std::int64_t{TamanhoTexto(texto)} - quantidade)));
}

std::string SubTexto(std::string_view texto, int inicio, int quantidade) {
  texto.remove_prefix(BytesOf(texto, std::int64_t{inicio} - 1));
  return std::string(texto.substr(0, BytesOf(texto, quantidade)));
}

std::string CompletarDireita(std::string_view texto, int largura, char caractere) {
  return FitText(texto, largura, caractere, Fill::kAfter);
}

std::string CompletarEsquerda(std::string_view texto, int largura, char caractere) {
  return FitText(texto, largura, caractere, Fill::kBefore);
}

std::string CompletarCentro(std::string_view texto, int largura, char caractere) {
  return FitText(texto, largura, caractere, Fill::kAround);
}

Bytes CompletarDireitaAnsi(BytesView bytes, int largura, char caractere) {
  return FitBytes(bytes, largura, caractere, Fill::kAfter);
}

Bytes CompletarEsquerdaAnsi(BytesView bytes, int largura, char caractere) {
  return FitBytes(bytes, largura, caractere, Fill::kBefore);
}

Bytes CompletarCentroAnsi(BytesView bytes, int largura, char caractere) {
  return FitBytes(bytes, largura, caractere, Fill::kAround);
}

std::string ZerosEsquerda(std::string_view texto, int largura) {
  return CompletarEsquerda(TrimView(texto), largura, '0');
}

std::string Espacos(int quantidade) { return std::string(std::max(quantidade, 0), ' '); }

std::string JustificarTexto(std::string_view texto, int largura, std::string_view separador, char caractere,
                            bool aparar) {
  const std::string cut = EsquerdaTexto(texto, largura);
  const int gaps = ContarOcorrencias(cut, separador);
  if (gaps == 0) return CompletarDireita(cut, largura, caractere);

  // Blanks at the ends are gaps like the others when the blank is both separator and fill.
  const bool separator_is_fill = separador == std::string_view(&caractere, 1);
  std::string_view rest = aparar && !(separator_is_fill && caractere == ' ') ? TrimView(cut) : cut;
  const int room = largura + gaps - TamanhoTexto(rest);

  std::string result;
  std::size_t hit;
  for (int left = gaps; left > 0 && (hit = rest.find(separador)) != rest.npos; --left) {
    result.append(rest.substr(0, hit)).append(room / gaps + (room % gaps >= left), caractere);
    rest.remove_prefix(hit + separador.size());
  }
  return result.append(rest);
}

std::string ExtrairEntreMarcas(std::string_view texto, std::string_view abertura, std::string_view fechamento,
                               bool incluir_marcas) {
  const std::size_t opening = abertura.empty() || fechamento.empty() ? texto.npos : texto.find(abertura);
  if (opening == texto.npos) return {};
  texto.remove_prefix(incluir_marcas ? opening : opening + abertura.size());
  const std::size_t closing = texto.find(fechamento);
  if (closing == texto.npos) return {};
  return std::string(texto.substr(0, incluir_marcas ? closing + fechamento.size() : closing));
}

int PosicaoUltima(std::string_view parte, std::string_view texto) {
  return PositionOf(texto, parte.empty() ? texto.npos : texto.rfind(parte));
}

int PosicaoAPartirDe(std::string_view parte, std::string_view texto, int inicio) {
  return PositionOf(texto, parte.empty() ? texto.npos : texto.find(parte, BytesOf(texto, std::int64_t{inicio} - 1)));
}

int ContarOcorrencias(std::string_view texto, std::string_view parte) {
  if (parte.empty()) return 0;
  int count = 0;
  for (std::size_t hit = texto.find(parte); hit != texto.npos; hit = texto.find(parte, hit + 1)) ++count;
  return count;
}

std::string RemoverTexto(std::string_view parte, std::string_view texto) { return ReplaceAll(texto, parte, {}); }

std::string RemoverFinal(std::string_view texto, std::string_view final) {
  if (final.empty()) final = kCrLf;
  if (texto.ends_with(final)) texto.remove_suffix(final.size());
  return std::string(texto);
}

std::string TextoOuPadrao(std::string_view texto, std::string_view padrao, bool aparar) {
  return std::string((aparar ? IsBlank(texto) : texto.empty()) ? padrao : texto);
}

std::string RemoverZerosEsquerda(std::string_view texto) {
  while (texto.size() > 1 && texto.front() == '0') texto.remove_prefix(1);
  return std::string(texto);
}

bool EhNumero(std::string_view texto) { return !texto.empty() && All(texto, EhDigito); }
bool EhAlfanumerico(std::string_view texto) { return All(texto, EhLetraOuDigito); }
bool EhHexadecimal(std::string_view texto) { return All(texto, EhDigitoHex); }
bool EhTextoBinario(std::string_view texto) { return All(texto, EhDigitoBinario); }

bool EhBase64(std::string_view texto) {
  const std::string_view body = texto.substr(0, texto.find_last_not_of('=') + 1);
  return !texto.empty() && texto.size() % 4 == 0 && texto.size() - body.size() <= 2 && All(body, EhCaractereBase64);
}

std::string FiltrarDigitos(std::string_view texto) { return Keep(texto, EhDigito); }
std::string FiltrarAlfanumericos(std::string_view texto) { return Keep(texto, EhLetraOuDigito); }

std::string FiltrarCaracteres(std::string_view texto, std::string_view permitidos) {
  std::string kept;
  while (!texto.empty()) {
    const std::string_view character = texto.substr(0, BytesOf(texto, 1));
    if (Contains(permitidos, character)) kept += character;
    texto.remove_prefix(character.size());
  }
  return kept;
}

char RemoverAcentoCaractere(char ansi) {
  constexpr char kFrom192[] = "AAAAAAACEEEEIIIIDNOOOOOx0UUUUYbBaaaaaaaceeeeiiiionooooo/0uuuuyby";
  const auto code = static_cast<unsigned char>(ansi);
  return code < 192 ? ansi : kFrom192[code - 192];
}

std::string RemoverAcentos(std::string_view texto) {
  std::string result = TextoParaAnsi(texto);
  for (char& c : result) {
    c = RemoverAcentoCaractere(c);
    if ((c < ' ' || c > '~') && !IsOneOf(c, '\b', '\n', '\r')) c = ' ';
  }
  return result;
}

std::string QuebrarLinhas(std::string_view texto, int colunas, char quebra) {
  const std::u16string text = ToUtf16(ReplaceAll(FiltrarParaAnsi(texto), kCrLf, "\n"));
  const auto breaks_at = [&](std::size_t i) { return text[i] == '\n' || text[i] == quebra; };

  std::u16string wrapped = colunas > 0 ? u"" : text;
  for (std::size_t start = 0; colunas > 0 && start < text.size();) {
    if (start > 0 && text[start - 1] != '\n') wrapped += '\n';
    const std::size_t last_column = start + colunas - 1;
    std::size_t last = last_column;
    if (last + 1 < text.size()) {
      if (breaks_at(last + 1)) ++last;
      while (last > start && !breaks_at(last)) --last;
    }
    if (last == start) last = last_column;

    std::u16string_view line = std::u16string_view(text).substr(start, last - start + 1);
    if (const std::size_t feed = line.find('\n', 1); feed != line.npos) line = line.substr(0, feed + 1);
    wrapped += line;
    for (start += line.size(); start < text.size() && breaks_at(start); ++start) {
      if (text[start] == '\n') wrapped += '\n';
    }
  }
  return ReplaceAll(FromUtf16(wrapped), "\n", kCrLf);
}

Bytes QuebrarLinhasAnsi(BytesView bytes, int largura, int maximo_linhas, bool completar) {
  const Bytes text = ReplaceAll(bytes, kCrLf, "\n");
  const std::size_t width = largura > 0 ? largura : text.size();
  const auto finish = [&](BytesView line) {
    return (completar && largura > 0 ? CompletarDireitaAnsi(line, largura) : Bytes(line)) + '\n';
  };

  Bytes result;
  BytesView rest = text;
  for (int lines = 0; (lines < maximo_linhas || maximo_linhas == 0) && !rest.empty(); ++lines) {
    BytesView line = rest.substr(0, width);
    line = line.substr(0, line.find('\n'));
    // A short printer tag is not split.
    if (line.ends_with('<') || line.ends_with("</")) line = rest.substr(0, line.size() + 2);
    result += finish(line);
    rest.remove_prefix(line.size());
    if (rest.starts_with('\n')) rest.remove_prefix(1);
  }
  return result.empty() ? finish({}) : result;
}

std::string TrocarQuebrasDeLinha(std::string_view texto, std::string_view substituto) {
  if (IsBlank(texto) || (texto.find('\n') == texto.npos && texto.find('\r') == texto.npos)) return std::string(texto);
  return ReplaceAll(ReplaceAll(ReplaceAll(texto, kCrLf, "\n"), "\r", "\n"), "\n", substituto);
}

char DetectarSeparador(std::string_view texto, std::string_view candidatos) {
  if (candidatos.empty()) candidatos = ";,|";
  const std::size_t first = candidatos.find_first_of(texto);
  return first == candidatos.npos ? ' ' : candidatos[first];
}

int SepararDelimitado(std::string_view texto, char delimitador, Strings& partes, char aspas) {
  if (texto.empty()) return 0;
  int count = 0;
  for (std::size_t i = 0; i <= texto.size(); ++i, ++count) {
    std::string& part = partes.emplace_back();
    if (aspas != '\0' && i < texto.size() && texto[i] == aspas) {
      // Inside quotes, a doubled quote stands for one.
      for (++i; i < texto.size(); part += texto[i++]) {
        if (texto[i] == aspas && (++i == texto.size() || texto[i] != aspas)) break;
      }
    }
    while (i < texto.size() && texto[i] != delimitador) part += texto[i++];
  }
  return count;
}

Strings DividirTexto(char delimitador, std::string_view texto) {
  Strings parts;
  SepararDelimitado(texto, delimitador, parts);
  return parts;
}

bool TagNaLista(std::string_view tag, std::string_view lista) {
  Strings items = Split(Slice(lista, 1), '|');
  if (!items.empty()) items.pop_back();  // no "|" closes it
  const std::string marked = '|' + std::string(tag);
  return std::any_of(items.begin(), items.end(),
                     [&](const std::string& item) { return !item.empty() && Contains(marked, '|' + item); });
}

}  // namespace zelt
