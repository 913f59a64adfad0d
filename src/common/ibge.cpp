/*
 * Answers searches for cities and states from lists in memory, filled on demand from a cache and
 * then from the web service. A search loads what it needs through ObterCidades, which first calls
 * ObterUFs; that reads the cache once and fetches the states if it is short. Matches are copied
 * into Cidades and EndSearch reports them. CidadesCarregadas on each state records whose cities
 * are already in ListaCidades, so it must be set only after they have arrived. Newly fetched
 * cities and their statistics are written back by SalvarCache.
 */
#include "common/ibge.h"

#include <fmt/core.h>

#include "common/compression.h"
#include "common/encoding.h"
#include "common/files.h"
#include "common/numbers.h"
#include "platform/clock.h"
#include "platform/file_system.h"

namespace zelt {
namespace {

// A list with fewer states counts as incomplete and is fetched again.
constexpr int kStateCount = 27;
// City codes per statistics request, which keeps the address short.
constexpr std::size_t kStatisticsBatch = 25;

std::string StatisticsPath(std::string_view indicators, std::string_view places) {
  return fmt::format("/api/v1/pesquisas/indicadores/{}/resultados/{}", indicators, places);
}

// An empty list is no answer to replace a table with, or to mark a state as known.
template <class List>
void RequireItems(const List& list, std::string_view table) {
  if (list.Empty()) throw EZeltIBGEException(fmt::format("Tabelas de {} não está na memória", table));
}

Bytes FileForm(const Strings& lines) { return TextoParaAnsi(JoinLines(lines)); }

}  // namespace

int TZeltIBGE::BuscarPorCodigo(int ACodMun) {
  Cidades.Clear();
  if (ACodMun == 0) throw EZeltIBGEException("Código do Município deve ser informado");
  // The first two digits of a city code are its state, so 3550308 loads state 35. A prefix that is
  // no state throws there; an unknown city within a valid state just gives 0.
  ObterCidades(StrToInt(std::to_string(ACodMun).substr(0, 2)));
  if (const int index = ListaCidades.Find(ACodMun, true); index >= 0) Cidades.Copy(ListaCidades[index]);
  return EndSearch();
}

int TZeltIBGE::BuscarPorcUF(int AcUF) {
  Cidades.Clear();
  for (const TZeltIBGECidade* city : CitiesOf(AcUF)) Cidades.Copy(*city);
  return EndSearch();
}

int TZeltIBGE::BuscarPorUF(std::string_view AUF) { return BuscarPorcUF(UFToCodUF(TrimView(AUF))); }

int TZeltIBGE::BuscarPorNome(std::string_view ACidade, std::string_view AUF, bool Exata) {
  Cidades.Clear();
  if (IsBlank(ACidade)) throw EZeltIBGEException("Nome do Município deve ser informado");
  // Zero stands for any state, and then the cities of the whole country are loaded.
  const int state = IsBlank(AUF) ? 0 : UFToCodUF(TrimView(AUF));
  if (state < 0) throw EZeltIBGEException(fmt::format("UF {} não encontrada", AUF));
  IsBlank(AUF) ? ObterCidades() : ObterCidades(state);

  const std::string key = MunicipioSearchKey(ACidade, ignore_case_and_accents_);
  // Relies on Find giving the first match and on equal or like-prefixed keys standing together, so
  // the first mismatch ends the search.
  for (int i = ListaCidades.Find(key, Exata); i >= 0 && i < ListaCidades.Count(); ++i) {
    const TZeltIBGECidade& city = ListaCidades[i];
    if (Exata ? city.MunicipioIdx != key : !city.MunicipioIdx.starts_with(key)) break;
    // Skips rather than stops, since a city of the same name in the wanted state may come next.
    if (state != 0 && city.CodUF != state) continue;
    Cidades.Copy(city);
    if (Exata) break;
  }
  return EndSearch();
}

int TZeltIBGE::EndSearch() {
  // Called for an empty result too, and before the count is taken.
  if (OnBuscaEfetuada) OnBuscaEfetuada(*this);
  return Cidades.Count();
}

std::vector<const TZeltIBGECidade*> TZeltIBGE::CitiesOf(int state_code) {
  // Loading and sorting come before the pointers are taken, because both change ListaCidades. Use
  // the pointers before the list is next loaded or reordered.
  ObterCidades(state_code);
  ListaCidades.SortByCodMunicipio();
  std::vector<const TZeltIBGECidade*> cities;
  for (const TZeltIBGECidade& city : ListaCidades) {
    if (city.CodUF == state_code) cities.push_back(&city);
  }
  return cities;
}

int TZeltIBGE::UFToCodUF(std::string_view AUF) {
  if (ListaUFs.Empty()) ObterUFs();
  return ListaUFs.UFToCodUF(AUF);
}

void TZeltIBGE::ObterUFs() {
  if (!cache_read_) CarregarCache();
  // A cache holds only the states whose cities were saved, so it may well be short.
  if (ListaUFs.Count() >= kStateCount) return;
  TZeltIBGEUFs states;
  states.AddFromJSonStr(ConsultarURL("/api/v1/localidades/estados/"));
  RequireItems(states, "UF");
  for (TZeltIBGEUF& state : states) {
    const int known = ListaUFs.Find(state.UF);
    // The cities already in memory stay there, so the new list must inherit the flags or those
    // cities would be fetched and added twice.
    state.CidadesCarregadas = known >= 0 && ListaUFs[known].CidadesCarregadas;
  }
  ListaUFs = std::move(states);
}

TZeltIBGECidades TZeltIBGE::FetchCities(const std::string& path) {
  HTTPGet(BaseURL + path);
  TZeltIBGECidades cities;
  cities.AddFromJSonStr(LerRespostaTexto(), ignore_case_and_accents_);
  RequireItems(cities, "Cidades");
  return cities;
}

void TZeltIBGE::ObterCidades() {
  ObterUFs();
  if (std::all_of(ListaUFs.begin(), ListaUFs.end(), [](const TZeltIBGEUF& uf) { return uf.CidadesCarregadas; })) return;
  // If the fetch throws, the list and the flags stay as they were.
  ListaCidades = FetchCities("/api/v1/localidades/municipios");
  for (TZeltIBGEUF& state : ListaUFs) state.CidadesCarregadas = true;
  SalvarCache();
}

void TZeltIBGE::ObterCidades(int ACodUF) {
  ObterUFs();
  const int index = ListaUFs.Find(ACodUF);
  if (index < 0) throw EZeltIBGEException(fmt::format("Código da UF: {} inválido", ACodUF));
  TZeltIBGEUF& state = ListaUFs[index];
  // Without this test a second call would append the same cities again.
  if (state.CidadesCarregadas) return;
  // The code is padded to two digits.
  const std::string path = fmt::format("/api/v1/localidades/estados/{}/municipios", InteiroComZeros(ACodUF, 2));
  for (TZeltIBGECidade& city : FetchCities(path)) ListaCidades.New(std::move(city));
  state.CidadesCarregadas = true;
  SalvarCache();
}

void TZeltIBGE::ObterCidades(std::string_view AUF) {
  const int code = UFToCodUF(AUF);
  if (code <= 0) throw EZeltIBGEException(fmt::format("UF: {} inválida", AUF));
  ObterCidades(code);
}

// Covers the states already in ListaUFs without loading them, and does not write the cache.
void TZeltIBGE::ObterEstatisticasUF() {
  std::string codes;
  for (const TZeltIBGEUF& state : ListaUFs) codes += InteiroComZeros(state.CodUF, 2) + '|';
  ListaUFs.ParseJSonStat(ConsultarURL(StatisticsPath("48980|48985", codes)));
}

void TZeltIBGE::FetchCityStatistics(std::string_view codes) {
  ListaCidades.ParseJSonStat(ConsultarURL(StatisticsPath("29167|29171", codes)));
}

void TZeltIBGE::ObterEstatisticasCidades(std::string_view ListaMunicipios) {
  FetchCityStatistics(ListaMunicipios);
  SalvarCache();
}

void TZeltIBGE::ObterEstatisticasCidade(int ACodMunicipio) { ObterEstatisticasCidades(std::to_string(ACodMunicipio)); }

void TZeltIBGE::ObterEstatisticasCidadesUF(int ACodUF) {
  const std::vector<const TZeltIBGECidade*> cities = CitiesOf(ACodUF);
  std::string codes;
  for (std::size_t done = 1; done <= cities.size(); ++done) {
    codes += std::to_string(cities[done - 1]->CodMunicipio) + '|';
    // Sends on every 25th code and on the last, so 60 cities make requests of 25, 25 and 10, and
    // no cities make none. The cache is written once, after the final batch.
    if (done % kStatisticsBatch != 0 && done < cities.size()) continue;
    FetchCityStatistics(codes);
    codes.clear();
  }
  SalvarCache();
}

void TZeltIBGE::ObterEstatisticasCidadesUF(std::string_view AUF) {
  // An unknown state is passed over silently here, whereas ObterCidades throws for it.
  if (const int code = UFToCodUF(AUF); code > 0) ObterEstatisticasCidadesUF(code);
}

std::string TZeltIBGE::ConsultarURL(const std::string& path) {
  HTTPSend.Clear();
  HTTPSend.Headers.push_back("Accept-Encoding: deflate, gzip");
  HTTPMethod("GET", BaseURL + path);
  return LerRespostaTexto();
}

// Tests the body itself for compression, since it may arrive already unpacked.
std::string TZeltIBGE::LerRespostaTexto() const {
  const Bytes& body = HTTPResponse();
  // JSON is UTF-8 whether or not the server says so; only what cannot be UTF-8 is taken as ANSI.
  return DecodificarUTF8(DetectarCompressao(body) == CompressionKind::kNone ? body : DescomprimirDados(body));
}

const std::string& TZeltIBGE::CacheArquivo() {
  // A bare file name gets the program's folder, and the result is stored, so later calls find a
  // folder and leave it alone.
  if (!cache_file_.empty() && !Contains(cache_file_, "\\") && ExtractFilePath(cache_file_).empty()) {
    cache_file_.insert(0, CaminhoAplicacao());
  }
  return cache_file_;
}

void TZeltIBGE::SetIgnorarCaixaEAcentos(bool ignorar) {
  if (ignorar == ignore_case_and_accents_) return;
  ignore_case_and_accents_ = ignorar;
  cache_read_ = false;
  // The search keys depend on the setting, so those in memory are rebuilt at once; the cache is
  // read again at the next ObterUFs.
  for (TZeltIBGECidade& city : ListaCidades) city.MunicipioIdx = MunicipioSearchKey(city.Municipio, ignorar);
}

Strings TZeltIBGE::SalvarCidades() {
  // Sorting by code brings the cities of a state together, so its line is written once, just
  // before its first city. A state without cities in the list gets no line, which lets
  // CarregarCache mark each state it reads as loaded.
  ListaCidades.SortByCodMunicipio();
  Strings lines;
  int last_state = 0;
  for (const TZeltIBGECidade& city : ListaCidades) {
    const int index = city.CodUF != last_state && city.CodUF > 0 ? ListaUFs.Find(city.CodUF) : -1;
    if (index >= 0) lines.push_back(ListaUFs[index].AsString());
    last_state = city.CodUF;
    lines.push_back(city.AsString());
  }
  return lines;
}

Bytes TZeltIBGE::SalvarCidadesStream() { return FileForm(SalvarCidades()); }

void TZeltIBGE::SalvarCidades(std::string_view AFile, bool Overwrite) {
  const std::string file = Trim(AFile);
  if (file.empty()) throw EZeltIBGEException("Nome do Arquivo não informado");
  if (!Overwrite && FileExists(file)) throw EZeltIBGEException(fmt::format("Arquivo {} já existente", file));
  GravarArquivoTexto(file, SalvarCidadesStream());
}

void TZeltIBGE::SalvarCache() {
  if (CacheArquivo().empty() && !OnGravarCache) return;
  // An empty list throws here, before it can overwrite a good cache.
  RequireItems(ListaUFs, "UF");
  RequireItems(ListaCidades, "Cidades");
  Strings lines = SalvarCidades();
  bool handled = false;
  if (OnGravarCache) OnGravarCache(lines, handled);
  if (!handled && !CacheArquivo().empty()) GravarArquivoTexto(CacheArquivo(), FileForm(lines));
}

Strings TZeltIBGE::ReadCacheLines() {
  Strings lines;
  bool handled = false;
  if (OnLerCache) OnLerCache(lines, handled);
  // When the hook handles the reading, the file is not touched. Otherwise an existing file wins
  // over any lines the hook gave.
  const std::optional<platform::FileInfo> file = handled ? std::nullopt : platform::Stat(CacheArquivo());
  if (!file || file->is_folder) return lines;
  const auto age = platform::CurrentClock().UtcNow() - std::chrono::nanoseconds(file->modified);
  // Whole days are compared: with 30, a file aged 30 days and 23 hours is kept and one of 31 days
  // is removed. Zero or less means no expiry.
  if (CacheDiasValidade > 0 && std::chrono::floor<std::chrono::days>(age).count() > CacheDiasValidade) {
    platform::RemoveFile(CacheArquivo());
    return {};
  }
  return SplitLines(ReadFileText(CacheArquivo()));
}

void TZeltIBGE::CarregarCache() {
  // Set first, so a missing or unreadable cache is not tried again at each search.
  cache_read_ = true;
  const Strings lines = ReadCacheLines();
  if (lines.empty()) return;
  ListaUFs.Clear();
  ListaCidades.Clear();
  for (const std::string& line : lines) {
    try {
      // Two characters before the first bar mark a state, as in "35|"; any other line is read as a
      // city.
      if (line.find('|') == 2) {
        TZeltIBGEUF state = {.CidadesCarregadas = true};
        state.SetAsString(line);
        ListaUFs.New(state);
      } else {
        TZeltIBGECidade city;
        city.SetAsString(line);
        // Computed on loading, so that the key follows the present setting.
        city.MunicipioIdx = MunicipioSearchKey(city.Municipio, ignore_case_and_accents_);
        ListaCidades.New(city);
      }
    } catch (const std::runtime_error&) {
      // A damaged line costs only itself.
    }
  }
}

}  // namespace zelt
