#include "common/document_time.h"

#include "common/date_text.h"

namespace zelt {

DateTime DataHoraAtualNoFuso(const TTimeZoneConf& conf, std::string_view uf) {
  const DateTime now = DateTime::Now();
  if (conf.ModoDeteccao() == TTimeZoneModoDeteccao::tzSistema) return now;
  ObterTimeZoneConf() = conf;
  const int minutes_to_utc = FusoHorarioEmMinutos(DataHoraParaISO(now) + ObterFusoHorario(uf, now));
  return DataHoraParaUTC(FusoHorarioSistema(), now) - std::chrono::minutes(minutes_to_utc);
}

}  // namespace zelt
