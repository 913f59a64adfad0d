/*
 * Holds the print positions of a cheque's fields for each bank, read from ini text when a bank is
 * first looked up. Load takes the file if it exists and otherwise the built-in table, and
 * LerPosicoes turns each section named by a positive number into a layout. One table of fields
 * ties ini keys to members and serves both reading and the fallback layout. After a successful
 * Load there is at least one layout, and BancoPadrao names one that exists.
 */
#include "printing/cheque/cheque_layouts.h"

#include <resources/cheques_ini.h>

#include "common/files.h"
#include "common/ini_file.h"

namespace zelt {
namespace {

constexpr std::string_view kResourceName = "ZeltPosCheque";

struct Field {
  std::string_view key;
  TPoint TZeltPosCheque::*point;
  TPoint fallback;  // for a table without any bank
};

constexpr Field kFields[] = {
    {"Valor", &TZeltPosCheque::Valor, {43, 63}},
    {"Extenso", &TZeltPosCheque::Extenso, {145, 60}},
    {"Favorecido", &TZeltPosCheque::Favorecido, {165, 45}},
    {"Cidade", &TZeltPosCheque::Cidade, {100, 38}},
    {"Dia", &TZeltPosCheque::Dia, {70, 38}},
    {"Mes", &TZeltPosCheque::Mes, {55, 38}},
    {"Ano", &TZeltPosCheque::Ano, {17, 38}},
    {"Complemento", &TZeltPosCheque::Complemento, {165, 10}},
};

}  // namespace

TZeltPosCheques::TZeltPosCheques(std::string_view file_name, std::string_view resource_name)
    : file_name_(file_name.empty() ? CaminhoAplicacao() + "ZeltPosCheque.ini" : std::string(file_name)),
      resource_name_(resource_name.empty() ? kResourceName : resource_name) {
  Clear();
}

void TZeltPosCheques::SetFileName(const std::string& file_name) {
  if (file_name == file_name_) return;
  if (!file_name.empty() && !FileExists(file_name)) {
    throw std::runtime_error("Arquivo: " + file_name + " não encontrado");
  }
  file_name_ = file_name;
  // The new file is read at the next lookup. Setting the same name again does not reload it.
  loaded_ = false;
}

void TZeltPosCheques::Clear() {
  TZeltObjectList::Clear();
  Dimensao = {154, 93};
  BancoPadrao = 0;
}

void TZeltPosCheques::Load() {
  Clear();
  if (!file_name_.empty() && FileExists(file_name_)) {
    LerPosicoes(ReadFileText(file_name_));
  } else if (SameText(resource_name_, kResourceName)) {
    LerPosicoes(resources::cheques_ini);
  } else {
    throw std::runtime_error("Recurso " + resource_name_ + " não encontrado");
  }
  // Must be set before the lookup below, because FindPosCheque calls Load while it is false and
  // the two would call each other without end.
  loaded_ = true;

  if (Empty()) {
    TZeltPosCheque& layout = New();
    layout.Nome = "PADRAO";
    for (const Field& field : kFields) layout.*field.point = field.fallback;
  }
  if (!FindPosCheque(BancoPadrao, false)) BancoPadrao = (*this)[0].CodBanco;
}

const TZeltPosCheque* TZeltPosCheques::FindPosCheque(int cod_banco, bool usa_padrao_se_nao_achar) {
  if (!loaded_) Load();
  for (const TZeltPosCheque& layout : *this) {
    if (layout.CodBanco == cod_banco) return &layout;
  }
  // The second search runs without the fallback, so it goes only one level deep. The pointer leads
  // into the table, so don't keep it across a Load or Clear.
  return usa_padrao_se_nao_achar ? FindPosCheque(BancoPadrao, false) : nullptr;
}

void TZeltPosCheques::LerPosicoes(std::string_view ini_text) {
  const TMemIniFile ini(ini_text);
  Dimensao = ParsePoint(ini.ReadString("Cheque", "Dimensao"));
  BancoPadrao = ini.ReadInteger("Cheque", "BancoPadrao");
  for (const TMemIniFile::Section& section : ini.Sections()) {
    // A name that isn't a number counts as 0, which skips "Cheque" and other general sections;
    // "001" becomes bank 1.
    const int bank = StrToIntDef(section.Name(), 0);
    if (bank <= 0) continue;
    TZeltPosCheque& layout = New();
    layout.CodBanco = bank;
    layout.Nome = ini.ReadString(section.Name(), "Nome");
    for (const Field& field : kFields) layout.*field.point = ParsePoint(ini.ReadString(section.Name(), field.key));
  }
}

}  // namespace zelt
