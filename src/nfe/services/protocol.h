// An authorization protocol as an answer brings it, and its way into the document that it is about.
#pragma once

#include "document/model/protocol.h"
#include "document/xml/xml_node.h"

namespace zelt {

class NotaFiscal;
class TConfiguracoesNFe;
class TZeltNFe;

// The statuses of a batch as a whole.
inline constexpr int kBatchReceived = 103;
inline constexpr int kBatchProcessed = 104;
inline constexpr int kBatchInProcess = 105;

struct ProtocolFields {
  // From an infProt element, in any namespace. A null one changes nothing.
  void ReadProtocol(TZeltXmlNode infProt, std::string_view tagDFe = "NFe");
  void CopyTo(TProcNFe& target) const;  // all but Id
  // Status 100 or 150, with a protocol number.
  bool Authorizes() const;

  std::string Id;
  TZeltTipoAmbiente tpAmb = TZeltTipoAmbiente::taProducao;
  std::string verAplic;
  std::string chDFe;
  DateTime dhRecbto;
  std::string nProt;
  std::string digVal;
  int cStat = 0;
  std::string xMotivo;
  int cMsg = 0;
  std::string xMsg;
};

[[noreturn]] void ThrowDigestMismatch(const NotaFiscal& invoice);

// The document's text becomes an nfeProc of its NFe element, byte for byte, and the protNFe text. When that text cannot
// stand alone, one written from the document's procNFe takes its place. Throws EZeltNFeException, and changes nothing,
// when the document has no NFe element.
void JoinProtocol(NotaFiscal& invoice, std::string_view protNFe, std::string_view version);

// Writes the text over the document's own file, when there is one, and under its default name.
void StoreProcessed(TZeltNFe& component, NotaFiscal& invoice);

}  // namespace zelt
