// The codes that hosts pass. These tables are not the model's: they take other spellings, know fewer codes, and some
// have a value for every other one. Without that, an unknown code throws EConvertError, naming the argument.
#pragma once

#include "document/codes/events.h"
#include "document/codes/icms.h"
#include "document/codes/identification.h"
#include "document/codes/payment.h"
#include "document/codes/products.h"
#include "document/codes/tax_reform.h"
#include "document/codes/taxes.h"
#include "document/codes/transport.h"
#include "printing/pos/pos_types.h"

namespace zelt::api {

TqrmIndicadorPagamento LerIndPag(int code);
TTipoNFe LerTipoNFe(int code);
TZeltTipoEmissao LerTipoEmissao(int code);
TZeltTipoAmbiente LerTipoAmbiente(int code);
TqrmFinalidadeNFe LerFinalidadeNFe(int code);
TtpNFCredito LerTpNFCredito(int code, int finNFe);
TtpNFDebito LerTpNFDebito(int code, int finNFe);
TZeltTipoImpressao LerTipoImpressao(int code);
TqrmConsumidorFinal LerConsumidorFinal(int code);
TqrmDestinoOperacao LerDestinoOperacao(int code);
TqrmPresencaComprador LerPresencaComprador(int code);
TindIntermed LerIndIntermed(int code);
TqrmIndicadorTotal LerIndTot(int code);
TqrmMotivoDesoneracaoICMS LerMotDesICMS(int code);
TqrmModalidadeFrete LerModFrete(int code);
// One argument feeds both, so neither throws.
std::optional<TqrmDeterminacaoBaseIcms> LerModBC(int code);
std::optional<TqrmDeterminacaoBaseIcmsST> LerModBCST(int code);

TqrmCRT LerCRT(std::string_view code);
TCSOSNIcms LerCSOSN(std::string_view code);
TCSTIcms LerCSTIcms(std::string_view code);
TOrigemMercadoria LerOrigem(std::string_view code);
TCSTIBSCBS LerCSTIBSCBS(std::string_view code);
inline constexpr auto& LerCSTPis = TextoParaCSTPis;
inline constexpr auto& LerCSTCofins = TextoParaCSTCofins;
inline constexpr auto& LerIndIEDest = TextoParaIndIEDest;
TqrmFormaPagamento LerFormaPagamento(std::string_view code);
TqrmBandeiraCartao LerBandeira(std::string_view code);
TtpIntegra LerTpIntegra(std::string_view code);
TtpGuia LerTpGuia(std::string_view code);

TZeltTipoEvento LerTipoEvento(std::string_view name);
TZeltPosPrinterModelo LerModeloImpressora(std::string_view name);
TZeltPosPaginaCodigo LerPaginaCodigo(std::string_view name);

}  // namespace zelt::api
