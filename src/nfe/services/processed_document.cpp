/*
 * Joins a document and its protocol in one wrapper element, from texts the caller set or from
 * files. GatherTexts takes the key out of the document first, because the search in a receipt
 * answer needs it to pick the right protocol among several. The paths that are set decide where
 * the protocol comes from.
 */
#include "nfe/services/processed_document.h"

#include "common/exceptions.h"
#include "common/files.h"
#include "common/text.h"
#include "document/xml/node_values.h"
#include "document/xml/processed_invoice.h"
#include "document/xml/xml_document.h"
#include "nfe/services/messages.h"

namespace zelt {
namespace {

std::string ReadExisting(const std::string& path) {
  if (!FileExists(path)) throw EZeltDFeException("Arquivo não encontrado");
  return ReadFileText(path);
}

}  // namespace

std::string TProcDFe::GerarXML() {
  // One text given alone is not completed from files. Gathered texts stay in the object, so a
  // later call uses them again without reading the paths.
  if (XML_DFe.empty() && XML_prot.empty()) GatherTexts();
  const std::string document =
      ExtrairEntreMarcas(XML_DFe, "<" + document_tag_ + " xmlns", "</" + document_tag_ + ">", true);
  if (document.empty() || XML_prot.empty()) return {};
  return RootElement(group_tag_, version_, document + XML_prot, name_space_);
}

void TProcDFe::GatherTexts() {
  nProt = FiltrarDigitos(nProt);
  std::string document = ReadExisting(PathDFe);
  // For the tag "NFe" the mark is `Id="NFe`, which leaves the bare key, the form that chNFe has in
  // a receipt.
  chDFe = ExtrairEntreMarcas(document, "Id=\"" + document_tag_, "\"");
  if (IsBlank(chDFe)) throw EZeltDFeException("Numero da chave da DFe: Nenhum valor informado");

  const bool receipt = !PathRetConsReciDFe.empty(), situation = !PathRetConsSitDFe.empty();
  // With both paths set no branch applies: XML_prot stays empty and so does the result.
  if (receipt && !situation) XML_prot = ProtocolFromReceipt();
  if (!receipt && situation) XML_prot = ProtocolFromSituation(ReadExisting(PathRetConsSitDFe), version_, document_tag_);
  if (!receipt && !situation) {
    TProcNFe fields{.Versao = version_};
    CopyTo(fields);
    XML_prot = ProtocolFromFields(fields, document_tag_);
  }
  // Kept only together with a protocol. Otherwise both texts stay empty, and the next GerarXML
  // reads the files again.
  if (!XML_prot.empty()) XML_DFe = std::move(document);
}

std::string TProcDFe::ProtocolFromReceipt() {
  const std::string answer = ReadExisting(PathRetConsReciDFe);
  TZeltXmlDocument document;
  try {
    document.LoadFromXml(answer);
  } catch (const EZeltXmlException&) {
    return {};
  }
  const std::string tag = "prot" + document_tag_;
  const TZeltXmlNodeArray protocols = document.Root().FindAllAnyNs(tag);
  for (std::size_t i = 0; i < protocols.size(); ++i) {
    const TZeltXmlNode fields = protocols[i].FindAnyNs("infProt");
    const std::string number = NodeText(fields.FindAnyNs("nProt"));
    if (NodeText(fields.FindAnyNs("ch" + document_tag_)) != chDFe || number.empty()) continue;
    nProt = number;
    // The index fits because ChildTexts gives one text for each node of the same search.
    return WithProtocolId(ChildTexts(answer, document.Root(), tag)[i], nProt);
  }
  return {};
}

}  // namespace zelt
