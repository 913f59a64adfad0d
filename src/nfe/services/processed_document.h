// Builds the processed form of any kind of document: the document and its protocol inside one wrapper.
#pragma once

#include "nfe/services/protocol.h"

namespace zelt {

struct ProcessedParts : ProtocolFields {
  std::string PathDFe;
  std::string PathRetConsReciDFe;
  std::string PathRetConsSitDFe;
  std::string XML_DFe;
  std::string XML_prot;
};

class TProcDFe : public ProcessedParts {
 public:
  // `ANameSpace` is the whole attribute; for an NF-e the tags are "nfeProc" and "NFe".
  TProcDFe(std::string_view AVersao, std::string_view ANameSpace, std::string_view AtagGrupo, std::string_view AtagDFe)
      : version_(AVersao), name_space_(ANameSpace), group_tag_(AtagGrupo), document_tag_(AtagDFe) {}

  // Version, namespace and tags stay this object's.
  void Assign(const ProcessedParts& Source) { ProcessedParts::operator=(Source); }

  // Joins XML_DFe and XML_prot. When both are empty they are first filled from the file PathDFe and from a receipt
  // answer, a situation answer or, with neither, the fields. Empty when either part is missing; a missing file throws.
  std::string GerarXML();

 private:
  void GatherTexts();
  std::string ProtocolFromReceipt();

  std::string version_, name_space_, group_tag_, document_tag_;
};

}  // namespace zelt
