#include "common/files.h"

#include <algorithm>
#include <tuple>

#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/text.h"
#include "common/xml_text.h"
#include "platform/failure.h"
#include "platform/file_system.h"
#include "platform/process.h"

namespace zelt {
namespace {

template <class Operation>
auto Explained(const char* attempt, const std::string& path, Operation operation) {
  try {
    return operation();
  } catch (const platform::Failure& failure) {
    throw EFileError("Não foi possível " + std::string(attempt) + " \"" + path + "\": " + failure.text);
  }
}

bool MatchesMask(std::string_view name, std::string_view mask) {
  if (mask == "*.*") return true;
  // Where to go on when the text after the latest "*" stops matching.
  std::size_t after_star = mask.npos, retry = 0, m = 0;
  for (std::size_t n = 0; n < name.size();) {
    if (m < mask.size() && mask[m] == '*') {
      after_star = ++m;
      retry = n;
    } else if (m < mask.size() && mask[m] == '?') {
      NextCodePoint(name, n);
      ++m;
    } else if (SameText(name.substr(n, 1), mask.substr(m, 1))) {
      ++n, ++m;
    } else if (after_star != mask.npos) {
      m = after_star;
      n = ++retry;
    } else {
      return false;
    }
  }
  return mask.find_first_not_of('*', m) == mask.npos;
}

std::string FromUtf16Bytes(BytesView bytes, bool big_endian) {
  std::u16string units;
  for (; bytes.size() >= 2; bytes.remove_prefix(2)) {
    const auto high = static_cast<unsigned char>(bytes[!big_endian]),
               low = static_cast<unsigned char>(bytes[big_endian]);
    units += static_cast<char16_t>(high << 8 | low);
  }
  return FromUtf16(units);
}

bool Enclosed(std::string_view text, char first, char last) {
  text = TrimView(text);
  return text.starts_with(first) && text.ends_with(last);
}

}  // namespace

std::string CaminhoComBarra(std::string_view pasta) {
  std::string folder = Trim(pasta);
  if (!folder.empty() && !IsOneOf(folder.back(), platform::kPathSeparator, '/')) folder += platform::kPathSeparator;
  return folder;
}

std::string CaminhoAplicacao() { return ExtractFilePath(platform::ProgramPath()); }

std::string ExtractFilePath(std::string_view path) {
  return std::string(path.substr(0, path.find_last_of(platform::kPathSeparators) + 1));
}

std::string ExtractFileName(std::string_view path) {
  return std::string(path.substr(path.find_last_of(platform::kPathSeparators) + 1));
}

FileNameParts SepararNomeArquivo(std::string_view arquivo) {
  const std::string name = ExtractFileName(arquivo);
  const std::size_t dot = name.rfind('.');
  return {CaminhoComBarra(ExtractFilePath(arquivo)), name.substr(0, dot), std::string(Slice(name, dot))};
}

std::string MontarNomeArquivo(std::string_view pasta, std::string_view nome_padrao, std::string_view nome,
                              std::string_view extensao) {
  const FileNameParts parts = SepararNomeArquivo(TrimView(IsBlank(nome) ? nome_padrao : nome));
  return TextoOuPadrao(parts.pasta, CaminhoComBarra(pasta)) + parts.nome + TextoOuPadrao(parts.extensao, extensao);
}

bool FileExists(const std::string& path) {
  const auto info = platform::Stat(path);
  return info && !info->is_folder;
}

bool DirectoryExists(const std::string& path) {
  const auto info = platform::Stat(path);
  return info && info->is_folder;
}

void ForceDirectories(const std::string& path) {
  const std::string folder = path.substr(0, path.find_last_not_of(std::string{platform::kPathSeparator, '/'}) + 1);
  if (folder.empty() || DirectoryExists(path)) return;
  // A drive is its own parent.
  if (const std::string parent = ExtractFilePath(folder); parent != folder) ForceDirectories(parent);
  Explained("criar a pasta", folder, [&] {
    platform::CreateFolder(folder);
    if (!DirectoryExists(folder)) throw platform::Failure("mkdir", 0, "já existe um arquivo com esse nome");
  });
}

Strings ListarArquivos(std::string_view mascara, bool com_pasta, FileOrder ordem, bool decrescente) {
  const std::string folder = ExtractFilePath(mascara), mask = ExtractFileName(mascara);
  std::vector<platform::FileInfo> entries = platform::ListFolder(folder);
  std::erase_if(entries, [&](const auto& entry) { return !MatchesMask(entry.name, mask); });

  if (ordem != FileOrder::kNone) {
    const auto key = [&](const platform::FileInfo& entry) {
      return std::tuple(ordem == FileOrder::kDate ? entry.modified : 0, LowerCase(entry.name));
    };
    std::sort(entries.begin(), entries.end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
    if (decrescente) std::reverse(entries.begin(), entries.end());
  }

  Strings names;
  for (const auto& entry : entries) names.push_back(com_pasta ? folder + entry.name : entry.name);
  return names;
}

bool ExistemArquivos(std::string_view mascara) { return !ListarArquivos(mascara).empty(); }

void EscreverArquivo(const std::string& arquivo, BytesView conteudo, WriteOptions opcoes) {
  if (arquivo.empty() || (conteudo.empty() && FileExists(arquivo))) return;
  if (opcoes.create_folder) ForceDirectories(ExtractFilePath(arquivo));

  Bytes line;
  if (opcoes.line_break) conteudo = line.append(conteudo).append(kCrLf);
  Explained("gravar o arquivo", arquivo,
            [&] { (opcoes.append ? platform::AppendToFile : platform::ReplaceFileContent)(arquivo, conteudo); });
}

void GravarArquivoTexto(const std::string& arquivo, BytesView conteudo, bool criar_pasta) {
  EscreverArquivo(arquivo, conteudo, {.create_folder = criar_pasta});
}

void AcrescentarLinhaArquivo(const std::string& arquivo, BytesView linha, bool descrever_controles) {
  if (arquivo.empty()) return;
  try {
    EscreverArquivo(arquivo, descrever_controles ? DescreverControles(linha) : Bytes(linha),
                    {.append = true, .line_break = true});
  } catch (const EFileError&) {
    // A log that cannot be written must not stop what it reports on.
  }
}

Bytes ReadFileBytes(const std::string& path) {
  return Explained("ler o arquivo", path, [&] {
    // A name may come from a tag or stand for a document. A device or a pipe might never end.
    if (const auto info = platform::Stat(path); info && !info->is_regular && !info->is_folder) {
      throw platform::Failure("stat", 0, "não é um arquivo comum");
    }
    return platform::ReadFile(path);
  });
}

std::string ReadFileText(const std::string& path) {
  const Bytes bytes = ReadFileBytes(path);
  const bool big_endian = bytes.starts_with("\xFE\xFF");
  if (big_endian || bytes.starts_with("\xFF\xFE")) return FromUtf16Bytes(Slice(bytes, 2), big_endian);
  return DecodificarUTF8(WithoutUtf8Mark(bytes));
}

std::string CarregarArquivoTexto(const std::string& arquivo) {
  if (!FileExists(arquivo)) throw std::runtime_error("Arquivo: " + arquivo + " não encontrado.");
  return Join(SplitLines(ReadFileText(arquivo)), kCrLf);
}

std::string LerTextoOuArquivo(const std::string& texto_ou_arquivo) {
  if (!EhNomeArquivo(texto_ou_arquivo)) return texto_ou_arquivo;
  return FileExists(texto_ou_arquivo) ? JoinLines(SplitLines(ReadFileText(texto_ou_arquivo))) : std::string();
}

bool EhTextoIni(std::string_view texto) { return Contains(texto, "[") && Contains(texto, "]") && Contains(texto, "="); }
bool PareceXml(std::string_view texto) { return Contains(texto, "<") && Contains(texto, ">"); }
bool EhObjetoJSON(std::string_view texto) { return Enclosed(texto, '{', '}'); }
bool EhArrayJSON(std::string_view texto) { return Enclosed(texto, '[', ']'); }
bool EhTextoJSON(std::string_view texto) { return EhObjetoJSON(texto) || EhArrayJSON(texto); }

bool EhNomeArquivo(std::string_view texto) {
  return !texto.empty() && !PareceXml(texto) && !EhTextoIni(texto) && !EhTextoJSON(texto) && TamanhoTexto(texto) <= 254;
}

}  // namespace zelt
