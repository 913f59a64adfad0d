// The operations of TZeltEAD on the record at the end of a signed file.
#include "common/encoding.h"
#include "common/exceptions.h"
#include "common/text.h"
#include "framework/crypto/ead.h"
#include "platform/failure.h"
#include "platform/file_system.h"

namespace zelt {
namespace {

constexpr std::string_view kPrefix = "EAD";
// A 1024-bit RSA key signs in 128 bytes, which makes 256 hexadecimal digits; with the prefix the
// record takes 259 characters.
constexpr std::size_t kSignatureDigits = 256;
constexpr std::size_t kRecordSize = kPrefix.size() + kSignatureDigits;

constexpr char kWrongLength[] = "EAD deve conter 256 caracteres";
constexpr char kNotVerified[] =
    "Não foi possível verificar a assinatura do arquivo:\r\n\r\n"
    "Verifique se a chave informada é mesmo a chave correta antes de continuar.\r\n\r\n"
    "Verifique também se o arquivo foi assinado com a DLL de algum fabricante de impressoras fiscais, os fabricantes "
    "de impressoras fiscais criptografam o MD5 do arquivo antes de efetuar a criptografia para a assinatura EAD o que "
    "torna possível a verificação da assinatura somente utilizando o aplicativo eECFc, somente este aplicativo possui "
    "as rotinas de descriptografia para cada fabricante.";

// Unlike EscreverArquivo, this can leave the file empty.
void Rewrite(const std::string& file, BytesView content) {
  try {
    platform::ReplaceFileContent(file, content);
  } catch (const platform::Failure& failure) {
    throw EFileError("Erro ao gravar " + file + ": " + failure.text);
  }
}

// Accepts the record with or without its prefix and tells the two apart by length. At 259
// characters the prefix is cut and 256 digits remain; at exactly 256 nothing is cut, even if the
// text starts with "EAD". The prefix alone leaves nothing and counts as a missing record. Line
// ends must be trimmed before the call, since they would spoil the length.
Bytes SignatureOf(std::string_view record) {
  // "EAD" is also three hexadecimal digits, which a bare signature may begin with.
  if (record.size() != kSignatureDigits && SameText(Slice(record, 0, kPrefix.size()), kPrefix)) {
    record.remove_prefix(kPrefix.size());
  }
  if (record.empty()) throw EZeltEADException("Registro EAD não informado ou não existe no final do Arquivo");
  if (record.size() != kSignatureDigits) throw EZeltEADException(kWrongLength);
  return HexParaBytes(record);
}

}  // namespace

std::string TZeltEAD::CalcularEADArquivo(const std::string& NomeArquivo) const {
  return CalcularEAD(ReadContent(NomeArquivo));
}

std::string TZeltEAD::AssinarArquivoComEAD(const std::string& NomeArquivo, bool RemoveEADSeExistir) const {
  Bytes content = ReadContent(NomeArquivo);
  // Without this removal an old record stays in the file and becomes part of the content that the
  // new one signs.
  if (RemoveEADSeExistir) RemoveEAD(content);
  // The record must start on a line of its own. The line end is added before the signature is
  // calculated, so it is covered by it, and an empty file gets one too.
  if (!content.ends_with('\n')) content += kCrLf;
  std::string record = std::string(kPrefix) + CalcularEAD(content);
  // A key of another size would give a record that could be neither verified nor removed.
  if (record.size() != kRecordSize) throw EZeltEADException(kWrongLength);
  // Runs only after the length check, so a key of the wrong size leaves the file as it was.
  Rewrite(NomeArquivo, content += record);
  return record;
}

std::string TZeltEAD::LeEAD(BytesView content) {
  // For empty content, or content of line ends alone, find_last_not_of gives npos and the addition
  // wraps to 0, which the next test turns into "no record".
  const std::size_t end = content.find_last_not_of(kCrLf) + 1;
  if (end < kRecordSize) return {};
  // The substring runs to the end of the content, so the trailing line ends are part of the
  // result. It is in upper case and may differ from the file in that.
  std::string record = UpperCase(content.substr(end - kRecordSize));
  const bool found = record.starts_with(kPrefix) && EhHexadecimal(Slice(record, kPrefix.size(), kSignatureDigits));
  return found ? record : std::string();
}

std::string TZeltEAD::LeEADArquivo(const std::string& NomeArquivo) { return LeEAD(ReadContent(NomeArquivo)); }

std::string TZeltEAD::RemoveEAD(Bytes& content) {
  std::string record = LeEAD(content);
  // Relies on LeEAD giving exactly the tail of the content, line ends included. With no record the
  // size does not change.
  content.resize(content.size() - record.size());
  return record;
}

std::string TZeltEAD::RemoveEADArquivo(const std::string& NomeArquivo) {
  Bytes content = ReadContent(NomeArquivo);
  std::string record = RemoveEAD(content);
  if (!record.empty()) Rewrite(NomeArquivo, content);
  return record;
}

bool TZeltEAD::VerificarEAD(BytesView content, std::string_view EAD) const {
  std::string record(EAD);
  if (IsBlank(record)) {
    record = LeEAD(content);
    // The signature covers only what comes before the record, so the record has to go before the
    // digest is taken. When the caller passes `EAD`, the content is hashed whole.
    content.remove_suffix(record.size());
  }
  const Bytes signature = SignatureOf(TrimView(record));
  const RsaKey key = CarregarChavePublica();
  const Bytes digest = DigestOf(content, TSSLDgst::dgstMD5);
  if (key.Verify(TSSLDgst::dgstMD5, digest, signature)) return true;

  // Some signers encrypt the bare digest, padded in a way of their own.
  const Bytes block = key.Recover(signature);
  if (block.size() != signature.size()) throw EZeltEADException("Erro ao descriptografar EAD");
  if (!Contains(block, digest)) throw EZeltEADException(kNotVerified);
  return true;
}

bool TZeltEAD::VerificarEAD(Strings lines) const {
  if (lines.empty()) throw EZeltEADException("Conteudo Informado é vazio");
  // If this last line is blank, the overload called below looks for the record at the end of the
  // remaining lines instead.
  const std::string record = std::move(lines.back());
  lines.pop_back();
  return VerificarEAD(TextoParaAnsi(JoinLines(lines)), record);
}

bool TZeltEAD::VerificarEADArquivo(const std::string& NomeArquivo) const {
  return VerificarEAD(ReadContent(NomeArquivo));
}

}  // namespace zelt
