// What sending a batch and asking for its outcome share: both go by the first document of the collection.
#pragma once

#include "nfe/services/nfe_web_service.h"
#include "nfe/services/protocol.h"

namespace zelt {

class TNotasFiscais;

class BatchService : public TNFeWebService {
 protected:
  // The traits' layout is that of the older reception; `authorization` takes its place where that applies.
  BatchService(TZeltNFe& AOwner, TNotasFiscais& ANotasFiscais, const ServiceTraits& traits, TLayOut authorization)
      : TNFeWebService(AOwner, traits), invoices_(ANotasFiscais), authorization_layout_(authorization) {}

  TqrmVersaoDF LayoutVersion() const override;
  void DefinirURL() override;
  bool UsesAuthorization() const { return Layout == authorization_layout_; }

  // Takes the header and its reason. Only a protocol authorizes, so a header that claims to is no usable answer.
  void TakeHeader(const AnswerHeader& answer);
  bool DigestDiffers(const NotaFiscal& invoice, const ProtocolFields& protocol) const;
  // The document takes the protocol and, when that authorizes it, becomes a processed document. Nothing is stored.
  void Attach(NotaFiscal& invoice, const ProtocolFields& protocol, const std::string& protocol_text) const;

  TNotasFiscais& invoices_;

 private:
  const TLayOut authorization_layout_;
};

}  // namespace zelt
