/*
 * Looks up a taxpayer by one identifier in a state's register and reads the registrations found.
 * The setters keep at most one of the three identifiers filled, and TConsCad turns it and the
 * state into the request. The answer is parsed by TRetConsCad and stays in RetConsCad, from which
 * the service takes its status and time. One state needs a different envelope, so the element
 * around the body is changed before the call and put back after it.
 */
#include "nfe/services/register_service.h"

#include "common/date_text.h"
#include "common/states.h"
#include "common/text.h"
#include "formats/xml/fields.h"

namespace zelt {
namespace {

using xml_reading::ReadAnyNs;

constexpr ServiceTraits kTraits{"TNFeConsultaCadastro", TStatusZeltNFe::stNFeCadastro, TLayOut::LayNfeCadastro,
                                "ped-cad", "cad"};

// Authorities drop a number's leading zeros. A missing number stays empty.
std::string PaddedNumber(TZeltXmlNode node, int width) {
  const std::string number = NodeText(node);
  // With width 11, "12345" becomes "00000012345". A number that is already long enough is returned
  // as it is, never cut.
  return number.empty() || TamanhoTexto(number) >= width ? number : CompletarEsquerda(number, width, '0');
}

// A template because the answer itself and each registration carry these four fields without
// sharing a base for them.
template <class Taxpayer>
void ReadIdentity(TZeltXmlNode node, Taxpayer& taxpayer) {
  taxpayer.UF = NodeText(node.FindAnyNs("UF"));
  taxpayer.IE = NodeText(node.FindAnyNs("IE"));
  taxpayer.CNPJ = PaddedNumber(node.FindAnyNs("CNPJ"), 14);
  taxpayer.CPF = PaddedNumber(node.FindAnyNs("CPF"), 11);
}

void ReadRegistration(TZeltXmlNode node, TInfCadCollectionItem& item) {
  ReadIdentity(node, item);
  ReadAnyNs(node, {{"cSit", item.cSit},
                   {"indCredNFe", item.indCredNFe},
                   {"indCredCTe", item.indCredCTe},
                   {"xNome", item.xNome},
                   {"xFant", item.xFant},
                   {"xRegApur", item.xRegApur},
                   {"CNAE", item.CNAE},
                   {"dIniAtiv", item.dIniAtiv},
                   {"dUltSit", item.dUltSit},
                   {"dBaixa", item.dBaixa},
                   {"IEUnica", item.IEUnica},
                   {"IEAtual", item.IEAtual}});
  // The address has an element of its own, though the item holds its fields beside the others.
  ReadAnyNs(node.FindAnyNs("ender"), {{"xLgr", item.xLgr},
                                      {"nro", item.nro},
                                      {"xCpl", item.xCpl},
                                      {"xBairro", item.xBairro},
                                      {"cMun", item.cMun},
                                      {"xMun", item.xMun},
                                      {"CEP", item.CEP}});
}

}  // namespace

std::string TConsCad::GerarXML() const {
  // The order decides when several are set: IE before CNPJ before CPF. CPF is also the fallback
  // when none is set. The service's setters leave no more than one filled, so this matters to code
  // that fills the struct itself.
  const std::string identifier = !IE.empty()     ? TextElement("IE", IE)
                                 : !CNPJ.empty() ? TextElement("CNPJ", CNPJ)
                                                 : TextElement("CPF", CPF);
  return RootElement(
      "ConsCad", Versao,
      "<infCons>" + TextElement("xServ", "CONS-CAD") + TextElement("UF", UF) + identifier + "</infCons>");
}

void TRetConsCad::Read(TZeltXmlNode root) {
  const TZeltXmlNode info = root.FindAnyNs("infCons");
  // The header fields lie inside infCons, while the version is an attribute of the root.
  ReadHeader(info);
  versao = ObterConteudoAtributo(root.Attribute("versao"));
  ReadIdentity(info, *this);
  dhCons = NodeDateTime(info.FindAnyNs("dhCons"));
  // Without this, an object used for a second answer would add its registrations to the old ones.
  InfCad.Clear();
  for (const TZeltXmlNode node : info.FindAllAnyNs("infCad")) ReadRegistration(node, InfCad.New());
}

TNFeConsultaCadastro::TNFeConsultaCadastro(TZeltNFe& AOwner) : TNFeWebService(AOwner, kTraits) {
  TNFeConsultaCadastro::Clear();
}

// Only results are reset. UF and the three identifiers stay, so a search may be set up before the
// call clears the last outcome.
void TNFeConsultaCadastro::Clear() {
  TNFeWebService::Clear();
  DhCons = {};
  RetConsCad = {};
}

void TNFeConsultaCadastro::Identify(std::string& identifier, std::string_view value) {
  std::string copy(value);  // it may be one of the three
  // An empty value leaves the other two alone and empties only its own field: with a CNPJ set,
  // SetIE("") keeps it, while SetCNPJ("") removes it.
  if (!copy.empty()) ie_ = cnpj_ = cpf_ = "";
  identifier = std::move(copy);
}

// Mato Grosso wants one more element around the request.
bool TNFeConsultaCadastro::WrapsRequest() const { return IsLayout4() && SameText(UF, "MT"); }

void TNFeConsultaCadastro::PrepararServico() {
  TNFeWebService::PrepararServico();
  // Has to run before EncerrarServico, which puts this value back without checking that one was
  // saved.
  saved_body_element_ = BodyElement;
  if (WrapsRequest()) BodyElement = "consultaCadastro";
}

void TNFeConsultaCadastro::EncerrarServico() {
  BodyElement = saved_body_element_;
  TNFeWebService::EncerrarServico();
}

void TNFeConsultaCadastro::DefinirURL() {
  // The configured state is written into UF, so the methods that run after this one name the same
  // state. It also stays for later calls, even if the configuration changes.
  if (UF.empty()) UF = config_.WebServices.UF();
  LookUpAddress(config_.Geral.ModeloDF, UF, config_.WebServices.Ambiente, VersaoDFParaNumero(LayoutVersion()));
}

void TNFeConsultaCadastro::DefinirServicoEAction() {
  if (IsLayout4()) return DefaultServiceAndAction("CadConsultaCadastro4", "/consultaCadastro");
  SetServiceAndAction("CadConsultaCadastro2");
}

void TNFeConsultaCadastro::DefinirDadosMsg() {
  DadosMsg = TConsCad{UF, ie_, cnpj_, cpf_, VersaoServico}.GerarXML();
  // Belongs with the BodyElement set in PrepararServico: consultaCadastro is then the outer
  // element and nfeDadosMsg the one inside it. Both places ask WrapsRequest, so they must keep the
  // same condition.
  if (WrapsRequest()) DadosMsg = "<nfeDadosMsg>" + DadosMsg + "</nfeDadosMsg>";
}

void TNFeConsultaCadastro::PreencherParamsIntegrador() {
  TNFeWebService::PreencherParamsIntegrador();
  SetIntegratorMethod("CadConsultaCadastro2Soap12");
}

std::string TNFeConsultaCadastro::MontarUFCabecalho() const {
  // The header carries the state's numeric code, not the letters held in UF.
  return TextElement("cUF", std::to_string(UFParaCodigoUF(UF)));
}

bool TNFeConsultaCadastro::TratarResposta() {
  TakeAnswer({"consultaCadastroResult", "consultaCadastro2Result", "nfeResultMsg", "consultaCadastro4Result"});
  if (!ReadAnswer(RetConsCad)) {
    RetConsCad = {};  // half a list of registrations would mislead
    return false;
  }
  SetHeader(RetConsCad);
  tpAmb = config_.WebServices.Ambiente;  // this answer names none
  DhCons = RetConsCad.dhCons;
  Msg = xMotivo;
  // Any other status gives false, but the header, the time and Msg have been taken by then and can
  // still be read.
  return IsOneOf(cStat, 111, 112);
}

std::string TNFeConsultaCadastro::DescreverRetorno() const {
  // Reads RetConsCad and not the service's own fields, so after an answer that could not be read
  // the log shows the emptied values.
  return LogLines({{"Versão Layout", RetConsCad.versao},
                   {"Versão Aplicativo", RetConsCad.verAplic},
                   {"Status Código", std::to_string(RetConsCad.cStat)},
                   {"Status Descrição", RetConsCad.xMotivo},
                   {"UF", CodigoUFParaUF(RetConsCad.cUF)},
                   {"Consulta", FormatarDataHora(RetConsCad.dhCons)}});
}

}  // namespace zelt
