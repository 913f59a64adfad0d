/*
 * Writes the question about a batch's receipt and parses the answer to it. The request is built in
 * Gerador, whose list of alerts decides the result. The answer is read in two stages: the header
 * first, then, only for a processed batch, one item for each protocol group, which ReadProtocol
 * fills from the place where the reader stands.
 */
#include "nfe/services/receipt_messages.h"

#include <fmt/core.h>

#include "common/exceptions.h"
#include "common/text.h"

namespace zelt {

using enum TZeltTipoCampo;

bool TConsReciDFe::GerarXML() {
  // Alerts left from an earlier call would make this one return false.
  Gerador.ArquivoFormatoXML.clear();
  Gerador.ListaDeAlertas.clear();
  Gerador.wGrupo(fmt::format(R"(consReci{} {} versao="{}")", tag_, name_space_, version_));
  Gerador.wCampo(tcStr, "BP03", "tpAmb", 1, 1, 1, TipoAmbienteParaTexto(tpAmb), "Identificação do Ambiente");
  Gerador.wCampo(tcEsp, "BP04", "nRec", 15, 15, 1, nRec, "Numero do recibo");
  Gerador.wGrupo("/consReci" + tag_);
  return Gerador.ListaDeAlertas.empty();
}

std::string TConsReciDFe::ObterNomeArquivo() const { return FiltrarDigitos(nRec) + "-ped-rec.xml"; }

bool TRetConsReciDFe::LerXML() {
  // Emptied before the check below, so a text that holds no such answer leaves no protocols from
  // the last one.
  ProtDFe.Clear();
  if (Leitor.rExtrai(1, "retConsReci" + tagGrupoMsg).empty()) return false;
  versao = Leitor.rAtributo("versao");
  tpAmb = TextoParaTipoAmbiente(Leitor.rCampo<tcStr>("tpAmb"));
  verAplic = Leitor.rCampo<tcStr>("verAplic");
  nRec = Leitor.rCampo<tcStr>("nRec");
  cStat = Leitor.rCampo<tcInt>("cStat");
  xMotivo = Leitor.rCampo<tcStr>("xMotivo");
  cUF = Leitor.rCampo<tcInt>("cUF");
  cMsg = Leitor.rCampo<tcInt>("cMsg");
  xMsg = Leitor.rCampo<tcStr>("xMsg");
  // Any other status is still an answer that was read in full, only without protocols.
  if (cStat != kBatchProcessed) return true;

  bool complete = true;
  for (std::size_t next = 0; !Leitor.rExtraiProximo(1, "prot" + tagGrupoMsg, next).empty();) {
    TProtDFeCollectionItem& protocol = ProtDFe.New();
    // Taken while the reader stands at the whole group; the next extraction turns to infProt
    // inside it.
    protocol.XMLprotDFe = Leitor.Grupo;
    try {
      if (!Leitor.rExtrai(2, "infProt").empty()) ReadProtocol(protocol);
    } catch (const EConvertError&) {
      complete = false;  // one malformed time must not cost the other documents their protocols
    }
  }
  return complete;
}

void TRetConsReciDFe::ReadProtocol(ProtocolFields& protocol) const {
  protocol.Id = Leitor.rAtributo("Id=", "infProt");
  protocol.tpAmb = TextoParaTipoAmbiente(Leitor.rCampo<tcStr>("tpAmb"));
  protocol.verAplic = Leitor.rCampo<tcStr>("verAplic");
  protocol.chDFe = Leitor.rCampo<tcStr>("ch" + tagGrupoMsg);
  protocol.nProt = Leitor.rCampo<tcStr>("nProt");
  protocol.digVal = Leitor.rCampo<tcStr>("digVal");
  protocol.cStat = Leitor.rCampo<tcInt>("cStat");
  protocol.xMotivo = Leitor.rCampo<tcStr>("xMotivo");
  protocol.cMsg = Leitor.rCampo<tcInt>("cMsg");
  protocol.xMsg = Leitor.rCampo<tcStr>("xMsg");
  // Read last, so a time that fails to convert leaves the item with its key, number and status.
  protocol.dhRecbto = Leitor.rCampo<tcDatHor>("dhRecbto");
}

}  // namespace zelt
