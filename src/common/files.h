// Paths and files. A read or write that fails throws EFileError; a file is replaced atomically.
#pragma once

#include "common/strings.h"
#include "platform/bytes.h"

namespace zelt {

std::string CaminhoComBarra(std::string_view pasta);  // trimmed; an empty folder stays empty
std::string CaminhoAplicacao();                       // the host program's folder, with its separator

std::string ExtractFilePath(std::string_view path);  // with its separator
std::string ExtractFileName(std::string_view path);

struct FileNameParts {
  std::string pasta;
  std::string nome;
  std::string extensao;  // with its dot
};

FileNameParts SepararNomeArquivo(std::string_view arquivo);
// The given name, else the default one, completed with the folder and the extension where it lacks its own.
std::string MontarNomeArquivo(std::string_view pasta, std::string_view nome_padrao, std::string_view nome,
                              std::string_view extensao);

bool FileExists(const std::string& path);  // anything but a folder
bool DirectoryExists(const std::string& path);
void ForceDirectories(const std::string& path);

enum class FileOrder { kNone, kDate, kName };

// The mask is a folder and a name with "*" and "?", matched without regard to case.
Strings ListarArquivos(std::string_view mascara, bool com_pasta = true, FileOrder ordem = FileOrder::kNone,
                       bool decrescente = false);
bool ExistemArquivos(std::string_view mascara);

struct WriteOptions {
  bool append = false;
  bool line_break = false;
  bool create_folder = false;
};

// An empty name does nothing, and empty content leaves an existing file as it is.
void EscreverArquivo(const std::string& arquivo, BytesView conteudo, WriteOptions opcoes);
void GravarArquivoTexto(const std::string& arquivo, BytesView conteudo, bool criar_pasta = true);
// For logs: never fails.
void AcrescentarLinhaArquivo(const std::string& arquivo, BytesView linha, bool descrever_controles = false);

Bytes ReadFileBytes(const std::string& path);
// A file with a byte-order mark, in UTF-8 or in ANSI, as UTF-8 text with its own line ends.
std::string ReadFileText(const std::string& path);
std::string CarregarArquivoTexto(const std::string& arquivo);  // CR LF between the lines, none after the last
// The argument itself when it cannot be a file name; otherwise the file's lines, or nothing when it is missing.
std::string LerTextoOuArquivo(const std::string& texto_ou_arquivo);

// Telling content from a file name.
bool EhTextoIni(std::string_view texto);
bool PareceXml(std::string_view texto);
bool EhObjetoJSON(std::string_view texto);
bool EhArrayJSON(std::string_view texto);
bool EhTextoJSON(std::string_view texto);
bool EhNomeArquivo(std::string_view texto);

}  // namespace zelt
