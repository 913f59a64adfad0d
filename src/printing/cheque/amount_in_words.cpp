/*
 * Spells out an amount in Portuguese, Spanish or English, with units for reais, dollars or kilos.
 * The value is rounded to whole hundredths or thousandths and split into a whole number and its
 * parts. The whole number is then spelled in groups of three digits, from billions down. Number
 * words come from constant tables, while units and joining words are copied into the language
 * object, where they can be replaced. TZeltExtenso keeps such an object with the last value and
 * text; its setters reset the value, but the text stands until the next SetValor.
 */
#include "printing/cheque/amount_in_words.h"

#include <algorithm>
#include <stdexcept>

#include "common/rounding.h"

namespace zelt {
namespace {

using enum TZeltExtensoFormato;
using enum TZeltExtensoIdioma;

// Singular and plural of the unit, then of its fraction.
struct Units {
  const char *whole, *wholes, *part, *parts;
};

struct Vocabulary {
  const char* zero;
  const char* conjunction;
  const char* preposition;
  // Starts at one, so a number n is found at n - 1. Zero has its own word above.
  const char* below_twenty[19];
  const char* tens[8];       // from twenty
  const char* hundreds[10];  // exactly one hundred, then by the digit
  const char* one_scale[3];  // billion, million, thousand
  const char* many_scale[3];
  // Indexed by the number of TZeltExtensoFormato, so the rows must keep the order of that enum.
  Units units[3];  // by format
};

constexpr Vocabulary kPortuguese = {
    .zero = "Zero",
    .conjunction = "e",
    .preposition = "de",
    .below_twenty = {"Um", "Dois", "Três", "Quatro", "Cinco", "Seis", "Sete", "Oito", "Nove", "Dez", "Onze", "Doze",
                     "Treze", "Quatorze", "Quinze", "Dezesseis", "Dezessete", "Dezoito", "Dezenove"},
    .tens = {"Vinte", "Trinta", "Quarenta", "Cinquenta", "Sessenta", "Setenta", "Oitenta", "Noventa"},
    .hundreds = {"Cem", "Cento", "Duzentos", "Trezentos", "Quatrocentos", "Quinhentos", "Seiscentos", "Setecentos",
                 "Oitocentos", "Novecentos"},
    .one_scale = {"Bilhão", "Milhão", "Mil"},
    .many_scale = {"Bilhões", "Milhões", "Mil"},
    .units = {{"Real", "Reais", "Centavo", "Centavos"},
              {"Dólar", "Dolares", "Centavo de Dólar", "Centavos de Dólar"},
              {"Quilo", "Quilos", "Grama", "Gramas"}},
};

constexpr Vocabulary kSpanish = {
    .zero = "Cero",
    .conjunction = "y",
    .preposition = "de",
    .below_twenty = {"Uno", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Ocho", "Nueve", "Diez", "Once", "Doce",
                     "Trece", "Catorce", "Quince", "Dieciséis", "Diecisiete", "Dieciocho", "Diecinueve"},
    .tens = {"Veinte", "Treinta", "Cuarenta", "Cincuenta", "Sesenta", "Setenta", "Ochenta", "Noventa"},
    .hundreds = {"Cien", "Ciento", "Doscientos", "Trescientos", "Cuatrocientos", "Quinientos", "Seiscientos",
                 "Setecientos", "Ochocientos", "Novecientos"},
    .one_scale = {"Mil Millones", "Millones", "Miles"},
    .many_scale = {"Mil Millones", "Millones", "Miles"},
    .units = {{"Real", "Reales", "Centavo", "Centavos"},
              {"Dólar", "Dolares", "Centavo", "Centavos"},
              {"Kilo", "Kilos", "Gramo", "Gramos"}},
};

// The empty preposition makes WholeWords leave it out. The first two hundreds are alike because
// English has no special form for exactly 100.
constexpr Vocabulary kEnglish = {
    .zero = "Zero",
    .conjunction = "and",
    .preposition = "",
    .below_twenty = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten", "Eleven", "Twelve",
                     "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"},
    .tens = {"Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"},
    .hundreds = {"One hundred", "One hundred", "Two hundred", "Three hundred", "Four hundred", "Five hundred",
                 "Six hundred", "Seven hundred", "Eight hundred", "Nine hundred"},
    .one_scale = {"Billion", "Million", "Thousand"},
    .many_scale = {"Billions", "Millions", "Thousands"},
    .units = {{"Real", "Reais", "Cent", "Cents"},
              {"Dollar", "Dollars", "Cent", "Cents"},
              {"Kilo", "Kilos", "Gram", "Grams"}},
};

// The custom language falls through to Portuguese, which is where its number words come from.
const Vocabulary& VocabularyOf(TZeltExtensoIdioma idioma) {
  return idioma == idiEspanhol ? kSpanish : idioma == idiIngles ? kEnglish : kPortuguese;
}

}  // namespace

