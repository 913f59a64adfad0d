/*
 * Turns the service's JSON answers into states and municipalities, and turns those items into
 * cache lines and back. An answer with places goes through AddFromJSonStr, and a later one with
 * figures goes through ParseJSonStat, which fills area and population on items already in the
 * list. Searches by code or by search key go through FindBy, which first sorts the list by the key
 * it needs. An index from one search can therefore point at another item after a search by a
 * different key.
 */
#include "common/ibge_lists.h"

#include <fmt/core.h>

#include "common/json.h"
#include "common/numbers.h"
#include "common/text.h"

namespace zelt {
namespace {

// Compared with the id of an indicator in ApplyStatistics; indicators with other ids leave the
// items as they are.
constexpr int kStateArea = 48980, kStatePopulation = 48985, kCityArea = 29167, kCityPopulation = 29171;

Strings Fields(std::string_view line, std::size_t count, std::string_view kind) {
  Strings fields = Split(line, '|');
  // A line may end in "|": the one empty field this leaves is dropped before the count. A "|"
  // inside a name gives a field too many, and the line is refused.
  if (!fields.empty() && fields.back().empty()) fields.pop_back();
  if (fields.size() != count) throw EZeltIBGEException(fmt::format("Linha de {} inválida: {}", kind, line));
  return fields;
}

// A missing object on the way reads as an empty one.
const TZeltJSONObject& Nested(const TZeltJSONObject& root, std::initializer_list<std::string_view> path) {
  // Static, because a reference to it is returned.
  static const TZeltJSONObject empty;
  const TZeltJSONObject* object = &root;
  for (const std::string_view name : path) object = object ? object->GetAsJSONObject(name) : nullptr;
  return object ? *object : empty;
}

template <class Action>
void ForEachObject(const TZeltJSONArray& array, Action action) {
  for (int i = 0; i < array.Count(); ++i) action(array.GetItemAsJSONObject(i));
}

// `find` gives the item of a place, or null.
template <class Find>
void ApplyStatistics(std::string_view json, int area, int population, Find find) {
  ForEachObject(TZeltJSONArray::Parse(json), [&](const TZeltJSONObject& indicator) {
    const int id = indicator.GetAsInteger("id");
    ForEachObject(indicator.GetAsJSONArray("res"), [&](const TZeltJSONObject& result) {
      auto* item = find(result.GetAsInteger("localidade"));
      if (!item) return;
      // The periods are members of an object, and the last one in the order of the text is taken.
      // A result without periods stores 0 over the earlier figure.
      const TZeltJSONObject& periods = Nested(result, {"res"});
      const double value = periods.Count() > 0 ? periods.GetItemAsJSONValue(periods.Count() - 1).AsFloat() : 0;
      if (id == area) item->Area = value;
      // The range is checked first because converting a double that does not fit an int is
      // undefined; a value outside it is stored as 0.
      if (id == population) item->Populacao = value >= 0 && value < 2e9 ? static_cast<int>(value) : 0;
    });
  });
}

template <class Item, class Key>
void SortBy(TZeltObjectList<Item>& list, Key Item::*key) {
  const auto less = [&](const Item& a, const Item& b) { return a.*key < b.*key; };
  // A list already in order is left alone, so a run of searches by one key sorts at most once and
  // then costs a linear check.
  if (!std::is_sorted(list.begin(), list.end(), less))
    list.Sort([&](const Item& a, const Item& b) { return -less(a, b); });
}

template <class Item, class Key, class Sought>
int FindBy(TZeltObjectList<Item>& list, Key Item::*key, const Sought& sought, bool exact) {
  if (list.Empty()) return -1;
  SortBy(list, key);
  const auto place =
      std::partition_point(list.begin(), list.end(), [&](const Item& item) { return item.*key < sought; });
  // With keys 10, 20, 30 and 25 sought, the place is 2: an exact search gives -1, the other gives
  // 2. For 40 the place is 3, equal to the count, so callers of an inexact search must check the
  // index before using it.
  const bool found = place != list.end() && (*place).*key == sought;
  return found || !exact ? static_cast<int>(std::distance(list.begin(), place)) : -1;
}

}  // namespace

// The sought name and the stored keys must be made with the same flag, or the binary search
// compares unlike texts.
std::string MunicipioSearchKey(std::string_view nome, bool ignorar_caixa_e_acentos) {
  return ignorar_caixa_e_acentos ? LowerCase(RemoverAcentos(nome)) : std::string(nome);
}

std::string TZeltIBGEUF::AsString() const {
  return fmt::format("{}|{}|{}|{}|{}|{}|{}", CodUF, UF, Nome, CodRegiao, Regiao, FloatParaTexto(Area), Populacao);
}

void TZeltIBGEUF::SetAsString(std::string_view linha) {
  // The fields are read in the order AsString writes them. CidadesCarregadas is not in the line
  // and keeps its value.
  const Strings f = Fields(linha, 7, "UF");
  *this = {StrToInt(f[0]), f[1], f[2], f[3], f[4], TextoParaFloat(f[5]), StrToInt(f[6]), CidadesCarregadas};
}

std::string TZeltIBGECidade::AsString() const {
  return fmt::format("{}|{}|{}|{}|{}|{}", CodMunicipio, Municipio, CodUF, UF, FloatParaTexto(Area), Populacao);
}

void TZeltIBGECidade::SetAsString(std::string_view linha) {
  // MunicipioIdx is not in the line either, so the old search key stays and the caller has to
  // renew it when the name changes.
  const Strings f = Fields(linha, 6, "Cidade");
  *this = {StrToInt(f[0]), f[1], StrToInt(f[2]), f[3], TextoParaFloat(f[4]), StrToInt(f[5]), MunicipioIdx};
}

int TZeltIBGEUFs::Find(int ACodUF) { return FindBy(*this, &TZeltIBGEUF::CodUF, ACodUF, true); }

// Scans without sorting, so indexes stay valid. Just the sought text is put in upper case; a state
// stored in lower case is not found.
int TZeltIBGEUFs::Find(std::string_view AUF) const {
  const std::string sought = UpperCase(AUF);
  for (int i = 0; i < Count(); ++i) {
    if ((*this)[i].UF == sought) return i;
  }
  return -1;
}

int TZeltIBGEUFs::UFToCodUF(std::string_view AUF) const {
  const int index = Find(AUF);
  return index < 0 ? -1 : (*this)[index].CodUF;
}

void TZeltIBGEUFs::SortCodUF() { SortBy(*this, &TZeltIBGEUF::CodUF); }
void TZeltIBGEUFs::SortNome() { SortBy(*this, &TZeltIBGEUF::Nome); }

void TZeltIBGEUFs::AddFromJSonStr(std::string_view AJSonStr) {
  // Filled aside and moved in at the end, so an exception on the way leaves the old states in
  // place.
  TZeltIBGEUFs states;
  ForEachObject(TZeltJSONArray::Parse(AJSonStr), [&](const TZeltJSONObject& state) {
    const TZeltJSONObject& region = Nested(state, {"regiao"});
    states.New() = {state.GetAsInteger("id"), state.GetAsString("sigla"), state.GetAsString("nome"),
                    region.GetAsString("sigla"), region.GetAsString("nome")};
  });
  *this = std::move(states);
}

void TZeltIBGEUFs::ParseJSonStat(std::string_view AJSonStr) {
  ApplyStatistics(AJSonStr, kStateArea, kStatePopulation, [&](int place) {
    const int index = Find(place);
    return index < 0 ? nullptr : &(*this)[index];
  });
}

int TZeltIBGECidades::Copy(const TZeltIBGECidade& Obj) {
  New(Obj).MunicipioIdx.clear();
  return Count() - 1;
}

int TZeltIBGECidades::Find(std::string_view AMunicipio, bool Exact) {
  return AMunicipio.empty() ? -1 : FindBy(*this, &TZeltIBGECidade::MunicipioIdx, AMunicipio, Exact);
}

int TZeltIBGECidades::Find(int ACodMunicio, bool Exact) {
  return FindBy(*this, &TZeltIBGECidade::CodMunicipio, ACodMunicio, Exact);
}

void TZeltIBGECidades::SortByCodMunicipio() { SortBy(*this, &TZeltIBGECidade::CodMunicipio); }
void TZeltIBGECidades::SortByMunicipio() { SortBy(*this, &TZeltIBGECidade::MunicipioIdx); }

void TZeltIBGECidades::AddFromJSonStr(std::string_view AJSonStr, bool ignorar_caixa_e_acentos) {
  // Gathered first, so that an exception adds no part of the answer. Cities are added to those
  // already listed, with no check for duplicates.
  std::vector<TZeltIBGECidade> cities;
  ForEachObject(TZeltJSONArray::Parse(AJSonStr), [&](const TZeltJSONObject& city) {
    const TZeltJSONObject* state = &Nested(city, {"microrregiao", "mesorregiao", "UF"});
    // An id of 0 means the first path to the state is missing, so the second division of the
    // territory is tried.
    if (state->GetAsInteger("id") == 0) state = &Nested(city, {"regiao-imediata", "regiao-intermediaria", "UF"});
    const std::string name = city.GetAsString("nome");
    cities.push_back({city.GetAsInteger("id"), name, state->GetAsInteger("id"), state->GetAsString("sigla"), 0, 0,
                      MunicipioSearchKey(name, ignorar_caixa_e_acentos)});
  });
  for (TZeltIBGECidade& city : cities) New(std::move(city));
}

void TZeltIBGECidades::ParseJSonStat(std::string_view AJSonStr) {
  // The service names a municipality without its check digit.
  ApplyStatistics(AJSonStr, kCityArea, kCityPopulation, [&](int place) {
    // Searches for the lowest code the place could have: 355030 becomes 3550300, and the search
    // stops at 3550308, which divided by 10 is 355030 again. The limit of six digits keeps the
    // product within an int.
    const int index = place > 0 && place <= 999999 ? Find(place * 10, false) : -1;
    return index >= 0 && index < Count() && (*this)[index].CodMunicipio / 10 == place ? &(*this)[index] : nullptr;
  });
}

}  // namespace zelt
