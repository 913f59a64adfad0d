// UTC offsets, written as "-03:00": the machine's, a state's, or a fixed one.
#pragma once

#include <string>
#include <string_view>

#include "common/date_time.h"

namespace zelt {

enum class TTimeZoneModoDeteccao { tzSistema, tzQRM, tzManual };

class TTimeZoneConf {
 public:
  TTimeZoneModoDeteccao ModoDeteccao() const { return modo_; }
  void SetModoDeteccao(TTimeZoneModoDeteccao modo);

  // Holds a value only in tzManual.
  const std::string& TimeZoneStr() const { return fuso_; }
  void SetTimeZoneStr(std::string_view fuso);

 private:
  TTimeZoneModoDeteccao modo_ = TTimeZoneModoDeteccao::tzSistema;
  std::string fuso_;
};

// The settings in force. A component copies its own here before it writes or sends a document.
TTimeZoneConf& ObterTimeZoneConf();

std::string ObterFusoHorario(std::string_view uf, DateTime quando);  // by the settings in force
std::string FusoHorarioSistema();
std::string FusoHorarioUF(std::string_view uf, DateTime quando);

// Brazil's daylight-saving seasons, the last of which ended in February 2019.
bool EmHorarioDeVerao(std::string_view uf, DateTime quando);
DateTime InicioHorarioVerao(int ano);
DateTime FimHorarioVerao(int ano);
DateTime PrimeiroDomingo(int ano, int mes);
DateTime TerceiroDomingo(int ano, int mes);
DateTime DataCarnaval(int ano);
DateTime DataPascoa(int ano);

// The offset is only written, never applied to the value.
std::string DataHoraComFusoUF(std::string_view uf, DateTime valor);
std::string DataHoraComFusoCodigoUF(int codigo_uf, DateTime valor);

bool EhFusoHorario(std::string_view texto);
bool TemFusoHorario(std::string_view texto);
std::string RemoverFusoHorario(std::string_view texto);
int FusoHorarioEmMinutos(std::string_view texto);  // the minutes to add to reach UTC; -1 without an offset

// No date means now, and an empty offset the machine's. An invalid offset gives no date.
DateTime ConverterFusoHorario(std::string_view fuso, bool de_utc, DateTime valor);
DateTime DataHoraParaUTC(std::string_view fuso, DateTime valor);

}  // namespace zelt
