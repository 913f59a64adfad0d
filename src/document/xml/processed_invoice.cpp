#include "document/xml/processed_invoice.h"

#include <fmt/core.h>

#include "common/date_text.h"
#include "common/files.h"
#include "common/states.h"
#include "common/text.h"
#include "common/time_zone.h"
#include "document/xml/text_reader.h"
#include "document/xml/xml_writer.h"

namespace zelt {
namespace {

constexpr char kFileNotFound[] = "Arquivo não encontrado";

void AlertNoProtocol(TGerador& generator) {
  generator.wAlerta("XR01", "PROTOCOLO/NFe", "Numero do protocolo", kAlertEmpty);
}

std::string ReadOrAlert(TGerador& generator, const std::string& path, std::string_view id, std::string_view what) {
  if (FileExists(path)) return ReadFileText(path);
  generator.wAlerta(id, what, what, kFileNotFound);
  return {};
}

std::string RawValue(std::string_view xml, const std::string& tag) {
  return ExtrairEntreMarcas(xml, "<" + tag + ">", "</" + tag + ">");
}

std::string Element(std::string_view tag, std::string_view content) {
  return fmt::format("<{0}>{1}</{0}>", tag, content);
}

std::string Protocol(std::string_view kind, std::string_view version, std::string_view id, std::string_view elements) {
  return fmt::format(R"(<prot{0} versao="{1}"><infProt Id="{2}">{3}</infProt></prot{0}>)", kind, EscapeXml(version),
                     EscapeXml(id), elements);
}

std::string ProtocolFromReceipt(TProcNFe& proc, TGerador& generator) {
  using enum TZeltTipoCampo;
  TLeitor reader;
  reader.Arquivo = ReadOrAlert(generator, proc.PathRetConsReciNFe, "XR06", "PROTOCOLO");
  for (std::size_t next = 0; !reader.rExtraiProximo(1, "protNFe", next).empty();) {
    const std::string number = reader.rCampo<tcStr>("nProt");
    if (reader.rCampo<tcStr>("chNFe") != proc.chNFe || IsBlank(number)) {
      AlertNoProtocol(generator);
      continue;
    }
    proc.nProt = number;
    generator.ListaDeAlertas.clear();
    return WithProtocolId(reader.Grupo, number);
  }
  return {};
}

void GatherTexts(TProcNFe& proc, TGerador& generator) {
  const std::string invoice = ReadOrAlert(generator, proc.PathNFe, "XR04", "NFE");
  proc.chNFe = ExtrairEntreMarcas(invoice, "Id=\"NFe", "\"");
  if (IsBlank(proc.chNFe)) generator.wAlerta("XR01", "ID/NFE", "Numero da chave da NFe", kAlertEmpty);

  const bool receipt = !proc.PathRetConsReciNFe.empty();
  const bool situation = !proc.PathRetConsSitNFe.empty();
  if (!receipt && !situation) {
    if (proc.chNFe.empty() && proc.nProt.empty()) {
      generator.wAlerta("XR06", "RECIBO/SITUAÇÃO", "RECIBO/SITUAÇÃO", kFileNotFound);
    } else {
      proc.XML_prot = ProtocolFromFields(proc, "NFe");
    }
  }
  if (receipt && !situation) proc.XML_prot = ProtocolFromReceipt(proc, generator);
  if (!receipt && situation) {
    const std::string answer = ReadOrAlert(generator, proc.PathRetConsSitNFe, "XR06", "SITUAÇÃO");
    proc.XML_prot = ProtocolFromSituation(answer, proc.Versao, "NFe");
  }
  proc.XML_NFe = invoice;
}

}  // namespace

std::string WithProtocolId(std::string_view protocol, std::string_view nProt) {
  return ReplaceAll(protocol, "<infProt>", "<infProt Id=\"ID" + EscapeXml(nProt) + "\">");
}

std::string ProtocolFromSituation(std::string_view answer, std::string_view version, const std::string& kind) {
  const bool cancelled = IsOneOf(Trim(RawValue(answer, "cStat")), "101", "151", "155");
  const std::string part = cancelled ? ExtrairEntreMarcas(answer, "<infCanc", "</infCanc>")
                                     : ExtrairEntreMarcas(answer, "<infProt", "</infProt>");
  const std::string number = RawValue(part, "nProt");
  if (IsBlank(number)) return {};

  std::string elements;
  for (const std::string& tag :
       Strings{"tpAmb", "verAplic", "ch" + kind, "dhRecbto", "nProt", "digVal", "cStat", "xMotivo", "cMsg", "xMsg"}) {
    elements += Element(tag, RawValue(IsOneOf(tag, "dhRecbto", "nProt") ? part : answer, tag));
  }
  return Protocol(kind, version, "ID" + number, elements);
}

std::string ProtocolFromFields(const TProcNFe& proc, const std::string& kind) {
  // An application's version starts with its state, or with "SV" for the shared virtual authorities.
  const std::string state = proc.verAplic.starts_with("SV") ? CodigoUFParaUF(StrToIntDef(Slice(proc.chNFe, 0, 2), 0))
                                                            : EsquerdaTexto(proc.verAplic, 2);
  const bool with_offset = kind != "NFe" || proc.Versao >= "3.10";

  std::string elements;
  const auto add = [&](std::string_view tag, std::string_view value) { elements += Element(tag, EscapeXml(value)); };
  add("tpAmb", TipoAmbienteParaTexto(proc.tpAmb));
  add("verAplic", proc.verAplic);
  add("ch" + kind, proc.chNFe);
  add("dhRecbto", DataHoraParaISO(proc.dhRecbto) + (with_offset ? ObterFusoHorario(state, proc.dhRecbto) : ""));
  add("nProt", proc.nProt);
  add("digVal", proc.digVal);
  add("cStat", std::to_string(proc.cStat));
  add("xMotivo", proc.xMotivo);
  add("cMsg", std::to_string(proc.cMsg));
  add("xMsg", proc.xMsg);
  return Protocol(kind, proc.Versao, Contains(proc.nProt, "ID") ? proc.nProt : "ID" + proc.nProt, elements);
}

bool GerarXML(TProcNFe& procNFe, TGerador& Gerador) {
  Gerador.ListaDeAlertas.clear();
  Gerador.ArquivoFormatoXML.clear();
  if (procNFe.XML_NFe.empty() && procNFe.XML_prot.empty()) GatherTexts(procNFe, Gerador);
  if (!Gerador.ListaDeAlertas.empty()) return false;

  const std::string invoice = ExtrairEntreMarcas(procNFe.XML_NFe, "<NFe xmlns", "</NFe>", true);
  if (invoice.empty()) Gerador.wAlerta("XR04", "NFE", "NFE", kAlertEmpty);
  if (!Contains(procNFe.XML_prot, "protNFe")) AlertNoProtocol(Gerador);
  if (!Gerador.ListaDeAlertas.empty()) return false;

  Gerador.wGrupo(R"(?xml version="1.0" encoding="UTF-8"?)", {}, false);
  Gerador.wGrupo(fmt::format(R"(nfeProc versao="{}" xmlns="{}")", EscapeXml(procNFe.Versao), kNFeNamespace));
  Gerador.wTexto(invoice);
  Gerador.wTexto(procNFe.XML_prot);
  Gerador.wGrupo("/nfeProc");
  return true;
}

}  // namespace zelt
