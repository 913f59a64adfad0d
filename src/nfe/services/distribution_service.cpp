/*
 * Asks the national distribution service for documents and files those that come back. The request
 * is built from the public query fields; TratarResposta reads the answer into retDistDFeInt and
 * passes each item to FileAway, which names it, lists it and, if configured, stores it. Only NF-e
 * summaries, whole NF-e and their events are filed, while other schemas just stay in docZip. The
 * reader's own naming is switched off, because here the configuration decides which date the
 * folder goes by.
 */
#include "nfe/services/distribution_service.h"

#include "common/files.h"
#include "nfe/nfe_component.h"

namespace zelt {
namespace {

using enum TSchemaDFe;

constexpr ServiceTraits kTraits{"TDistribuicaoDFe", TStatusZeltNFe::stDistDFeInt, TLayOut::LayDistDFeInt,
                                "con-dist-dfe", "dist-dfe"};

bool IsInvoice(const TdocZipCollectionItem& item) { return IsOneOf(item.schema, schresNFe, schprocNFe); }
bool IsEvent(const TdocZipCollectionItem& item) { return IsOneOf(item.schema, schresEvento, schprocEventoNFe); }

}  // namespace

TDistribuicaoDFe::TDistribuicaoDFe(TZeltNFe& AOwner) : TNFeWebService(AOwner, kTraits), retDistDFeInt(AOwner, "NFe") {
  TDistribuicaoDFe::Clear();
}

void TDistribuicaoDFe::Clear() {
  TNFeWebService::Clear();
  BodyElement = "nfeDistDFeInteresse";
  HeaderElement.clear();
  NomeArq.clear();
  ListaArqs.clear();
  retDistDFeInt = TRetDistDFeInt(owner_, "NFe");
  // Must follow the assignment, since a fresh reader has names_items set. The query fields are not
  // reset by Clear and keep their values.
  retDistDFeInt.names_items = false;
}

void TDistribuicaoDFe::DefinirURL() {
  // "AN" is the national environment, whatever the issuer's state. The key serves only to tell the
  // model.
  LookUpAddress(ModeloPelaChave(chNFe), "AN", config_.WebServices.Ambiente, VersaoDFParaNumero(LayoutVersion()));
}

void TDistribuicaoDFe::DefinirServicoEAction() { SetServiceAndAction("NFeDistribuicaoDFe", "/nfeDistDFeInteresse"); }

void TDistribuicaoDFe::DefinirDadosMsg() {
  // The values follow the order of the struct's members. They are trimmed because emptiness
  // selects the query: an NSU of blanks would otherwise count as given and ask for number 0.
  const TDistDFeInt request{VersaoServico, config_.WebServices.Ambiente, cUFAutor, CNPJCPF, Trim(ultNSU), Trim(NSU),
                            Trim(chNFe)};
  DadosMsg = request.GerarXML();
}

bool TDistribuicaoDFe::TratarResposta() {
  TakeAnswer({"nfeDistDFeInteresseResult", "nfeResultMsg"});
  ReadAnswer(retDistDFeInt);  // its documents count even when something else in it cannot be read
  SetHeader(retDistDFeInt);
  // Does not depend on the status: whatever was decoded gets filed.
  for (TdocZipCollectionItem& item : retDistDFeInt.docZip) FileAway(item);
  if (cStat != 0) Msg = xMotivo;
  return IsOneOf(cStat, 137, 138);
}

void TDistribuicaoDFe::FileAway(TdocZipCollectionItem& item) {
  // Cleared for each item, so after the batch it names the last one, or is empty if that one was
  // not filed.
  NomeArq.clear();
  if (item.XML.empty() || !(IsInvoice(item) || IsEvent(item))) return;
  NomeArq = TRetDistDFeInt::GerarNomeArquivo(item);
  item.NomeArq = CaminhoComBarra(GerarPathDocumento(item)) + NomeArq;
  ListaArqs.push_back(item.NomeArq);
  // An event, or its summary, needs both settings; an invoice needs only Salvar.
  if (config_.Arquivos.Salvar && (IsInvoice(item) || config_.Arquivos.SalvarEvento)) retDistDFeInt.Store(item);
}

std::string TDistribuicaoDFe::GerarPathDocumento(const TdocZipCollectionItem& AItem) const {
  if (!IsInvoice(AItem) && !IsEvent(AItem)) return {};
  // The folder goes by the document's own date when EmissaoPathNFe is set, otherwise by the
  // current one.
  return config_.Arquivos.EmissaoPathNFe ? retDistDFeInt.GerarPathDistribuicao(AItem)
                                         : retDistDFeInt.GerarPathDistribuicao(AItem, DateTime::Now());
}

std::string TDistribuicaoDFe::DescreverRetorno() const {
  const TRetDistDFeInt& answer = retDistDFeInt;
  return LogLines({{"Versão Layout", answer.versao},
                   {"Ambiente", std::string(TipoAmbienteParaTexto(answer.tpAmb))},
                   {"Versão Aplicativo", answer.verAplic},
                   {"Status Código", std::to_string(answer.cStat)},
                   {"Status Descrição", answer.xMotivo},
                   {"Resposta", LogTime(answer.dhResp)},
                   {"Último NSU", answer.ultNSU},
                   {"Máximo NSU", answer.maxNSU}});
}

std::string TDistribuicaoDFe::DescreverFalha(const std::exception&) const {
  return "WebService Distribuição de DFe:\r\n- Inativo ou Inoperante tente novamente.";
}

}  // namespace zelt
