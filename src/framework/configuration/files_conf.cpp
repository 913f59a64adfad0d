/*
 * Works out the folder where a document is stored and makes sure that it exists. Requests for
 * download and event folders end in GetPath, which starts from a base folder and adds levels in
 * the order of OrdenacaoPath; the methods around it choose the base, the literal and a last level
 * for the event's name. Calls can change state: the first ones may fix the order of levels and the
 * download base for those that follow.
 */
#include "framework/configuration/files_conf.h"

#include "common/date_text.h"
#include "common/exceptions.h"
#include "common/files.h"
#include "common/text.h"
#include "framework/configuration/settings_section.h"
#include "framework/dfe.h"

namespace zelt {
namespace {

using enum TTagOrdenacaoPath;

// Asking for a folder must not fail a sale that is already authorized; the write into it reports the error.
std::string Created(std::string folder) {
  // An EFileError is dropped and the path is still given back, so a returned path does not prove
  // that the folder exists.
  try {
    ForceDirectories(folder);
  } catch (const EFileError&) {
  }
  return folder;
}

}  // namespace

// The condition covers the whole sum: the default name applies only to an empty folder with an
// owner. Without an owner the empty text itself goes on to CaminhoComBarra.
std::string TArquivosConf::FolderOr(const std::string& folder, const char* default_name) const {
  return CaminhoComBarra(folder.empty() && Owner() ? CaminhoAplicacao() + default_name : folder);
}

std::string TArquivosConf::IniServicos() const {
  if (!ini_servicos_.empty() || !Owner()) return ini_servicos_;
  return CaminhoAplicacao() + Owner()->Configuracoes.WebServices.ResourceName + ".ini";
}

void TArquivosConf::SetSepararPorMes(bool value) {
  por_mes_ = value;
  if (!value) por_dia_ = false;
}

void TArquivosConf::SetSepararPorDia(bool value) {
  por_dia_ = value;
  if (value) por_mes_ = true;
}

// The sequence of these tests is the nesting of the folders, outermost first. por_mes_ also stands
// for days, since SetSepararPorDia(true) switches months on.
TOrdenacaoPath TArquivosConf::OrderFromSwitches() const {
  TOrdenacaoPath order;
  if (SepararPorCNPJ) order.push_back(opCNPJ);
  if (SepararPorIE) order.push_back(opIE);
  if (SepararPorModelo) order.push_back(opModelo);
  if (SepararPorAno || por_mes_) order.push_back(opData);
  if (AdicionarLiteral) order.push_back(opLiteral);
  return order;
}

std::string TArquivosConf::GetPath(std::string_view APath, std::string_view ALiteral, std::string_view CNPJ,
                                   std::string_view IE, DateTime Data, std::string_view ModeloDescr) {
  // The list decides which levels exist, but the year, month and day switches are read again in
  // each call. Once it is filled, turning on SepararPorCNPJ adds nothing, while turning on
  // SepararPorAno still changes the date levels if opData is listed. With no switch on, the list
  // stays empty and is built again next time.
  if (OrdenacaoPath.empty()) OrdenacaoPath = OrderFromSwitches();
  if (Data.IsZero()) Data = DateTime::Now();

  std::string path = APath.empty() ? PathSalvar() : std::string(APath);
  const auto append = [&](std::string_view part) { path = CaminhoComBarra(path).append(part); };
  for (const TTagOrdenacaoPath element : OrdenacaoPath) {
    switch (element) {
      case opCNPJ: {
        std::string digits = FiltrarDigitos(CNPJ);
        if (digits.empty() && Facade()) digits = FiltrarDigitos(Facade()->CertCNPJ());
        if (!digits.empty()) append(digits);
        break;
      }
      case opIE:
        if (const std::string digits = FiltrarDigitos(IE); !digits.empty()) append(digits);
        break;
      case opModelo: append(ModeloDescr.empty() && Owner() ? Owner()->GetNomeModeloDFe() : ModeloDescr); break;
      // For 5 March 2024 with all three switches on, this nests 2024, 03 and 05. With the year
      // switch off it gives 202403 and 05, so the same month of two years stays apart.
      case opData:
        if (SepararPorAno) append(FormatarData(Data, "yyyy"));
        if (por_mes_) append(FormatarData(Data, SepararPorAno ? "mm" : "yyyymm"));
        if (por_dia_) append(FormatarData(Data, "dd"));
        break;
      case opLiteral:
        // A path that already ends in the literal, such as one whose last level is the model's
        // name, does not get it twice. An empty literal counts as found and adds no level.
        if (!path.ends_with(ALiteral)) append(ALiteral);
        break;
      case opNenhum: break;
    }
  }
  return Created(path);
}

std::string TArquivosConf::EventFolder(std::string_view base, TZeltTipoEvento tipoEvento, std::string_view CNPJ,
                                       std::string_view IE, DateTime Data) {
  const std::string path = GetPath(base, "Evento", CNPJ, IE, Data);
  // GetPath has created the parent by now; the deeper folder needs a creation of its own.
  return AdicionarLiteral ? Created(CaminhoComBarra(path).append(TipoEventoParaNome(tipoEvento))) : path;
}

std::string TArquivosConf::DownloadBase(std::string_view xNome) {
  // The base is stored at first use, so a later change of PathSalvar no longer moves the
  // downloads.
  if (DownloadDFe.PathDownload.empty()) DownloadDFe.PathDownload = PathSalvar();
  if (!DownloadDFe.SepararPorNome || xNome.empty()) return DownloadDFe.PathDownload;
  return CaminhoComBarra(DownloadDFe.PathDownload) + FiltrarAlfanumericos(xNome);
}

std::string TArquivosConf::GetPathDownload(std::string_view xNome, std::string_view CNPJ, std::string_view IE,
                                           DateTime Data) {
  return GetPath(DownloadBase(xNome), "Down", CNPJ, IE, Data);
}

std::string TArquivosConf::GetPathDownloadEvento(TZeltTipoEvento tipoEvento, std::string_view xNome,
                                                 std::string_view CNPJ, std::string_view IE, DateTime Data) {
  return EventFolder(DownloadBase(xNome), tipoEvento, CNPJ, IE, Data);
}

void TArquivosConf::Persist(const SettingsSection& family) {
  // The getter gives the resolved folder, so a default is written to the file as an explicit path.
  family.Text("PathSalvar", PathSalvar(), [&](auto value) { SetPathSalvar(value); });
  family.Text("PathSchemas", PathSchemas(), [&](auto value) { SetPathSchemas(value); });
  family.Text("IniServicos", IniServicos(), [&](auto value) { SetIniServicos(value); });
  family.Flag("SalvarArq", Salvar);
  family.Flag("AdicionarLiteral", AdicionarLiteral);
  family.Flag("SepararPorCNPJ", SepararPorCNPJ);
  family.Flag("SepararPorIE", SepararPorIE);
  family.Flag("SepararPorModelo", SepararPorModelo);
  family.Flag("SepararPorAno", SepararPorAno);
  // Months must be read before days. From a file with 0 for months and 1 for days, this order ends
  // with both on; the reverse would end with both off.
  family.Flag("SepararPorMes", por_mes_, [&](auto value) { SetSepararPorMes(value); });
  family.Flag("SepararPorDia", por_dia_, [&](auto value) { SetSepararPorDia(value); });
  family.Text("Download.PathDownload", DownloadDFe.PathDownload);
  family.Flag("Download.SepararPorNome", DownloadDFe.SepararPorNome);
}

}  // namespace zelt
