// The types of event that a taxpayer can send, and how each one's detail is written.
#pragma once

#include "document/codes/services.h"
#include "document/xml/xml_writer.h"
#include "nfe/events/event.h"

namespace zelt {

// Writes what follows descEvento.
using DetailWriter = void(XmlGroup out, const TInfEvento& event);

struct EventLayout {
  TZeltTipoEvento type;
  TSchemaNFe schema;
  DetailWriter* write;  // null for the types whose detail we cannot write
  std::string_view description_id;
  bool keeps_accents = false;  // its schema spells a text with accents
};

const EventLayout* FindEventLayout(TZeltTipoEvento type);  // null for the types that only an authority issues

}  // namespace zelt
