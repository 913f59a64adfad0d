/*
 * Tests codes against fixed tables, number ranges and check digits, and keeps no state between
 * calls. Length and character tests come before the parts that cut or convert the text, and the
 * weighted sums are left to check_digits. The checks of RE and drawback numbers also read the
 * clock, so their answers change with the year.
 */
#include "common/code_checks.h"

#include <algorithm>
#include <cstdlib>

#include "common/check_digits.h"
#include "common/date_time.h"
#include "common/exceptions.h"
#include "common/states.h"
#include "common/text.h"

namespace zelt {
namespace {

// Published with a check digit that the rule does not give.
constexpr int kIrregularMunicipalities[] = {2201919, 2202251, 2201988, 2611533, 3117836,
                                            3152131, 4305871, 5203939, 5203962};

// Must stay in ascending order, because ConferirCodigoPais looks codes up by binary search.
constexpr short kCountries[] = {
    132,  175,  230,  310,  370,  400,  418,  434,  477,  531,  590,  639,  647,  655,  698,  699,  728,  736,  779,
    809,  817,  833,  850,  876,  884,  906,  930,  973,  981,  990,  1015, 1058, 1082, 1112, 1155, 1198, 1279, 1376,
    1414, 1457, 1490, 1504, 1508, 1511, 1538, 1546, 1589, 1600, 1619, 1635, 1651, 1694, 1732, 1775, 1830, 1872, 1902,
    1937, 1953, 1961, 1988, 1996, 2003, 2291, 2321, 2356, 2399, 2402, 2437, 2445, 2453, 2461, 2470, 2496, 2518, 2534,
    2550, 2593, 2674, 2712, 2755, 2810, 2852, 2895, 2917, 2933, 2976, 3018, 3050, 3093, 3131, 3174, 3255, 3298, 3310,
    3344, 3379, 3417, 3450, 3514, 3557, 3573, 3595, 3611, 3654, 3697, 3727, 3751, 3794, 3832, 3867, 3913, 3964, 3999,
    4030, 4111, 4200, 4235, 4260, 4278, 4316, 4340, 4383, 4405, 4421, 4456, 4472, 4499, 4502, 4525, 4553, 4588, 4618,
    4642, 4677, 4723, 4740, 4766, 4774, 4855, 4880, 4885, 4901, 4936, 4944, 4952, 4979, 4985, 4995, 5010, 5053, 5070,
    5088, 5118, 5177, 5215, 5258, 5282, 5312, 5355, 5380, 5428, 5452, 5487, 5517, 5568, 5665, 5738, 5754, 5762, 5780,
    5800, 5860, 5894, 5932, 5991, 6033, 6076, 6114, 6238, 6254, 6289, 6408, 6475, 6602, 6653, 6700, 6750, 6769, 6777,
    6781, 6858, 6874, 6904, 6912, 6955, 6971, 6980, 6998, 7005, 7056, 7102, 7153, 7200, 7285, 7315, 7358, 7370, 7412,
    7447, 7480, 7501, 7544, 7560, 7595, 7600, 7641, 7676, 7706, 7722, 7765, 7803, 7820, 7838, 7889, 7919, 7951, 8001,
    8052, 8109, 8150, 8206, 8230, 8249, 8273, 8281, 8311, 8338, 8451, 8478, 8486, 8508, 8583, 8630, 8664, 8702, 8737,
    8885, 8907, 8958, 9903, 9946, 9950, 9970};

struct ItemRange {
  int first, last;
};

// Group times 100 plus item. The groups left out, up to 40, have item 1 alone.
constexpr ItemRange kServiceItems[] = {{101, 108},   {302, 305},   {401, 423},   {501, 509},   {601, 605},
                                       {701, 713},   {716, 722},   {801, 802},   {901, 903},   {1001, 1010},
                                       {1101, 1104}, {1201, 1217}, {1302, 1305}, {1401, 1413}, {1501, 1518},
                                       {1701, 1706}, {1708, 1724}, {2001, 2003}, {2501, 2504}};

bool HasDigits(std::string_view text, std::size_t count) { return text.size() == count && EhNumero(text); }

// The text begins with a two-digit year.
bool NearThisYear(std::string_view digits, int years) {
  // In a year ending in 25, a distance of 1 admits 24 to 26. The text must begin with two digits,
  // which the callers check first.
  return std::abs(StrToInt(digits.substr(0, 2)) - DateTime::Now().Parts().year % 100) <= years;
}

// The character after the first `body_length` is their check digit.
bool DigitFollows(std::string_view digits, std::size_t body_length, int first_weight = 2, int last_weight = 9) {
  return digits.substr(body_length, 1) == DigitoModulo11(digits.substr(0, body_length), first_weight, last_weight);
}

}  // namespace

bool CodigoUFCorreto(int codigo) { return !CodigoUFParaUF(codigo).empty(); }

bool UFCorreta(std::string_view uf) {
  return uf == "EX" || std::ranges::any_of(States(), [&](const State& state) { return state.uf == uf; });
}

bool CodigoMunicipioCorreto(int codigo) {
  if (codigo == kForeignMunicipality) return true;
  // The last digit is left out of the match, so 2201919 passes here while its neighbours 2201910
  // to 2201918 fail without reaching the general rule.
  for (const int irregular : kIrregularMunicipalities) {
    if (codigo / 10 == irregular / 10) return codigo == irregular;
  }
  if (!CodigoUFCorreto(codigo / 100'000) || codigo / 10 % 10'000 == 0) return false;
  // For 3550308 the body 355030 is weighted 2, 1, 2 from the right: 0, 3, 0, 5, 10 counted as 1,
  // and 3 make 12, and 10 minus the remainder 2 is the final 8.
  TZeltCalcDigito calculator{std::to_string(codigo / 10), 2, 1, 0, TZeltCalcDigFormula::frModulo10};
  calculator.Calcular();
  return calculator.DigitoFinal == codigo % 10;
}

int ConferirCodigoPais(int codigo) {
  // Pads to four digits, 132 to 0132, so that the first three are the body and the fourth the
  // check digit.
  const std::string digits = DireitaTexto("000" + std::to_string(codigo), 4);
  if (!EhNumero(digits)) throw EConvertError("Código de país inválido: " + std::to_string(codigo));
  if (std::ranges::binary_search(kCountries, StrToInt(digits))) return 1;
  // 19 is not listed, but 001 gives the digit 9, so 0019 returns 0 and 0018 returns -1.
  return DigitFollows(digits, 3) ? 0 : -1;
}

bool AnoMesCorreto(std::string_view aamm) {
  return HasDigits(aamm, 4) && aamm.substr(2) >= "01" && aamm.substr(2) <= "12";
}

bool ItemListaServicoCorreto(int item) {
  const int group = item / 100;
  bool group_is_listed = false;
  for (const ItemRange& range : kServiceItems) {
    if (item >= range.first && item <= range.last) return true;
    group_is_listed |= range.first / 100 == group;
  }
  // Group 22 is not listed, so 2201 passes and 2202 fails. 301 fails, because group 3 is listed
  // and starts at 302.
  return !group_is_listed && group >= 1 && group <= 40 && item % 100 == 1;
}

bool ModeloNFReferenciadaCorreto(int modelo, double versao) { return modelo == 1 || (modelo == 2 && versao >= 4); }

bool NumeroRECorreto(std::string_view numero) {
  // An empty number and twelve zeros pass as they are, before the test of the year.
  if (numero.empty() || numero == "000000000000") return true;
  return HasDigits(numero, 12) && NearThisYear(numero, 1) && !numero.ends_with("000");
}

bool NumeroDrawbackCorreto(std::string_view numero) {
  std::string digits = FiltrarDigitos(numero);
  if (digits.size() == 11) digits.erase(0, 2);  // the century
  return digits.size() == 9 && NearThisYear(digits, 2) && DigitFollows(digits, 8);
}

bool NumeroRECOPICorreto(std::string_view numero) {
  const std::string digits = FiltrarDigitos(numero);
  // Digit 19 checks the first 18, and digit 20 checks the first 19, digit 19 included. The weights
  // run up to the body's length, so none repeats.
  return digits.size() == 20 && DigitFollows(digits, 18, 1, 18) && DigitFollows(digits, 19, 1, 19);
}

bool CodigoNVECorreto(std::string_view codigo) {
  // Four digits from the third character on prove that the two characters before them can be
  // indexed.
  return HasDigits(Slice(codigo, 2), 4) && EhLetra(codigo[0]) && EhLetra(codigo[1]);
}

bool InscricaoSuframaCorreta(std::string_view inscricao) {
  const std::string digits = FiltrarDigitos(inscricao);
  return digits.size() >= 9 && DigitFollows(digits, 8);
}

std::string AjustarNumeroEndereco(bool completar, std::string_view numero) {
  const std::string number = Trim(numero);
  // Only a pure number is padded: 7A stays as it is.
  return completar && number.size() < 3 && EhNumero(number) ? CompletarEsquerda(number, 3, '0') : number;
}

}  // namespace zelt