TZeltExtensoIdiomaClass::TZeltExtensoIdiomaClass(TZeltExtensoIdioma idioma) : idioma_(idioma) {
  const Vocabulary& words = VocabularyOf(idioma);
  StrZero = words.zero;
  Conjuncao = words.conjunction;
  Preposicao = words.preposition;
  LoadUnits();
}

void TZeltExtensoIdiomaClass::SetFormato(TZeltExtensoFormato formato) {
  // An unchanged format returns early, which spares unit words that were replaced by hand.
  if (formato == formato_) return;
  formato_ = formato;
  LoadUnits();
}

void TZeltExtensoIdiomaClass::LoadUnits() {
  // The table has no units for the custom language, so words already given survive a change of
  // format.
  if (idioma_ == idiCustom) return;
  const Units& units = VocabularyOf(idioma_).units[static_cast<int>(formato_)];
  StrInteiro = units.whole;
  StrInteiros = units.wholes;
  StrDecimal = units.part;
  StrDecimais = units.parts;
}

std::string TZeltExtensoIdiomaClass::TraduzValor(double valor) const {
  // The highest group is billions and holds three digits. One trillion would give 1000 there,
  // which the remainder by 1000 turns into 0, so the amount would lose its words.
  if (valor > 999'999'999'999.99) throw std::runtime_error("Valor acima do permitido");
  const bool weight = formato_ == extQuilo;
  const int parts_per_whole = weight ? 1000 : 100;
  // Counts in whole hundredths or thousandths, so that 1234.56 becomes 123456, then 1234 and 56.
  // The product needs rounding because 1.15 * 100 falls just under 115 in a double and would be
  // cut to 114.
  const std::int64_t total = RoundToEven(ArredondarABNT(std::max(valor, 0.0), weight ? 3 : 2) * parts_per_whole);
  const std::int64_t whole = total / parts_per_whole;
  const int parts = static_cast<int>(total % parts_per_whole);

  // A zero whole part is written without a unit: 0.50 gives "Zero e Cinquenta Centavos", or just
  // "Cinquenta Centavos" when ZeroAEsquerda is off. With it off, an amount of 0 gives an empty
  // text.
  std::string text = whole > 0 ? WholeWords(whole, parts > 0) : ZeroAEsquerda ? StrZero : "";
  if (parts > 0) AppendJoined(text, GroupWords(parts) + " " + (parts == 1 ? StrDecimal : StrDecimais));
  // The custom on cheques, where "Um" is easily turned into "Cem".
  if (idioma_ == idiPortuguesBr && formato_ == extPadrao && whole / 1000 == 1) text.replace(0, 2, "Hum");
  return text;
}

// Expects a number above zero; TraduzValor handles zero itself.
std::string TZeltExtensoIdiomaClass::WholeWords(std::int64_t number, bool has_decimals) const {
  const Vocabulary& words = VocabularyOf(idioma_);
  constexpr std::int64_t kScales[] = {1'000'000'000, 1'000'000, 1'000, 1};
  std::string text;
  for (std::size_t i = 0; i < std::size(kScales); ++i) {
    // Cuts out three digits: for 1234567 the thousands are 1234567 / 1000 % 1000 = 234. Empty
    // groups are left out with their scale word.
    const int group = static_cast<int>(number / kScales[i] % 1000);
    if (group == 0) continue;
    const bool last = kScales[i] == 1;
    // The conjunction goes before the last group only if no fraction follows. 1234 reads "Mil e
    // Duzentos e Trinta e Quatro", while 1234.56 has a comma there and keeps the "e" for the
    // centavos.
    if (!text.empty()) text += last && !has_decimals ? " " + Conjuncao + " " : ", ";
    text += GroupWords(group);
    if (!last) text.append(" ").append(group == 1 ? words.one_scale[i] : words.many_scale[i]);
  }
  // Holds when nothing follows the millions: 2000000 gives "Dois Milhões de Reais", but 2000100
  // gives "Dois Milhões e Cem Reais".
  if (number % 1'000'000 == 0 && !Preposicao.empty()) text += " " + Preposicao;
  return text + " " + (number == 1 ? StrInteiro : StrInteiros);
}

// Spells 1 to 999 and gives an empty text for 0. It serves the fraction too, where grams can reach
// 999.
std::string TZeltExtensoIdiomaClass::GroupWords(int number) const {
  const Vocabulary& words = VocabularyOf(idioma_);
  std::string text;
  // Exactly 100 has its own entry: 100 is "Cem", but 101 is "Cento e Um".
  if (number >= 100) text = words.hundreds[number == 100 ? 0 : number / 100];
  int rest = number % 100;
  if (rest >= 20) {
    // Tens start at twenty, so 45 takes entry 4 - 2 = 2, "Quarenta", and leaves 5 for the next
    // step. Numbers below twenty skip this and are one word.
    AppendJoined(text, words.tens[rest / 10 - 2]);
    rest %= 10;
  }
  if (rest > 0) AppendJoined(text, words.below_twenty[rest - 1]);
  return text;
}

void TZeltExtensoIdiomaClass::AppendJoined(std::string& text, std::string_view words) const {
  if (!text.empty()) text += " " + Conjuncao + " ";
  text += words;
}

void TZeltExtenso::SetValor(double valor) {
  valor_ = valor;
  texto_ = language_.TraduzValor(valor);
}

std::string TZeltExtenso::ValorToTexto(double valor, TZeltExtensoFormato formato) {
  // Comes first because it sets the value back to 0. The format stays in force afterwards, and a
  // call without one returns it to extPadrao.
  SetFormato(formato);
  SetValor(valor);
  return texto_;
}

void TZeltExtenso::SetIdioma(TZeltExtensoIdioma idioma) {
  if (idioma == Idioma()) return;
  // The whole object is replaced, so format, ZeroAEsquerda and any words of one's own return to
  // their defaults as well.
  language_ = TZeltExtensoIdiomaClass(idioma);
  valor_ = 0;
}

void TZeltExtenso::SetFormato(TZeltExtensoFormato formato) {
  language_.SetFormato(formato);
  valor_ = 0;
}

void TZeltExtenso::SetZeroAEsquerda(bool value) {
  language_.ZeroAEsquerda = value;
  valor_ = 0;
}

// The member pointer picks which of the four unit words to set. A word equal to the present one
// normally changes nothing, not even the language.
void TZeltExtenso::SetUnit(std::string TZeltExtensoIdiomaClass::*unit, const std::string& word,
                           bool stored_when_custom) {
  if (language_.*unit == word && !(stored_when_custom && Idioma() == idiCustom)) return;
  // Must come before the word is stored, since a switch replaces the object that holds it. Coming
  // from Portuguese, the other three units are then empty; if the language is already custom, they
  // are kept.
  SetIdioma(idiCustom);
  language_.*unit = word;
  valor_ = 0;
}

}  // namespace zelt
