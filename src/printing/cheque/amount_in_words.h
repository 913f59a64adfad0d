// An amount of money or a weight written in words, as on a cheque.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zelt {

enum class TZeltExtensoFormato { extPadrao, extDolar, extQuilo };
enum class TZeltExtensoIdioma { idiCustom, idiPortuguesBr, idiEspanhol, idiIngles };

// One language's way of writing a number. The custom one has the Portuguese numbers and no units until it is given
// some.
class TZeltExtensoIdiomaClass {
 public:
  explicit TZeltExtensoIdiomaClass(TZeltExtensoIdioma idioma);

  std::string StrZero, Conjuncao;
  std::string Preposicao;  // between whole millions and their unit
  std::string StrInteiro, StrInteiros, StrDecimal, StrDecimais;
  bool ZeroAEsquerda = true;  // writes the zero of a value below 1

  TZeltExtensoIdioma Idioma() const { return idioma_; }
  TZeltExtensoFormato Formato() const { return formato_; }
  void SetFormato(TZeltExtensoFormato formato);

  // A negative value reads as zero; a trillion or more throws.
  std::string TraduzValor(double valor) const;

 private:
  void LoadUnits();
  std::string GroupWords(int number) const;
  std::string WholeWords(std::int64_t number, bool has_decimals) const;
  void AppendJoined(std::string& text, std::string_view words) const;

  TZeltExtensoIdioma idioma_;
  TZeltExtensoFormato formato_ = TZeltExtensoFormato::extPadrao;
};

// Any change of language, format or words sets Valor back to 0.
class TZeltExtenso {
 public:
  void Clear() { *this = {}; }

  double Valor() const { return valor_; }
  void SetValor(double valor);
  const std::string& Texto() const { return texto_; }
  std::string ValorToTexto(double valor, TZeltExtensoFormato formato = TZeltExtensoFormato::extPadrao);

  TZeltExtensoIdioma Idioma() const { return language_.Idioma(); }
  void SetIdioma(TZeltExtensoIdioma idioma);
  TZeltExtensoFormato Formato() const { return language_.Formato(); }
  void SetFormato(TZeltExtensoFormato formato);
  bool ZeroAEsquerda() const { return language_.ZeroAEsquerda; }
  void SetZeroAEsquerda(bool value);

  // A unit word of one's own switches to the custom language.
  const std::string& StrMoeda() const { return language_.StrInteiro; }
  const std::string& StrMoedas() const { return language_.StrInteiros; }
  const std::string& StrCentavo() const { return language_.StrDecimal; }
  const std::string& StrCentavos() const { return language_.StrDecimais; }
  void SetStrMoeda(std::string word) { SetUnit(&TZeltExtensoIdiomaClass::StrInteiro, word); }
  void SetStrMoedas(std::string word) { SetUnit(&TZeltExtensoIdiomaClass::StrInteiros, word); }
  void SetStrCentavo(std::string word) { SetUnit(&TZeltExtensoIdiomaClass::StrDecimal, word); }
  // The custom language stores this one even when it is unchanged, and so sets Valor back to 0.
  void SetStrCentavos(std::string word) { SetUnit(&TZeltExtensoIdiomaClass::StrDecimais, word, true); }

 private:
  void SetUnit(std::string TZeltExtensoIdiomaClass::*unit, const std::string& word, bool stored_when_custom = false);

  TZeltExtensoIdiomaClass language_{TZeltExtensoIdioma::idiCustom};
  double valor_ = 0;
  std::string texto_;
};

}  // namespace zelt
