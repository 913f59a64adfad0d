#include "nfe/services/voiding_messages.h"

#include <fmt/core.h>

#include "common/files.h"
#include "common/numbers.h"
#include "common/text.h"
#include "common/validator.h"
#include "document/xml/xml_document.h"
#include "formats/xml/fields.h"

namespace zelt {
namespace {

using xml_reading::ReadAnyNs;

constexpr int kMatoGrosso = 51;

std::string NumberElement(std::string_view tag, int value) { return TextElement(tag, std::to_string(value)); }

// A request's infInut has the same elements as an answer's, so one routine reads both.
void ReadVoiding(TZeltXmlNode info, TRetInutNFe& voiding) {
  voiding.ReadHeader(info);
  voiding.Id = ObterConteudoAtributo(info.Attribute("Id"));
  voiding.CNPJ = ObterCNPJCPFNo(info);
  ReadAnyNs(info, {{"ano", voiding.ano},
                   {"mod", voiding.Modelo},
                   {"serie", voiding.Serie},
                   {"nNFIni", voiding.nNFIni},
                   {"nNFFin", voiding.nNFFin},
                   {"nProt", voiding.nProt},
                   {"xJust", voiding.xJust},
                   {"dhRecbto", voiding.dhRecbto}});
}

}  // namespace

void TRetInutNFe::Read(TZeltXmlNode root) {
  const TZeltXmlNode nested = root.FindAnyNs("retInutNFe");
  ReadVoiding((nested ? nested : root).FindAnyNs("infInut"), *this);
  versao = ObterConteudoAtributo(root.Attribute("versao"));
}

std::string TinutNFe::GerarXML() {
  const std::string digits = FiltrarDigitos(CNPJ);
  const bool is_person = cUF == kMatoGrosso && digits.size() == kCpfLength;
  ID = "ID" + DigitosComZeros(cUF, 2) + DigitosComZeros(ano, 4).substr(2) + (is_person ? "000" : "") + digits +
       DigitosComZeros(modelo, 2) + DigitosComZeros(serie, 3) + DigitosComZeros(nNFIni, 9) + DigitosComZeros(nNFFin, 9);
  if (ano > 2000) ano -= 2000;

  const std::string fields = TextElement("tpAmb", TipoAmbienteParaTexto(tpAmb)) + TextElement("xServ", "INUTILIZAR") +
                             NumberElement("cUF", cUF) + TextElement("ano", fmt::format("{:02}", ano)) +
                             TextElement(is_person ? "CPF" : "CNPJ", digits) + NumberElement("mod", modelo) +
                             NumberElement("serie", serie) + NumberElement("nNFIni", nNFIni) +
                             NumberElement("nNFFin", nNFFin) + TextElement("xJust", xJust);
  return RootElement("inutNFe", Versao, fmt::format(R"(<infInut Id="{}">{}</infInut>)", ID, fields));
}

std::string TinutNFe::ObterNomeArquivo() const { return FiltrarDigitos(ID) + "-ped-inu.xml"; }

bool TinutNFe::LerXML(const std::string& CaminhoArquivo) { return LerXMLFromString(ReadFileText(CaminhoArquivo)); }

bool TinutNFe::LerXMLFromString(const std::string& AXML) {
  TRetInutNFe request;
  try {
    TZeltXmlDocument document;
    document.LoadFromXml(AXML);
    TZeltXmlNode element = document.Root();
    XML = AXML;
    if (SameText(element.LocalName(), "ProcInutNFe")) {
      Versao = ObterConteudoAtributo(element.Attribute("versao"));
      element = element.FindAnyNs("inutNFe");
    }
    ReadVoiding(element.FindAnyNs("infInut"), request);
    LerSignatureNo(element.Find("Signature"), signature);
  } catch (const std::exception&) {
    return false;
  }
  ID = request.Id;
  tpAmb = request.tpAmb;
  cUF = request.cUF;
  ano = request.ano;
  CNPJ = request.CNPJ;
  modelo = request.Modelo;
  serie = request.Serie;
  nNFIni = request.nNFIni;
  nNFFin = request.nNFFin;
  xJust = request.xJust;

  TRetInutNFe answer;
  answer.XmlRetorno = AXML;
  if (!answer.LerXml()) return true;
  if (ID.empty()) {
    ID = answer.Id;
    tpAmb = answer.tpAmb;
  }
  if (answer.xJust.empty()) answer.xJust = xJust;
  RetInutNFe = answer;
  return true;
}

}  // namespace zelt
