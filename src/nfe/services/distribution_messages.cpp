/*
 * Builds the request to the distribution service and reads its answer, a batch of compressed
 * documents. Read takes the header and the two positions, then decodes every docZip under a shared
 * size limit, and finally gives the items their paths if names_items is set. A document that fails
 * is logged and the rest go on. The filing table links an item's schema to the struct that holds
 * its data, and so to its folder and file name. LerXMLFromFile puts a stored answer through the
 * same reading and then stores the items.
 */
#include "nfe/services/distribution_messages.h"

#include <fmt/core.h>

#include "common/compression.h"
#include "common/date_text.h"
#include "common/encoding.h"
#include "common/files.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/validator.h"
#include "document/xml/node_values.h"
#include "framework/dfe.h"
#include "nfe/services/stored_proof.h"

namespace zelt {
namespace {

using enum TSchemaDFe;

// Several times the largest document that an authority takes. Parsed, a text may need thirty times its size.
constexpr std::size_t kMaxDocumentSize = 4 << 20;

// Tells which part of an item holds its data, and so where the date, issuer and name come from. An
// unfiled item has neither folder nor name.
enum class Content { kUnfiled, kSummary, kDocument, kEventSummary, kEvent };

struct Filing {
  TSchemaDFe schema;
  Content content = Content::kUnfiled;
  std::string_view name_ending;
};

// A schema without a row here can still be decoded, but gets no file name. A new kind that should
// be stored needs a row.
constexpr Filing kFilings[] = {
    {schresNFe, Content::kSummary, "-resNFe.xml"},
    {schresEvento, Content::kEventSummary, "-resEventoNFe.xml"},
    {schprocNFe, Content::kDocument, "-nfe.xml"},
    {schprocCTe, Content::kDocument, "-cte.xml"},
    {schprocCTeOS, Content::kDocument, "-cte.xml"},
    {schprocGTVe, Content::kDocument, "-cte.xml"},
    {schprocMDFe, Content::kDocument, "-mdfe.xml"},
    {schprocEventoNFe, Content::kEvent, "-procEventoNFe.xml"},
    {schprocEventoCTe, Content::kEvent, "-procEventoCTe.xml"},
    {schprocEventoMDFe, Content::kEvent, "-procEventoMDFe.xml"},
};

Filing FilingOf(const TdocZipCollectionItem& item) {
  for (const Filing& filing : kFilings) {
    if (filing.schema == item.schema) return filing;
  }
  // Leaves kUnfiled and an empty ending, from which GerarNomeArquivo makes an empty name.
  return {item.schema};
}

std::string Wrapped(const std::string& tag, const std::string& xml) {
  return tag.empty() ? xml : fmt::format("<{0}>{1}</{0}>", tag, xml);
}

// Writes fifteen digits: "123" becomes 000000000000123. Text that is not a number counts as 0, so
// an empty ultNSU asks from the beginning.
std::string NsuElement(std::string_view tag, std::string_view number) {
  return TextElement(tag, NumeroComZeros(TryStrToInt64(number).value_or(0), 15));
}

}  // namespace

std::string TDistDFeInt::GerarXML() const {
  std::string content = TextElement("tpAmb", TipoAmbienteParaTexto(tpAmb));
  if (writes_state && cUFAutor > 0) content += TextElement("cUFAutor", std::to_string(cUFAutor));
  // Punctuation goes before the length is compared, so a formatted CNPJ is still recognized by its
  // 14 characters. Letters stay, and count. Whatever has another length is sent as a CPF, digits
  // only.
  const std::string company = FiltrarAlfanumericos(CNPJCPF);
  content += company.size() == kCnpjLength ? TextElement("CNPJ", company) : TextElement("CPF", FiltrarDigitos(CNPJCPF));
  content += !NSU.empty()     ? Wrapped("consNSU", NsuElement("NSU", NSU))
             : !Chave.empty() ? Wrapped(key_query_tag, TextElement(key_tag, Chave))
                              : Wrapped("distNSU", NsuElement("ultNSU", ultNSU));
  return Wrapped(message_tag, RootElement("distDFeInt", Versao, content, name_space));
}

std::string TDistDFeInt::ObterNomeArquivo() const { return DataHoraCompacta(DateTime::Now()) + "-con-dist-dfe.xml"; }

void TRetDistDFeInt::Read(TZeltXmlNode root) {
  XML = XmlRetorno;
  ReadHeader(root);
  ultNSU = NodeText(root.FindAnyNs("ultNSU"));
  maxNSU = NodeText(root.FindAnyNs("maxNSU"));
  // What can fail comes after the documents: the caller goes on from ultNSU, and would never see them again.
  LerLoteDistDFeInt(root.FindAnyNs("loteDistDFeInt"));
  for (TdocZipCollectionItem& item : docZip) {
    // Asking for the folder creates it, so that is done only for an item that was decoded and has
    // a name.
    const std::string name = names_items && !item.XML.empty() ? GerarNomeArquivo(item) : "";
    if (!name.empty()) item.NomeArq = CaminhoComBarra(GerarPathDistribuicao(item)) + name;
  }
  dhResp = NodeDateTime(root.FindAnyNs("dhResp"));
}

void TRetDistDFeInt::LerLoteDistDFeInt(TZeltXmlNode batch) {
  docZip.Clear();
  std::size_t room = kMaxDecompressedSize;  // for the whole answer, since every document is kept
  for (const TZeltXmlNode node : batch.FindAllAnyNs("docZip")) {
    // Added before anything can fail, so that a damaged document still shows up with its NSU and
    // its Base64 text.
    TdocZipCollectionItem& item = docZip.New();
    item.NSU = ObterConteudoAtributo(node.Attribute("NSU"));
    item.InfZip = NodeText(node);
    try {
      item.schema = NomeSchemaParaSchemaDFe(ObterConteudoAtributo(node.Attribute("schema")));
      // One document may take 4 MiB, or what is left of the room if that is less: with 1 MiB left,
      // the limit is 1 MiB. As the limit is never above the room, the unsigned subtraction below
      // does not wrap.
      XML = DescomprimirTexto(DecodeBase64(item.InfZip), std::min(room, kMaxDocumentSize));
      room -= XML.size();
      LerDocumentoDecodificado(XML, tpDFe, item);
    } catch (const std::exception& error) {
      owner_->FazerLog(fmt::format("ERRO: Falha ao ler o documento de NSU {}: {}", item.NSU, error.what()));
    }
  }
}

void TRetDistDFeInt::CarregarArquivo(const std::string& CaminhoArquivo) {
  XmlRetorno = CarregarArquivoTexto(CaminhoArquivo);
}

bool TRetDistDFeInt::LerXMLFromFile(const std::string& CaminhoArquivo, std::string_view AtpDFe) {
  tpDFe = AtpDFe;
  names_items = true;
  // Without this, a file that cannot be read would leave the items of an earlier answer in place.
  docZip.Clear();
  CarregarArquivo(CaminhoArquivo);
  const bool read = LerXml();
  // Runs whatever LerXml returned, since documents decoded before a failure are in docZip all the
  // same.
  for (const TdocZipCollectionItem& item : docZip) {
    if (owner_->Configuracoes.Arquivos.Salvar && !item.NomeArq.empty()) Store(item);
  }
  return read;
}

void TRetDistDFeInt::Store(const TdocZipCollectionItem& item) const {
  // By default downloads share their folder, and so their names, with the issuer's own authorized documents.
  const bool is_whole = IsOneOf(FilingOf(item).content, Content::kDocument, Content::kEvent);
  // Summaries skip the check, as their name endings differ from those of whole documents.
  if (!is_whole || !HoldsProtocol(item.NomeArq)) owner_->Gravar(item.NomeArq, item.XML);
}

std::string TRetDistDFeInt::GerarPathDistribuicao(const TdocZipCollectionItem& AItem) const {
  // A document fills only one of the three.
  return GerarPathDistribuicao(AItem,
                               std::max({AItem.resDFe.dhEmi, AItem.resEvento.dhEvento, AItem.procEvento.dhEvento}));
}

std::string TRetDistDFeInt::GerarPathDistribuicao(const TdocZipCollectionItem& AItem, DateTime date) const {
  TArquivosConf& files = owner_->Configuracoes.Arquivos;
  const TresDFe& summary = AItem.resDFe;
  switch (FilingOf(AItem).content) {
    case Content::kSummary:
    case Content::kDocument: return files.GetPathDownload(summary.xNome, summary.CNPJCPF, summary.IE, date);
    case Content::kEventSummary:
      // An event does not fill resDFe, so name and IE are empty here, and the folder rests on
      // type, CNPJ or CPF, and date.
      return files.GetPathDownloadEvento(AItem.resEvento.tpEvento, summary.xNome, AItem.resEvento.CNPJCPF, summary.IE,
                                         date);
    case Content::kEvent:
      return files.GetPathDownloadEvento(AItem.procEvento.tpEvento, summary.xNome, AItem.procEvento.CNPJ, summary.IE,
                                         date);
    case Content::kUnfiled: break;
  }
  return {};
}

std::string TRetDistDFeInt::GerarNomeArquivo(const TdocZipCollectionItem& AItem) {
  const Filing filing = FilingOf(AItem);
  const TresEvento& event = AItem.resEvento;
  std::string stem;
  switch (filing.content) {
    case Content::kSummary:
    case Content::kDocument: stem = FiltrarAlfanumericos(AItem.resDFe.chDFe); break;
    case Content::kEventSummary:
      // A type code of six digits, a key of 44 and the sequence as two digits, 1 giving "01", make
      // 52 characters, within the limit below. Filtering keeps path separators that a document
      // might contain out of the name.
      stem =
          FiltrarDigitos(fmt::format("{}{}{:02}", TipoEventoParaCodigo(event.tpEvento), event.chDFe, event.nSeqEvento));
      break;
    case Content::kEvent: stem = FiltrarDigitos(AItem.procEvento.Id); break;
    case Content::kUnfiled: break;
  }
  // No real name is that long, and a file that cannot be created would hold up the documents after it.
  return stem.substr(0, 64).append(filing.name_ending);
}

}  // namespace zelt
