// An event, a message to the authority about an invoice that already exists, and what the authority answered to it.
#pragma once

#include "common/exceptions.h"
#include "document/model/signature.h"
#include "nfe/events/event_detail.h"

namespace zelt {

struct EventoException : EZeltException {
  using EZeltException::EZeltException;
};

class TInfEvento {
 public:
  // The authority that receives the event: the code that was set, or else the key's state.
  int cOrgao() const;
  void SetcOrgao(int code) { authority_ = code; }

  std::string DescEvento() const;                                      // as the layout wants it
  std::string TipoEvento() const;                                      // the six-digit code
  static std::string DescricaoTipoEvento(TZeltTipoEvento TipoEvento);  // for reports

  std::string id;  // set by the writer
  TZeltTipoAmbiente tpAmb = TZeltTipoAmbiente::taProducao;
  std::string CNPJ;  // or CPF, of the author; empty means the key's issuer
  std::string chNFe;
  DateTime dhEvento;
  TZeltTipoEvento tpEvento = TZeltTipoEvento::teNaoMapeado;
  int nSeqEvento = 0;
  std::string versaoEvento;  // never written: the batch's version is
  TDetEvento detEvento;

 private:
  int authority_ = 0;
};

struct TRetchNFePendCollectionItem {
  std::string ChavePend;
};
using TRetchNFePendCollection = TZeltObjectList<TRetchNFePendCollectionItem>;

struct TRetInfEvento {
  std::string Id;
  std::string NomeArquivo;  // where the processed event was stored
  TZeltTipoAmbiente tpAmb = TZeltTipoAmbiente::taProducao;
  std::string verAplic;
  int cOrgao = 0;
  int cStat = 0;
  std::string xMotivo;
  std::string chNFe;
  TZeltTipoEvento tpEvento = TZeltTipoEvento::teNaoMapeado;
  std::string xEvento;
  int nSeqEvento = 0;
  std::string CNPJDest;  // or CPF
  std::string emailDest;
  int cOrgaoAutor = 0;
  DateTime dhRegEvento;
  std::string nProt;
  TRetchNFePendCollection chNFePend;
  std::string XML;  // the answer's infEvento; for an event just registered, the whole procEventoNFe
};

struct TInfEventoCollectionItem {
  TInfEvento InfEvento;
  TSignature signature;
  TRetInfEvento RetInfEvento;
  std::string XML;  // the text that the event was read from
};
using TInfEventoCollection = TZeltObjectList<TInfEventoCollectionItem>;

}  // namespace zelt
