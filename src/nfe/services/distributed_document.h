// A document that the distribution service hands out: an invoice or an event, in summary or whole.
#pragma once

#include <string>

#include "common/amount.h"
#include "common/date_time.h"
#include "common/object_list.h"
#include "document/codes/events.h"
#include "document/codes/identification.h"
#include "document/codes/services.h"
#include "document/codes/transport.h"
#include "platform/bytes.h"

namespace zelt {

// Filled from a summary and from a whole invoice alike.
struct TresDFe {
  std::string chDFe, CNPJCPF, xNome, IE;
  DateTime dhEmi;
  TTipoNFe tpNF = TTipoNFe::tnEntrada;
  Amount vNF;
  std::string digVal;
  DateTime dhRecbto;
  std::string nProt;
  TSituacaoDFe cSitDFe = TSituacaoDFe::snAutorizado;
};

// What an event, its summary and its registration all say.
struct DistributedEvent {
  int cOrgao = 0;
  std::string chDFe;
  TZeltTipoEvento tpEvento = TZeltTipoEvento::teNaoMapeado;
  int nSeqEvento = 0;
};

struct TresEvento : DistributedEvent {
  std::string CNPJCPF;
  DateTime dhEvento;
  std::string xEvento;
  DateTime dhRecbto;
  std::string nProt;
};

struct TDetEventoCTe {
  std::string chCTe;
  TModal modal = TModal::mdRodoviario;
  DateTime dhEmi;
  std::string nProt;
  DateTime dhRecbto;
};

struct TDetEventoEmit {
  std::string CNPJ, IE, xNome;
};

struct EndorsedExportItem {
  DateTime dhEmbarque, dhAverbacao;
  std::string nDue;
  int nItem = 0;
  int nItemDue = 0;
  double qItem = 0;
  int motAlteracao = 0;
};

struct TprocEvento_DetEvento {
  std::string versao, descEvento, nProt, xJust, xCorrecao;
  int tpAutor = 0;
  std::string verAplic;
  TDetEventoCTe CTe;
  TDetEventoEmit emit;
  TZeltObjectList<EndorsedExportItem> itensAverbados;
};

struct TprocEvento_RetInfEvento : DistributedEvent {
  std::string Id;
  TZeltTipoAmbiente tpAmb = TZeltTipoAmbiente::taProducao;
  std::string verAplic;
  int cStat = 0;
  std::string xMotivo, xEvento, CNPJDest, emailDest;
  int cOrgaoAutor = 0;
  DateTime dhRegEvento;
  std::string nProt;
};

struct TprocEvento : DistributedEvent {
  std::string Id;
  TZeltTipoAmbiente tpAmb = TZeltTipoAmbiente::taProducao;
  std::string CNPJ;
  DateTime dhEvento;
  std::string verEvento;
  TprocEvento_DetEvento detEvento;
  TprocEvento_RetInfEvento RetinfEvento;
};

struct TdocZipCollectionItem {
  std::string NSU;
  TSchemaDFe schema = TSchemaDFe::schresNFe;
  std::string InfZip;  // Base64, as it came
  std::string XML;     // empty for a document that is damaged or of an unknown kind
  std::string NomeArq;
  TresDFe resDFe;
  TresEvento resEvento;
  TprocEvento procEvento;
};
using TdocZipCollection = TZeltObjectList<TdocZipCollectionItem>;

// Fills the item's XML and the part that the root element calls for. `tpDFe` is "NFe", "CTe"... Throws when the
// document cannot be read.
void LerDocumentoDecodificado(BytesView documento, const std::string& tpDFe, TdocZipCollectionItem& item);

}  // namespace zelt
