// The request for a batch's outcome, consReciNFe, and its answer.
#pragma once

#include "common/object_list.h"
#include "document/xml/text_generator.h"
#include "document/xml/text_reader.h"
#include "nfe/services/messages.h"
#include "nfe/services/protocol.h"

namespace zelt {

class TConsReciDFe {
 public:
  // `ANameSpace` is the whole attribute; the tag is "NFe" for an NF-e.
  TConsReciDFe(std::string_view AVersao, std::string_view ANameSpace, std::string_view AtagGrupoMsg)
      : version_(AVersao), name_space_(ANameSpace), tag_(AtagGrupoMsg) {}

  bool GerarXML();  // into the generator; true without alerts
  std::string ObterNomeArquivo() const;

  TGerador Gerador;
  TZeltTipoAmbiente tpAmb = TZeltTipoAmbiente::taProducao;
  std::string nRec;

 private:
  std::string version_, name_space_, tag_;
};

struct TProtDFeCollectionItem : ProtocolFields {
  std::string XMLprotDFe;  // as the answer has it
};
using TProtDFeCollection = TZeltObjectList<TProtDFeCollectionItem>;

class TRetConsReciDFe : public AnswerHeader {
 public:
  explicit TRetConsReciDFe(std::string_view AtagGrupoMsg = "NFe") : tagGrupoMsg(AtagGrupoMsg) {}

  bool LerXML();  // reads `Leitor.Arquivo`; false when that holds no such answer

  TLeitor Leitor;
  std::string tagGrupoMsg;
  std::string nRec;
  int cMsg = 0;
  std::string xMsg;
  TProtDFeCollection ProtDFe;  // only of a processed batch

 private:
  void ReadProtocol(ProtocolFields& protocol) const;
};

}  // namespace zelt
