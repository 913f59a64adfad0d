#include "document/codes/services.h"

#include <fmt/core.h>
#include <stdexcept>
#include <utility>

namespace zelt {
namespace {

using enum TSchemaNFe;
using enum TLayOut;

constexpr std::pair<TSchemaNFe, std::string_view> kEventSchemas[] = {
    {schCancGenerico, "e110001"},
    {schEnvCCe, "e110110"},
    {schcancNFe, "e110111"},
    {schCancSubst, "e110112"},
    {schEnvEPEC, "e110140"},
    {schPedProrrog1, "e111500"},
    {schPedProrrog2, "e111501"},
    {schCanPedProrrog1, "e111502"},
    {schCanPedProrrog2, "e111503"},
    {schManifDestConfirmacao, "e210200"},
    {schManifDestCiencia, "e210210"},
    {schManifDestDesconhecimento, "e210220"},
    {schManifDestOperNaoRealizada, "e210240"},
    {schCompEntrega, "e110130"},
    {schCancCompEntrega, "e110131"},
    {schAtorInteressadoNFe, "e110150"},
    {schInsucessoEntregaNFe, "e110192"},
    {schCancInsucessoEntregaNFe, "e110193"},
    {schConcFinanceira, "e110750"},
    {schCancConcFinanceira, "e110751"},
    {schPagIntegLibCredPresAdq, "e112110"},
    {schImporALCZFM, "e112120"},
    {schPerecPerdaRouboFurtoTranspContratFornec, "e112130"},
    {schFornecNaoRealizPagAntec, "e112140"},
    {schSolicApropCredPres, "e211110"},
    {schDestItemConsPessoal, "e211120"},
    {schPerecPerdaRouboFurtoTranspContratAqu, "e211124"},
    {schAceiteDebitoApuracaoNotaCredito, "e211128"},
    {schImobilizacaoItem, "e211130"},
    {schSolicApropCredCombustivel, "e211140"},
    {schSolicApropCredBensServicos, "e211150"},
    {schManifPedTransfCredIBSSucessao, "e212110"},
    {schManifPedTransfCredCBSSucessao, "e212120"},
};

constexpr std::pair<TLayOut, TSchemaNFe> kRequestSchemas[] = {
    {LayNfeRecepcao, schNfe},
    {LayNfeRetRecepcao, schconsReciNFe},
    {LayNfeCancelamento, schcancNFe},
    {LayNfeInutilizacao, schInutNFe},
    {LayNfeConsulta, schconsSitNFe},
    {LayNfeStatusServico, schconsStatServ},
    {LayNfeCadastro, schconsCad},
    {LayNFeCCe, schenvEvento},
    {LayNFeEvento, schenvEvento},
    {LayNFeEventoAN, schenvEvento},
    {LayNFeConsNFeDest, schconsNFeDest},
    {LayNFeDownloadNFe, schdownloadNFe},
    {LayNfeAutorizacao, schNfe},
    {LayNfeRetAutorizacao, schretEnviNFe},
    {LayAdministrarCSCNFCe, schadmCscNFCe},
    {LayDistDFeInt, schdistDFeInt},
    {LayNFCeEPEC, scheventoEPEC},
};

}  // namespace

std::string_view SchemaEventoParaTexto(TSchemaNFe schema) {
  for (const auto& [event, stem] : kEventSchemas) {
    if (event == schema) return stem;
  }
  return {};
}

TSchemaNFe LayOutParaSchemaNFe(TLayOut layout) {
  for (const auto& [service, schema] : kRequestSchemas) {
    if (service == layout) return schema;
  }
  return schErro;
}

TSchemaDFe NomeSchemaParaSchemaDFe(std::string_view nome) {
  std::string_view stem = nome.substr(0, nome.find('_'));
  if (stem.starts_with("sch")) stem.remove_prefix(3);
  if (const auto schema = FromCode<TSchemaDFe>(stem)) return *schema;
  throw std::runtime_error(fmt::format("\"sch{}\" não é um valor TSchemaDFe válido.", stem));
}

}  // namespace zelt
