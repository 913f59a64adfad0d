/*
 * Maps a type of event to its schema, the writer of its detail, the id of its description and its
 * treatment of accents. The data is one constant table, and FindEventLayout walks it from the top.
 * A caller has two things to check: that a layout was found, and that its writer is not null,
 * since some types have a schema here but no writer.
 */
#include "nfe/events/event_layouts.h"

#include "nfe/events/detail_writers.h"

namespace zelt {
namespace {

using namespace event_writing;
using enum TZeltTipoEvento;
using enum TSchemaNFe;

// Gives the last column of the table a readable name; rows that leave it out get false from the
// default in EventLayout.
constexpr bool kAccents = true;

// Keep one row for each type, because the search stops at the first match and a second row would
// not be reached. WriteNothing and nullptr are not the same: the first can be called like the
// other writers, while a call through the second is undefined behaviour. The description id is
// HP19 or P19 and does not follow from the other columns, so a new row has to state it.
constexpr EventLayout kLayouts[] = {
    {teCCe, schEnvCCe, WriteCorrection, "HP19"},
    {teCancelamento, schcancNFe, WriteCancellation, "HP19"},
    {teCancSubst, schCancSubst, WriteSubstitution, "HP19"},
    {teManifDestConfirmacao, schManifDestConfirmacao, WriteNothing, "HP19"},
    {teManifDestCiencia, schManifDestCiencia, WriteNothing, "HP19"},
    {teManifDestDesconhecimento, schManifDestDesconhecimento, WriteUnknownOperation, "HP19"},
    {teManifDestOperNaoRealizada, schManifDestOperNaoRealizada, WriteOperationNotDone, "HP19"},
    {teEPECNFe, schEnvEPEC, WriteEpec, "HP19"},
    {tePedProrrog1, schPedProrrog1, WriteExtension, "HP19"},
    {tePedProrrog2, schPedProrrog2, WriteExtension, "HP19"},
    {teCanPedProrrog1, schCanPedProrrog1, WriteExtensionCancellation, "HP19"},
    {teCanPedProrrog2, schCanPedProrrog2, WriteExtensionCancellation, "HP19"},
    {teComprEntregaNFe, schCompEntrega, WriteDelivery, "HP19"},
    {teCancComprEntregaNFe, schCancCompEntrega, WriteDeliveryCancellation, "HP19"},
    {teAtorInteressadoNFe, schAtorInteressadoNFe, WriteInterestedActor, "HP19", kAccents},
    {teInsucessoEntregaNFe, schInsucessoEntregaNFe, WriteFailedDelivery, "HP19"},
    {teCancInsucessoEntregaNFe, schCancInsucessoEntregaNFe, WriteFailedDeliveryCancellation, "HP19"},
    {teConcFinanceira, schConcFinanceira, WriteSettlement, "P19"},
    {teCancConcFinanceira, schCancConcFinanceira, WriteSettlementCancellation, "P19", kAccents},
    {teCancGenerico, schCancGenerico, WriteEventCancellation, "HP19"},
    {tePagIntegLibCredPresAdq, schPagIntegLibCredPresAdq, WriteFullPayment, "P19", kAccents},
    {teImporALCZFM, schImporALCZFM, nullptr, "P19", kAccents},
    {tePerecPerdaRouboFurtoTranspContratFornec, schPerecPerdaRouboFurtoTranspContratFornec, nullptr, "P19", kAccents},
    {teFornecNaoRealizPagAntec, schFornecNaoRealizPagAntec, nullptr, "P19", kAccents},
    {teSolicApropCredPres, schSolicApropCredPres, WritePresumedCredit, "P19", kAccents},
    {teDestItemConsPessoal, schDestItemConsPessoal, WritePersonalUse, "P19", kAccents},
    {tePerecPerdaRouboFurtoTranspContratAqu, schPerecPerdaRouboFurtoTranspContratAqu, WriteLoss, "P19", kAccents},
    {teAceiteDebitoApuracaoNotaCredito, schAceiteDebitoApuracaoNotaCredito, WriteDebitAcceptance, "P19", kAccents},
    {teImobilizacaoItem, schImobilizacaoItem, WriteFixedAsset, "P19", kAccents},
    {teSolicApropCredCombustivel, schSolicApropCredCombustivel, WriteFuelCredit, "P19", kAccents},
    {teSolicApropCredBensServicos, schSolicApropCredBensServicos, WriteGoodsCredit, "P19", kAccents},
    {teManifPedTransfCredIBSSucessao, schManifPedTransfCredIBSSucessao, nullptr, "P19"},
    {teManifPedTransfCredCBSSucessao, schManifPedTransfCredCBSSucessao, nullptr, "P19"},
};

}  // namespace

// The result points into the constant table, so it stays valid for the whole run and the caller
// must not free it.
const EventLayout* FindEventLayout(TZeltTipoEvento type) {
  for (const EventLayout& layout : kLayouts) {
    if (layout.type == type) return &layout;
  }
  return nullptr;
}

}  // namespace zelt
