// Text as documents and receipts need it: widths, filters and markers. Widths and positions count characters, except in
// the routines named ...Ansi, which work on bytes.
#pragma once

#include <limits>

#include "common/strings.h"
#include "platform/bytes.h"

namespace zelt {

int TamanhoTexto(std::string_view texto);
std::string EsquerdaTexto(std::string_view texto, int quantidade);
std::string DireitaTexto(std::string_view texto, int quantidade);
// `inicio` counts from 1; a range that passes either end is clamped.
std::string SubTexto(std::string_view texto, int inicio, int quantidade = std::numeric_limits<int>::max());

// Padding. A text longer than the width is always cut on the right.
std::string CompletarDireita(std::string_view texto, int largura, char caractere = ' ');
std::string CompletarEsquerda(std::string_view texto, int largura, char caractere = ' ');
std::string CompletarCentro(std::string_view texto, int largura, char caractere = ' ');
Bytes CompletarDireitaAnsi(BytesView bytes, int largura, char caractere = ' ');
Bytes CompletarEsquerdaAnsi(BytesView bytes, int largura, char caractere = ' ');
Bytes CompletarCentroAnsi(BytesView bytes, int largura, char caractere = ' ');
std::string ZerosEsquerda(std::string_view texto, int largura);
std::string Espacos(int quantidade);
// Spreads a text over the width by widening its separators.
std::string JustificarTexto(std::string_view texto, int largura, std::string_view separador, char caractere = ' ',
                            bool aparar = true);

// Empty when either marker is missing.
std::string ExtrairEntreMarcas(std::string_view texto, std::string_view abertura, std::string_view fechamento,
                               bool incluir_marcas = false);
int PosicaoUltima(std::string_view parte, std::string_view texto);  // from 1; 0 when absent
// The first occurrence that starts at `inicio` or later. Both positions count characters from 1; an empty part is
// absent.
int PosicaoAPartirDe(std::string_view parte, std::string_view texto, int inicio);
int ContarOcorrencias(std::string_view texto, std::string_view parte);
std::string RemoverTexto(std::string_view parte, std::string_view texto);
std::string RemoverFinal(std::string_view texto, std::string_view final = kCrLf);
std::string TextoOuPadrao(std::string_view texto, std::string_view padrao, bool aparar = true);
std::string RemoverZerosEsquerda(std::string_view texto);

constexpr bool EhLetra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool EhDigito(char c) { return c >= '0' && c <= '9'; }
constexpr bool EhLetraOuDigito(char c) { return EhLetra(c) || EhDigito(c); }
constexpr bool EhDigitoHex(char c) { return EhDigito(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
constexpr bool EhDigitoBinario(char c) { return c == '0' || c == '1'; }
constexpr bool EhCaractereBase64(char c) { return EhLetraOuDigito(c) || c == '+' || c == '/'; }

// The empty text is neither a number nor Base64, but passes the other three.
bool EhNumero(std::string_view texto);
bool EhBase64(std::string_view texto);
bool EhAlfanumerico(std::string_view texto);
bool EhHexadecimal(std::string_view texto);
bool EhTextoBinario(std::string_view texto);

std::string FiltrarDigitos(std::string_view texto);
std::string FiltrarAlfanumericos(std::string_view texto);
std::string FiltrarCaracteres(std::string_view texto, std::string_view permitidos);

char RemoverAcentoCaractere(char ansi);
// Pure ASCII: what has no base letter, and every control but backspace, LF and CR, becomes a blank.
std::string RemoverAcentos(std::string_view texto);

// Wraps at `quebra`, with CR LF line ends. The break character that follows a full line stays on it.
std::string QuebrarLinhas(std::string_view texto, int colunas, char quebra = ' ');
// Cuts at the width, with LF after every line. A width of 0 does not wrap; 0 lines means no limit.
Bytes QuebrarLinhasAnsi(BytesView bytes, int largura, int maximo_linhas = 0, bool completar = false);
std::string TrocarQuebrasDeLinha(std::string_view texto, std::string_view substituto);

char DetectarSeparador(std::string_view texto, std::string_view candidatos = {});  // ";,|"; a blank when none occurs
// Appends the parts and gives their number. A quote of '\0' turns quoting off.
int SepararDelimitado(std::string_view texto, char delimitador, Strings& partes, char aspas = '"');
Strings DividirTexto(char delimitador, std::string_view texto);
bool TagNaLista(std::string_view tag, std::string_view lista);  // the list is "|item|item|"

}  // namespace zelt
