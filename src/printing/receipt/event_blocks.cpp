// The receipts of an event and of a voided range of numbers.
#include <fmt/core.h>

#include "common/date_text.h"
#include "common/numbers.h"
#include "common/text.h"
#include "nfe/events/event.h"
#include "nfe/services/voiding_messages.h"
#include "printing/pos/tag_text.h"
#include "printing/receipt/columns.h"
#include "printing/receipt/receipt_text.h"

namespace zelt {
namespace {

// Shown for any environment other than production, in both tables below.
constexpr char kTestEnvironment[] = "HOMOLOGAÇÃO - SEM VALOR FISCAL";

// The label is only a view and must point to text that outlives the table, such as a string
// literal. The value is owned, because most are built on the spot.
struct Field {
  std::string_view label;
  std::string value;
};

// Pads each label to the given width so that the values line up: with 11, "Evento:" gets 4 blanks
// and its value starts in column 12. The width must exceed the longest label by at least one, or
// label and value touch. Only the values go through Literal.
std::string FieldTable(int label_width, std::initializer_list<Field> fields) {
  Strings lines;
  for (const Field& field : fields) lines.push_back(CompletarDireita(field.label, label_width) + Literal(field.value));
  return "</fn></ae>" + Join(lines, kCrLf);
}

// The title is written as tag text and must come from the code, while the text goes through
// Literal.
std::string TitledText(std::string_view title, std::string_view text) {
  return fmt::format("</fn></ce><n>{}</n>\r\n</fn></ae>{}", title, Literal(text));
}

}  // namespace

// Combines two sources: what was sent gives the type, the date and the sequence, and the
// authority's answer gives the environment, the status and the protocol. A row stays in the table
// even when its value is empty.
void ReceiptText::BlocoEvento(const TNFe& nfe, const TInfEventoCollectionItem& event) {
  const TInfEvento& sent = event.InfEvento;
  const TRetInfEvento& answer = event.RetInfEvento;
  const Amount total = nfe.Total.ICMSTot.vNF;

  Add("</fn></ce><n>Nota Fiscal para Consumidor Final</n>");
  Add("Número: " + report_.DocumentNumber(nfe.Ide) + " Série: " + InteiroComZeros(nfe.Ide.serie, 3));
  Add("Emissão: " + DateTimeToStr(nfe.Ide.dEmi) + "</n>");
  // A total of zero prints no line, rather than a value of R$ 0,00.
  if (total > 0) Add("Valor Documento: R$ " + FormatarValorBr(total) + "</n>");
  Add(" ");
  Add(condensed_ + "CHAVE ACESSO");
  Add(GroupedKey(nfe));
  Add(kRule);
  Add("</fn><n>EVENTO</n>");
  Add(FieldTable(11, {{"Evento:", sent.TipoEvento()},
                      {"Descrição:", sent.DescEvento()},
                      {"Orgão:", std::to_string(sent.cOrgao())},
                      {"Ambiente:", answer.tpAmb == TZeltTipoAmbiente::taProducao ? "PRODUCAO" : kTestEnvironment},
                      {"Emissão:", DateTimeToStr(sent.dhEvento)},
                      {"Sequencia:", std::to_string(sent.nSeqEvento)},
                      {"Versão:", sent.versaoEvento},
                      {"Status:", answer.xMotivo},
                      {"Protocolo:", answer.nProt},
                      {"Registro:", DateTimeToStr(answer.dhRegEvento)}}));
  Add(kRule);
}

void ReceiptText::BlocoJustificativa(const TInfEventoCollectionItem& event) {
  const TDetEvento& detail = event.InfEvento.detEvento;
  // Returns before the rule is added, so an event without either text leaves no stray line on the
  // receipt.
  if (detail.xJust.empty() && detail.xCorrecao.empty()) return;
  Add(kRule);
  // If both texts are filled, the justification is printed and the correction is not.
  Add(detail.xJust.empty() ? TitledText("CORREÇÃO", detail.xCorrecao) : TitledText("JUSTIFICATIVA", detail.xJust));
}

// Comes before the issuer in ImprimirINUTILIZACAO, and its closing rule parts the two.
void ReceiptText::BlocoTituloInutilizacao() {
  Add("</ce>" + condensed_ + "<n>" + receipt::Wrap("INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E", columns_) + "</n>");
  Add("</ae> Não possui valor fiscal, simples representação do fato indicado abaixo.");
  Add("CONSULTE A AUTENTICIDADE NO SITE DA SEFAZ AUTORIZADORA");
  Add(kRule);
}

// Every value comes from the authority's answer, not from the request. The range is printed as
// first and last number, so 10 to 12 reads "10 a 12", and a single number appears twice.
void ReceiptText::BlocoInutilizacao(const TRetInutNFe& answer) {
  Add("</fn></ce><n>INUTILIZAÇÃO</n>");
  Add(FieldTable(18, {{"ÓRGÃO:", std::to_string(answer.cUF)},
                      {"AMBIENTE:", answer.tpAmb == TZeltTipoAmbiente::taProducao ? "PRODUÇÃO" : kTestEnvironment},
                      {"ANO:", std::to_string(answer.ano)},
                      {"MODELO:", std::to_string(answer.Modelo)},
                      {"SERIE:", std::to_string(answer.Serie)},
                      {"NUM. INUTILIZADA:", fmt::format("{} a {}", answer.nNFIni, answer.nNFFin)},
                      {"STATUS:", fmt::format("{} - {}", answer.cStat, answer.xMotivo)},
                      {"NÚM. PROTOCOLO:", answer.nProt + " " + FormatarDataHora(answer.dhRecbto)}}));
  Add(kRule);
  // The table has already closed with a rule, so stopping here still leaves the receipt properly
  // ended. A reason brings a second rule of its own.
  if (answer.xJust.empty()) return;
  Add(TitledText("JUSTIFICATIVA", answer.xJust));
  Add(kRule);
}

}  // namespace zelt
