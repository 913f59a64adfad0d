// The writers of each detEvento, for the table of layouts.
#pragma once

#include "nfe/events/event_layouts.h"

namespace zelt::event_writing {

inline constexpr int kMaxItems = 990;

// A CNPJ for 14 digits, otherwise a CPF.
void WriteTaxId(XmlGroup out, std::string_view cnpj_id, std::string_view cpf_id, std::string_view digits);
// cOrgaoAutor, tpAutor and verAplic.
void WriteAuthor(XmlGroup out, const TDetEvento& det, TqrmTipoAutor author, std::string_view version_id = "HP22");

DetailWriter WriteCorrection, WriteCancellation, WriteSubstitution;
DetailWriter WriteNothing, WriteUnknownOperation, WriteOperationNotDone;
DetailWriter WriteEpec, WriteExtension, WriteExtensionCancellation;
DetailWriter WriteDelivery, WriteDeliveryCancellation, WriteFailedDelivery, WriteFailedDeliveryCancellation;
DetailWriter WriteInterestedActor, WriteSettlement, WriteSettlementCancellation;

// Tax reform
DetailWriter WriteEventCancellation, WriteFullPayment, WriteDebitAcceptance;
DetailWriter WritePresumedCredit, WriteGoodsCredit;
DetailWriter WritePersonalUse, WriteLoss, WriteFixedAsset, WriteFuelCredit;

}  // namespace zelt::event_writing
