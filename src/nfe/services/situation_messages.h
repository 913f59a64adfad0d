// The situation query's request, consSitNFe, and its answer, retConsSitNFe.
#pragma once

#include "nfe/events/event_answer.h"
#include "nfe/services/messages.h"
#include "nfe/services/processed_document.h"

namespace zelt {

struct TConsSitNFe {
  std::string GerarXML() const;
  std::string ObterNomeArquivo() const;

  TZeltTipoAmbiente tpAmb = TZeltTipoAmbiente::taProducao;
  std::string chNFe;
  std::string Versao;
};

// A cancellation from before cancellations were events.
struct TRetCancNFe : AnswerHeader {
  DateTime dhRecbto;
  std::string chNFE;
  std::string nProt;
};

struct TRetEventoNFeCollectionItem {
  TRetEventoNFe RetEventoNFe;  // its XML is the procEventoNFe element as it came
};
using TRetEventoNFeCollection = TZeltObjectList<TRetEventoNFeCollectionItem>;

class TRetConsSitNFe : public AnswerReader {
 public:
  explicit TRetConsSitNFe(std::string_view AVersao) : protNFe(AVersao, kNFeNamespaceAttribute, "nfeProc", "NFe") {}

  DateTime dhRecbto;
  std::string chNfe;
  std::string nRec;
  TProcDFe protNFe;
  std::string XMLprotNFe;  // the protNFe element as it came
  TRetCancNFe retCancNFe;
  TRetEventoNFeCollection procEventoNFe;

 private:
  void Read(TZeltXmlNode root) override;
};

}  // namespace zelt
