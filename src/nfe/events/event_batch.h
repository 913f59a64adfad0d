// A batch of events: written as the request envEvento, and read from XML, INI or JSON.
#pragma once

#include "document/xml/xml_writer.h"
#include "nfe/events/event.h"

namespace zelt {

inline constexpr int kMaxEvents = 20;  // in one batch

class TEventoNFe : public XmlWriterWith<> {
 public:
  // Fills XmlEnvio and each event's `id`. Bad data only draws alerts, so the result is always true.
  bool GerarXml() override;

  using TZeltXmlWriter::ObterNomeArquivo;
  std::string ObterNomeArquivo(TZeltTipoEvento tpEvento) const;  // throws EventoException for a type without one

  // These add one event, an empty one when the text cannot be read.
  bool LerXML(const std::string& CaminhoArquivo);
  bool LerXMLFromString(std::string_view AXML);
  // These replace the events, and take a text or the name of a file. With `CCe` every event is a correction letter.
  bool LerFromIni(const std::string& AIniString, bool CCe);
  bool LerFromJSON(const std::string& AJSONString);

  std::int64_t idLote = 0;
  TInfEventoCollection Evento;
  std::string Versao;
  std::string XmlEnvio;
};

}  // namespace zelt
