// The current time as a document must state it.
#pragma once

#include "common/time_zone.h"

namespace zelt {

// Now, in the zone that the settings give for the state. Unless they follow the machine, they are also put in force.
DateTime DataHoraAtualNoFuso(const TTimeZoneConf& conf, std::string_view uf);

}  // namespace zelt
