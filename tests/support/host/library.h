// The built library as a host sees it: loaded at run time, and known only by its header.
#pragma once

#include <functional>

#include "common/strings.h"
#include "durvo_nfe.h"
#include "platform/bytes.h"

// clang-format off
#define DURVO_EXPORTS(X) \
  X(Inicializar) X(InformarParametro) X(GetUltimoErro) X(GetRetorno) X(TesteString) X(Identificador) X(Emitente) \
  X(Destinatario) X(Retirada) X(Entrega) X(LocalRetirada) X(LocalEntrega) X(DocumentoReferenciado) X(NFRefNFe) \
  X(NFRefProd) X(XMLAutorizacao) X(NFeRespTecnico) X(Produto) X(ICMS) X(IBSCBSItem) X(ICMSUFDest) X(PIS) X(PISST) \
  X(COFINS) X(COFINSST) X(ImpostoDevol) X(NFeDetExport) X(DFeReferenciadoItem) X(TotalItem) X(Total) X(TotalICMS) \
  X(TotalIBSCBS) X(NFeRetTrib) X(Transp) X(RetTransp) X(VeicTransp) X(Reboque) X(Volumes) X(Lacre) X(Fatura) \
  X(Duplicata) X(Pagamento) X(InfoAdc) X(Exporta) X(AgroDefensivo) X(AgroGuiaTransito) X(Gerar) X(Assinar) \
  X(AssinarXML) X(Enviar) X(ConsultarNFe) X(ConsultarXMLNFe) X(ConsultarProcNFe) X(StatusServico) X(CancelarNFe) \
  X(CartaCorrecao) X(EventoNFe) X(InutilizarNumeracao) X(DistribuicaoDFe) X(RetornarDadosDFe) X(DownloadXML) \
  X(GetXML) X(GetURL) X(ImprimirNFCeESCPOS) X(SalvarDANFE) X(ImprimirDANFE)
// clang-format on

namespace zelt::test {

struct Library {
#define DURVO_MEMBER(name) decltype(&::name) name = nullptr;
  DURVO_EXPORTS(DURVO_MEMBER)
#undef DURVO_MEMBER
};

// Loads it at the first call; throws when it lacks a function.
const Library& LoadedLibrary();
// Gives up every load of it, then loads it again and brings the table above up to date.
void ReloadLibrary(const std::function<void()>& while_unloaded);
std::string LibraryPath();

std::string TextOf(DurvoText result);
// The fields of a result, empty ones included.
Strings FieldsOf(DurvoText result, std::string_view separator = "|");

// A text as a host on this system passes it, for the length of one call.
class HostText {
 public:
  explicit HostText(std::string_view text);
  operator const char*() const { return bytes_.c_str(); }

 private:
  Bytes bytes_;
};

}  // namespace zelt::test
